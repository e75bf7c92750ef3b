#include "model/RigaComando.h"

#include "platform/StatoProgramma.h"

namespace {
std::string& Riga() {
    static std::string riga;
    return riga;
}
const AzzeramentoStato azzeraRiga([] { Riga().clear(); });
} // namespace

void ImpostaRigaComando(int argc, const char* const* argv) {
    std::string riga;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) riga += ' ';
        riga += argv[i];
    }
    Riga() = riga;
}

std::string FileDaRigaComando() {
    return FileDaRigaComando(Riga());
}

std::string FileDaRigaComando(const std::string& riga) {
    auto primo = riga.find('"');
    if (primo == std::string::npos) return riga;
    auto secondo = riga.find('"', primo + 1);
    return riga.substr(primo + 1, secondo == std::string::npos ? std::string::npos : secondo - primo - 1);
}
