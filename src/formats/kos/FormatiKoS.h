// This family's rows of the table of formats: King Of Sat TV, radio and bouquet pages saved as HTML.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiKoS();
