// A recording stand-in for the transfer window: the log lines, the states and the progress the protocols show.
#pragma once

#include <string>
#include <vector>

#include "seriallink/FinestraTrasferimento.h"

// Keeps what a transfer reports to its window in public members that a test reads afterwards.
// Lines, port images, states and percentages pile up in call order, while percentuale and
// pacchetti hold the latest value alone.
class FinestraRegistrata : public IFinestraTrasferimento {
public:
    void AggiungiRigaMonitor(const std::string& riga) override { righe.push_back(riga); }
    // Forgets the lines recorded so far, while the other histories stay.
    void SvuotaMonitor() override { righe.clear(); }
    void ImmaginePorta(bool aperta) override { immagini.push_back(aperta); }
    void StatoInCorso() override {
        stati.push_back("in corso");
        percentuale = 0;
        pacchetti = "0/0";
    }
    void StatoInattivo() override { stati.push_back("inattivo"); }
    void MostraProgresso(int p, const std::string& testo) override {
        percentuale = p;
        pacchetti = testo;
        progressi.push_back(p);
    }
    void MostraPacchetti(const std::string& testo) override { pacchetti = testo; }

    std::vector<std::string> righe;
    std::vector<bool> immagini;
    std::vector<std::string> stati;
    std::vector<int> progressi;
    // -1 means that no progress was shown yet, as distinct from the 0 of StatoInCorso.
    int percentuale = -1;
    std::string pacchetti;
};
