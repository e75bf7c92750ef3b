// The record lines of an Iotronic 7121 list: how its words are split and the satellite columns it has beyond the
// shared ones (switch port, tone and 12 V output, which its satellite lines carry themselves).
#pragma once

#include <string>

#include "formatcore/ListaFabbrica.h"

// Removes the next word from riga and returns it. A word that begins with a double quote runs to the first space
// after its closing quote; any other word ends at a space or at a double quote, which then starts the next word.
// The spaces after the word are removed from riga.
std::string EstraiParolaFinoApici(std::string& riga);

extern const SintassiFabbrica SintassiIotronic;
