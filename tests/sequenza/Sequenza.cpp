#include "Sequenza.h"

#include <array>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "ComandiSequenza.h"
#include "PostoAtteso.h"
#include "Risposte.h"
#include "Sessione.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/ControlliLista.h"

namespace {

// How often each command is drawn, from the command table.
constexpr std::array<int, NumComandi> Pesi = {
#define PESO_COMANDO(nome, peso) peso,
    COMANDI_SEQUENZA(PESO_COMANDO)
#undef PESO_COMANDO
};

int ComandoCasuale(std::mt19937& g) {
    int totale = 0;
    for (int p : Pesi)
        totale += p;
    int x = static_cast<int>(g() % static_cast<std::uint32_t>(totale));
    for (int c = 0; c < NumComandi; ++c) {
        if (x < Pesi[static_cast<std::size_t>(c)]) return c;
        x -= Pesi[static_cast<std::size_t>(c)];
    }
    return 0;
}

// The views' place against the place a level must give back, when the sequence knows it.
std::string ConfrontaPosto(const std::optional<SelezioneViste>& atteso) {
    if (!atteso) return {};
    if (auto d = DifferenzaSelezione(*atteso, SelezioneViste::Attuale()); !d.empty()) return "undo/redo: " + d;
    return {};
}

// The undo levels as the sequence saw them made: what each level must give back.
class StoriaAttesa {
public:
    // A new history: the level the list stands at is what it holds now; the levels below it (a replaced list's
    // empty base) are learnt when an undo first reaches them.
    void Ricomincia() {
        undo_ = LivelloUndo();
        redo_ = LivelloRedo();
        noti_.fill(false);
        posti_.fill(std::nullopt);
        Impara(undo_);
        RicordaPosto();
    }

    // The user has their place for the next command: the place of the level the list stands at, given back when the
    // history comes back to it.
    void RicordaPosto() { posti_[static_cast<std::size_t>(undo_)] = SelezioneViste::Attuale(); }

    // After a command that changes the list through its undo steps.
    std::string DopoModifica() {
        const auto ora = Istantanea::DellaLista();
        const int l = LivelloUndo();
        if (l == undo_) {
            if (noti_[static_cast<std::size_t>(undo_)] && !(ora == Livello(undo_)))
                return "lista cambiata senza un livello di undo: " + Differenza(Livello(undo_), ora);
        } else if (l == undo_ + 1) {
            if (noti_[static_cast<std::size_t>(undo_)] && StesseTabelle(Livello(undo_), ora))
                return "un livello di undo per un comando che non cambia nulla";
            Impara(l);
            undo_ = redo_ = l;
            RicordaPosto();
        } else if (undo_ == NumLivelliUndo - 2 && l == 25) {
            // The history was full: its older half went, each level with its place.
            Impara(NumLivelliUndo - 1);
            undo_ = NumLivelliUndo - 1;
            RicordaPosto();
            for (std::size_t i = 0; i <= 25; ++i) {
                livelli_[i] = livelli_[i + 25];
                noti_[i] = noti_[i + 25];
                posti_[i] = posti_[i + 25];
            }
            undo_ = redo_ = 25;
        } else {
            return "livello di undo da " + std::to_string(undo_) + " a " + std::to_string(l);
        }
        if (LivelloRedo() != redo_)
            return "livello di redo " + std::to_string(LivelloRedo()) + " invece di " + std::to_string(redo_);
        return {};
    }

    // After a command that reopens or replaces the list: a new history, or none at all when the command changed
    // nothing (a refused file).
    // sostituita: the command replaced the list, whatever it holds now. A replacing import of a file that holds the
    // list as it was lands on levels that may look like the old ones (its empty base, then the list), so only a
    // command that may have left the history as it was keeps what the sequence knows of it.
    std::string DopoRicomincia(bool sostituita) {
        if (!sostituita && LivelloUndo() == undo_ && LivelloRedo() == redo_ && noti_[static_cast<std::size_t>(undo_)] &&
            Livello(undo_) == Istantanea::DellaLista())
            return {};
        Ricomincia();
        return {};
    }

    // After a command that the user turned down with the list in hand: the list and the whole history as they
    // were, every level the sequence knows kept for the steps to come to compare.
    std::string DopoRifiuto() const {
        if (LivelloUndo() != undo_ || LivelloRedo() != redo_)
            return "rifiutata: undo/redo da " + std::to_string(undo_) + "/" + std::to_string(redo_) + " a " +
                   std::to_string(LivelloUndo()) + "/" + std::to_string(LivelloRedo());
        if (auto d = Confronta(undo_); !d.empty()) return "rifiutata: " + d;
        return {};
    }

