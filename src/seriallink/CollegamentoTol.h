// The port layer of the decoder transfer window and the conventions both of its protocols share: the opening
// step and the running state, the waits for an answer, the progress display, the successful end, the failure
// ending and the log. Everything runs on the user-interface thread; the waits let window events through, so that
// Stop (which only sets boolFerma) is seen at once.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/attese/Attesa.h"
#include "platform/attese/PompaEventi.h"
#include "platform/seriale/PortaSeriale.h"
#include "seriallink/FinestraTrasferimento.h"
#include "seriallink/TempiTol.h"

class CollegamentoTol {
public:
    CollegamentoTol(IPortaSeriale& porta, IPompaEventi& pompa, IFinestraTrasferimento& finestra, TempiTol tempi = {});
    ~CollegamentoTol();
    CollegamentoTol(const CollegamentoTol&) = delete;
    CollegamentoTol& operator=(const CollegamentoTol&) = delete;

    // The device the next transfer opens, and its number in the window's port list: n for the entry "COM n" at
    // position n - 1, 0 for a path typed by hand.
    void ImpostaPorta(const std::string& dispositivo, int numeroPorta);
    // The direction: receiving a list from the decoder, or sending the open list.
    void ImpostaRicezione(bool ricezione) { ricezione_ = ricezione; }
    bool Ricezione() const { return ricezione_; }
    const TempiTol& Tempi() const { return tempi_; }
    IFinestraTrasferimento& Finestra() { return finestra_; }

    // The stop request: set by the window's Stop, cleared when a protocol starts, tested by every wait.
    bool boolFerma = false;
    void Ferma() { boolFerma = true; }

    // The port.
    bool ApriPortaCOMM();
    // What the port's close reported: false when closing the open port failed (the port is released either way).
    bool ChiudiPortaCOMM();
    bool PortaAperta() const { return porta_.Aperta(); }
    // Writes the whole message; true only when every byte went out.
    bool InviaDatiDecoder(std::span<const std::uint8_t> BufferInvio);
    // One read attempt of buffer.size() bytes into buffer from its first element, under the port's time limits;
    // window events are let through meanwhile and afterwards. A stop, or the end of the longest wait started by
    // IniziaAttesa, ends it early. True only when every byte came.
    bool RiceviDatiDecoder(std::span<std::uint8_t> buffer);
    // Waits until the output is on the line.
    void SvuotaUscita() { porta_.SvuotaUscita(); }

    // Waiting for a whole message: read attempts again and again until one brings every byte (true), or Stop is
    // pressed, the device is lost or the longest wait has passed (false).
    bool AttendiMessaggio(std::span<std::uint8_t> buffer);
    // The same bounds for a protocol's own loops: IniziaAttesa starts the clock, ProseguiAttesa tells whether the
    // loop may try again (no stop, device still there, time left), letting window events through.
    void IniziaAttesa();
    bool ProseguiAttesa();
    bool PortaPersa() const { return portaPersa_; }

    // The opening step and the running state: clears boolFerma and opens the port, which the settings then
    // remember (seriallink/PortaRicordata.h); a port that does not open is reported (TestiMsg 37) and gives false
    // with nothing else changed.
    bool Apertura();
    // Packet or block k of n done.
    void Progresso(int k, int n);
    // The successful end: the port closed and its picture shown.
    void FineRiuscita();
    // The failure ending: the message (TestiMsg 46 after Stop, else 39 when sending and 38 when receiving), its
    // log lines, the port closed and the window idle again.
    void ErroreComunicazioneDecoder();

    // The log: a line appended with ">" in front; an empty line clears the log.
    void AggiornaMonitor(const std::string& riga);
    // "Received x" and "Sent x" lines of a control word or unit.
    void LogRicevuto(const std::string& parola);
    void LogInviato(const std::string& parola);

private:
    bool Interrompere() const;

    IPortaSeriale& porta_;
    IPompaEventi& pompa_;
    IFinestraTrasferimento& finestra_;
    TempiTol tempi_;
    std::string dispositivo_;
    int numeroPorta_ = 0;
    bool ricezione_ = false;
    bool portaPersa_ = false;
    Istante scadenzaAttesa_ = Istante::max();
};

// The progress bar's value for k of n: k / n * 100 rounded to the nearest whole number, a half to the even one.
int PercentualeArrotondata(long long k, long long n);
