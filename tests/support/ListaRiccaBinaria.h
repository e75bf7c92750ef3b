// A rich list for the round trips of the binary receiver formats: satellites east and west (one named at 0.0, one
// past 100 degrees), universal and single LNBs, DVB-S and DVB-S2 transponders from the low band to the top of the
// high band, 300 transponders on one satellite, TV, radio and data channels, channels without PIDs, names with
// Windows-1252 letters and of 255 characters, locked and skipped channels and favourite groups. The comparison
// checks, channel by channel, what a family holds.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/Modello.h"

// Appends a favourite group holding the channels of the open list at these indexes.
void GruppoDiProva(const std::string& nome, const std::vector<std::int16_t>& canali);

// Fills the open list (which the test has reset) and its views.
void ListaRiccaBinaria();

// What a family's file keeps of a channel.
struct GiroBinario {
    std::size_t lunghezzaNome = 255;             // the name is cut to this many characters
    bool posizioni = true;                       // satellites come back with their names and positions
    bool gruppi = true;                          // favourite groups come back, with their names
    std::function<bool(int canale)> tenuto = {}; // the channels the file holds (all when empty)
};

// Compares the list read back with the list exported, channel by channel (found by SID, which the list keeps
// unique): every channel held comes back with its name, transponder frequency and TID, radio flag, its satellite
// and its groups as the family keeps them; the channels not held do not come back.
void ConfrontaGiroBinario(const ModelloLista& prima, const GiroBinario& giro);
