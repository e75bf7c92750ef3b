// This family's row of the table of formats: TeleSystem TS4.0F lists, imported and exported.
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiTeleSystem();
