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
    // The file ends before a part that its writers always write: it was cut there, and is read as far as it goes.
    bool troncata = false;
};

// The text of the one warning about the records left out.
std::string TestoRecordScartati(int quanti);

// After the list has been placed: one warning when records were left out, and a file cut short told as a read
// that stopped at the file's end (a replacing import then keeps the open list).
void AvvisaScarti(const ListaLettaConScarti& letta);

// LeggiConDecodificatore for such a decoder; after the list has been placed, one warning when records were left out.
bool LeggiConScarti(const std::string& path,
                    const std::function<ListaLettaConScarti(std::span<const std::uint8_t>)>& decodifica);
