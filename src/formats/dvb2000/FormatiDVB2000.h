// This family's row of the table of formats: DVB2000 lists, imported and exported.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiDVB2000();
