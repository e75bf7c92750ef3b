// The favourite-group services of the name dialog and of the dialog that adds channels to a group: storing a
// group's name, listing the channels a group may take under the satellite and transponder filters, and appending
// chosen channels as one change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Whether a new group still fits: the group count is one byte.
bool SpazioPerNuovoGruppo();

// Stores nome (as typed, blanks kept) in TmpPreferito, then appends it as a new empty group (MODO_INSERISCI) or
// renames group gruppo (MODO_MODIFICA); sets OkPreferito and records one undo step. A 256th group raises the
// overflow error and changes nothing; so does a group that is not in the list.
void SalvaNomePreferito(const std::string& nome, int gruppo);

// The filters of the adding dialog: the satellite entry (0 every satellite, s + 1 slot s, 65 terrestrial) and,
// for a chosen satellite, the transponder (-1 every transponder of it).
struct FiltroInserimento {
    int voceSatellite = 0;
    int transponder = -1;
};
// The satellite index the satellite entry stands for (255 terrestrial); -1 for "every satellite".
int SatelliteDellaVoce(int voceSatellite);
// The transponders (indexes, table order) that the transponder filter offers for a satellite entry.
std::vector<int> TransponderDelFiltro(int voceSatellite);
// The channels (indexes, ascending) that are not in the group and pass the filters.
std::vector<int> CanaliPerGruppo(int gruppo, const FiltroInserimento& filtro);

// Appends the channels, in the given order, to the end of the group and shows each in the group's entry view;
// when any was added, records one undo step and refreshes the counters. Returns how many were added.
int AggiungiCanaliAlGruppo(int gruppo, const std::vector<int>& canali);
