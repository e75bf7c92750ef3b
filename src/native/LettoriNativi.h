// The readers and writers of the native list files of the DL4700, REC-Z47 and 0x55AA55AA families, for the
// File commands and the decoder transfer.
#pragma once

#include "native/CRC16.h"
#include "native/ListaDL4700.h"
#include "native/ListaDL9200.h"
#include "native/ListaRECZ47.h"
