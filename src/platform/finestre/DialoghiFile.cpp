/*
 * Routes file dialog requests to the installed implementation, or to one that cancels them, and
 * handles the extensions of filter entries. EstensioniDeiFiltri turns a filter text into one
 * extension list per entry; ConEstensioneDellaVoce uses such lists, taken from the request, to
 * complete a chosen path. Both split their text with Parti.
 */
#include "platform/finestre/DialoghiFile.h"

#include "platform/programma/StatoProgramma.h"
#include <cctype>

namespace {

// Without a window there is nobody to choose a file: every dialog counts as cancelled.
class DialoghiAnnullati : public IDialoghiFile {
public:
    EsitoDialogoFile Mostra(const RichiestaDialogoFile&) override { return {}; }
};

DialoghiAnnullati annullati;

std::string Minuscolo(std::string t) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    for (auto& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// The extension of the file name, the path's last component; "" without one.
std::string EstensioneNome(const std::string& percorso) {
    const auto inizioNome = percorso.rfind('/');
    // Cutting the folders off first keeps a dot in a folder name from counting: "/a.b/lista" has
    // no extension.
    const std::string nome = inizioNome == std::string::npos ? percorso : percorso.substr(inizioNome + 1);
    const auto punto = nome.rfind('.');
    return punto == std::string::npos ? std::string() : nome.substr(punto + 1);
}
// The pieces of testo between the separators; a separator at the end ends the last piece, not a new empty one.
std::vector<std::string> Parti(const std::string& testo, char separatore) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        auto fine = testo.find(separatore, inizio);
        if (fine == std::string::npos) fine = testo.size();
        // Empty pieces in the middle are kept, so the pairs of a filter text stay in step.
        parti.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return parti;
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

std::string ConEstensioneDellaVoce(const std::string& percorso, const RichiestaDialogoFile& richiesta, int voce) {
    if (voce < 1 || voce > static_cast<int>(richiesta.estensioniVoci.size())) return percorso;
    const std::string& estensioni = richiesta.estensioniVoci[static_cast<std::size_t>(voce - 1)];
    // Past this check estensioni is not empty, so Parti yields at least one piece and front()
    // below is valid.
    if (estensioni.empty() || percorso.empty() || percorso.back() == '/') return percorso;
    const std::string propria = Minuscolo(EstensioneNome(percorso));
    const std::vector<std::string> possibili = Parti(estensioni, ';');
    for (const auto& e : possibili)
        if (!propria.empty() && Minuscolo(e) == propria) return percorso;
    // The extension is added, not swapped: "lista.v2" under "qvs;bin" becomes "lista.v2.qvs".
    return percorso + "." + possibili.front();
}

std::vector<std::string> EstensioniDeiFiltri(const std::string& filtro) {
    const std::vector<std::string> parti = Parti(filtro, '|');
    std::vector<std::string> estensioni;
    // Odd pieces hold the patterns: "A|*.bin;*.rcu|B|*.*" gives "bin;rcu" and "".
    for (std::size_t i = 1; i < parti.size(); i += 2) {
        std::string voce;
        for (const auto& m : Parti(parti[i], ';')) {
            // A further dot disqualifies a pattern too, as EstensioneNome only returns what
            // follows the last dot and could never match "tar.gz".
            const bool semplice =
                m.size() > 2 && m.compare(0, 2, "*.") == 0 && m.find_first_of("*?[.", 2) == std::string::npos;
            if (!semplice) {
                // One pattern of another kind empties the whole entry, dropping extensions already
                // gathered.
                voce.clear();
                break;
            }
            voce += (voce.empty() ? "" : ";") + m.substr(2);
        }
        estensioni.push_back(voce);
    }
    return estensioni;
}
