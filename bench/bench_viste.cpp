// The main window's views with a full list: 32,767 channels and 32,767 transponders. Measures the fill of the five
// views (and the first paint of the visible one), the redraw of one row after a change, and, for reference, a
// whole open of the list from a file. Runs offscreen unless a display is asked for.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Undo.h"

namespace {

void CostruisciLista() {
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    m.TipoListaAperta = LISTA_NDP;
    for (int s = 0; s < 8; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s + 1));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(100 + 50 * s);
    }
    m.TabTransponder.reserve(MaxRecord16);
    for (int i = 0; i < MaxRecord16; ++i) {
        DatiTransponder t;
        t.Frequenza = static_cast<std::int16_t>(10700 + i % 2000);
        t.SymbolRate = 27500;
        t.PolModFec = static_cast<Byte>((i & 1) | ((i % 7 == 0) ? 0x04 : 0));
        t.IndiceSatellite = static_cast<Byte>(i % 8);
        t.IdSatellite = static_cast<std::int16_t>(i % 8);
        t.IdTransponder = static_cast<std::int16_t>(i);
        m.TabTransponder.push_back(t);
    }
    m.TabCanali.reserve(MaxRecord16);
    for (int i = 0; i < MaxRecord16; ++i) {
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
            p.IndiciCanali.push_back(static_cast<std::int16_t>(g * 1000 + k));
            p.IdCanali.push_back(static_cast<std::int16_t>(g * 1000 + k));
        }
        p.NumVoci = 1000;
        m.TabPreferiti.push_back(p);
    }
}

void Elabora() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

template <class F> double Millisecondi(F f) {
    QElapsedTimer t;
    t.start();
    f();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::string cartella = std::filesystem::temp_directory_path() / "vestrelle-bench-viste";
    std::filesystem::create_directories(cartella);
    FrmPrincipale finestra(cartella + "/bench.ini");
    finestra.resize(1200, 800);
    finestra.show();
    Elabora();

    CostruisciLista();
    const int ripetizioni = 5;
    double migliore = 1e9, miglioreConDisegno = 1e9;
    for (int r = 0; r < ripetizioni; ++r) {
        double riempi = Millisecondi([&] {
            finestra.RiempiListaCanali();
            finestra.RiempiListaTransponder();
            finestra.RiempiListaSatelliti();
            finestra.RiempiListaPreferiti();
            finestra.RiempiCanaliPreferito();
        });
        double disegno = Millisecondi([&] {
            finestra.MostraVista(Vista::Canali);
            finestra.grab();
        });
        migliore = std::min(migliore, riempi);
        miglioreConDisegno = std::min(miglioreConDisegno, riempi + disegno);
    }
    std::printf("fill of the five views (%d channels, %d transponders): %.2f ms\n", Lista().NumCanali(),
                Lista().NumTransponder(), migliore);
    std::printf("fill and first paint of the channel view:            %.2f ms\n", miglioreConDisegno);

    // Redraw after one change: the renderer of one row, then the paint that shows it.
    finestra.MostraVista(Vista::Canali);
    Elabora();
    double ridisegno = 1e9, ridisegnoConDisegno = 1e9, vuoto = 1e9;
    for (int r = 0; r < 20; ++r) {
        ImpostaNome(Lista().TabCanali[10], "Cambiato " + std::to_string(r));
        double solo = Millisecondi([&] { finestra.AggiornaRigaCanale(10); });
        // The paint of the changed row only, as the event loop does it.
        double conDisegno = Millisecondi([&] {
            finestra.AggiornaRigaCanale(10);
            Elabora();
        });
        vuoto = std::min(vuoto, Millisecondi([&] {
                             auto* lv = finestra.ListaVista(Vista::Canali)->Vista();
                             lv->viewport()->update(lv->visualRect(lv->model()->index(10, 0)));
                             Elabora();
                         }));
        ridisegno = std::min(ridisegno, solo);
        ridisegnoConDisegno = std::min(ridisegnoConDisegno, conDisegno);
    }
    std::printf("redraw of one channel row:                           %.3f ms\n", ridisegno);
    std::printf("redraw of one channel row with the repaint:          %.3f ms\n", ridisegnoConDisegno);
    std::printf("  (a repaint of one pixel of the view costs          %.3f ms)\n", vuoto);

    // A reader adds the rows of what it read one at a time, then marks each as selected.
    finestra.ListaVista(Vista::Canali)->Riempi(0);
    double aggiungi = Millisecondi([&] {
        for (int r = 1; r <= Lista().NumCanali(); ++r)
            finestra.AggiungiRiga(Vista::Canali);
        Elabora();
    });
    std::printf("adding %d channel rows one by one:                 %.2f ms\n", Lista().NumCanali(), aggiungi);
    double seleziona = Millisecondi([&] {
        for (int r = 1; r <= Lista().NumCanali(); ++r)
            finestra.SelezionaRiga(Vista::Canali, r, true);
        Elabora();
    });
    std::printf("selecting all %d channel rows one by one:          %.2f ms\n", Lista().NumCanali(), seleziona);

    // For reference: the whole open of such a list from a file, reader included.
    const std::string file = cartella + "/piena.ndp";
    if (ScriviListaTipo(file, LISTA_NDP)) {
        Lista().TipoListaAperta = LISTA_NDP;
        double apri = Millisecondi([&] {
            ApriLista(file);
            Elabora();
        });
        std::printf("open of the list from an NDP file (reader included): %.2f ms (%d channels)\n", apri,
                    Lista().NumCanali());
    }
    std::filesystem::remove_all(cartella);
    return 0;
}
