// This family's row of the table of formats: TopField 3000/4000 lists, imported.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiTopField();
