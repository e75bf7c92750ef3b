#include "formats/linux_enigma/TipoServizio.h"

#include "formats/linux_enigma/NomiLinux.h"

namespace {

constexpr int TipoDati = 192;
constexpr int TipoRadio = 2;
constexpr int TipoTelevisione = 1;
constexpr int TipoTelevisioneS2 = 25;

} // namespace

bool ServizioDati(const DatiCanale& ch) {
    const bool senzaPid = ch.NumVPid == 0 && ch.NumAPid == 0;
    const bool pidNulli = ch.NumVPid != 0 && ch.NumAPid != 0 && PrimoPid(ch.VPid) == 0 && PrimoPid(ch.APid) == 0;
    return senzaPid || pidNulli;
}

int TipoServizioEnigma(const DatiCanale& ch, const DatiTransponder& tp) {
    const int tipo = TipoServizioNeutrino(ch);
    return tipo == TipoTelevisione && tp.DVBS2() ? TipoTelevisioneS2 : tipo;
}

int TipoServizioNeutrino(const DatiCanale& ch) {
    if (ServizioDati(ch)) return TipoDati;
    return (ch.Flag & FlagRadio) ? TipoRadio : TipoTelevisione;
}
