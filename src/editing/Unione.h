// Merging equal transponders and equal satellite slots: what refers to a later equal record moves to the first
// one, the later ones are deleted (transponders) or emptied (slots), and the count is reported.
#pragma once

#include <cstdint>
#include <vector>

// For each transponder, the index of the first transponder equal to it (itself when none comes before). Equal:
// same frequency, symbol rate and whole PolModFec byte, and either both terrestrial or both on slots with the same
// position, DiSEqC ID and switch port byte. Found by grouping on that key, not by comparing every pair.
std::vector<std::int32_t> TransponderUguali();
// For each slot, the first used slot at the same position (itself when none comes before); an unused slot (blank
// name and position 0) is equal to no other.
std::vector<int> SatellitiUguali();

void UnisciTransponderUguali();
void UnisciSatellitiUguali();
