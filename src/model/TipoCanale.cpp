/*
 * Derives a channel's kind from its record, and resets the record's radio flag and PID lists from
 * a given kind.
 */
#include "model/TipoCanale.h"

#include "model/TestiViste.h"

TipoCanale TipoDelCanale(const DatiCanale& ch) {
    // The data test comes first, so a channel that passes it is data even when its radio flag is
    // set.
    if (CanaleDati(ch)) return TipoCanale::Dati;
    return (ch.Flag & FlagRadio) ? TipoCanale::Radio : TipoCanale::Televisione;
}

void ImpostaTipoEPid(DatiCanale& ch, TipoCanale tipo, std::int16_t video, std::int16_t audio, Byte lingua) {
    ch.Flag = static_cast<Byte>(tipo == TipoCanale::Radio ? ch.Flag | FlagRadio : ch.Flag & ~FlagRadio);
    ch.NumVPid = 0, ch.TipoVPid.clear(), ch.VPid.clear();
    ch.NumAPid = 0, ch.LinguaAPid.clear(), ch.APid.clear();
    if (video != 0) {
        ch.NumVPid = 1;
        ch.TipoVPid = {255};
        ch.VPid = {video};
    }
    if (audio != 0 || tipo != TipoCanale::Dati) {
        ch.NumAPid = 1;
        ch.LinguaAPid = {lingua};
        ch.APid = {audio};
    }
}
