// This family's rows of the table of formats: the Nokia 9701s list, imported and exported under code 7.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiNokia9701();
