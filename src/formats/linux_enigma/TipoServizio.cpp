/*
 * Turns a channel's kind into a service type number. The Enigma variant starts from the Neutrino
 * one and changes only television, to 25 on DVB-S2, so radio and data keep their number there.
 */
#include "formats/linux_enigma/TipoServizio.h"

#include "model/TipoCanale.h"

namespace {

constexpr int TipoDati = 192;
constexpr int TipoRadio = 2;
constexpr int TipoTelevisione = 1;
constexpr int TipoTelevisioneS2 = 25;

} // namespace

int TipoServizioEnigma(const DatiCanale& ch, const DatiTransponder& tp) {
    const int tipo = TipoServizioNeutrino(ch);
    return tipo == TipoTelevisione && tp.DVBS2() ? TipoTelevisioneS2 : tipo;
}

int TipoServizioNeutrino(const DatiCanale& ch) {
    switch (TipoDelCanale(ch)) {
    case TipoCanale::Dati:
        return TipoDati;
    case TipoCanale::Radio:
        return TipoRadio;
    default:
        return TipoTelevisione;
    }
}
