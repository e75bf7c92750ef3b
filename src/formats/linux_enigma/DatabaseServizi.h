// The Enigma service database ("services" for Enigma 1, "lamedb" for Enigma 2) and its companion
// "services.locked", the channels under parental lock.
#pragma once

#include <cstdint>
#include <string>

#include "formats/linux_enigma/ContestoLinux.h"

// The database of version 2, 3 or 4 (its first line).
std::string ScriviDatabaseServizi(const ContestoLinux& c, int versione);
std::string ScriviServiziBloccati(const ContestoLinux& c);

// The second line of a transponder entry of a database of that version, without its tab:
// "s 11778000:27500000:0:3:192:2:0", six fields for DVB-S in version 3.
std::string RigaDatiTransponder(const DatiTransponder& tp, std::int16_t gradi, int versione);
// The third line of a service entry: its PIDs, flags and provider.
std::string RigaDatiServizio(const ModelloLista& lista, const DatiCanale& ch);
