// This family's rows of the table of formats: Smart Enigma lists, import and export.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiSmartEnigma();
