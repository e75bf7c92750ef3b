// What each native list type keeps of a list, read from its file layout and set down apart from the writers and
// readers: a list saved as the type and reopened must give back exactly this much.
#pragma once

#include <cstdint>
#include <string>

#include "support/ControlliLista.h"

// Whether the type's rules are known here; the types without them are only checked for a save that reopens the same.
bool ContenutoNoto(std::int16_t tipo);

// The type's limit that the list passes, in words ("4201 canali Tv > 4200"); empty when the list fits.
std::string OltreLimiti(std::int16_t tipo, const Istantanea& lista);

// The first difference between what the type keeps of prima and the list reopened from its file; empty when none.
std::string DifferenzaContenuto(std::int16_t tipo, const Istantanea& prima, const Istantanea& riaperta);
