// The row of the table of formats for the Coship 2500 list, imported and exported.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiCoship2500();
