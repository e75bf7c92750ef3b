// The Neutrino export: the open list as the zapit settings of a Neutrino receiver.
#pragma once

#include <cstdint>
#include <string>

#include "formats/linux_enigma/ContestoLinux.h"

// Writes satellites.xml, services.xml, bouquets.xml and ubouquets.xml into the folder of percorso, all or none;
// services.xml names the zapit api 2 for LISTA_NEUTRINO2, 3 otherwise. False after the runtime-error message.
bool EsportaListaNeutrino(const std::string& percorso, bool soloSelezionati, std::int16_t tipo);

std::string ScriviServiziNeutrino(const ContestoLinux& c, std::int16_t tipo);
std::string ScriviBouquetNeutrino(const ContestoLinux& c);
std::string ScriviBouquetUtenteNeutrino(const ContestoLinux& c);
// A channel's entry line of the bouquet files, without its line end.
std::string CreaVoceBouquetNeutrino(const ContestoLinux& c, int canale);
