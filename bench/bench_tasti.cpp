// Keys typed faster than the program takes them, in the real main window: 200 keys, each pressed and let go, all
// waiting in the window system's queue before the event loop hands out the first, then the event loop run until they
// are answered and the window has caught up with them. A list of n channels, n transponders and four favourite groups
// of n * 8,000 / 32,767 entries. Times each key, in the groups view (every key shows another group's entries), and in
// the channel, transponder and entries views (every key moves the current row), each with the keys in order (down
// from the first row), in reverse (up from the last) and scattered. Goals at the model's limit: a key in the groups
// view, its group's entries shown included, under 1 ms; a key that only moves a row costs what the item view and the
// paint of the rows need: a tenth of a millisecond, the entries' twelve columns twice that.
//
// Each view's keys are answered in a function of its own, so that a count of instructions can take one view alone:
// e.g.
//   tools/benchmark.sh --istruzioni tasti TastiNeiGruppi
// counts the instructions of each burst in the groups view (each burst is Raffica keys).
#include <QApplication>
#include <QWindow>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BancoQt.h"
#include "ListaAlLimite.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/qt/tasti/Applicazione.h"
#include "support/qt/TastiInsieme.h"

namespace {

// The keys of one burst.
constexpr int Raffica = 200;

// The groups, and the entries of each at the model's limit.
constexpr int Gruppi = 4;
constexpr int VociAlLimite = 8000;

FrmPrincipale* finestra = nullptr;

int VociPerGruppo(int n) {
    return static_cast<int>(static_cast<long>(n) * VociAlLimite / MaxRecord16);
}

// The list of n channels and n transponders, with four groups whose entries are distinct channels spread over the
// list, in the window's views.
void Prepara(int n) {
    ListaAlLimite(n, n, 0);
    auto& m = Lista();
    m.TabPreferiti.clear();
    for (int g = 0; g < Gruppi; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g + 1));
        for (int k = 0; k < VociPerGruppo(n); ++k) {
            const auto c = static_cast<std::int16_t>((g + static_cast<long>(k) * Gruppi) % n);
            p.IndiciCanali.push_back(c);
            p.IdCanali.push_back(c);
        }
        p.NumVoci = static_cast<std::int16_t>(p.IndiciCanali.size());
        m.TabPreferiti.push_back(p);
    }
    m.ListaAperta = true;
    RiempiTutteLeViste();
    AzzeraUndo();
    SalvaStatoIniziale();
    ElaboraEventi();
}

// Where the keys are typed: the view with the keyboard, the main view shown around it, and the goal of a key there at
// the model's limit.
struct VistaDeiTasti {
    const char* nome;
    Vista vista;
    Vista mostrata;
    double obiettivoMs;
};

const VistaDeiTasti VisteDeiTasti[] = {{"groups", Vista::Preferiti, Vista::Preferiti, 1},
                                       {"channels", Vista::Canali, Vista::Canali, 0.1},
                                       {"transponders", Vista::Transponder, Vista::Transponder, 0.1},
                                       {"entries", Vista::CanaliPre, Vista::Preferiti, 0.2}};

// The order of the keys: down from the first row and back up at the last, up from the last row and back down at the
// first, or scattered (Down, Up, Home and End, each moving the current row).
enum class Ordine { InOrdine, AlRovescio, Sparso };

struct Battute {
    int partenza = 1;
    std::vector<int> tasti;
    int arrivo = 1; // the row current once they are answered
};

int Dopo(int tasto, int riga, int righe) {
    switch (tasto) {
    case Qt::Key_Down:
        return std::min(riga + 1, righe);
    case Qt::Key_Up:
        return std::max(riga - 1, 1);
    case Qt::Key_Home:
        return 1;
    default:
        return righe;
    }
}

