#include "model/RigaComando.h"

#include <filesystem>
#include <system_error>

#include "platform/programma/StatoProgramma.h"

namespace {

std::string& PrimoArgomento() {
    static std::string argomento;
    return argomento;
}
const AzzeramentoStato azzeraRiga([] { PrimoArgomento().clear(); });

// The full path of a file named relative to the current folder, without "." steps; ".." steps stay, since a
// folder reached through a link has another parent.
std::string PercorsoAssoluto(const std::string& percorso) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path assoluto = fs::absolute(fs::path(percorso), ec);
    if (ec) return percorso;
    fs::path pulito;
    for (const auto& parte : assoluto)
        if (parte != ".") pulito /= parte;
    return pulito.string();
}

} // namespace

void ImpostaRigaComando(int argc, const char* const* argv) {
    PrimoArgomento() = argc > 1 && argv && argv[1] ? argv[1] : "";
}

std::string FileDaRigaComando() {
    const std::string& percorso = PrimoArgomento();
    return percorso.empty() ? std::string() : PercorsoAssoluto(percorso);
}

std::string FileDaRigaComando(const std::string& riga) {
    auto primo = riga.find('"');
    if (primo == std::string::npos) return riga;
    auto secondo = riga.find('"', primo + 1);
    return riga.substr(primo + 1, secondo == std::string::npos ? std::string::npos : secondo - primo - 1);
}
