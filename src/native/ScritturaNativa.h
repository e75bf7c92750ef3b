// What the native writers share: the limit message, the channel view's selection, the numbering of the
// transponders that are written, and the commit of a file built in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Record.h"

// A beep and TestiMsg[indice] followed by " (limite)", with the exclamation icon.
void AvvisaLimite(int indiceMsg, int limite);

// The capacity of the DL4700 and REC-Z47 writers, counted over the whole tables (or the selected channels):
// beyond it the limit message is shown and false returned.
bool EntroLimitiQV(bool soloSelezionati);

// Whether channel i's row is selected in the channel view.
bool CanaleSelezionato(int canale);

// The transponder of a channel; an index outside the table raises the subscript error.
const DatiTransponder& TransponderDelCanale(const DatiCanale& ch);

// For each transponder its 0-based position among the satellite (non-terrestrial) transponders, -1 for a
// terrestrial one; scritti gets their number.
std::vector<int> NumeraTransponderSatellitari(int& scritti);

// Builds the file (nullopt after a limit message: nothing written) and replaces path atomically. A runtime
// error is reported; in every failure the old file at path is left as it was.
bool SalvaFileNativo(const std::string& path, const std::function<std::optional<std::vector<Byte>>()>& costruisci);
