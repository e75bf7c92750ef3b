/*
 * Plays the user's part at a message box: each message is recorded, passed to the test's hook and
 * then answered.
 */
#include "support/MessaggiScriptati.h"

Risposta MessaggiScriptati::Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti,
                                   Risposta predefinita, const std::string& titolo) {
    mostrati.push_back({testo, tipo, pulsanti, predefinita, titolo});
    // The hook runs before the queue is looked at, so an answer it queues can serve this same
    // message.
    if (mentreMostrato) mentreMostrato(mostrati.back());
    if (risposte.empty()) return predefinita;
    Risposta r = risposte.front();
    risposte.pop_front();
    return r;
}

std::vector<std::string> MessaggiScriptati::Testi() const {
    std::vector<std::string> testi;
    for (const auto& m : mostrati)
        testi.push_back(m.testo);
    return testi;
}
