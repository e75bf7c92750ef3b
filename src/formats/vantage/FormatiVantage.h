// This family's rows of the table of formats: Vantage and MediaBox lists, imported as Vantage or MediaBox and
// exported as Vantage, MediaBox DLT-7 (both variant 22) or MediaBox ST HD (variant 39).
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiVantage();
