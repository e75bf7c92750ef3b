// The four internal copy buffers of Cut, Copy and Paste: channels, transponders, satellite slots with their antenna
// records, and favourite entries. Their counts live in the open list (NumCopiaCanali and the others), which empties
// them whenever the list is emptied or an undo or redo restores it: a buffer holds its first count items and
// nothing else, whatever its storage still keeps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Record.h"

struct BufferCopia {
    std::vector<DatiCanale> BufferCanali;
    std::vector<DatiTransponder> BufferTransponder;
    std::vector<DatiSatellite> BufferSatelliti;
    std::vector<DatiLNB> BufferLNB;
    // The channels of cut favourite entries, by key: a change of the channel table before the paste cannot make
    // them name other channels.
    std::vector<std::int16_t> BufferVociPreferito;
    // The group they were cut from, by its identity (DatiPreferito::Identita).
    std::uint64_t GruppoVociPreferito = 0;
    // True: the buffer holds copies; false: a cut.
    bool ModoCopiaCanali = false;
    bool ModoCopiaTransponder = false;
};

// The buffers, to fill or change. Each call counts as a change of what they hold (VersioneBuffer), so that what is
// worked out from them (the records a waiting cut holds) is worked out again: a command reaches them afresh for
// each change it makes.
BufferCopia& Buffer();
// The buffers, to read.
const BufferCopia& BufferLetto();
// Changes at every call of Buffer(), and at no other time.
std::uint64_t VersioneBuffer();

// How many items a buffer holds now: its count, within what its storage has.
template <class T> std::size_t ElementiBuffer(const std::vector<T>& storage, std::int16_t conteggio) {
    return std::min<std::size_t>(storage.size(), conteggio > 0 ? static_cast<std::size_t>(conteggio) : 0);
}

// The items a buffer holds now: the first count elements of its storage.
template <class T> std::vector<T> ContenutoBuffer(const std::vector<T>& storage, std::int16_t conteggio) {
    return std::vector<T>(storage.begin(),
                          storage.begin() + static_cast<std::ptrdiff_t>(ElementiBuffer(storage, conteggio)));
}
