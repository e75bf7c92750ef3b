// This family's rows of the table of formats: the three channel tables.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiTabelle();
