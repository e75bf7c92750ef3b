/*
 * Joins the program's serial port interface to a simulated line found by its path. Apri occupies
 * the line and Chiudi frees it; the calls in between give the decoder its turn before they look
 * for its bytes.
 */
#include "support/PortaSerialeSimulata.h"

#include "platform/programma/Orologio.h"
#include "platform/seriale/FabbricaPortaSeriale.h"
#include "support/OrologioScriptato.h"

bool PortaSerialeSimulata::Apri(const std::string& dispositivo) {
    // Frees the line held so far, so the same path can be opened again; if opening then fails, the
    // port stays closed.
    Chiudi();
    auto linea = LineaSimulata::Trova(dispositivo);
    if (!linea || !linea->Occupa()) return false;
    linea_ = std::move(linea);
    return true;
}

bool PortaSerialeSimulata::Chiudi() {
    if (linea_) linea_->Libera();
    linea_.reset();
    return true;
}

EsitoScrittura PortaSerialeSimulata::Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds) {
    if (!linea_) return EsitoScrittura::NonScritto;
    if (linea_->Riagganciata()) return EsitoScrittura::PortaPersa;
    linea_->Invia(dati);
    linea_->CediAlDecoder();
    return EsitoScrittura::Scritto;
}

// Uses linea_ unchecked, so callers must hold a line. A hang-up takes precedence over bytes still
// waiting.
StatoIngresso PortaSerialeSimulata::Stato() {
    if (linea_->Riagganciata()) return StatoIngresso::PortaPersa;
    return linea_->CiSonoDati() ? StatoIngresso::Dati : StatoIngresso::Nessuno;
}

StatoIngresso PortaSerialeSimulata::AttendiIngresso(std::chrono::milliseconds limite) {
    if (!linea_) return StatoIngresso::PortaPersa;
    linea_->CediAlDecoder();
    // Bytes already there, or a hang-up, end the wait without any time passing.
    if (const StatoIngresso stato = Stato(); stato != StatoIngresso::Nessuno) return stato;
    // The whole limit passes even if the decoder answers in its next turn.
    Dormi(limite);
    linea_->CediAlDecoder();
    return Stato();
}

EsitoLetturaPorta PortaSerialeSimulata::LeggiArrivati(std::span<std::uint8_t> buffer) {
    EsitoLetturaPorta esito;
    if (linea_) linea_->CediAlDecoder();
    if (!linea_ || linea_->Riagganciata()) {
        esito.portaPersa = true;
        return esito;
    }
    esito.letti = linea_->Ricevi(buffer);
    return esito;
}

void UsaLineeSimulate() {
    // With this clock the Dormi in AttendiIngresso costs no real time.
    UsaOrologioScriptato();
    ImpostaFabbricaPortaSeriale([] { return std::make_unique<PortaSerialeSimulata>(); });
}