    // The list against level l, when the sequence knows it.
    std::string Confronta(int l) const {
        if (!Noto(l)) return {};
        if (auto d = Differenza(Livello(l), Istantanea::DellaLista()); !d.empty())
            return "il livello " + std::to_string(l) + " non torna: " + d;
        return {};
    }

    std::string DopoUndo() { return DopoSpostamento(undo_ > 0 ? undo_ - 1 : undo_); }
    std::string DopoRedo() { return DopoSpostamento(undo_ < redo_ ? undo_ + 1 : undo_); }

    int Undo() const { return undo_; }
    bool Noto(int l) const { return noti_[static_cast<std::size_t>(l)]; }
    const Istantanea& Livello(int l) const { return livelli_[static_cast<std::size_t>(l)]; }
    const std::optional<SelezioneViste>& Posto(int l) const { return posti_[static_cast<std::size_t>(l)]; }

private:
    void Impara(int l) {
        livelli_[static_cast<std::size_t>(l)] = Istantanea::DellaLista();
        noti_[static_cast<std::size_t>(l)] = true;
    }

    std::string DopoSpostamento(int atteso) {
        if (LivelloUndo() != atteso)
            return "undo/redo al livello " + std::to_string(LivelloUndo()) + " invece di " + std::to_string(atteso);
        undo_ = atteso;
        if (auto d = ConfrontaPosto(Posto(atteso)); !d.empty()) return d;
        if (!Noto(atteso)) {
            Impara(atteso);
            return {};
        }
        return Confronta(atteso);
    }

