/*
 * Builds the sentence that says why a paste inserted nothing, from a shared opening, the place of
 * the text and the reason, and shows it as an exclamation.
 */
#include "platform/qt/appunti/AvvisoNienteIncollato.h"

#include <string>

#include "platform/finestre/Messaggi.h"
#include "platform/qt/x11/DomandaAppunti.h"

namespace {

std::string Dove(TestoDa da) {
    return da == TestoDa::Appunti ? "il testo negli appunti" : "il testo selezionato in un altro programma";
}

void Avvisa(const std::string& perche) {
    AvvisaMessaggio("Non \xC3\xA8 stato incollato nulla: " + perche, TipoMessaggio::Esclamazione);
}

} // namespace

void AvvisaOltreIlLimite(TestoDa da) {
    // The shift counts whole units of 1,048,576 and drops the rest: 5,000,000 would read as 4 MB.
    Avvisa(Dove(da) + " \xC3\xA8 pi\xC3\xB9 lungo dei " + std::to_string(LimiteTestoAltrui >> 20) +
           " MB che Vestrelle prende da un altro programma.");
}

void AvvisaTestoMancato(TestoDa da, Mancanza perche) {
    const std::string chi = da == TestoDa::Appunti ? "il programma che tiene gli appunti"
                                                   : "il programma in cui \xC3\xA8 selezionato il testo";
    // Only Titolare blames the holder; every other value, Nessuna included, reads as the X
    // server's delay, so callers pass a real failure.
    const std::string motivo = perche == Mancanza::Titolare
                                   ? chi + " ha smesso di dare " + Dove(da) + " prima della fine."
                                   : "il server X non ha dato in tempo " + Dove(da) + ".";
    Avvisa(motivo + " Incollando di nuovo, Vestrelle lo chiede ancora.");
}
