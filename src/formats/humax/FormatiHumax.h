// This family's rows of the table of formats: the Humax list, imported and exported under code 3 through the two
// outside converters between the receiver's .hnf file and the FORMULA V3 text.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiHumax();
