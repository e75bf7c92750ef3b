/*
 * Fills a buffer from a serial port in a loop of short waits, each followed by a read of what
 * arrived or by a turn of window events. The deadline is worked out again on every pass, since
 * each byte received moves it.
 */
#include "platform/seriale/LetturaTemporizzata.h"

#include <algorithm>

#include "platform/attese/Attesa.h"

namespace {

// The longest stretch the read waits on the device before it lets window events through again.
constexpr std::chrono::milliseconds FettaAttesa{20};

Istante Scadenza(const TempiLettura& tempi, Istante totale, std::size_t letti, Istante ultimoByte) {
    if (letti == 0 || tempi.intervallo.count() <= 0) return totale;
    // With an overall limit at 1000 ms and a pause of 50, a last byte at 300 gives 350; one at 980
    // gives 1000.
    return std::min(totale, ultimoByte + tempi.intervallo);
}

} // namespace

EsitoLetturaPorta LeggiConLimiti(IPortaSeriale& porta, std::span<std::uint8_t> buffer, const TempiLettura& tempi,
                                 IPompaEventi& pompa, const std::function<bool()>& interrompi) {
    EsitoLetturaPorta esito;
    const auto inizio = Ora();
    const auto totale = inizio + tempi.Totale(buffer.size());
    auto ultimoByte = inizio;
    while (esito.letti < buffer.size()) {
        if (interrompi && interrompi()) break;
        const auto rimasto = TempoRimasto(Scadenza(tempi, totale, esito.letti, ultimoByte));
        if (rimasto.count() <= 0) break;
        const StatoIngresso stato = porta.AttendiIngresso(std::min(rimasto, FettaAttesa));
        if (stato == StatoIngresso::PortaPersa) {
            esito.portaPersa = true;
            break;
        }
        if (stato == StatoIngresso::Nessuno) {
            pompa.Elabora();
            continue;
        }
        const EsitoLetturaPorta parte = porta.LeggiArrivati(buffer.subspan(esito.letti));
        // Bytes taken along with the loss of the device are counted before the loop ends.
        esito.letti += parte.letti;
        if (parte.letti > 0) ultimoByte = Ora();
        if (parte.portaPersa) {
            esito.portaPersa = true;
            break;
        }
    }
    return esito;
}
