// What the native readers share while they decode a file: the refusal of a file that fails a check, the text
// fields of the records and the channel as the native files give it.
#pragma once

#include <cstdint>
#include <string>

#include "formatcore/CampiTesto.h"
#include "formatcore/ConfineErrori.h"
#include "model/Record.h"

// A channel as the native files give it: its name (an empty one becomes the no-break space), one video and one
// audio PID with neither type nor language, no ECM PIDs, no provider, volume 100.
inline DatiCanale CanaleDaFile(const std::string& nome, std::uint16_t video, std::uint16_t audio) {
    DatiCanale ch = DatiCanale::Nuovo();
    ImpostaNomeOVuoto(ch, nome);
    ch.NumVPid = 1;
    ch.TipoVPid = {LinguaNessuna};
    ch.VPid = {static_cast<std::int16_t>(video & MascheraPid)};
    ch.NumAPid = 1;
    ch.LinguaAPid = {LinguaNessuna};
    ch.APid = {static_cast<std::int16_t>(audio & MascheraPid)};
    return ch;
}
