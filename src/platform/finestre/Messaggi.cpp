/*
 * Sends beeps and messages to the installed implementation, or to a console one that prints and
 * answers at once. The free functions look up the current implementation on each call, so a newly
 * installed one takes effect from the next message.
 */
#include "platform/finestre/Messaggi.h"

#include <cstdio>

#include "platform/programma/StatoProgramma.h"

namespace {

class MessaggiConsole : public IMessaggi {
public:
    void Beep() override {}
    Risposta Mostra(const std::string& testo, TipoMessaggio, PulsantiMessaggio, Risposta predefinita,
                    const std::string& titolo) override {
        std::fprintf(stderr, "%s%s%s\n", titolo.c_str(), titolo.empty() ? "" : ": ", testo.c_str());
        // Nothing waits for input here: the caller's default becomes the answer.
        return predefinita;
    }
};

MessaggiConsole console;
IMessaggi* attuale = &console;
const AzzeramentoStato azzera([] { attuale = &console; });

} // namespace

IMessaggi& Messaggi() {
    return *attuale;
}
void ImpostaMessaggi(IMessaggi* messaggi) {
    // Null brings the console back, so attuale always points to an object.
    attuale = messaggi ? messaggi : &console;
}

void Beep() {
    Messaggi().Beep();
}

Risposta MostraMessaggio(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti, Risposta predefinita,
                         const std::string& titolo) {
    return Messaggi().Mostra(testo, tipo, pulsanti, predefinita, titolo);
}

Risposta AvvisaMessaggio(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti, Risposta predefinita,
                         const std::string& titolo) {
    // The beep comes first because Mostra returns the user's answer, and a later sound would
    // follow the reply.
    Messaggi().Beep();
    return Messaggi().Mostra(testo, tipo, pulsanti, predefinita, titolo);
}
