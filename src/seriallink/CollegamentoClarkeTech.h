// The link layer of the Clarke-Tech window: the port, the timed wait, the command exchange and the information
// exchange with which the window finds a receiver and shows its versions.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/attese/Attesa.h"
#include "platform/attese/PompaEventi.h"
#include "platform/seriale/PortaSeriale.h"
#include "seriallink/FrameClarkeTech.h"
#include "seriallink/TempiClarkeTech.h"

// What an information exchange does to the four info labels (hardware type, hardware version, loader version,
// software version).
struct RisultatoInfo {
    enum class Etichette { Lascia, Svuota, Mostra };
    bool riuscito = false;
    Etichette etichette = Etichette::Svuota;
    std::array<std::string, 4> testi; // with Mostra: "1.A" and so on
};

class CollegamentoClarkeTech {
public:
    CollegamentoClarkeTech(IPortaSeriale& porta, IPompaEventi& pompa, TempiClarkeTech tempi = {});
    ~CollegamentoClarkeTech();
    CollegamentoClarkeTech(const CollegamentoClarkeTech&) = delete;
    CollegamentoClarkeTech& operator=(const CollegamentoClarkeTech&) = delete;

    // The pump used while the link waits; the window gives one that leaves the user's input for later while an
    // exchange that the user did not start (the line check) runs.
    void ImpostaPompa(IPompaEventi& pompa) { pompa_ = &pompa; }
    IPompaEventi& Pompa() { return *pompa_; }
    const TempiClarkeTech& Tempi() const { return tempi_; }

    bool boolFerma = false;

    bool ApriPortaCOMM(const std::string& dispositivo);
    // What the port's close reported: false when closing the open port failed (the port is released either way).
    bool ChiudiPortaCOMM();
    bool PortaAperta() const { return porta_.Aperta(); }
    void SvuotaPorta() { porta_.SvuotaUscita(); }
    // Waits, letting window events through.
    void Attendi(std::chrono::milliseconds durata) { ::Attendi(durata, *pompa_); }

    // One information exchange; true when a receiver answered it correctly.
    bool TrovaDecoder();
    // The same, with the receiver's versions for the info labels.
    RisultatoInfo PrendiInfoDecoder();

    // One command exchange: writes the frame, waits, reads the answer into BufferRicezione (code, parameters,
    // checksum). True when a whole answer with a good checksum came; the caller tests its code.
    bool InviaComando(const clarketech::Bytes& frame);
    const clarketech::Bytes& BufferRicezione() const { return BufferRicezione_; }
    // The answer's code is codice, and the answer holds at least minimo bytes.
    bool Risposta(std::uint8_t codice, std::size_t minimo = 2) const;

    // Bounds of the stages that try again and again: no stop, the device still there, time left.
    void IniziaAttesa() { scadenzaAttesa_ = Ora() + tempi_.attesaMassima; }
    bool ProseguiAttesa() const { return !boolFerma && !portaPersa_ && Ora() < scadenzaAttesa_; }
    bool PortaPersa() const { return portaPersa_; }

private:
    enum class EsitoInfo { NessunaPorta, ScritturaFallita, NessunSync, RispostaErrata, Riuscito };
    EsitoInfo ScambioInfo();
    bool Scrivi(const clarketech::Bytes& frame);
    // One read of whatever has arrived, at most n bytes, into BufferRicezione_ from its start.
    std::size_t LeggiArrivati(clarketech::Bytes& buffer, std::size_t n);
    bool CercaSync(int tentativiMassimi);
    // The length field; 0 when no byte of it came.
    std::size_t LeggiLunghezza(int tentativi);

    IPortaSeriale& porta_;
    IPompaEventi* pompa_;
    TempiClarkeTech tempi_;
    clarketech::Bytes BufferRicezione_;
    bool portaPersa_ = false;
    Istante scadenzaAttesa_ = Istante::max();
};

// Two info bytes as the labels show them: upper-case hexadecimal without leading zeros, joined by a point.
std::string TestoVersione(std::uint8_t alto, std::uint8_t basso);
