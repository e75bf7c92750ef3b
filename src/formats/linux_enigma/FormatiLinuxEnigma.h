// The rows of the table of formats for the settings folders of the Linux receivers: Enigma 1, Enigma 2 (service
// database versions 3 and 4) and Neutrino (zapit api 2 and 3).
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiLinuxEnigma();
