#include "platform/DialoghiFile.h"

#include "platform/StatoProgramma.h"
#include <cctype>

namespace {

// Without a window there is nobody to choose a file: every dialog counts as cancelled.
class DialoghiAnnullati : public IDialoghiFile {
public:
    EsitoDialogoFile Mostra(const RichiestaDialogoFile&) override { return {}; }
};

DialoghiAnnullati annullati;

std::string Minuscolo(std::string t) {
    for (auto& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// The extension of the file name, the path's last component; "" without one.
std::string EstensioneNome(const std::string& percorso) {
    // Cutting at the last slash first keeps a dot in a folder name out of it: "a.b/foto" has no
    // extension.
    const auto inizioNome = percorso.rfind('/');
    const std::string nome = inizioNome == std::string::npos ? percorso : percorso.substr(inizioNome + 1);
    const auto punto = nome.rfind('.');
    return punto == std::string::npos ? std::string() : nome.substr(punto + 1);
}
IDialoghiFile* attuale = &annullati;
const AzzeramentoStato azzera([] { attuale = &annullati; });

} // namespace

IDialoghiFile& DialoghiFile() {
    return *attuale;
}
void ImpostaDialoghiFile(IDialoghiFile* dialoghi) {
    attuale = dialoghi ? dialoghi : &annullati;
}

EsitoDialogoFile MostraDialogoFile(const RichiestaDialogoFile& richiesta) {
    return DialoghiFile().Mostra(richiesta);
}

// Entries count from 1; a number outside the list leaves the path alone. With "jpg;jpeg",
// "foto.JPEG" stays as it is, "foto" becomes "foto.jpg" and "foto.txt" becomes "foto.txt.jpg".
std::string ConEstensioneDellaVoce(const std::string& percorso, const RichiestaDialogoFile& richiesta, int voce) {
    if (voce < 1 || voce > static_cast<int>(richiesta.estensioniVoci.size())) return percorso;
    const std::string& estensioni = richiesta.estensioniVoci[static_cast<std::size_t>(voce - 1)];
    if (estensioni.empty() || percorso.empty() || percorso.back() == '/') return percorso;
    const std::string propria = Minuscolo(EstensioneNome(percorso));
    std::string prima;
    std::size_t inizio = 0;
    while (inizio <= estensioni.size()) {
        auto fine = estensioni.find(';', inizio);
        if (fine == std::string::npos) fine = estensioni.size();
        const std::string e = estensioni.substr(inizio, fine - inizio);
        if (prima.empty()) prima = e;
        if (!propria.empty() && Minuscolo(e) == propria) return percorso;
        inizio = fine + 1;
    }
    return percorso + "." + prima;
}
