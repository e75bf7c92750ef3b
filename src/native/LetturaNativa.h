// What the native readers share while they decode a file: the refusal of a file that fails a check, and the
// text fields of the records.
#pragma once

#include <cstdint>
#include <string>

#include "model/Record.h"
#include "platform/LettoreByte.h"

// Thrown while a file is decoded when it fails a check of its layout, a count, a record number or a field's
// range. The file is refused: nothing is added and no message is shown (the caller reports the failure).
struct FileNonValido {};

inline void Richiedi(bool condizione) {
    if (!condizione) throw FileNonValido{};
}

// The name that a channel without one is given: the single no-break space of the code page.
inline const std::string NomeCanaleVuoto = "\xA0";

// A text field of n bytes whose first `lunghezza` bytes are the name (at most n).
inline std::string TestoConLunghezza(LettoreByte& r, std::size_t lunghezza, std::size_t n) {
    auto b = r.Blocco(n);
    if (lunghezza > n) lunghezza = n;
    return std::string(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(lunghezza));
}

// The bytes of a name field that fit: the whole name when shorter than the field, else its first `massimo`.
inline std::string NomeTagliato(const std::string& nome, std::size_t massimo) {
    return nome.size() > massimo ? nome.substr(0, massimo) : nome;
}

// A channel as the native files give it: its name (an empty one becomes the no-break space), one video and one
// audio PID with neither type nor language, no ECM PIDs, no provider, volume 100.
inline DatiCanale CanaleDaFile(const std::string& nome, std::uint16_t video, std::uint16_t audio) {
    DatiCanale ch = DatiCanale::Nuovo();
    ImpostaNome(ch, nome.empty() ? NomeCanaleVuoto : nome);
    ch.NumVPid = 1;
    ch.TipoVPid = {LinguaNessuna};
    ch.VPid = {static_cast<std::int16_t>(video & MascheraPid)};
    ch.NumAPid = 1;
    ch.LinguaAPid = {LinguaNessuna};
    ch.APid = {static_cast<std::int16_t>(audio & MascheraPid)};
    return ch;
}
