// One line of the Zodiac/Arion channel list: the channel's fields behind tags that begin with "*".
#pragma once

#include <string>

#include "model/Modello.h"

// The line of channel ch on transponder tp of satellite sat, without its line end.
std::string RigaZodiac(const DatiCanale& ch, const DatiTransponder& tp, const DatiSatellite& sat);
