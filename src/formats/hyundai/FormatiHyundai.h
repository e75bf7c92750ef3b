// This family's rows of the table of formats: the Hyundai list, imported under code 8 and exported for 32
// (code 115) and 40 (code 116) satellite places.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiHyundai();
