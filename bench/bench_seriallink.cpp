// Sending and receiving a whole REC-Z47 list (409,601 bytes, 1,600 packets) over protocol A through the simulated
// decoder on its simulated line, with the line's time limits scaled down and the program's clock scripted, so that
// no wait costs real time. The port's calls hold the decoder's turns, so what is measured is the program's own
// share: the time spent outside the port's reads, waits and writes.
// Goal: the program adds no waits of its own, so its share stays under a tenth of the transfer.
#include <chrono>
#include <cstdio>
#include <string>

#include "Banco.h"
#include "model/Lingua.h"
#include "model/Record.h"
#include "platform/file/FileBinario.h"
#include "platform/file/FileTemporaneo.h"
#include "platform/finestre/Messaggi.h"
#include "seriallink/CollegamentoTol.h"
#include "seriallink/ProtocolloA.h"
#include "support/CopioniDecoder.h"
#include "support/PortaSerialeSimulata.h"

namespace {

using Orologio = std::chrono::steady_clock;

// The port on the simulated line, timing every call that reads, waits or writes.
class PortaCronometrata : public IPortaSeriale {
    template <class F> auto Conta(F&& f) {
        const auto t0 = Orologio::now();
        auto r = f();
        tempo += Orologio::now() - t0;
        return r;
    }

public:
    bool Apri(const std::string& d) override { return porta_.Apri(d); }
    bool Chiudi() override { return porta_.Chiudi(); }
    bool Aperta() const override { return porta_.Aperta(); }
    EsitoScrittura Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds limite) override {
        return Conta([&] { return porta_.Scrivi(dati, limite); });
    }
    StatoIngresso AttendiIngresso(std::chrono::milliseconds limite) override {
        return Conta([&] { return porta_.AttendiIngresso(limite); });
    }
    EsitoLetturaPorta LeggiArrivati(std::span<std::uint8_t> buffer) override {
        return Conta([&] { return porta_.LeggiArrivati(buffer); });
    }
    void SvuotaUscita() override {
        Conta([&] {
            porta_.SvuotaUscita();
            return 0;
        });
    }

    Orologio::duration tempo{};

private:
    PortaSerialeSimulata porta_;
};

class FinestraMuta : public IFinestraTrasferimento {
public:
    void AggiungiRigaMonitor(const std::string&) override {}
    void SvuotaMonitor() override {}
    void ImmaginePorta(bool) override {}
    void StatoInCorso() override {}
    void StatoInattivo() override {}
    void MostraProgresso(int, const std::string&) override {}
    void MostraPacchetti(const std::string&) override {}
};

double Ms(Orologio::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool Trasferisci(bool ricezione, const std::string& file, DecoderSimulato& decoder, const char* nome) {
    PortaCronometrata porta;
    PompaEventiNulla pompa;
    FinestraMuta finestra;
    TempiTol tempi;
    tempi.lettura =
        TempiLettura{std::chrono::milliseconds(100), std::chrono::milliseconds(50), std::chrono::milliseconds(1)};
    tempi.attesaMassima = std::chrono::seconds(5);
    CollegamentoTol link(porta, pompa, finestra, tempi);
    link.ImpostaPorta(decoder.Porta(), 1);
    link.ImpostaRicezione(ricezione);
    const auto t0 = Orologio::now();
    const bool ok = TrasferisciListaDL4700_RECZ47(link, file, LISTA_RECZ47);
    const auto totale = Orologio::now() - t0;
    decoder.Termina();
    const double quota = 100.0 * Ms(totale - porta.tempo) / Ms(totale);
    const bool riuscito = Riuscito(ok && decoder.errori.empty());
    if (!riuscito && !UltimoMessaggio().empty()) std::printf("%s, last message: %s\n", nome, UltimoMessaggio().c_str());
    for (const auto& errore : decoder.errori)
        std::printf("%s, decoder: %s\n", nome, errore.c_str());
    std::printf("%-8s %-7s %9.1f %14.1f %15.1f %9.1f%%  < 10%%  %s\n", nome, riuscito ? "ok" : "FAILED", Ms(totale),
                Ms(porta.tempo), Ms(totale - porta.tempo), quota,
                !riuscito    ? "FAILED"
                : quota < 10 ? "ok"
                             : "over goal");
    return riuscito;
}

} // namespace

int main() {
    MessaggiMuti messaggi;
    CaricaLingua();
    UsaLineeSimulate();
    FileTemporaneo lista("bench", ".z47");
    Bytes dati(409601);
    for (std::size_t i = 0; i < dati.size(); ++i)
        dati[i] = static_cast<std::uint8_t>(i * 7 + (i >> 9));
    ScriviFileAtomico(lista.Percorso(), dati);

    std::printf("%-8s %-7s %9s %14s %15s %10s  %-5s  %s\n", "transfer", "result", "total ms", "port calls ms",
                "program's ms", "share", "goal", "verdict");
    DecoderSimulato ricevente;
    ricevente.Avvia([](DecoderSimulato& d) { DecoderARiceve(d); });
    if (!Trasferisci(false, lista.Percorso(), ricevente, "send")) return 1;

    FileTemporaneo ricevuta("bench", ".z47");
    DecoderSimulato mittente;
    const Bytes file = ricevente.ricostruito;
    mittente.Avvia([file](DecoderSimulato& d) { DecoderAInvia(d, file, 1); });
    if (!Trasferisci(true, ricevuta.Percorso(), mittente, "receive")) return 1;
    const bool uguale = Riuscito(LeggiFileIntero(ricevuta.Percorso()) == file);
    std::printf("received list: %s\n", uguale ? "as sent" : "DIFFERENT from the one sent (FAILED)");
    return 0;
}
