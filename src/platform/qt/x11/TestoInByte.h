// A clipboard's text as the program keeps it: once, as the bytes it came in (ByteAParte.h), UTF-8 or Latin-1 as its
// holder gave it, read as Qt reads such a text (an invalid UTF-8 sequence as the replacement character, a leading
// byte-order mark left out). A reader decodes only what it uses: a command that reads the whole text, the whole; a
// check that looks at its start, or a field that holds a few thousand characters, its head. Decoding the whole text
// of tens of megabytes for each of them would cost every window a fraction of a second, and as much memory again.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/x11/ByteAParte.h"

enum class Codifica { Utf8, Latin1 };

class TestoInByte {
public:
    TestoInByte(ByteAParte byte, Codifica codifica) : byte_(std::move(byte)), codifica_(codifica) {}
    // A text given as UTF-8 (the program's own), copied.
    static std::shared_ptr<const TestoInByte> DaUtf8(std::string_view utf8);

    // The whole text, as UTF-8.
    std::string Utf8() const;
    // The first `byte` bytes of Utf8() (all of it when shorter), as the whole text begins, whatever character they
    // end in; no more of the text is decoded than they need.
    std::string InizioUtf8(std::size_t byte) const;

private:
    ByteAParte byte_;
    Codifica codifica_;
};

// The head of a text as a field takes it: its first `caratteri` characters as Qt counts a field's length (UTF-16
// units, a pair of them cut at the end as Qt's field cuts it), read from the first bytes of the text's UTF-8 that
// `inizio` gives (inizio(n): the first n), as many as hold them and no more; all of it when shorter, or where no
// number of characters is given.
QString PrimiCaratteri(std::optional<qsizetype> caratteri, const std::function<std::string(std::size_t)>& inizio);
