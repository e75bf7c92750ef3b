// This family's row of the table of formats: Samsung 9500 lists, imported.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiSamsung9500();
