// The Enigma service database ("services" for Enigma 1, "lamedb" for Enigma 2) and its companion
// "services.locked", the channels under parental lock.
#pragma once

#include <cstdint>
#include <string>

#include "formats/linux_enigma/ContestoLinux.h"

// The database of version 2, 3 or 4 (its first line).
std::string ScriviDatabaseServizi(const ContestoLinux& c, int versione);
std::string ScriviServiziBloccati(const ContestoLinux& c);

// The second line of a transponder entry, without its tab: "s 11778000:27500000:0:3:192:2:0".
std::string RigaDatiTransponder(const DatiTransponder& tp, std::int16_t gradi);
// The third line of a service entry: its PIDs, flags and provider.
std::string RigaDatiServizio(const ModelloLista& lista, const DatiCanale& ch);
// Service type: 192 data, 2 radio, 25 television on DVB-S2, 1 television.
int TipoServizioEnigma(const DatiCanale& ch, const DatiTransponder& tp);
