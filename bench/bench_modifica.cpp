// The editing commands on a full list (32,767 channels and 32,767 transponders) in the real main window: delete
// half the channels as one selection, drag 1,000 selected rows to another place, sort the channels by name, and
// merge equal transponders when 10,000 of them have an equal. Each time covers the command with its undo step and
// the refresh of the views (the event loop run until it is idle). Runs offscreen unless a display is asked for.
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "editing/ComandiModifica.h"
#include "editing/Trascinamento.h"
#include "editing/Unione.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Ordinamento.h"
#include "model/Undo.h"

namespace {

// Every transponder from the first equal one on repeats one of the first 10,000.
constexpr int Uguali = 10000;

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
        const int base = i < MaxRecord16 - Uguali ? i : i - (MaxRecord16 - Uguali);
        DatiTransponder t;
        t.Frequenza = static_cast<std::int16_t>(10700 + base % 3000);
        t.SymbolRate = static_cast<std::int16_t>(20000 + base / 3000);
        t.PolModFec = static_cast<Byte>(base & 1);
        t.IndiceSatellite = static_cast<Byte>((base / 6000) % 8);
        t.IdSatellite = t.IndiceSatellite;
        t.IdTransponder = static_cast<std::int16_t>(i);
        m.TabTransponder.push_back(t);
    }
    for (int i = 0; i < MaxRecord16; ++i) {
        DatiCanale c = DatiCanale::Nuovo();
        // Names in no order: a multiplicative scramble of the index.
        ImpostaNome(c, "Canale " + std::to_string((i * 7919) % MaxRecord16));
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
    m.ProssimoIdCanale = m.ProssimoIdTransponder = MaxRecord16 - 1;
    for (int g = 0; g < 10; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g + 1));
        for (int k = 0; k < 1000; ++k) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>(g * 3000 + k));
            p.IdCanali.push_back(static_cast<std::int16_t>(g * 3000 + k));
        }
        p.NumVoci = 1000;
        m.TabPreferiti.push_back(p);
    }
}

void Elabora() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A fresh list in the window, the undo history started, the view shown; then the preparation of the case.
void Prepara(FrmPrincipale& f, Vista vista, const std::function<void()>& prepara) {
    CostruisciLista();
    AzzeraUndo();
    SalvaStatoIniziale();
    f.RiempiListaCanali();
    f.RiempiListaTransponder();
    f.RiempiListaSatelliti();
    f.RiempiListaPreferiti();
    f.MostraVista(vista);
    Elabora();
    prepara();
    Elabora();
}

double Misura(FrmPrincipale& f, Vista vista, const std::function<void()>& prepara,
              const std::function<void()>& comando) {
    double migliore = 1e9;
    for (int r = 0; r < 3; ++r) {
        Prepara(f, vista, prepara);
        QElapsedTimer t;
        t.start();
        comando();
        Elabora();
        migliore = std::min(migliore, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return migliore;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::string cartella = std::filesystem::temp_directory_path() / "vestrelle-bench-modifica";
    std::filesystem::create_directories(cartella);
    FrmPrincipale f(cartella + "/bench.ini");
    f.resize(1200, 800);
    f.show();
    Elabora();
    auto* canali = f.ListaVista(Vista::Canali);

    double cancella = Misura(
        f, Vista::Canali,
        [&] {
            for (int r = 1; r <= MaxRecord16; r += 2)
                canali->Seleziona(r, true);
        },
        [] { TastoCancCanali(); });
    std::printf("delete %d of %d channels as one selection:        %7.2f ms (%d left)\n", (MaxRecord16 + 1) / 2,
                MaxRecord16, cancella, Lista().NumCanali());

    double trascina = Misura(
        f, Vista::Canali,
        [&] {
            for (int k = 0; k < 1000; ++k)
                canali->Seleziona(1 + k * 30, true);
        },
        [] { RilasciaSuVista(Vista::Canali, 25000); });
    std::printf("drag 1,000 selected channels to row 25,000:          %7.2f ms\n", trascina);

    double ordina = Misura(
        f, Vista::Canali, [] {}, [] { OrdinaCanali(ORD_CH_NOME); });
    std::printf("sort %d channels by name:                         %7.2f ms (first: %s)\n", MaxRecord16, ordina,
                Lista().TabCanali[0].Nome.c_str());

    double unisci = Misura(
        f, Vista::Transponder, [] {}, [] { UnisciTransponderUguali(); });
    std::printf("merge equal transponders (%d with an equal):      %7.2f ms (%d left)\n", Uguali, unisci,
                Lista().NumTransponder());

    std::filesystem::remove_all(cartella);
    return 0;
}
