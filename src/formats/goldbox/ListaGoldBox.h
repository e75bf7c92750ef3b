// GoldBox lists (.bin, .rcu, .dat) of Pioneer-Philips, Strong 8000 and Strong 8100 receivers: read in every variant,
// written in six layouts (two channel capacities for each receiver).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formatcore/LetturaConScarti.h"
#include "formats/goldbox/TabellaSTAB.h"

// Reads the file into the open list. False, with the list unchanged, for a file without a channel (TCS) or a
// transponder (TPT) table, one that ends inside a table, or one that cannot be read.
bool ImportaListaGoldBox(const std::string& path);
// Writes the open list (only the selected channels with soloSelezionati) in the layout of export code tipo (103 to
// 108). False after a limit message, a refusal or a runtime error; the target is then as it was.
bool EsportaListaGoldBox(const std::string& path, bool soloSelezionati, std::int16_t tipo);

// The file as a list. Files without satellite records name their satellites from stab, else "Sat" and the code;
// mantieniLayout keeps the empty channel entries as placeholder channels.
ListaLettaConScarti DecodificaGoldBox(std::span<const std::uint8_t> dati, const goldbox::TabellaSTAB& stab,
                                      bool mantieniLayout);
