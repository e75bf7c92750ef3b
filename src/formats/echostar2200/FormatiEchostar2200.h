// This family's row of the table of formats: Echostar 2200 lists, imported.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiEchostar2200();
