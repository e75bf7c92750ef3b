// One layer of a page's compression, undone as its bytes come. A layer knows where its stream ends: it says so once
// its last byte (and, where its format has one, the check that follows it) has come, and refuses what follows the end
// beyond what its format allows there.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// How many expanded bytes a layer hands on at a time: a compressed stream of a few bytes may stand for gigabytes,
// and the limit on a page is checked between pieces.
constexpr std::size_t PezzoEspanso = 64 * 1024;

// Where a layer hands the bytes it expands, piece by piece; false stops it at once.
using UscitaStrato = std::function<bool(std::string_view)>;

class StratoCompressione {
public:
    virtual ~StratoCompressione() = default;
    // Expands the next bytes of the stream into uscita. False when the stream is broken: bytes its format does not
    // allow, a check that does not match, or more than its format allows after its end. A stop asked by uscita is
    // no break.
    virtual bool Espandi(std::string_view dati, const UscitaStrato& uscita) = 0;
    // Whether the stream came to its end with the bytes given so far.
    virtual bool Finito() const = 0;
};
