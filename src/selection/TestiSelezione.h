// The texts that the selection dialogs write for the records: zero-padded numbers, bandwidth texts, and the list
// entries that name a transponder, a satellite slot or a provider, built on the views' texts (positions,
// polarisation, FEC, terrestrial channel numbers). Texts are Windows-1252 bytes like the names they are joined with.
#pragma once

#include <cstdint>
#include <string>

#include "model/Record.h"

// valore in decimal, padded with leading zeros to at least cifre digits ("0007").
std::string NumeroConZeri(int valore, int cifre);

// Slot s of a transponder, or nullptr when its satellite index names no slot (terrestrial or out of range).
const DatiSatellite* SlotDelTransponder(const DatiTransponder& t);
// Transponder i of the open list, or an empty record when i is out of range.
const DatiTransponder& TransponderSicuro(int i);

// The transponder entry of the bulk channel editor: "0001 - 11766 H 27500 3/4 - 013.0°E Name" or
// "0003 - 4820 - Ch.22 (8 MHz) - Terrestrial".
std::string VoceTransponderCompleta(int indice);
// The satellite of transponder indice as its label shows it: "Terrestrial", or the slot's number + 1, " - ", the
// position, a blank and the name.
std::string TestoSatelliteDelTransponder(int indice);
// A satellite slot as the drop-down lists of slots show it: "01 - 019.2°E Name".
std::string VoceSlotNumerata(int slot);
// A provider as the drop-down lists of providers show it: "001 - Name".
std::string VoceProviderNumerata(int indice);
