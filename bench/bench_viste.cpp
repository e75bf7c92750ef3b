// The main window's views with a full list: n channels and n transponders. Times the whole open of such a list
// from an NDP file (reader, undo base and views), the fill of the five views with the first paint of the visible
// one, the refill of the channels replaced at once with every row selected (the marks given back by key), the redraw
// of one row after a change, and a reader's adding and selecting of every row one by one.
#include <QAbstractItemView>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "BancoQt.h"
#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Undo.h"
#include "platform/qt/tasti/Applicazione.h"

namespace {

void CostruisciLista(int n) {
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    m.TipoListaAperta = LISTA_NDP;
    for (int s = 0; s < 8; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s + 1));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(100 + 50 * s);
    }
    m.TabTransponder.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        DatiTransponder t;
        t.Frequenza = static_cast<std::int16_t>(10700 + i % 2000);
        t.SymbolRate = 27500;
        t.PolModFec = static_cast<Byte>((i & 1) | ((i % 7 == 0) ? 0x04 : 0));
        t.IndiceSatellite = static_cast<Byte>(i % 8);
        t.IdSatellite = static_cast<std::int16_t>(i % 8);
        t.IdTransponder = static_cast<std::int16_t>(i);
        m.TabTransponder.push_back(t);
    }
    m.TabCanali.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        DatiCanale c = DatiCanale::Nuovo();
        ImpostaNome(c, "Canale " + std::to_string(i + 1));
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
        c.CAS = (i % 3 == 0) ? CodSeca : 0;
        m.TabCanali.push_back(c);
    }
    for (int g = 0; g < 10; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g + 1));
        for (int k = 0; k < 1000; ++k) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>((g * 1000 + k) % n));
            p.IdCanali.push_back(static_cast<std::int16_t>((g * 1000 + k) % n));
        }
        p.NumVoci = 1000;
        m.TabPreferiti.push_back(p);
    }
}

double Millisecondi(const std::function<void()>& f) {
    return DurataMs(f);
}

double Migliore(int volte, const std::function<void()>& f) {
    double migliore = 1e9;
    for (int r = 0; r < volte; ++r)
        migliore = std::min(migliore, Millisecondi(f));
    return migliore;
}

// The best of misura's own times, for a work that times only part of what it does.
double MiglioreMisura(int volte, const std::function<double()>& misura) {
    double migliore = 1e9;
    for (int r = 0; r < volte; ++r)
        migliore = std::min(migliore, misura());
    return migliore;
}

} // namespace

int main(int argc, char** argv) {
    PreparaQtBanco();
    Applicazione app(argc, argv);
    MessaggiMuti muti;
    const std::string cartella =
        std::filesystem::temp_directory_path() / ("vestrelle-bench-viste-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    FrmPrincipale finestra(cartella + "/bench.ini");
    if (!MostraFinestraBanco(finestra)) {
        std::filesystem::remove_all(cartella);
        return EXIT_FAILURE;
    }

    Punti apri{DimensioniBanco, {}}, riempi{DimensioniBanco, {}}, tieni{DimensioniBanco, {}},
        aggiungi{DimensioniBanco, {}}, seleziona{DimensioniBanco, {}};
    bool tenuti = true;
    for (int n : DimensioniBanco) {
        // The open of a list from a file while a list as large is on screen, as the user opens one after another.
        CostruisciLista(n);
        const std::string file = cartella + "/piena.ndp";
        ScriviListaTipo(file, LISTA_NDP);
        Lista().TipoListaAperta = LISTA_NDP;
        ApriLista(file);
        ElaboraEventi();
        apri.ms.push_back(Migliore(5, [&] {
            ApriLista(file);
            ElaboraEventi();
        }));

        CostruisciLista(n);
        riempi.ms.push_back(Migliore(5, [&] {
            finestra.RiempiListaCanali();
            finestra.RiempiListaTransponder();
            finestra.RiempiListaSatelliti();
            finestra.RiempiListaPreferiti();
            finestra.RiempiCanaliPreferito();
            finestra.MostraVista(Vista::Canali);
            finestra.grab();
        }));

        // The channels replaced at once by the same records in reverse order, every row selected: the refill finds
        // each record's row by its key.
        tieni.ms.push_back(MiglioreMisura(5, [&] {
            std::vector<DatiCanale> rovesciati(Lista().TabCanali.Vettore().rbegin(),
                                               Lista().TabCanali.Vettore().rend());
            // The user's place, on view before the refill: every row selected, the last one current.
            ImpostaPosto(Vista::Canali, {n, RigheScelte::Intervallo(1, n)});
            ElaboraEventi();
            const double ms = Millisecondi([&] {
                Lista().TabCanali = std::move(rovesciati);
                finestra.RiempiListaCanali();
                ElaboraEventi();
            });
            // The last row's channel is now the first, and current; every row is still selected.
            tenuti = tenuti && finestra.ContaSelezionati(Vista::Canali) == n &&
                     finestra.ElementoCorrente(Vista::Canali) == 1;
            return ms;
        }));

        // A reader adds the rows of what it read one at a time, then marks each as selected.
        double a = 1e9, s = 1e9;
        for (int r = 0; r < 3; ++r) {
            finestra.ListaVista(Vista::Canali)->Riempi(0);
            a = std::min(a, Millisecondi([&] {
                             for (int k = 1; k <= Lista().NumCanali(); ++k)
                                 finestra.AggiungiRiga(Vista::Canali);
                             ElaboraEventi();
                         }));
            s = std::min(s, Millisecondi([&] {
                             for (int k = 1; k <= Lista().NumCanali(); ++k)
                                 finestra.SelezionaRiga(Vista::Canali, k, true);
                             ElaboraEventi();
                         }));
        }
        aggiungi.ms.push_back(a);
        seleziona.ms.push_back(s);
    }

    TabellaBanco tabella("Main window views: n channels, n transponders, 10 groups of 1,000 entries");
    tabella.Riga("open of an NDP list: reader, undo base and views", apri, 25);
    tabella.Riga("fill of the five views and first paint", riempi, 25);
    tabella.Riga("refill of the channels replaced, every row kept selected", tieni, 25, tenuti);
    tabella.Riga("adding every channel row one by one", aggiungi, 100);
    tabella.Riga("selecting every channel row one by one", seleziona, 100);

    // Redraw after one change: the renderer of one row, then the paint that shows it.
    finestra.MostraVista(Vista::Canali);
    ElaboraEventi();
    double ridisegno = 1e9, ridisegnoConDisegno = 1e9;
    for (int r = 0; r < 20; ++r) {
        ImpostaNome(Lista().TabCanali.Scrivi(10), "Cambiato " + std::to_string(r));
        ridisegno = std::min(ridisegno, Millisecondi([&] { finestra.AggiornaRigaCanale(10); }));
        ridisegnoConDisegno = std::min(ridisegnoConDisegno, Millisecondi([&] {
                                           finestra.AggiornaRigaCanale(10);
                                           ElaboraEventi();
                                       }));
    }
    tabella.RigaSingola("redraw of one channel row", ridisegno, 1);
    tabella.RigaSingola("redraw of one channel row with the repaint", ridisegnoConDisegno, 5);
    std::filesystem::remove_all(cartella);
    return 0;
}
