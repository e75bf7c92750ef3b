// This family's rows of the table of formats: DL4700, REC-Z47 and the 0x55AA55AA lists.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiNativi();
