/*
 * Resolves a stored place against the table's present size: with 5 records, row 3 gives index 2,
 * row 5 gives index 5 and deselects row 5, and row 9 is held to index 5 with nothing deselected.
 */
#include "formatcore/PuntoInserimento.h"

#include <algorithm>

PuntoInserimento::Posto PuntoInserimento::In(int righe) const {
    switch (tipo_) {
    case Tipo::Inizio:
        return {0, 0};
    case Tipo::Coda:
        return {righe, 0};
    case Tipo::Riga:
        break;
    }
    if (righe > 0 && riga_ == righe) return {righe, riga_};
    return {std::clamp(riga_ - 1, 0, righe), 0};
}
