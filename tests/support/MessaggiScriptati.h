// A scripted stand-in for message boxes: records every beep and message, and answers from a queue (or with
// the default button when the queue is empty). Installed for the life of the object.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/finestre/Messaggi.h"

struct MessaggioMostrato {
    std::string testo;
    TipoMessaggio tipo;
    PulsantiMessaggio pulsanti;
    Risposta predefinita;
    std::string titolo;
};

class MessaggiScriptati : public IMessaggi {
public:
    MessaggiScriptati() { ImpostaMessaggi(this); }
    ~MessaggiScriptati() override { ImpostaMessaggi(nullptr); }

    void Beep() override { ++beep; }
    Risposta Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti, Risposta predefinita,
                    const std::string& titolo) override;

    void Rispondi(Risposta r) { risposte.push_back(r); }
    // The texts shown, in order.
    std::vector<std::string> Testi() const;

    int beep = 0;
    std::vector<MessaggioMostrato> mostrati;
    std::deque<Risposta> risposte;
    // Called with each message as it is shown, before it is answered: what the program shows behind it.
    std::function<void(const MessaggioMostrato&)> mentreMostrato;
};
