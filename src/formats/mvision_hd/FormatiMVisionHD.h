// This family's rows of the table of formats: M-Vision 200HD and 300HD images, import and export.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiMVisionHD();
