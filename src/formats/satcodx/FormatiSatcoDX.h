// This family's rows of the table of formats: the SatcoDX list, imported under code 5 and exported as version 03
// (code 5) and version 10 (code 24).
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiSatcoDX();
