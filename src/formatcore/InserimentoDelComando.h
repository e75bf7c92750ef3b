// The insertion point a command gives the readers it runs, for as long as it runs: the reading frames put each
// read's new channels there. Without a command's point they go in at the start, as when a list is opened.
#pragma once

#include "formatcore/PuntoInserimento.h"

class InserimentoDelComando {
public:
    explicit InserimentoDelComando(PuntoInserimento punto);
    ~InserimentoDelComando();
    InserimentoDelComando(const InserimentoDelComando&) = delete;
    InserimentoDelComando& operator=(const InserimentoDelComando&) = delete;

    // The point of the innermost command that gave one; AllInizio when none did.
    static PuntoInserimento Punto();

private:
    PuntoInserimento precedente_;
};
