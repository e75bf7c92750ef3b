// This family's rows of the table of formats: GoldBox lists imported in every variant and exported in six layouts.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiGoldBox();
