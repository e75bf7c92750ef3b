// The row of the table of formats for the Iotronic 7121 list, imported and exported.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiIotronic7121();
