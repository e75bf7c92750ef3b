#include "formats/kos/TabellaHtml.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "formats/kos/RigheHtml.h"
#include "model/AiutiTesto.h"

namespace {

struct Tag {
    std::size_t inizio = 0; // its "<"
    std::size_t fine = 0;   // just after its ">"
    bool chiusura = false;
    std::string nome; // lower case
    std::string_view testo;
};

bool CarattereNome(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The next tag at or after da. A "<" without a ">" after it is no tag: nothing is left to read.
std::optional<Tag> ProssimoTag(std::string_view s, std::size_t da) {
    const std::size_t lt = s.find('<', da);
    if (lt == std::string_view::npos) return std::nullopt;
    const std::size_t gt = s.find('>', lt);
    if (gt == std::string_view::npos) return std::nullopt;
    Tag t;
    t.inizio = lt;
    t.fine = gt + 1;
    t.testo = s.substr(lt, t.fine - lt);
    std::size_t i = lt + 1;
    t.chiusura = s[i] == '/';
    if (t.chiusura) ++i;
    for (; i < gt && CarattereNome(s[i]); ++i)
        t.nome += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return t;
}

// The value of attribute nome (lower case, with its "=") of a tag, in lower case; "" without one. Quotes are not
// paired up: the site writes stray ones (class="cr" ">), and the value ends at its own closing quote.
std::string Attributo(std::string_view tag, std::string_view nome) {
    const std::string basso = MinuscoloTesto(std::string(tag));
    for (std::size_t p = basso.find(nome); p != std::string::npos; p = basso.find(nome, p + nome.size())) {
        if (p == 0 || !std::isspace(static_cast<unsigned char>(basso[p - 1]))) continue;
        std::size_t inizio = p + nome.size();
        const char virgolette = inizio < basso.size() ? basso[inizio] : '\0';
        const bool tra = virgolette == '"' || virgolette == '\'';
        if (tra) ++inizio;
        const std::size_t fine = tra ? basso.find(virgolette, inizio) : basso.find_first_of(" \t\r\n>", inizio);
        return basso.substr(inizio, (fine == std::string::npos ? basso.size() : fine) - inizio);
    }
    return "";
}

std::string Classe(std::string_view tag) {
    return Attributo(tag, "class=");
}

// The columns a cell's tag spans: its colspan, 1 without a number or for 0, at most as many as a browser lays out.
std::size_t ColonneDelTag(std::string_view tag) {
    constexpr std::size_t MassimoColonne = 1000;
    const std::string valore = Attributo(tag, "colspan=");
    std::size_t n = 0;
    for (std::size_t i = 0;
         i < valore.size() && std::isdigit(static_cast<unsigned char>(valore[i])) && n <= MassimoColonne; ++i)
        n = n * 10 + static_cast<std::size_t>(valore[i] - '0');
    return std::clamp<std::size_t>(n, 1, MassimoColonne);
}

bool ConParola(std::string_view parole, std::string_view parola) {
    while (!parole.empty()) {
        const std::size_t spazio = parole.find(' ');
        if (parole.substr(0, spazio) == parola) return true;
        if (spazio == std::string_view::npos) break;
        parole.remove_prefix(spazio + 1);
    }
    return false;
}

enum class Fase { RigaTransponder, AttesaCanali, Canali, Finita };

// Walks the tags once; the cell that is open takes everything up to the tag that ends it.
class Lettura {
public:
    explicit Lettura(std::string_view s) : s_(s) {}

    TabellaFrequenzaHtml Leggi() {
        riga_ = &tabella_.transponder;
        std::size_t da = 0;
        while (fase_ != Fase::Finita) {
            const auto tag = ProssimoTag(s_, da);
            if (!tag) break;
            Passa(*tag);
            da = tag->fine;
        }
        ChiudiCella(s_.size());
        return std::move(tabella_);
    }

private:
    void Passa(const Tag& t) {
        if (t.nome != "td" && t.nome != "tr" && t.nome != "table") return;
        if (fase_ == Fase::Canali && (annidate_ > 0 || t.nome == "table")) return TabellaNeiCanali(t);
        // A cell ends at its own end, and at the start or end of any row or table (its end left out).
        ChiudiCella(t.inizio);
        if (t.nome == "td" && !t.chiusura && riga_) {
            riga_->push_back({Classe(t.testo), "", ColonneDelTag(t.testo)});
            inizioCella_ = t.fine;
        } else if (t.nome == "tr") {
            Riga(t.chiusura);
        } else if (t.nome == "table") {
            Tabella(t);
        }
    }

    // A table inside the channel table belongs to the cell it stands in, rows and cells and all.
    void TabellaNeiCanali(const Tag& t) {
        if (t.nome != "table") return;
        if (!t.chiusura) {
            ++annidate_;
        } else if (annidate_ > 0) {
            --annidate_;
        } else {
            ChiudiCella(t.inizio);
            fase_ = Fase::Finita;
        }
    }

    void Riga(bool chiusura) {
        if (fase_ == Fase::RigaTransponder && chiusura) {
            fase_ = Fase::AttesaCanali;
            riga_ = nullptr;
        } else if (fase_ == Fase::Canali) {
            if (chiusura) {
                riga_ = nullptr;
            } else {
                tabella_.canali.emplace_back();
                riga_ = &tabella_.canali.back();
            }
        }
    }

    void Tabella(const Tag& t) {
        if (t.chiusura) {
            if (fase_ == Fase::RigaTransponder) fase_ = Fase::AttesaCanali;
            riga_ = nullptr;
        } else if (ConParola(Classe(t.testo), "fl")) {
            fase_ = Fase::Canali;
            riga_ = nullptr;
        }
    }

    void ChiudiCella(std::size_t fine) {
        if (!inizioCella_) return;
        if (riga_ && !riga_->empty())
            riga_->back().contenuto = std::string(s_.substr(*inizioCella_, fine - *inizioCella_));
        inizioCella_.reset();
    }

    std::string_view s_;
    TabellaFrequenzaHtml tabella_;
    Fase fase_ = Fase::RigaTransponder;
    RigaHtml* riga_ = nullptr;
    std::optional<std::size_t> inizioCella_;
    int annidate_ = 0;
};

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

bool CellaHtml::HaClasse(std::string_view parola) const {
    return ConParola(classe, parola);
}

const CellaHtml* CellaDellaColonna(const RigaHtml& riga, std::size_t colonna) {
    std::size_t inizio = 0;
    for (const auto& cella : riga) {
        if (inizio == colonna) return &cella;
        inizio += cella.colonne;
        if (inizio > colonna) return nullptr;
    }
    return nullptr;
}

std::size_t ColonnaConClasse(const RigaHtml& riga, std::string_view parola) {
    std::size_t inizio = 0;
    for (const auto& cella : riga) {
        if (cella.HaClasse(parola)) return inizio;
        inizio += cella.colonne;
    }
    return std::string::npos;
}

std::size_t ColonneDellaRiga(const RigaHtml& riga) {
    std::size_t colonne = 0;
    for (const auto& cella : riga)
        colonne += cella.colonne;
    return colonne;
}

TabellaFrequenzaHtml LeggiTabellaFrequenza(std::string_view testo) {
    return Lettura(testo).Leggi();
}

std::string TestoCella(const std::string& contenuto) {
    // A cell end inside the content belongs to a table within the cell: the text goes on after it.
    CelleRiga celle(contenuto);
    std::string t;
    for (bool fine = true; fine;)
        t += celle.Prossima(&fine);
    std::size_t inizio = 0;
    std::size_t fine = t.size();
    while (inizio < fine && Blank(t[inizio]))
        ++inizio;
    while (fine > inizio && Blank(t[fine - 1]))
        --fine;
    return t.substr(inizio, fine - inizio);
}

std::vector<std::string> RigheDellaCella(const std::string& contenuto) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    for (std::size_t p = 0; p < contenuto.size(); ++p) {
        const std::string_view quattro = std::string_view(contenuto).substr(p, 4);
        if (quattro != "<br>" && quattro != "<BR>") continue;
        righe.push_back(contenuto.substr(inizio, p - inizio));
        inizio = p + 4;
        p += 3;
    }
    righe.push_back(contenuto.substr(inizio));
    return righe;
}
