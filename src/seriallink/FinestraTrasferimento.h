// What the decoder transfer protocols do to their window: the log, the port picture, the controls of the running
// and idle states, and the progress display. The transfer window implements it; tests record it.
#pragma once

#include <string>

class IFinestraTrasferimento {
public:
    virtual ~IFinestraTrasferimento() = default;

    // Appends one line (UTF-8, its ">" marks already in front) to the log and scrolls to it.
    virtual void AggiungiRigaMonitor(const std::string& riga) = 0;
    virtual void SvuotaMonitor() = 0;
    // The picture of the port's state: open or closed.
    virtual void ImmaginePorta(bool aperta) = 0;
    // Running: only Stop is enabled, and it is the default and the cancel button; the progress starts from 0.
    virtual void StatoInCorso() = 0;
    // Idle again after a failure: model, port, Start and Exit enabled, Stop disabled.
    virtual void StatoInattivo() = 0;
    // The progress bar's value (0 to 100) and the packet counter's text ("k/n").
    virtual void MostraProgresso(int percentuale, const std::string& pacchetti) = 0;
    virtual void MostraPacchetti(const std::string& pacchetti) = 0;
};
