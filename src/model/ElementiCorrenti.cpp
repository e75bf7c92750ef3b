/*
 * Turns a view's current row, counted from 1, into a table index counted from 0. The view is asked
 * on each call and nothing is stored here, so the result follows the view and the table's present
 * size.
 */
#include "model/ElementiCorrenti.h"

#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"

namespace {

std::int16_t IndiceDellaRigaCorrente(Vista v, std::size_t righeTabella) {
    const int riga = ServiziVista().ElementoCorrente(v);
    // With 10 records, row 10 gives index 9, while rows 0 and 11 give -1.
    return riga >= 1 && static_cast<std::size_t>(riga) <= righeTabella ? static_cast<std::int16_t>(riga - 1)
                                                                       : std::int16_t{-1};
}

} // namespace

std::int16_t CanaleCorrente() {
    return IndiceDellaRigaCorrente(Vista::Canali, Lista().TabCanali.size());
}

std::int16_t TransponderCorrente() {
    return IndiceDellaRigaCorrente(Vista::Transponder, Lista().TabTransponder.size());
}

std::int16_t SatelliteCorrente() {
    // The bound is the fixed number of slots, not a count of satellites.
    return IndiceDellaRigaCorrente(Vista::Satelliti, NumSlotSatelliti);
}

std::int16_t PreferitoCorrente() {
    return static_cast<std::int16_t>(GruppoPreferitiCorrente());
}
