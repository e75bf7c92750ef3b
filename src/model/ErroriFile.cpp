#include "model/ErroriFile.h"

#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

int attivi = 0;
int taciuti = 0;
std::string ultimo;

} // namespace

bool ErroreDelFile(const ErroreRuntime& errore) {
    switch (errore.Numero()) {
    case 53:  // File not found
    case 62:  // Input past end of file: the file ends before its records do
    case 75:  // Path/File access error
    case 76:  // Path not found
    case 321: // Invalid file format
        return true;
    default:
        return false;
    }
}

FileSegnalatoDalComando::FileSegnalatoDalComando() : taciutiAllInizio_(taciuti) {
    ++attivi;
}

FileSegnalatoDalComando::~FileSegnalatoDalComando() {
    --attivi;
}

int FileSegnalatoDalComando::Taciuti() {
    return taciuti;
}

bool FileSegnalatoDalComando::Tace(const ErroreRuntime& errore) {
    if (attivi == 0 || !ErroreDelFile(errore)) return false;
    ++taciuti;
    ultimo = Cp1252AUtf8(TestoErroreRuntime(errore));
    return true;
}

std::string FileSegnalatoDalComando::TestoUltimoTaciuto() {
    return ultimo;
}
