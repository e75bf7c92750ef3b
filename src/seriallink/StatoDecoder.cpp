/*
 * Defines the shared transfer state: the direction starts as sending, the outcome as false.
 */
#include "seriallink/StatoDecoder.h"

std::int16_t ModoCOMM = COMM_UPLOAD;
bool boolImportExportDecoder = false;
