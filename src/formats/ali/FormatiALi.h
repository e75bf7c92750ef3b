// This family's rows of the table of formats: the user databases of the receivers built on ALi chips, list types
// 43 to 52, imported from and exported to database dumps and firmware images.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiALi();
