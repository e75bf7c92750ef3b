/*
 * Keeps one shared current insertion point: each object saves the previous value and restores it
 * when destroyed, so nested objects must end innermost first.
 */
#include "formatcore/InserimentoDelComando.h"

namespace {

PuntoInserimento& PuntoInUso() {
    static PuntoInserimento punto = PuntoInserimento::AllInizio();
    return punto;
}

} // namespace

InserimentoDelComando::InserimentoDelComando(PuntoInserimento punto) : precedente_(PuntoInUso()) {
    PuntoInUso() = punto;
}

InserimentoDelComando::~InserimentoDelComando() {
    PuntoInUso() = precedente_;
}

PuntoInserimento InserimentoDelComando::Punto() {
    return PuntoInUso();
}
