/*
 * Shifts the code down: 0x35 gives 3, "3/4".
 */
#include "model/TestiFec.h"

std::string TestoFec(Byte polModFec) {
    const std::size_t codice = polModFec >> 4;
    return codice < TestiFec.size() ? TestiFec[codice] : TestiFec[0];
}