// Raffica keys over a view of righe rows, each of which moves the current row.
Battute Sequenza(Ordine ordine, int righe) {
    Battute b;
    b.partenza = ordine == Ordine::InOrdine ? 1 : ordine == Ordine::AlRovescio ? righe : (righe + 1) / 2;
    int riga = b.partenza;
    int verso = ordine == Ordine::AlRovescio ? -1 : +1;
    unsigned caso = 12345;
    while (static_cast<int>(b.tasti.size()) < Raffica) {
        int tasto = 0;
        if (ordine == Ordine::Sparso) {
            caso = caso * 1103515245u + 12345u;
            const int scelte[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
            tasto = scelte[(caso >> 16) % 4];
        } else {
            if (riga + verso < 1 || riga + verso > righe) verso = -verso;
            tasto = verso > 0 ? Qt::Key_Down : Qt::Key_Up;
        }
        if (Dopo(tasto, riga, righe) == riga) continue;
        riga = Dopo(tasto, riga, righe);
        b.tasti.push_back(tasto);
    }
    b.arrivo = riga;
    return b;
}

// The view shown with the keyboard in it, its current row partenza, on screen.
void Posiziona(const VistaDeiTasti& v, int partenza) {
    if (v.vista == Vista::CanaliPre) ImpostaPosto(Vista::Preferiti, PostoVista::SuRiga(1));
    finestra->MostraVista(v.mostrata);
    ImpostaPosto(v.vista, PostoVista::SuRiga(partenza));
    finestra->FuocoVista(v.vista);
    ElaboraEventi();
}

void Accoda(const std::vector<int>& tasti) {
    QWindow* w = finestra->windowHandle();
    for (int t : tasti) {
        PremiSoltanto(w, Battuta(t));
        RilasciaSoltanto(w, Battuta(t));
    }
}

// Each view's function stays a function of its own, named in a count of instructions: GCC would otherwise fold the
// four identical bodies into one, unless told noipa; clang folds none, and knows only noinline.
#if __has_cpp_attribute(gnu::noipa)
#define FUNZIONE_A_SE [[gnu::noipa]]
#else
#define FUNZIONE_A_SE [[gnu::noinline]]
#endif

// The event loop answers the keys waiting, and does what the window owes them once they stop.
FUNZIONE_A_SE void TastiNeiGruppi() {
    ElaboraEventi();
}
FUNZIONE_A_SE void TastiNeiCanali() {
    ElaboraEventi();
}
FUNZIONE_A_SE void TastiNeiTransponder() {
    ElaboraEventi();
}
FUNZIONE_A_SE void TastiNelleVoci() {
    ElaboraEventi();
}

void Rispondi(Vista v) {
    switch (v) {
    case Vista::Preferiti:
        return TastiNeiGruppi();
    case Vista::Canali:
        return TastiNeiCanali();
    case Vista::Transponder:
        return TastiNeiTransponder();
    default:
        return TastiNelleVoci();
    }
}

// The keys did their work: the row they lead to is current, and the entries view shows the group then current, every
// one of its entries.
bool Risposto(const VistaDeiTasti& v, int arrivo, int n) {
    if (finestra->ElementoCorrente(v.vista) != arrivo) return false;
    const int gruppo = finestra->ElementoCorrente(Vista::Preferiti) - 1;
    return finestra->MostraLeVociDi(gruppo) && finestra->NumeroRighe(Vista::CanaliPre) == VociPerGruppo(n);
}

// The best time of one key of a burst typed in view v, in the order given, on a list of n channels.
double MsPerTasto(const VistaDeiTasti& v, Ordine ordine, int n, bool& riuscito) {
    const int righe = finestra->NumeroRighe(v.vista);
    const Battute b = Sequenza(ordine, righe);
    const double ms = MiglioreDi(
        3,
        [&] {
            Posiziona(v, b.partenza);
            Accoda(b.tasti);
        },
        [&] { Rispondi(v.vista); });
    riuscito = Risposto(v, b.arrivo, n) && riuscito;
    return ms / Raffica;
}

// The table: every view, every order of the keys, at every size.
void Tabella() {
    const std::pair<Ordine, const char*> ordini[] = {
        {Ordine::InOrdine, "in order"}, {Ordine::AlRovescio, "in reverse"}, {Ordine::Sparso, "scattered"}};
    // Per view and order, the times at each size, and whether every burst did its work.
    std::vector<std::vector<Punti>> punti(std::size(VisteDeiTasti),
                                          std::vector<Punti>(std::size(ordini), Punti{DimensioniBanco, {}}));
    std::vector<std::vector<char>> riusciti(std::size(VisteDeiTasti), std::vector<char>(std::size(ordini), 1));
    for (int n : DimensioniBanco) {
        Prepara(n);
        for (std::size_t v = 0; v < std::size(VisteDeiTasti); ++v)
            for (std::size_t o = 0; o < std::size(ordini); ++o) {
                bool riuscito = true;
                punti[v][o].ms.push_back(MsPerTasto(VisteDeiTasti[v], ordini[o].first, n, riuscito));
                riusciti[v][o] = riusciti[v][o] && riuscito;
            }
    }
    TabellaBanco tabella("Keys typed as one: " + std::to_string(Raffica) +
                         " keys queued at once (time per key); n channels, n transponders, four groups of up to " +
                         std::to_string(VociAlLimite) + " entries");
    for (std::size_t v = 0; v < std::size(VisteDeiTasti); ++v)
        for (std::size_t o = 0; o < std::size(ordini); ++o)
            tabella.Riga(std::string("a key in the ") + VisteDeiTasti[v].nome + " view, " + ordini[o].second,
                         punti[v][o], VisteDeiTasti[v].obiettivoMs, riusciti[v][o] != 0);
}

} // namespace

int main(int argc, char** argv) {
    PreparaQtBanco();
    Applicazione app(argc, argv);
    MessaggiMuti muti;
    const CartellaBanco cartella("tasti");
    FrmPrincipale f(cartella.File("bench.ini"));
    finestra = &f;
    if (!MostraFinestraBanco(f)) return EXIT_FAILURE;
    QApplication::setActiveWindow(&f);
    Tabella();
    return EXIT_SUCCESS;
}
