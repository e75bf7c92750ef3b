// The selection dialogs on a full list: n channels and n transponders in the main window. Times the bulk change of
// every channel, a find by name over every channel, the selected-items list of every channel with a sort by one
// column, and the build of the symbol-rate list.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "BancoQt.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/qt/tasti/Applicazione.h"
#include "selection/FrmModDatiCanali.h"
#include "selection/FrmModSelezionati.h"
#include "selection/FrmSR.h"
#include "selection/FrmTrova.h"
#include "selection/ListaOrdinabile.h"

namespace {

// Fills the shared model with n transponders and n channels, one channel to each transponder. IDs
// equal table positions, so references by index and by ID agree. n must be above zero, because
// several values are remainders by n.
void CostruisciLista(int n) {
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    m.TipoListaAperta = LISTA_NDP;
    for (int s = 0; s < 8; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s + 1));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(100 + 50 * s);
    }
    for (int i = 0; i < n; ++i) {
        DatiTransponder t;
        t.Frequenza = static_cast<std::int16_t>(10700 + i % 2000);
        t.SymbolRate = static_cast<std::int16_t>(i); // every rate distinct: the longest symbol-rate list
        // Bit 0 alternates and 0x04 is set on every seventh entry: 7 gives 0x05, 14 gives 0x04.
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
    // IDs 0 to 99 were assigned by hand, so the counter is moved past them to keep the next new
    // provider from reusing one.
    m.ProssimoIdProvider = 100;
    for (int i = 0; i < n; ++i) {
        DatiCanale c = DatiCanale::Nuovo();
        // Scatters the numbers so that a sort by name has work to do. As 7919 is prime, each
        // number from 1 to n appears once unless n is a multiple of it: with n = 1000 the names
        // start 1, 920, 839.
        ImpostaNome(c, "Canale " + std::to_string((i * 7919) % n + 1));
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
            // Wraps round when n is below 10,000; below 1,000 a single group holds the same
            // channel more than once.
            p.IndiciCanali.push_back(static_cast<std::int16_t>((g * 1000 + k) % n));
            p.IdCanali.push_back(static_cast<std::int16_t>((g * 1000 + k) % n));
        }
        p.NumVoci = 1000;
        m.TabPreferiti.push_back(p);
    }
}

// Times a single run; callers that want the best of several take the minimum themselves.
template <class F> double Millisecondi(F f) {
    return DurataMs(f);
}

// Selects rows 1 to the last, then handles the pending events so that their cost does not fall
// into the next measurement.
void SelezionaTutti(FrmPrincipale& f, Vista v) {
    f.ListaVista(v)->SelezionaIntervallo(1, f.NumeroRighe(v), true);
    ElaboraEventi();
}

// Times in milliseconds for one list size. main turns each field into a table row through a
// pointer to member.
struct Tempi {
    double apertura, ok, trova, carica, ordina, sr;
};

