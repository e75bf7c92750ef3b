// The record lines of a Coship 2500 list: how its words are split and the columns it has beyond the shared ones (the
// antenna lines, and the satellite's DiSEqC position).
#pragma once

#include <string>

#include "formatcore/ListaFabbrica.h"

// Removes the next word from riga and returns it: words are separated by blanks; a word that begins with a double
// quote runs to the first blank after its closing quote. The blanks after the word are removed from riga.
std::string EstraiParola(std::string& riga);

extern const SintassiFabbrica SintassiCoship;
