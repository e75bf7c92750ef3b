/*
 * Joins two queries on the model; the transponder one runs only when the first says no.
 */
#include "formatcore/SlotInUso.h"

#include "model/Modello.h"

bool SlotInUso(std::int16_t slot) {
    return SatelliteUsato(slot) || SatelliteHaTransponder(slot);
}
