// Finding records by their stable keys: one pass over a table gives, for every 16-bit key, the position of the
// first record that holds it, so that relinking a whole table costs one lookup per record.
#pragma once

#include <cstdint>
#include <vector>

// For every key (as unsigned 16-bit), the position of the first record of tab whose key chiave(record) gives it,
// or -1 when no record holds it.
template <class Tabella, class Chiave>
std::vector<std::int32_t> PrimaPosizionePerChiave(const Tabella& tab, Chiave chiave) {
    std::vector<std::int32_t> posizione(65536, -1);
    for (std::size_t i = tab.size(); i-- > 0;)
        posizione[static_cast<std::uint16_t>(chiave(tab[i]))] = static_cast<std::int32_t>(i);
    return posizione;
}
