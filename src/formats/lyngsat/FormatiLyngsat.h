// This family's rows of the table of formats: the Lyngsat DAT list, imported and exported under code 2.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiLyngsat();
