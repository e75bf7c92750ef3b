// The editing commands on a full list (n channels and n transponders) in the real main window: delete half the
// channels as one selection, drag 1,000 selected rows to another place, sort the channels by name, and merge equal
// transponders when nearly a third of them have an equal. The sort is timed on channels in no order, already in
// name order and in reverse name order. Each time covers the command with its undo step and the
// refresh of the views (the event loop run until it is idle).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "BancoQt.h"
#include "editing/ComandiModifica.h"
#include "editing/Trascinamento.h"
#include "editing/Unione.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Ordinamento.h"
#include "model/Undo.h"
#include "platform/qt/tasti/Applicazione.h"

namespace {

// Every transponder from the first equal one on repeats one of the first ones.
int Uguali(int n) {
    return static_cast<int>(static_cast<long>(n) * 10000 / MaxRecord16);
}

// The order the channels stand in when the window first shows them.
enum class Ordine { Sparso, PerNome, Rovescio };

void CostruisciLista(int n, Ordine ordine) {
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    m.TipoListaAperta = LISTA_NDP;
    for (int s = 0; s < 8; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s + 1));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(100 + 50 * s);
    }
    const int uguali = Uguali(n);
    for (int i = 0; i < n; ++i) {
        const int base = i < n - uguali ? i : i - (n - uguali);
        DatiTransponder t;
        t.Frequenza = static_cast<std::int16_t>(10700 + base % 3000);
        t.SymbolRate = static_cast<std::int16_t>(20000 + base / 3000);
        t.PolModFec = static_cast<Byte>(base & 1);
        t.IndiceSatellite = static_cast<Byte>((base / 6000) % 8);
        t.IdSatellite = t.IndiceSatellite;
        t.IdTransponder = static_cast<std::int16_t>(i);
        m.TabTransponder.push_back(t);
    }
    for (int i = 0; i < n; ++i) {
        DatiCanale c = DatiCanale::Nuovo();
        // Names in no order: a multiplicative scramble of the index.
        ImpostaNome(c, "Canale " + std::to_string((static_cast<long>(i) * 7919) % n));
        c.SID = static_cast<std::int16_t>(i);
        c.IndiceTransponder = static_cast<std::int16_t>(i);
        c.IdTransponder = static_cast<std::int16_t>(i);
        c.IdCanale = static_cast<std::int16_t>(i);
        c.NumVPid = 1;
        c.VPid = {static_cast<std::int16_t>(100 + i % 1000)};
        c.TipoVPid = {0};
        c.NumAPid = 1;
        c.APid = {static_cast<std::int16_t>(200 + i % 1000)};
        c.LinguaAPid = {255};
        m.TabCanali.push_back(c);
    }
    m.ProssimoIdCanale = m.ProssimoIdTransponder = static_cast<std::int16_t>(n == MaxRecord16 ? n - 1 : n);
    for (int g = 0; g < 10; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g + 1));
        for (int k = 0; k < 1000; ++k) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>((g * 3000 + k) % n));
            p.IdCanali.push_back(static_cast<std::int16_t>((g * 3000 + k) % n));
        }
        p.NumVoci = 1000;
        m.TabPreferiti.push_back(p);
    }
    if (ordine == Ordine::Sparso) return;
    const auto canali = m.TabCanali.ScriviTutto();
    std::stable_sort(canali.begin(), canali.end(), [](const DatiCanale& a, const DatiCanale& b) {
        return !ConfrontaCanali(a, b, true, ORD_CH_NOME);
    });
    if (ordine == Ordine::Rovescio) std::reverse(canali.begin(), canali.end());
    RicollegaPreferiti();
}

// A fresh list in the window, the undo history started, the view shown; then the preparation of the case.
void Prepara(FrmPrincipale& f, int n, Ordine ordine, Vista vista, const std::function<void()>& prepara) {
    CostruisciLista(n, ordine);
    AzzeraUndo();
    SalvaStatoIniziale();
    f.RiempiListaCanali();
    f.RiempiListaTransponder();
    f.RiempiListaSatelliti();
    f.RiempiListaPreferiti();
    f.MostraVista(vista);
    ElaboraEventi();
    prepara();
    ElaboraEventi();
}

Punti Misura(FrmPrincipale& f, Vista vista, const std::function<void(int)>& prepara,
             const std::function<void()>& comando, Ordine ordine = Ordine::Sparso) {
    return MisuraCrescita(DimensioniBanco, [&](int n) {
        double migliore = 1e9;
        for (int r = 0; r < 3; ++r) {
            Prepara(f, n, ordine, vista, [&] { prepara(n); });
            migliore = std::min(migliore, DurataMs([&] {
                                    comando();
                                    ElaboraEventi();
                                }));
        }
        return migliore;
    });
}

} // namespace

int main(int argc, char** argv) {
    PreparaQtBanco();
    Applicazione app(argc, argv);
    MessaggiMuti muti;
    const std::string cartella =
        std::filesystem::temp_directory_path() / ("vestrelle-bench-modifica-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    FrmPrincipale f(cartella + "/bench.ini");
    if (!MostraFinestraBanco(f)) {
        std::filesystem::remove_all(cartella);
        return EXIT_FAILURE;
    }
    auto* canali = f.ListaVista(Vista::Canali);

    TabellaBanco tabella("Editing commands: n channels, n transponders, 10 groups of 1,000 entries");
    tabella.Riga("delete half the channels as one selection",
                 Misura(
                     f, Vista::Canali,
                     [&](int n) {
                         for (int r = 1; r <= n; r += 2)
                             canali->Seleziona(r, true);
                     },
                     [] { TastoCancCanali(); }),
                 100);
    tabella.Riga("drag 1,000 selected channels to row n * 3/4",
                 Misura(
                     f, Vista::Canali,
                     [&](int n) {
                         for (int k = 0; k < 1000; ++k)
                             canali->Seleziona(1 + k * (n / 1100), true);
                     },
                     [] { RilasciaSuVista(Vista::Canali, Lista().NumCanali() * 3 / 4); }),
                 100);
    tabella.Riga("sort the channels by name, redraw included",
                 Misura(
                     f, Vista::Canali, [](int) {}, [] { OrdinaCanali(ORD_CH_NOME); }),
                 30);
    for (auto [ordine, nome] :
         {std::pair{Ordine::PerNome, "already in order"}, std::pair{Ordine::Rovescio, "in reverse order"}}) {
        tabella.Riga(std::string("sort channels by name, ") + nome + ", with redraw",
                     Misura(
                         f, Vista::Canali, [](int) {}, [] { OrdinaCanali(ORD_CH_NOME); }, ordine),
                     30);
    }
    tabella.Riga("merge equal transponders (three in ten have an equal)",
                 Misura(
                     f, Vista::Transponder, [](int) {}, [] { UnisciTransponderUguali(); }),
                 100);
    std::filesystem::remove_all(cartella);
    return 0;
}
