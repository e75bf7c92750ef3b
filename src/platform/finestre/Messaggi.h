// The one road to the user for beeps and message boxes. The main window installs a Qt implementation;
// tests install a scripted one that records what was shown and answers as told.
#pragma once

#include <string>

enum class TipoMessaggio { Informazione, Esclamazione, Critico, Domanda };
enum class PulsantiMessaggio { Ok, OkAnnulla, SiNo, SiNoAnnulla };
enum class Risposta { Ok, Annulla, Si, No };

class IMessaggi {
public:
    virtual ~IMessaggi() = default;
    virtual void Beep() = 0;
    // testo and titolo are UTF-8. predefinita is the button that Enter presses.
    virtual Risposta Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti,
                            Risposta predefinita, const std::string& titolo) = 0;
};

// The implementation in use; without one installed, messages go to standard error and the default answer is taken.
IMessaggi& Messaggi();
void ImpostaMessaggi(IMessaggi* messaggi);

// Shortcuts for the common cases.
void Beep();
Risposta MostraMessaggio(const std::string& testo, TipoMessaggio tipo = TipoMessaggio::Informazione,
                         PulsantiMessaggio pulsanti = PulsantiMessaggio::Ok, Risposta predefinita = Risposta::Ok,
                         const std::string& titolo = {});
// A beep, then the message: the way every warning and error is reported.
Risposta AvvisaMessaggio(const std::string& testo, TipoMessaggio tipo = TipoMessaggio::Esclamazione,
                         PulsantiMessaggio pulsanti = PulsantiMessaggio::Ok, Risposta predefinita = Risposta::Ok,
                         const std::string& titolo = {});
