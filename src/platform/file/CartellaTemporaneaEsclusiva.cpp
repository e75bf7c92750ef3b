/*
 * Creates a uniquely named folder and ties its life to the object's.
 */
#include "platform/file/CartellaTemporaneaEsclusiva.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/programma/ErroreRuntime.h"

std::string CartellaTemporaneaDiSistema() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp == '/' && ::access(tmp, W_OK) == 0) return tmp;
    return "/tmp";
}

CartellaTemporaneaEsclusiva::CartellaTemporaneaEsclusiva(const std::string& prefisso) {
    std::string modello = CartellaTemporaneaDiSistema() + "/" + prefisso + "-XXXXXX";
    // mkdtemp writes the final name over the X's in modello, so percorso_ is taken only
    // afterwards.
    if (!::mkdtemp(modello.data())) throw ErroreRuntime::AccessoNegato();
    percorso_ = modello;
}

CartellaTemporaneaEsclusiva::~CartellaTemporaneaEsclusiva() {
    std::error_code e;
    // The error code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(percorso_, e);
}
