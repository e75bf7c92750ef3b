// This family's rows of the table of formats: the DLT-6 and REC-T5 images and the NDP lists.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiWCXTNDP();
