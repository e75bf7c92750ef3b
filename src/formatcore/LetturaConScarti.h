// Reading a file whose decoder leaves out the records it cannot link (a channel naming a transponder the file does
// not have, a transponder on a satellite it does not have) instead of refusing the whole file: the sound rest is
// placed as one whole, and the user is told once how many records were left out.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "formatcore/ListaLetta.h"

struct ListaLettaConScarti {
    ListaLetta lista;
    int scartati = 0; // records left out
};

// The text of the one warning about the records left out.
std::string TestoRecordScartati(int quanti);

// LeggiConDecodificatore for such a decoder; after the list has been placed, one warning when records were left out.
bool LeggiConScarti(const std::string& path,
                    const std::function<ListaLettaConScarti(std::span<const std::uint8_t>)>& decodifica);
