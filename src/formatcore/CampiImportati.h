// What the importers of other receivers' lists give the records they build where the file has nothing to say: the
// name of a channel without one, the absent GMT offset, a position kept in range.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "model/Record.h"

// DatiTransponder::GMTError of a transponder whose file gives none.
constexpr std::int32_t GMTErrorAssente = INT32_MIN;

// A transponder as an importer starts it: no network IDs (-1) and no GMT offset, until its file says otherwise.
inline DatiTransponder TransponderImportato() {
    DatiTransponder tp;
    tp.NID = -1;
    tp.ONID = -1;
    tp.GMTError = GMTErrorAssente;
    return tp;
}

// A position in tenths of a degree as the model keeps it, 0 to 3599: a west position of 0 (3600) is the same place as
// 0 east, and a value a file gives outside the circle wraps round it.
inline std::int16_t GradiNelCerchio(int gradi) {
    return static_cast<std::int16_t>(((gradi % 3600) + 3600) % 3600);
}

// The type byte of a video or teletext PID whose file gives no type.
constexpr Byte TipoPidNessuno = 255;

// One video PID with no type and one audio PID with no language.
inline void UnPidVideo(DatiCanale& ch, std::int16_t pid) {
    ch.NumVPid = 1;
    ch.TipoVPid = {TipoPidNessuno};
    ch.VPid = {pid};
}
inline void UnPidAudio(DatiCanale& ch, std::int16_t pid) {
    ch.NumAPid = 1;
    ch.LinguaAPid = {LinguaNessuna};
    ch.APid = {pid};
}
