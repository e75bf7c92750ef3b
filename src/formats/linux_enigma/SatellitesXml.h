// satellites.xml: the satellites with channels and all their transponders, the file in which the receiver finds
// where to tune. The Enigma and the Neutrino exports write it first, each in its own variant: both name the system
// and modulation of every transponder; on DVB-S the Neutrino variant keeps to the code rates zapit knows there.
#pragma once

#include <string>

#include "formats/linux_enigma/ContestoLinux.h"

enum class VarianteSatellitesXml { Enigma, Neutrino };

std::string ScriviSatellitesXml(const ContestoLinux& c, VarianteSatellitesXml variante);

// The satellite's name as the XML files carry it: its own, or the generated one when it has none.
std::string NomeSatelliteXml(const DatiSatellite& sat);
