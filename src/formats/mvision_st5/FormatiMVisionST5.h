// This family's rows of the table of formats: M-Vision ST-5 databases, import and export.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiMVisionST5();
