// Runtime errors that only say a file could not be read or written (missing, unreadable, cut short, damaged), while
// a command that reports its file's failure itself is running: the command's one message, which names the file,
// says it, and no runtime-error box comes before it. Outside such a command they are shown as any runtime error.
#pragma once

#include <string>

#include "platform/programma/ErroreRuntime.h"

// True for the errors of a file's access or content (53, 62, 75, 76, 321), not for faults of the program.
bool ErroreDelFile(const ErroreRuntime& errore);

// Held by open, save and the exports for as long as their reader or writer runs.
class FileSegnalatoDalComando {
public:
    FileSegnalatoDalComando();
    ~FileSegnalatoDalComando();
    FileSegnalatoDalComando(const FileSegnalatoDalComando&) = delete;
    FileSegnalatoDalComando& operator=(const FileSegnalatoDalComando&) = delete;

    // Whether a file's error was kept silent while this was held.
    bool ErroreTaciuto() const { return Taciuti() != taciutiAllInizio_; }
    // The runtime-error text of the last one ("Errore N.62, Input past end of file!", UTF-8), for a command that
    // went on after it and must not pass it over.
    static std::string TestoUltimoTaciuto();

    // MostraErroreRuntime asks this: true (and the error counted) when a command holds one and errore is a file's.
    static bool Tace(const ErroreRuntime& errore);

private:
    static int Taciuti();
    int taciutiAllInizio_;
};
