// The Enigma export: the open list as the settings folder of an Enigma 1 or Enigma 2 receiver.
#pragma once

#include <cstdint>
#include <string>

// Writes satellites.xml, the service database ("services" for LISTA_ENIGMA1, "lamedb" of version 3 or 4 for
// LISTA_ENIGMA2 and LISTA_ENIGMA2_V4), services.locked and the bouquets into the folder of percorso, all or none;
// false after the runtime-error message.
bool EsportaListaEnigma(const std::string& percorso, bool soloSelezionati, std::int16_t tipo);
