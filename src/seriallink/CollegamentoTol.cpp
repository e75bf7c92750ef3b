/*
 * Moves raw bytes between a transfer protocol and the serial port, and turns the outcome into
 * window states, messages and log lines. Apertura has to come before the traffic, because it
 * clears the stop request and the lost-device flag that an earlier transfer may have left. After
 * that, writes and reads record a lost device in portaPersa_, and ProseguiAttesa weighs it
 * together with boolFerma and the deadline. A transfer ends through FineRiuscita or
 * ErroreComunicazioneDecoder, and both close the port.
 */
#include "seriallink/CollegamentoTol.h"

#include "platform/finestre/Messaggi.h"
#include "seriallink/PortaRicordata.h"
#include "seriallink/RitentaEntroLimiti.h"
#include "seriallink/TestiCollegamento.h"

CollegamentoTol::CollegamentoTol(IPortaSeriale& porta, IPompaEventi& pompa, IFinestraTrasferimento& finestra,
                                 TempiTol tempi)
    : porta_(porta), pompa_(pompa), finestra_(finestra), tempi_(tempi) {}

CollegamentoTol::~CollegamentoTol() {
    ChiudiPortaCOMM();
}

void CollegamentoTol::ImpostaPorta(const std::string& dispositivo, int numeroPorta) {
    dispositivo_ = dispositivo;
    numeroPorta_ = numeroPorta;
}

bool CollegamentoTol::ApriPortaCOMM() {
    return porta_.Apri(dispositivo_);
}

bool CollegamentoTol::ChiudiPortaCOMM() {
    return porta_.Chiudi();
}

bool CollegamentoTol::InviaDatiDecoder(std::span<const std::uint8_t> BufferInvio) {
    const EsitoScrittura esito = porta_.Scrivi(BufferInvio, tempi_.LimiteScrittura(BufferInvio.size()));
    // Only a lost device is remembered. Another failed write leaves the flag alone, so a caller
    // may send the same message again.
    if (esito == EsitoScrittura::PortaPersa) portaPersa_ = true;
    return esito == EsitoScrittura::Scritto;
}

// Handed to the port read as its break-off test. A lost device is not tested here because the read
// reports it in its own result. Until IniziaAttesa has run, the deadline is the farthest instant,
// so only Stop interrupts.
bool CollegamentoTol::Interrompere() const {
    return boolFerma || Ora() >= scadenzaAttesa_;
}

bool CollegamentoTol::RiceviDatiDecoder(std::span<std::uint8_t> buffer) {
    const EsitoLetturaPorta esito =
        LeggiConLimiti(porta_, buffer, tempi_.lettura, pompa_, [this] { return Interrompere(); });
    pompa_.Elabora();
    // A device that is gone stays gone: the transfer fails instead of reading again and again.
    if (esito.portaPersa) portaPersa_ = true;
    return !esito.portaPersa && esito.letti == buffer.size();
}

void CollegamentoTol::IniziaAttesa() {
    scadenzaAttesa_ = Ora() + tempi_.attesaMassima;
}

bool CollegamentoTol::ProseguiAttesa() {
    // Events are handled before the test, so a Stop waiting in the queue already counts for this
    // answer.
    pompa_.Elabora();
    return !boolFerma && !portaPersa_ && Ora() < scadenzaAttesa_;
}

bool CollegamentoTol::AttendiMessaggio(std::span<std::uint8_t> buffer) {
    return RitentaEntroLimiti(*this, [&] { return RiceviDatiDecoder(buffer); });
}

bool CollegamentoTol::Apertura() {
    boolFerma = false;
    portaPersa_ = false;
    if (!ApriPortaCOMM()) {
        Beep();
        MostraMessaggio(TestoPortaNonAperta(numeroPorta_, dispositivo_), TipoMessaggio::Critico);
        return false;
    }
    // Only a port that opened is remembered: a mistyped path must not be offered again.
    RicordaPorta(numeroPorta_ - 1, dispositivo_);
    AggiornaMonitor(TestoLabel(165));
    finestra_.ImmaginePorta(true);
    finestra_.StatoInCorso();
    return true;
}

int PercentualeArrotondata(long long k, long long n) {
    if (n <= 0) return 0;
    const long long numeratore = 100 * k;
    // Whole-number arithmetic keeps the halves exact. For 1 of 8, q is 12 with remainder 4; the
    // doubled remainder equals n and 12 is even, so it stays 12. For 3 of 8, q is 37, which is
    // odd, and becomes 38.
    long long q = numeratore / n;
    const long long doppioResto = 2 * (numeratore % n);
    if (doppioResto > n || (doppioResto == n && (q & 1))) ++q;
    return static_cast<int>(q);
}

void CollegamentoTol::Progresso(int k, int n) {
    finestra_.MostraProgresso(PercentualeArrotondata(k, n), std::to_string(k) + "/" + std::to_string(n));
}

void CollegamentoTol::FineRiuscita() {
    ChiudiPortaCOMM();
    finestra_.ImmaginePorta(false);
}

void CollegamentoTol::ErroreComunicazioneDecoder() {
    std::string riga;
    if (boolFerma) {
        riga = TestoMsg(46);
        MostraMessaggio(riga + "!", TipoMessaggio::Critico);
    } else {
        riga = TestoMsg(ricezione_ ? 38 : 39);
        AvvisaMessaggio(riga, TipoMessaggio::Critico);
    }
    // AggiornaMonitor adds its own mark, so the ending's lines stand in the log with ">>".
    AggiornaMonitor(">" + riga);
    ChiudiPortaCOMM();
    AggiornaMonitor(">" + TestoLabel(166));
    finestra_.ImmaginePorta(false);
    finestra_.StatoInattivo();
}

void CollegamentoTol::AggiornaMonitor(const std::string& riga) {
    if (riga.empty())
        finestra_.SvuotaMonitor();
    else
        finestra_.AggiungiRigaMonitor(">" + riga);
}

void CollegamentoTol::LogRicevuto(const std::string& parola) {
    AggiornaMonitor(TestoLabelCon(182, parola));
}

void CollegamentoTol::LogInviato(const std::string& parola) {
    AggiornaMonitor(TestoLabelCon(183, parola));
}
