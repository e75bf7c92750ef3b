// The row of the table of formats for the Zodiac/Arion channel list (export only).
#pragma once

#include "formatcore/FormatoLista.h"

RigheFormati RigheFormatiZodiac();