    std::array<Istantanea, NumLivelliUndo> livelli_{};
    std::array<bool, NumLivelliUndo> noti_{};
    std::array<std::optional<SelezioneViste>, NumLivelliUndo> posti_{};
    int undo_ = 0, redo_ = 0;
};

// Undo then redo of the step just made, each compared with its level; the list, the views and the copy buffers
// are then as they were, since undo empties the buffers and moves the selection.
std::string SondaUndo(Sessione& s, const StoriaAttesa& storia) {
    if (storia.Undo() == 0 || !storia.Noto(storia.Undo() - 1)) return {};
    const StatoCompleto prima(s);
    const auto postoDopo = SelezioneViste::Attuale();
    std::string esito;
    ApplicaUndo();
    if (auto d = Differenza(storia.Livello(storia.Undo() - 1), Istantanea::DellaLista()); !d.empty())
        esito = "undo non torna al livello prima: " + d;
    if (esito.empty()) esito = ConfrontaPosto(storia.Posto(storia.Undo() - 1));
    ApplicaRedo();
    if (esito.empty())
        if (auto d = Differenza(storia.Livello(storia.Undo()), Istantanea::DellaLista()); !d.empty())
            esito = "redo non torna al livello dopo: " + d;
    if (esito.empty()) esito = ConfrontaPosto(postoDopo);
    prima.Ripristina(s);
    return esito;
}

// Every level of the history, down to the first and up to the last redo level, compared with what the sequence
// knows of it; the list, the views and the copy buffers are then as they were.
std::string SondaStoria(Sessione& s, const StoriaAttesa& storia) {
    const StatoCompleto prima(s);
    std::string esito;
    // The level the list stands at gives back the place it has now, the one the walk leaves it at.
    std::array<std::optional<SelezioneViste>, NumLivelliUndo> posti;
    for (int l = 0; l < NumLivelliUndo; ++l)
        posti[static_cast<std::size_t>(l)] = storia.Posto(l);
    posti[static_cast<std::size_t>(LivelloUndo())] = SelezioneViste::Attuale();
    // Each move must change the level: a history that does not move fails the positions, not the loop.
    const auto percorri = [&](const char* nome, int passo, bool (*ancora)(), void (*sposta)()) {
        for (int passi = 0; esito.empty() && ancora() && passi < NumLivelliUndo; ++passi) {
            const int atteso = LivelloUndo() + passo;
            sposta();
            esito = LivelloUndo() != atteso ? std::string(nome) + " al livello " + std::to_string(LivelloUndo()) +
                                                  " invece di " + std::to_string(atteso)
                                            : storia.Confronta(atteso);
            if (esito.empty()) esito = ConfrontaPosto(posti[static_cast<std::size_t>(atteso)]);
        }
    };
    percorri(
        "undo", -1, [] { return LivelloUndo() > 0; }, ApplicaUndo);
    percorri(
        "redo", +1, [] { return LivelloUndo() < LivelloRedo(); }, ApplicaRedo);
    prima.Ripristina(s);
    return esito.empty() ? esito : "rifiutata: la storia " + esito;
}

// The overflow a command meets at a table of the model's size, and an import that would pass the model's tables,
// are the program's answers to a full list; any other runtime error or failure a command shows is a fault (a key
// counter that reached its end included: keys never run out while a table has room).
bool ErroreAtteso(const std::string& errore) {
    const std::string piena = " (" + std::to_string(MaxRecord16) + ")";
    for (const int massimo : {44, 45})
        if (errore.find(Cp1252AUtf8(TestiMsg[massimo]) + piena) != std::string::npos) return true;
    if (errore != Cp1252AUtf8(TestoErroreRuntime(ErroreRuntime::Overflow()))) return false;
    const auto& m = Lista();
    const auto pieno = [](std::size_t n) { return n >= static_cast<std::size_t>(MaxRecord16); };
    if (pieno(m.TabCanali.size()) || pieno(m.TabTransponder.size()) || pieno(m.TabProvider.size())) return true;
    for (const auto& g : m.TabPreferiti)
        if (g.NumVoci == MaxRecord16) return true;
    return false;
}

std::vector<std::string> NomiGruppi(const std::vector<DatiPreferito>& gruppi) {
    std::vector<std::string> nomi;
    for (const auto& g : gruppi)
        nomi.push_back(g.Nome);
    return nomi;
}

// A change that leaves the groups as they were (their number and names, in order) leaves the group view's place as
// the user had it: channels edited, inserted, deleted or moved, entries added or taken, refill the favourites but keep
// the user in the group they were in.
std::string GruppoTenuto(const StoriaAttesa& storia, int prima) {
    const auto& posto = storia.Posto(prima);
    if (!storia.Noto(prima) || !posto) return {};
    if (NomiGruppi(storia.Livello(prima).preferiti) != NomiGruppi(Lista().TabPreferiti.Vettore())) return {};
    SelezioneViste atteso = SelezioneViste::Attuale();
    const auto g = static_cast<std::size_t>(Vista::Preferiti);
    atteso.righe[g] = posto->righe[g];
    atteso.corrente[g] = posto->corrente[g];
    atteso.ancora[g] = posto->ancora[g];
    if (auto d = DifferenzaSelezione(atteso, SelezioneViste::Attuale()); !d.empty()) return "gruppo non tenuto: " + d;
    return {};
}

std::string Controlla(Sessione& s, const Passo& p, StoriaAttesa& storia) {
    if (!s.messaggi.errore.empty() && !ErroreAtteso(s.messaggi.errore)) return "errore mostrato: " + s.messaggi.errore;
    if (!s.messaggi.diFila.empty()) return "due messaggi di fila: " + s.messaggi.diFila;
    const auto effetto = EffettoDi(p);
    if (s.verificaDopo)
        if (auto d = s.verificaDopo(); !d.empty()) return d;
    if (auto d = LinkNonValidi(); !d.empty()) return "link: " + d;
    if (auto d = PostoNonSano(s.viste); !d.empty()) return d;
    switch (effetto) {
    case Effetto::Ricomincia:
        // A replacement turned down leaves the whole history as it was; an import that showed its summary
        // replaced the list.
        if (s.messaggi.Risposto(DomandaSostituire) == false) {
            if (auto d = storia.DopoRifiuto(); !d.empty()) return d;
            if (auto d = SondaStoria(s, storia); !d.empty()) return d;
        } else if (auto d = storia.DopoRicomincia(p.comando == Importa && s.messaggi.riepilogo); !d.empty()) {
            return d;
        }
        break;
    case Effetto::Modifica: {
        const int prima = storia.Undo();
        if (auto d = storia.DopoModifica(); !d.empty()) return d;
        // Groups dragged elsewhere are no change that leaves the groups as they were, though with names that repeat
        // their names may stand in the same order: the dragged groups' marks go with them.
        const bool gruppiSpostati = p.comando == Trascina && VistaTrascinata(p) == Vista::Preferiti;
        if (storia.Undo() != prima && !gruppiSpostati)
            if (auto d = GruppoTenuto(storia, prima); !d.empty()) return d;
        if (storia.Undo() != prima)
            if (auto d = SondaUndo(s, storia); !d.empty()) return d;
        break;
    }
    case Effetto::Undo:
        if (auto d = storia.DopoUndo(); !d.empty()) return d;
        break;
    case Effetto::Redo:
        if (auto d = storia.DopoRedo(); !d.empty()) return d;
        break;
    }
    for (auto tipo : TipiNativiDelPasso(p))
        if (auto d = PuntoFissoSalvataggio(s, tipo); !d.empty()) return d;
    return {};
}

std::uint32_t Numero(std::mt19937& g) {
    return g() % 1000000u;
}

constexpr int PassiListaGrande = 40;

} // namespace

