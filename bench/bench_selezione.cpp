// The selection dialogs on a full list: 32,767 channels and 32,767 transponders in the main window. Measures the
// bulk change of every channel, a find by name over every channel, the selected-items list of every channel with
// a sort by one column, and the build of the symbol-rate list. Runs offscreen unless a display is asked for.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "selection/FrmModDatiCanali.h"
#include "selection/FrmModSelezionati.h"
#include "selection/FrmSR.h"
#include "selection/FrmTrova.h"
#include "selection/ListaOrdinabile.h"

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
    for (int i = 0; i < MaxRecord16; ++i) {
        DatiTransponder t;
        t.Frequenza = static_cast<std::int16_t>(10700 + i % 2000);
        t.SymbolRate = static_cast<std::int16_t>(i); // every rate distinct: the longest symbol-rate list
        t.PolModFec = static_cast<Byte>((i & 1) | ((i % 7 == 0) ? 0x04 : 0));
        t.IndiceSatellite = static_cast<Byte>(i % 8);
        t.IdSatellite = static_cast<std::int16_t>(i % 8);
        t.IdTransponder = static_cast<std::int16_t>(i);
        m.TabTransponder.push_back(t);
    }
    for (int i = 0; i < 100; ++i) {
        DatiProvider p;
        ImpostaNome(p, "Provider " + std::to_string(i + 1));
        p.IdProvider = static_cast<std::int16_t>(i);
        m.TabProvider.push_back(p);
    }
    m.ProssimoIdProvider = 100;
    for (int i = 0; i < MaxRecord16; ++i) {
        DatiCanale c = DatiCanale::Nuovo();
        ImpostaNome(c, "Canale " + std::to_string((i * 7919) % MaxRecord16 + 1));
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
        c.IndiceProvider = static_cast<std::int16_t>(i % 100);
        c.IdProvider = c.IndiceProvider;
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

void SelezionaTutti(FrmPrincipale& f, Vista v) {
    f.ListaVista(v)->SelezionaIntervallo(1, f.NumeroRighe(v), true);
    Elabora();
}

void Riga(const char* cosa, double ms) {
    std::printf("%-62s %8.2f ms%s\n", cosa, ms, ms < 100 ? "" : "  (over 100 ms)");
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::string cartella = std::filesystem::temp_directory_path() / "vestrelle-bench-selezione";
    std::filesystem::create_directories(cartella);
    FrmPrincipale finestra(cartella + "/bench.ini");
    finestra.resize(1200, 800);
    finestra.show();
    CostruisciLista();
    RiempiTutteLeViste();
    SalvaStatoIniziale();
    Elabora();
    std::printf("%d channels, %d transponders\n", Lista().NumCanali(), Lista().NumTransponder());

    // 1. Bulk change of every channel: systems, flags, provider, volume and a group joined by every channel.
    SelezionaTutti(finestra, Vista::Canali);
    double apertura = 0, ok = 0;
    {
        std::unique_ptr<FrmModDatiCanali> d;
        apertura = Millisecondi([&] {
            d = std::make_unique<FrmModDatiCanali>(&finestra);
            d->show();
            Elabora();
        });
        d->CCodifica->setChecked(true);
        d->SistemiCodifica[1]->setChecked(true);
        d->CkSkip->setChecked(true);
        d->CkProvider->setChecked(true);
        d->CProvider->setCurrentIndex(5);
        d->CkVolume->setChecked(true);
        d->CPreferiti->setChecked(true);
        d->Gruppi().Spunta(3, true);
        ok = Millisecondi([&] {
            d->BOk_Click();
            Elabora();
        });
    }
    Riga("bulk channel editor: open (32,767 transponder entries)", apertura);
    Riga("bulk channel editor: Ok on every channel (undo, redraw)", ok);

    // 2. Find by name over every channel.
    double trova = 1e9;
    for (int r = 0; r < 3; ++r) {
        FrmTrova d(&finestra);
        d.TTesto->setText(QStringLiteral("canale 12"));
        trova = std::min(trova, Millisecondi([&] {
                             d.BTrova_Click();
                             Elabora();
                         }));
    }
    Riga("find by name over every channel", trova);

    // 3. The selected-items list of every channel, then a sort by name.
    SelezionaTutti(finestra, Vista::Canali);
    Lista().ListaCorrente = VIS_CANALI;
    double carica = 1e9, ordina = 1e9;
    for (int r = 0; r < 3; ++r) {
        FrmModSelezionati* d = nullptr;
        carica = std::min(carica, Millisecondi([&] {
                              d = new FrmModSelezionati(&finestra);
                              d->show();
                              Elabora();
                          }));
        ordina = std::min(ordina, Millisecondi([&] {
                              d->Righe().ClicColonna(3);
                              Elabora();
                          }));
        delete d;
    }
    Riga("selected-items list of every channel: open and show", carica);
    Riga("selected-items list of every channel: sort by name", ordina);

    // 4. The symbol-rate list of 32,767 distinct rates.
    double sr = 1e9;
    for (int r = 0; r < 3; ++r)
        sr = std::min(sr, Millisecondi([&] {
                          FrmSR d(&finestra);
                          d.show();
                          Elabora();
                      }));
    Riga("symbol-rate list of every transponder: build and show", sr);
    std::filesystem::remove_all(cartella);
    return 0;
}
