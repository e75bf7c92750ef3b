/*
 * Passes hourglass requests to the installed object and drops them without one. Nested
 * ClessidraAttiva objects share livello, so only its steps from 0 and back to 0 reach the pointer.
 */
#include "platform/finestre/Clessidra.h"

#include "platform/programma/StatoProgramma.h"

namespace {
IClessidra* attuale = nullptr;
int livello = 0;
const AzzeramentoStato azzera([] {
    attuale = nullptr;
    livello = 0;
});
} // namespace

void ImpostaClessidra(IClessidra* clessidra) {
    attuale = clessidra;
}

void MostraClessidra(bool attiva) {
    if (attuale) attuale->Mostra(attiva);
}

ClessidraAttiva::ClessidraAttiva() {
    if (livello++ == 0) MostraClessidra(true);
}

ClessidraAttiva::~ClessidraAttiva() {
    if (--livello == 0) MostraClessidra(false);
}
