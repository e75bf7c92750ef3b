// The one error boundary of every reader and writer of list files. Inside it a decoder refuses a file by throwing
// FileNonValido; runtime errors (overflow, subscript, file access) are reported with the runtime-error message,
// except a file's own error while a command that names the file in its message runs (model/ErroriFile.h); any
// other exception is a fault of the program and is reported as such, never passed off as a bad file.
#pragma once

#include <functional>

#include "formatcore/FormatoLista.h"

// Thrown while a file is decoded when it fails a check of its layout, a count, a record number or a field's
// range. The file is refused: nothing is added and no message is shown (the caller reports the failure, by stato:
// one of the refusal statuses of EsitoLettura).
struct FileNonValido {
    int stato = EsitoLettura::NonValido;
};

inline void Richiedi(bool condizione, int stato = EsitoLettura::NonValido) {
    if (!condizione) throw FileNonValido{stato};
}

// Thrown when what a file or a paste brings would take a table of the list past the most it can hold: the import or
// the paste is refused whole, and the user is told the limit in the language's own words rather than by a bare
// runtime error.
struct TabellaPiena {
    int messaggio; // the language message that names the table
    int limite;
    static TabellaPiena Canali();
    static TabellaPiena Transponder();
};

// How a guarded step ended.
enum class EsitoConfine {
    Riuscito,
    Rifiutato,       // FileNonValido: the caller reports the refusal
    ErroreSegnalato, // a runtime error or an unexpected fault, already reported to the user
};

// Runs passo inside the boundary, with the hourglass showing (a dialog passo shows has the arrow). With segnalaRifiuto
// a refusal is silent all the same: the caller owns that message. A full table is told with its limit. A runtime error
// is shown as the runtime-error message; std::bad_alloc as "Out of memory"; any other exception as an internal error
// naming its type and text. While a command keeps its warnings for its one message (model/AvvisiDelComando.h), each of
// these waits for that message.
EsitoConfine EntroConfine(const std::function<void()>& passo);

// The same, for a step that returns whether it succeeded: true only when it ran through and returned true.
bool RiuscitoEntroConfine(const std::function<bool()>& passo);