// Builds the list and measures the four tasks in turn on the same window. The order matters: the
// bulk change alters the channels that the later steps work on.
Tempi Misura(FrmPrincipale& finestra, int n) {
    Tempi t{};
    CostruisciLista(n);
    // The views are filled from the new model, then the undo history is cleared and a new starting
    // state saved, so nothing from the previous size carries over into the bulk change.
    RiempiTutteLeViste();
    AzzeraUndo();
    SalvaStatoIniziale();
    ElaboraEventi();

    // 1. Bulk change of every channel: systems, flags, provider, volume and a group joined by every channel.
    SelezionaTutti(finestra, Vista::Canali);
    {
        // Declared outside the timed lambda so the dialog outlives its opening and can be filled
        // in and confirmed. The enclosing block destroys it before the find starts.
        std::unique_ptr<FrmModDatiCanali> d;
        t.apertura = Millisecondi([&] {
            d = std::make_unique<FrmModDatiCanali>(&finestra);
            d->show();
            ElaboraEventi();
        });
        // The choices are made between the two timings, so they count neither as opening nor as
        // Ok.
        d->CCodifica->setChecked(true);
        d->SistemiCodifica[1]->setChecked(true);
        d->CkSkip->setChecked(true);
        d->CkProvider->setChecked(true);
        d->CProvider->setCurrentIndex(5);
        d->CkVolume->setChecked(true);
        d->CPreferiti->setChecked(true);
        d->Gruppi().Spunta(3, true);
        t.ok = Millisecondi([&] {
            d->BOk_Click();
            ElaboraEventi();
        });
    }

    // 2. Find by name over every channel.
    t.trova = 1e9;
    for (int r = 0; r < 3; ++r) {
        // Each run gets a new dialog, built and given its text before the clock starts.
        FrmTrova d(&finestra);
        d.TTesto->setText(QStringLiteral("canale 12"));
        t.trova = std::min(t.trova, Millisecondi([&] {
                               d.BTrova_Click();
                               ElaboraEventi();
                           }));
    }

    // 3. The selected-items list of every channel, then a sort by name.
    SelezionaTutti(finestra, Vista::Canali);
    // Set directly, as no user action on the channel view does it here.
    Lista().ListaCorrente = VIS_CANALI;
    t.carica = t.ordina = 1e9;
    for (int r = 0; r < 3; ++r) {
        // The pointer is shared by both timed lambdas: the first creates the dialog, the second
        // sorts it. Deleting it after both keeps its destruction out of the times and gives the
        // next run an unsorted list, so each click is the first on its column.
        FrmModSelezionati* d = nullptr;
        t.carica = std::min(t.carica, Millisecondi([&] {
                                d = new FrmModSelezionati(&finestra);
                                d->show();
                                ElaboraEventi();
                            }));
        t.ordina = std::min(t.ordina, Millisecondi([&] {
                                d->Righe().ClicColonna(3);
                                ElaboraEventi();
                            }));
        delete d;
    }

    // 4. The symbol-rate list of n distinct rates.
    t.sr = 1e9;
    for (int r = 0; r < 3; ++r)
        t.sr = std::min(t.sr, Millisecondi([&] {
                            // The dialog is local to the lambda, so its destruction is part of
                            // this time, unlike in the steps above.
                            FrmSR d(&finestra);
                            d.show();
                            ElaboraEventi();
                        }));
    return t;
}

} // namespace

int main(int argc, char** argv) {
    // Stands before the application object because Qt reads its start-up settings when that object
    // is built.
    PreparaQtBanco();
    Applicazione app(argc, argv);
    MessaggiMuti muti;
    const std::string cartella =
        std::filesystem::temp_directory_path() / ("vestrelle-bench-selezione-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    // Created after the application, as widgets require, and so destroyed before it. Its settings
    // file lies in the temporary folder.
    FrmPrincipale finestra(cartella + "/bench.ini");
    if (!MostraFinestraBanco(finestra)) {
        // The folder is removed here too, since this early return skips the removal at the end.
        std::filesystem::remove_all(cartella);
        return EXIT_FAILURE;
    }
    std::vector<Tempi> tempi;
    for (int n : DimensioniBanco)
        tempi.push_back(Misura(finestra, n));
    // Collects one field across all sizes, in the order of DimensioniBanco, so each time lines up
    // with its n: &Tempi::ok gives the Ok time of every size.
    auto punti = [&](double Tempi::*campo) {
        Punti p{DimensioniBanco, {}};
        for (const auto& t : tempi)
            p.ms.push_back(t.*campo);
        return p;
    };
    TabellaBanco tabella("Selection dialogs: n channels, n transponders of n distinct symbol rates, 100 providers");
    tabella.Riga("bulk channel editor: open (n transponder entries)", punti(&Tempi::apertura), 100);
    tabella.Riga("bulk channel editor: Ok on every channel (undo, redraw)", punti(&Tempi::ok), 100);
    tabella.Riga("find by name over every channel", punti(&Tempi::trova), 100);
    tabella.Riga("selected-items list of every channel: open and show", punti(&Tempi::carica), 50);
    tabella.Riga("selected-items list of every channel: sort by name", punti(&Tempi::ordina), 100);
    tabella.Riga("symbol-rate list of every transponder: build and show", punti(&Tempi::sr), 100);
    std::filesystem::remove_all(cartella);
    return 0;
}
