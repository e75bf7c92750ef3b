// The list transfer of the Clarke-Tech window (its Start button): finds the receiver on the port, then sends the
// open list as an NDF file in 1024-byte blocks after a header and a size, or asks the receiver for its list and
// collects its blocks into a temporary NDF file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "seriallink/CollegamentoClarkeTech.h"

// What the transfer does to its window.
class IFinestraClarkeTech {
public:
    virtual ~IFinestraClarkeTech() = default;
    // The state text: TestiLabel[etichetta].
    virtual void MostraStato(int etichetta) = 0;
    virtual void ApplicaInfo(const RisultatoInfo& info) = 0;
    virtual void ImmaginePorta(bool aperta) = 0;
    // A port opened by Start: Open, the port list and Auto disabled.
    virtual void PortaAperta() = 0;
    virtual void Timer(bool acceso) = 0;
    // Running: Close, Start, Exit (and the model list when sending) disabled, Stop enabled.
    virtual void ControlliTrasferimento() = 0;
    // Ended without success: Close, Start, Exit (and the model list when sending) enabled, Stop disabled.
    virtual void ControlliFine() = 0;
    // The progress bar and its percent label.
    virtual void MostraProgresso(int percentuale) = 0;
};

struct RichiestaClarkeTech {
    bool ricezione = false;
    std::string dispositivo;
    int numeroPorta = 0;       // for the message of a port that does not open; 0: a path typed by hand
    int posizionePorta = -1;   // stored as PortaCom; -1: a path typed by hand, remembered by its path alone
    int posizioneModello = -1; // the model chosen when sending; -1: none
    // Writes the open list as an NDF file of a list type (the NDF writer); true on success.
    std::function<bool(const std::string& percorso, std::int16_t tipo)> scriviLista;
    // The folder of the temporary file; empty: the system's temporary folder.
    std::string cartellaTemporanea;
};

struct EsitoClarkeTech {
    bool riuscito = false;
    // The window closes (through Exit) after a successful transfer, and after a receive stopped in its last stage.
    bool chiudiFinestra = false;
    // After a successful receive: the file holding the list, kept for the window's opener.
    std::string fileRicevuto;
};

EsitoClarkeTech ProtocolloClarkeTech(CollegamentoClarkeTech& link, IFinestraClarkeTech& finestra,
                                     const RichiestaClarkeTech& richiesta);

// The list type of the model at a position of the model list (0 to 3: 32 to 35); 0 with no model chosen.
std::int16_t TipoModelloClarkeTech(int posizione);
