/*
 * Writes the open list's merge switch at once, so a rule has to be applied before the records it
 * is meant for are added.
 */
#include "model/RegolaUnione.h"

#include "model/Modello.h"

void ApplicaRegolaUnione(RegolaUnione regola) {
    auto& m = Lista();
    switch (regola) {
    case RegolaUnione::SpentaSenzaLista:
        if (!m.ListaAperta) m.ModalitaUnione = false;
        break;
    case RegolaUnione::ComeImpostata:
        break;
    case RegolaUnione::Accesa:
    case RegolaUnione::Spenta:
        m.ModalitaUnione = regola == RegolaUnione::Accesa;
        break;
    }
}
