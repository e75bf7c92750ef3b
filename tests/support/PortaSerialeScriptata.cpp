/*
 * Plays a serial device from a timetable. Arriva queues blocks by time, Apri fixes the moment they
 * are counted from, and SpostaArrivati moves those due into the buffer that waits and reads look
 * at. Loss is checked before that buffer, so bytes still in it are not delivered once the port is
 * lost.
 */
#include "support/PortaSerialeScriptata.h"

#include <algorithm>

void PortaSerialeScriptata::Arriva(std::chrono::milliseconds quando, Bytes dati) {
    // upper_bound puts a block after those with the same time, so blocks due together are read in
    // the order they were scheduled.
    auto dove = std::upper_bound(inArrivo_.begin(), inArrivo_.end(), quando,
                                 [](auto q, const Arrivo& a) { return q < a.quando; });
    inArrivo_.insert(dove, Arrivo{quando, std::move(dati)});
}

bool PortaSerialeScriptata::Apri(const std::string& dispositivo) {
    aperture.push_back(dispositivo);
    if (!apribile) return false;
    aperta_ = true;
    apertura_ = Ora();
    return true;
}

bool PortaSerialeScriptata::Persa() const {
    // max() stands for no loss and is ruled out first, because adding it to apertura_ would
    // overflow.
    return persaDopo_ != std::chrono::milliseconds::max() && Ora() >= apertura_ + persaDopo_;
}

void PortaSerialeScriptata::SpostaArrivati() {
    while (!inArrivo_.empty() && Ora() >= apertura_ + inArrivo_.front().quando) {
        arrivati_.insert(arrivati_.end(), inArrivo_.front().dati.begin(), inArrivo_.front().dati.end());
        inArrivo_.pop_front();
    }
}

EsitoScrittura PortaSerialeScriptata::Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds) {
    if (!aperta_) return EsitoScrittura::NonScritto;
    if (Persa()) return EsitoScrittura::PortaPersa;
    // A write scripted to fail leaves nothing in scritti.
    if (esitoScrittura == EsitoScrittura::Scritto) scritti.emplace_back(dati.begin(), dati.end());
    return esitoScrittura;
}

StatoIngresso PortaSerialeScriptata::AttendiIngresso(std::chrono::milliseconds limite) {
    if (!aperta_) return StatoIngresso::PortaPersa;
    const auto fine = Ora() + limite;
    for (;;) {
        if (Persa()) return StatoIngresso::PortaPersa;
        SpostaArrivati();
        if (!arrivati_.empty()) return StatoIngresso::Dati;
        if (Ora() >= fine) return StatoIngresso::Nessuno;
        // Sleeps until the deadline, the next arrival or the loss, whichever is first, then checks
        // again: with a limit of 100 ms and a block due in 30, it sleeps 30 and returns Dati.
        // Rounding up avoids sleeps of 0 ms that would never reach the event.
        auto prossimo = fine;
        if (!inArrivo_.empty()) prossimo = std::min(prossimo, apertura_ + inArrivo_.front().quando);
        if (persaDopo_ != std::chrono::milliseconds::max()) prossimo = std::min(prossimo, apertura_ + persaDopo_);
        Dormi(std::chrono::ceil<std::chrono::milliseconds>(prossimo - Ora()));
    }
}

EsitoLetturaPorta PortaSerialeScriptata::LeggiArrivati(std::span<std::uint8_t> buffer) {
    EsitoLetturaPorta esito;
    if (!aperta_ || Persa()) {
        esito.portaPersa = true;
        return esito;
    }
    SpostaArrivati();
    while (esito.letti < buffer.size() && !arrivati_.empty()) {
        buffer[esito.letti++] = arrivati_.front();
        arrivati_.pop_front();
    }
    return esito;
}
