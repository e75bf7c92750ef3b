// The writing frame that every writer of a list file shares: the file is built in memory from the open list and
// committed atomically, so a refused or failed write leaves the old file as it was; and what the builders ask of
// the open list and the user while they build it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Record.h"

// Builds the file (nullopt after the builder's own message, such as a limit: nothing written) and replaces path
// atomically. Errors are reported through the one error boundary; false in every failure.
bool ScriviFileCostruito(const std::string& path, const std::function<std::optional<std::vector<Byte>>()>& costruisci);

// A beep and TestiMsg[indice] followed by " (limite)", with the exclamation icon.
void AvvisaLimite(int indiceMsg, int limite);

// Whether channel i's row is selected in the channel view.
bool CanaleSelezionato(int canale);

// The transponder of a channel; an index outside the table raises the subscript error.
const DatiTransponder& TransponderDelCanale(const DatiCanale& ch);
