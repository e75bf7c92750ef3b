/*
 * Runs a script on a thread of its own as the far end of a simulated line. The script's reads and
 * pauses give up the turn through linea_ until bytes or time have come; when the line or the time
 * limit ends them, an exception unwinds the script. A scenario strikes in Fase or Altera, which
 * share colpito_ so that a fault already spent is not repeated.
 */
#include "support/DecoderSimulato.h"

#include "platform/programma/Orologio.h"

#include <thread>

namespace {

// Thrown by Interrompi and caught in Avvia, so a script can end from any depth.
struct Fine {};

} // namespace

DecoderSimulato::DecoderSimulato(Scenario scenario) : scenario_(std::move(scenario)) {}

DecoderSimulato::~DecoderSimulato() {
    Termina();
}

void DecoderSimulato::Avvia(std::function<void(DecoderSimulato&)> copione) {
    linea_->DecoderPresente();
    thread_ = std::thread([this, copione = std::move(copione)] {
        try {
            if (!linea_->AttendiTurno()) Interrompi();
            copione(*this);
            completato = true;
        } catch (const Fine&) {
        }
        // Reached after an interrupted script too, so the line learns in both cases that the
        // decoder is done.
        linea_->DecoderFinito();
    });
}

void DecoderSimulato::Termina() {
    // The line is ended before the join, or a script still waiting on it could hold the join up.
    linea_->Termina();
    if (thread_.joinable()) thread_.join();
}

void DecoderSimulato::Interrompi() {
    throw Fine{};
}

void DecoderSimulato::Scrivi(const Bytes& dati) {
    linea_->Consegna(dati);
}

Bytes DecoderSimulato::Leggi(std::size_t n) {
    Bytes b;
    const auto scadenza = Ora() + limiteLettura;
    for (;;) {
        linea_->Prendi(b, n);
        if (b.size() == n) return b;
        if (Ora() >= scadenza || !linea_->Cedi()) Interrompi();
    }
}

void DecoderSimulato::Pausa(std::chrono::milliseconds durata) {
    const auto scadenza = Ora() + durata;
    while (Ora() < scadenza)
        if (!linea_->Cedi()) Interrompi();
}

std::string DecoderSimulato::LeggiTesto(std::size_t n) {
    const Bytes b = Leggi(n);
    return std::string(b.begin(), b.end());
}

void DecoderSimulato::Attendi(const Bytes& atteso, const std::string& cosa) {
    if (Leggi(atteso.size()) != atteso) {
        Errore("expected " + cosa);
        Interrompi();
    }
}

void DecoderSimulato::Fase(const std::string& nome) {
    fasi.push_back(nome);
    ++fasiRaggiunte_;
    if (colpito_ || nome != scenario_.fase) return;
    switch (scenario_.guasto) {
    case Guasto::Silenzio:
        colpito_ = true;
        Interrompi();
    case Guasto::Stop:
        colpito_ = true;
        stop_ = true;
        Interrompi();
    case Guasto::ChiudiMaster:
        colpito_ = true;
        linea_->Riaggancia();
        Interrompi();
    case Guasto::Trattenuto:
        colpito_ = true;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return;
    default:
        return;
    }
}

bool DecoderSimulato::Altera(const std::string& nome, Guasto tipo) {
    if (colpito_ || nome != scenario_.fase || tipo != scenario_.guasto) return false;
    // With sempre the fault stays unspent and strikes at each later visit.
    colpito_ = !scenario_.sempre;
    return true;
}

void DecoderSimulato::Errore(const std::string& testo) {
    errori.push_back(testo);
}
