// Message boxes and the beep through Qt: the one place where the program shows a message box (FinestraMessaggio.h).
#pragma once

#include "platform/finestre/Messaggi.h"

class MessaggiQt : public IMessaggi {
public:
    void Beep() override;
    Risposta Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti, Risposta predefinita,
                    const std::string& titolo) override;
};