Passi PassiCasuali(std::uint32_t seme, int n) {
    std::mt19937 g(seme);
    Passi passi;
    // One sequence in four starts from a list of thousands of channels; each step then weighs that much more.
    if (seme % 4 == 0) {
        // The size follows the seed: seeds 4, 8 and 12 start at 6,000, 6,001 and 32,767 channels.
        passi.push_back({ListaGrande, Numero(g) / 10 * 10 + (seme / 4 + 3) % 10, 0, 0});
        n = std::min(n, PassiListaGrande);
    }
    for (int i = 0; i < n; ++i) {
        Passo p;
        p.comando = ComandoCasuale(g);
        p.a = Numero(g);
        p.b = Numero(g);
        p.c = Numero(g);
        passi.push_back(p);
    }
    return passi;
}

std::string TestoPassi(const Passi& passi) {
    std::string t;
    for (const auto& p : passi) {
        if (!t.empty()) t += ' ';
        t += std::to_string(p.comando) + '.' + std::to_string(p.a) + '.' + std::to_string(p.b) + '.' +
             std::to_string(p.c);
    }
    return t;
}

Passi LeggiPassi(const std::string& testo) {
    Passi passi;
    std::istringstream in(testo);
    std::string parola;
    while (in >> parola) {
        Passo p;
        char punto = 0;
        std::istringstream campi(parola);
        campi >> p.comando >> punto >> p.a >> punto >> p.b >> punto >> p.c;
        if (campi && p.comando >= 0 && p.comando < NumComandi) passi.push_back(p);
    }
    return passi;
}

std::optional<Guasto> EseguiSequenza(const Passi& passi, std::size_t* giudicati) {
    Sessione s;
    IniziaLista(s);
    StoriaAttesa storia;
    storia.Ricomincia();
    s.alPosto = [&storia] { storia.RicordaPosto(); };
    for (std::size_t i = 0; i < passi.size(); ++i) {
        std::string d;
        try {
            s.messaggi.errore.clear();
            EseguiPasso(s, passi[i]);
            d = Controlla(s, passi[i], storia);
        } catch (const std::exception& e) {
            d = std::string("eccezione: ") + e.what();
        }
        if (d.empty()) {
            if (giudicati) ++*giudicati;
            continue;
        }
        return Guasto{i, NomeComando(passi[i].comando) + ": " + d};
    }
    return std::nullopt;
}

namespace {

// The kind of a fault: its description up to the first detail, so that shrinking keeps the same fault.
std::string Tipo(const Guasto& g) {
    const auto due = g.descrizione.find(':', g.descrizione.find(':') + 1);
    return g.descrizione.substr(0, due);
}

// The sequence cut after its failing step when it still fails with the same kind of fault; nullopt otherwise.
// Each try runs the whole sequence: prove counts down the tries a shrink may still spend.
std::optional<Passi> FallisceAncora(Passi prova, const std::string& tipo, int& prove) {
    if (prove <= 0) return std::nullopt;
    --prove;
    const auto g = EseguiSequenza(prova);
    if (!g || Tipo(*g) != tipo) return std::nullopt;
    prova.resize(g->passo + 1);
    return prova;
}

// A sequence that starts from a large list fails, where it can, from a smaller one: every later try is quicker.
void RiduciListaGrande(Passi& passi, const std::string& tipo, int& prove) {
    if (passi.empty() || passi.front().comando != ListaGrande) return;
    for (auto a = passi.front().a % (MaxRecord16 - 999); a > 0;) {
        a /= 2;
        Passi prova = passi;
        prova.front().a = a;
        auto ridotta = FallisceAncora(prova, tipo, prove);
        if (!ridotta) return;
        passi = *ridotta;
    }
}

constexpr int MaxProveRiduzione = 1000;

} // namespace

Passi RiduciSequenza(Passi passi) {
    const auto primo = EseguiSequenza(passi);
    if (!primo) return passi;
    const std::string tipo = Tipo(*primo);
    passi.resize(primo->passo + 1);
    int prove = MaxProveRiduzione;
    RiduciListaGrande(passi, tipo, prove);
    // Runs of steps left out, long ones first, over and over while that still shortens the sequence.
    for (std::size_t prima = 0; prima != passi.size() && prove > 0;) {
        prima = passi.size();
        for (std::size_t blocco = passi.size() / 2; blocco >= 1; blocco /= 2) {
            for (std::size_t i = 0; i + 1 < passi.size();) {
                Passi prova = passi;
                const auto fine = std::min(i + blocco, prova.size() - 1); // the failing step itself stays
                prova.erase(prova.begin() + static_cast<std::ptrdiff_t>(i),
                            prova.begin() + static_cast<std::ptrdiff_t>(fine));
                if (auto ridotta = FallisceAncora(prova, tipo, prove))
                    passi = *ridotta;
                else
                    i += blocco;
            }
        }
    }
    return passi;
}
