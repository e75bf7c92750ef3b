// Where the data blocks of a GoldBox file lie: the variant from the first bytes, then the walk over the units that
// finds each block by its tag, and a byte search for the transponder and channel tables of a file the walk does not
// find them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace goldbox {

struct BloccoTrovato {
    bool trovato = false;
    std::size_t inizio = 0;    // the data
    std::size_t lunghezza = 0; // the data length the header states
};

struct StrutturaFile {
    bool strong = false;
    std::size_t testa = 0; // unit head: 8 bytes for Strong files, none for Pioneer-Philips ones
    BloccoTrovato tcn, tcs, tpt, tsr, tpa;
};

// The blocks of a file. A header that the file cuts short, or that states a negative length, refuses the file.
StrutturaFile TrovaBlocchi(std::span<const std::uint8_t> dati);

} // namespace goldbox
