// A mark belongs to the record its row shows. A command that puts rows in, or takes rows out, before or among the
// marks the user made leaves every mark and the current row on the records the user chose, in every view; the views
// a command does not touch keep their place.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PostoDiProva.h"
#include "editing/FrmModCanale.h"
#include "editing/FrmModTransponder.h"
#include "exchange/ApriLista.h"
#include "exchange/ImportaLista.h"
#include "model/AiutiTesto.h"
#include "model/BufferCopia.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "selection/FrmModSelezionati.h"
#include "support/ComeUtente.h"
#include "support/ModelloDiProva.h"

namespace {

// The marks of a view as the user reads them: "row name" of the current row, of each selected row, and of the row
// Shift extends a selection from when it is not the current one.
struct Segni {
    std::string corrente;
    std::vector<std::string> selezionate;
    std::string ancora = {};
    bool operator==(const Segni&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Segni& s) {
    os << "{current " << s.corrente << ", selected";
    for (const auto& r : s.selezionate)
        os << " [" << r << ']';
    if (!s.ancora.empty()) os << ", Shift from " << s.ancora;
    return os << '}';
}

// The editors reached from a dialog: the channel editor opened from the transponder editor's list or from the list of
// the selected items. Ok there changes the channel; its SID, which no mark reads.
void NuovoSidEOk(QDialog& d) {
    auto* sid = d.findChild<QLineEdit*>("TSid");
    ASSERT_NE(sid, nullptr);
    sid->selectAll();
    QTest::keyClicks(sid, "4321");
    d.findChild<QPushButton*>("BOk")->click();
}

// A double click on row riga of a dialog's list.
void DoppioClic(QDialog& d, const char* lista, int riga) {
    auto* l = d.findChild<VistaLista*>(lista);
    ASSERT_NE(l, nullptr);
    QWidget* righe = l->Vista()->viewport();
    const QPoint p = l->RettangoloRiga(riga).center();
    QTest::mouseClick(righe, Qt::LeftButton, {}, p);
    QTest::mouseDClick(righe, Qt::LeftButton, {}, p);
}

struct Atteso {
    Vista vista;
    Segni segni;
};

struct Caso {
    const char* nome;
    std::function<void()> prepara; // the user's marks
    std::function<void()> agisci;  // the command, as the user gives it
    std::vector<Atteso> attesi;    // the views it changes; every other view keeps its marks
};

class SegniSeguono : public PostoDiProva {
protected:
    void SetUp() override {
        PostoDiProva::SetUp();
        ImpostaAppunti(&appunti);
        ListaConTerzoGruppo();
    }
    void TearDown() override { ImpostaAppunti(nullptr); }
    AppuntiInMemoria appunti;

    static std::string Nome(Vista v, int riga) {
        const auto& m = Lista();
        const auto i = static_cast<std::size_t>(riga - 1);
        switch (v) {
        case Vista::Canali:
            return TogliBlankDestra(m.TabCanali.at(i).Nome);
        case Vista::Transponder:
            return std::to_string(m.TabTransponder.at(i).Frequenza);
        case Vista::Satelliti:
            return m.TabSatelliti.at(i).Nome;
        case Vista::Preferiti:
            return m.TabPreferiti.at(i).Nome;
        case Vista::CanaliPre:
            break;
        }
        // An entry is a channel of the group the entries view shows.
        const auto& gruppo = m.TabPreferiti.at(static_cast<std::size_t>(ServiziVista().GruppoDelleVoci()));
        return TogliBlankDestra(m.TabCanali.at(static_cast<std::size_t>(gruppo.IndiciCanali.at(i))).Nome);
    }
    Segni SegniDi(Vista v) {
        const auto [corrente, righe] = Posto(v);
        Segni s;
        if (corrente > 0) s.corrente = std::to_string(corrente) + ' ' + Nome(v, corrente);
        for (int r : righe)
            s.selezionate.push_back(std::to_string(r) + ' ' + Nome(v, r));
        if (const int ancora = vista(v).Ancora(); ancora > 0 && ancora != corrente)
            s.ancora = std::to_string(ancora) + ' ' + Nome(v, ancora);
        return s;
    }
    std::array<Segni, NumViste> TuttiISegni() {
        std::array<Segni, NumViste> segni;
        for (int v = 0; v < NumViste; ++v)
            segni[static_cast<std::size_t>(v)] = SegniDi(static_cast<Vista>(v));
        return segni;
    }
    // Row riga joins the selection and becomes the current row, as Ctrl and a click do.
    void ConCtrl(Vista v, int riga) { ClicMouse(v, riga, Qt::ControlModifier); }

    // Each case from the list with its third group, its own marks made: the command changes the list once, the views
    // it names have the marks expected, every other view keeps its own, and every view shows what a fill would.
    void Prova(const std::vector<Caso>& casi) {
        for (const auto& c : casi) {
            SCOPED_TRACE(c.nome);
            ListaConTerzoGruppo();
            c.prepara();
            Elabora();
            auto attesi = TuttiISegni();
            for (const auto& a : c.attesi)
                attesi[static_cast<std::size_t>(a.vista)] = a.segni;
            const int livello = LivelloUndo();
            c.agisci();
            Elabora();
            ASSERT_EQ(LivelloUndo(), livello + 1) << "the command did not change the list once";
            const auto segni = TuttiISegni();
            for (int v = 0; v < NumViste; ++v)
                EXPECT_EQ(segni[static_cast<std::size_t>(v)], attesi[static_cast<std::size_t>(v)]) << "view " << v;
            RigheComeAppenaRiempite();
        }
    }

    // What each view shows per row is what a fill would show now: the drawing the view keeps of each row is the
    // renderer's, each channel's box says whether the channel is in a group, the cut grey is only on records a cut
    // holds, and the entries view notes the channel of each of its rows.
    void RigheComeAppenaRiempite() {
        for (int v = 0; v < NumViste; ++v) {
            const auto& l = vista(static_cast<Vista>(v));
            for (int r = 1; r <= l.NumeroRighe(); ++r) {
                SCOPED_TRACE("view " + std::to_string(v) + " row " + std::to_string(r));
                EXPECT_TRUE(l.Riga(r) == l.RigaDalRenderer(r))
                    << Testo(l.Riga(r)) << " drawn afresh " << Testo(l.RigaDalRenderer(r));
                if (static_cast<Vista>(v) == Vista::Canali) {
                    EXPECT_EQ(l.Spuntata(r), CanaleInPreferiti(static_cast<std::int16_t>(r - 1)));
                }
                // Exactly the records a waiting cut holds are grey, the sub-items too where the view greys them.
                const bool tagliato = Tagliato(static_cast<Vista>(v), r);
                EXPECT_EQ(l.ColoreTesto(r, 1) == Grigio, tagliato);
                if (static_cast<Vista>(v) == Vista::Satelliti || static_cast<Vista>(v) == Vista::CanaliPre) {
                    EXPECT_EQ(l.ColoreTesto(r, 3) == Grigio, tagliato);
                }
            }
        }
        const int gruppo = GruppoPreferitiCorrente();
        std::vector<std::int16_t> chiavi;
        if (gruppo >= 0) chiavi = Lista().TabPreferiti.at(static_cast<std::size_t>(gruppo)).IdCanali;
        chiavi.resize(static_cast<std::size_t>(vista(Vista::CanaliPre).NumeroRighe()));
        EXPECT_EQ(f().ChiaviVociMostrate(), chiavi);
    }
    static std::string Testo(const RigaVista& riga) {
        std::string t = "icon " + std::to_string(riga.icona);
        for (const auto& c : riga.celle)
            t += " [" + c.testo.toStdString() + (c.colore.isValid() ? " " + c.colore.name().toStdString() : "") +
                 (c.grassetto ? " bold" : "") + "]";
        return t;
    }
    // The next dialog of its class opens the editor of the channel of its list's first row, where Ok takes a new SID;
    // then the dialog closes by its button chiudi.
    template <class Dialogo> static void CanaleDalDialogo(const char* lista, const char* chiudi) {
        NelDialogo<Dialogo>([lista, chiudi](Dialogo& d) {
            NelDialogo<FrmModCanale>(NuovoSidEOk);
            DoppioClic(d, lista, 1);
            Clicca(d.template findChild<QPushButton*>(chiudi));
        });
    }
    // The rows of a view in the cut grey, as "row name".
    std::vector<std::string> Grigie(Vista v) {
        std::vector<std::string> grigie;
        const auto& l = vista(v);
        for (int r = 1; r <= l.NumeroRighe(); ++r)
            if (l.ColoreTesto(r, 1) == Grigio) grigie.push_back(std::to_string(r) + ' ' + Nome(v, r));
        return grigie;
    }
    static inline const QColor Grigio{128, 128, 128};
    // What the screen shows of a view's rows, as the window system has it.
    QImage Schermo(Vista v) {
        const QWidget* righe = vista(v).Vista()->viewport();
        const QRect zona(righe->mapTo(finestra.get(), QPoint(0, 0)), righe->size());
        return finestra->screen()
            ->grabWindow(finestra->winId())
            .toImage()
            .copy(zona)
            .convertToFormat(QImage::Format_RGB32);
    }
    // The screen comes to show the rows of the view as a paint of them now draws them, apart from the screen, without
    // anything else drawing them again meanwhile.
    void SchermoAggiornato(Vista v, const char* dopo) {
        QWidget* righe = vista(v).Vista()->viewport();
        const auto comeUnDisegnoNuovo = [&] {
            return Schermo(v) == righe->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_TRUE(QTest::qWaitFor(comeUnDisegnoNuovo))
            << "after " << dopo << ", the rows on the screen are not those a paint draws";
    }
    // The names of "row name" strings.
    static std::vector<std::string> SenzaRiga(const std::vector<std::string>& righe) {
        std::vector<std::string> nomi;
        for (const auto& r : righe)
            nomi.push_back(r.substr(r.find(' ') + 1));
        return nomi;
    }
    // Groups G1 {Rai 1}, G2 {Sky & Co, Radio, HD}, G3 {Radio, HD, DTT} and G4 {Salta} in place of the fixture's, as
    // an opened list has them.
    void QuattroGruppi() {
        auto gruppo = [](const char* nome, std::initializer_list<std::int16_t> canali) {
            DatiPreferito g;
            ImpostaNome(g, nome);
            for (std::int16_t c : canali)
                g.AggiungiVoce(c, Lista().TabCanali[static_cast<std::size_t>(c)].IdCanale);
            return g;
        };
        Lista().TabPreferiti = {gruppo("G1", {0}), gruppo("G2", {1, 2, 3}), gruppo("G3", {2, 3, 4}), gruppo("G4", {5})};
        f().RiempiListaPreferiti();
        RicominciaUndo();
    }
    // The transponder editor takes 12345 MHz and 27500 kS/s, and its Ok is clicked.
    static void NuovoTransponderEOk(QDialog& d) {
        d.findChild<QLineEdit*>("TFrequenza")->setText("12345");
        d.findChild<QLineEdit*>("TSR")->setText("27500");
        Clicca(d.findChild<QPushButton*>("BOk"));
    }
    // A new transponder put in at the top of its view through its editor.
    static void TransponderInCima() {
        Tasto(Qt::Key_Home, Qt::ControlModifier);
        NelDialogo<QDialog>(NuovoTransponderEOk);
        Tasto(Qt::Key_Insert);
    }
    // Whether the record at row riga is held by a pending cut.
    static bool Tagliato(Vista v, int riga) {
        const auto& m = Lista();
        const auto& b = Buffer();
        const auto i = static_cast<std::size_t>(riga - 1);
        auto tiene = [](const auto& buffer, std::int16_t conteggio, auto chiave, auto cercata) {
            for (const auto& r : ContenutoBuffer(buffer, conteggio))
                if (chiave(r) == cercata) return true;
            return false;
        };
        switch (v) {
        case Vista::Canali:
            return !b.ModoCopiaCanali &&
                   tiene(
                       b.BufferCanali, m.NumCopiaCanali, [](const DatiCanale& c) { return c.IdCanale; },
                       m.TabCanali.at(i).IdCanale);
        case Vista::Transponder:
            return !b.ModoCopiaTransponder &&
                   tiene(
                       b.BufferTransponder, m.NumCopiaTransponder,
                       [](const DatiTransponder& t) { return t.IdTransponder; }, m.TabTransponder.at(i).IdTransponder);
        case Vista::Satelliti:
            return tiene(
                b.BufferSatelliti, m.NumCopiaSatelliti, [](const DatiSatellite& s) { return s.IdSatellite; },
                m.TabSatelliti.at(i).IdSatellite);
        case Vista::Preferiti:
            return false;
        case Vista::CanaliPre:
            break;
        }
        // Entries are cut from a group: the same channels in another group are not.
        const auto& gruppo = m.TabPreferiti.at(static_cast<std::size_t>(ServiziVista().GruppoDelleVoci()));
        return gruppo.Identita == b.GruppoVociPreferito &&
               tiene(
                   b.BufferVociPreferito, m.NumCopiaPreferiti, [](std::int16_t k) { return k; }, gruppo.IdCanali.at(i));
    }
};

TEST_F(SegniSeguono, IComandiCheInserisconoOTolgonoRighe) {
    auto canali25 = [this] {
        Clic(Vista::Canali, 5);
        ConCtrl(Vista::Canali, 2);
    };
    const std::vector<Caso> casi = {
        {"Insert of a channel before the user's row",
         canali25,
         [] {
             NelDialogo<QDialog>(NuovoNomeEOk);
             Tasto(Qt::Key_Insert);
         },
         {{Vista::Canali, {"2 Nuovo", {"2 Nuovo", "3 Sky & Co", "6 DTT"}}}}},
        {"Paste of a copied channel at the user's row",
         [&] {
             Clic(Vista::Canali, 7);
             Tasto(Qt::Key_Insert, Qt::ControlModifier);
             canali25();
         },
         [] { Tasto(Qt::Key_Insert, Qt::ShiftModifier); },
         {{Vista::Canali, {"2 Dati", {"2 Dati", "3 Sky & Co", "6 DTT"}}}}},
        {"Paste of a cut channel: it leaves the rows above the marks, then comes in at the user's row",
         [this] {
             Clic(Vista::Canali, 1);
             Tasto(Qt::Key_X, Qt::ControlModifier);
             Clic(Vista::Canali, 5);
             ConCtrl(Vista::Canali, 3);
         },
         [] { Tasto(Qt::Key_Insert, Qt::ShiftModifier); },
         {{Vista::Canali, {"2 Rai 1", {"2 Rai 1", "3 Radio", "5 DTT"}}}}},
        {"Insert of a transponder before the user's row",
         [this] {
             Clic(Vista::Transponder, 4);
             ConCtrl(Vista::Transponder, 2);
         },
         [] {
             NelDialogo<QDialog>(NuovoTransponderEOk);
             Tasto(Qt::Key_Insert);
         },
         {{Vista::Transponder, {"2 12345", {"2 12345", "3 11538", "5 8580"}}}}},
        {"Paste of a copied transponder at the user's row",
         [this] {
             Clic(Vista::Transponder, 5);
             Tasto(Qt::Key_Insert, Qt::ControlModifier);
             Clic(Vista::Transponder, 4);
             ConCtrl(Vista::Transponder, 2);
         },
         [] { Tasto(Qt::Key_Insert, Qt::ShiftModifier); },
         {{Vista::Transponder, {"2 12000", {"2 12000", "3 11538", "5 8580"}}}}},
        {"Delete of a channel above the user's entries",
         [this] {
             Clic(Vista::CanaliPre, 4);
             Clic(Vista::Canali, 2);
         },
         [] { Tasto(Qt::Key_Delete); },
         {{Vista::Canali, {"2 Radio", {"2 Radio"}}}, {Vista::CanaliPre, {"3 HD", {"3 HD"}}}}},
        {"Delete of a channel among scattered entries",
         [this] {
             Clic(Vista::CanaliPre, 1);
             ConCtrl(Vista::CanaliPre, 4);
             ConCtrl(Vista::CanaliPre, 6);
             Clic(Vista::Canali, 3);
         },
         [] { Tasto(Qt::Key_Delete); },
         {{Vista::Canali, {"3 HD", {"3 HD"}}}, {Vista::CanaliPre, {"5 Salta", {"1 Rai 1", "3 HD", "5 Salta"}}}}},
        {"Delete of the channel of the current entry: the next entry takes its place, unmarked",
         [this] {
             Clic(Vista::CanaliPre, 5);
             ConCtrl(Vista::CanaliPre, 3);
             Clic(Vista::Canali, 3);
         },
         [] { Tasto(Qt::Key_Delete); },
         {{Vista::Canali, {"3 HD", {"3 HD"}}}, {Vista::CanaliPre, {"3 HD", {"4 DTT"}}}}},
        {"The channel editor takes the current entry's channel out of the group: the next entry is current",
         [this] { Clic(Vista::CanaliPre, 2); },
         [this] {
             NelDialogo<QDialog>([](QDialog& d) {
                 d.findChild<QListWidget*>("ListaPreferiti")->item(2)->setCheckState(Qt::Unchecked);
                 Clicca(d.findChild<QPushButton*>("BOk"));
             });
             QWidget* righe = vista(Vista::CanaliPre).Vista()->viewport();
             const QPoint p = vista(Vista::CanaliPre).RettangoloRiga(2).center();
             QTest::mouseClick(righe, Qt::LeftButton, {}, p);
             QTest::mouseDClick(righe, Qt::LeftButton, {}, p);
             Elabora();
         },
         {{Vista::CanaliPre, {"2 Radio", {}}}}},
        {"Paste of a cut entry at the user's entry",
         [this] {
             Clic(Vista::CanaliPre, 1);
             Tasto(Qt::Key_X, Qt::ControlModifier);
             Clic(Vista::CanaliPre, 5);
             ConCtrl(Vista::CanaliPre, 3);
         },
         [] { Tasto(Qt::Key_Insert, Qt::ShiftModifier); },
         {{Vista::CanaliPre, {"2 Rai 1", {"2 Rai 1", "3 Radio", "5 DTT"}}}}},
        {"Paste of a cut satellite at the user's slot",
         [this] {
             Clic(Vista::Satelliti, 1);
             Tasto(Qt::Key_X, Qt::ControlModifier);
             Clic(Vista::Satelliti, 4);
             ConCtrl(Vista::Satelliti, 3);
         },
         [] { Tasto(Qt::Key_Insert, Qt::ShiftModifier); },
         {{Vista::Satelliti, {"2 Astra", {"2 Astra", "3 ", "4 "}}}}},
    };
    Prova(casi);
}

// A drag of groups reorders the table the entries view knows its group in: the entries keep their marks while the
// group shown is the same one, wherever it went, and those of a group the view comes to show start unmarked, though
// it lists the same channels.
TEST_F(SegniSeguono, IlTrascinamentoDeiGruppiLasciaLeVociAlLoroGruppo) {
    auto voci12DiG3 = [this] {
        Clic(Vista::CanaliPre, 1);
        ConCtrl(Vista::CanaliPre, 2);
    };
    const std::vector<Caso> casi = {
        {"Two groups dragged to the end, the current one second in the block: its row now shows the first",
         [&] {
             QuattroGruppi();
             Clic(Vista::Preferiti, 2);
             Tasto(Qt::Key_Down, Qt::ShiftModifier);
             voci12DiG3();
         },
         [this] { Trascina(Vista::Preferiti, 4); },
         {{Vista::Preferiti, {"3 G2", {"3 G2", "4 G3"}}}, {Vista::CanaliPre, {}}}},
        {"The group shown dragged alone: the same group, its entries' marks kept",
         [&] {
             QuattroGruppi();
             Clic(Vista::Preferiti, 3);
             voci12DiG3();
         },
         [this] { Trascina(Vista::Preferiti, 4); },
         {{Vista::Preferiti, {"4 G3", {"4 G3"}}}, {Vista::CanaliPre, {"2 HD", {"1 Radio", "2 HD"}}}}},
        {"The group shown dragged to the top, with the group before it",
         [&] {
             QuattroGruppi();
             Clic(Vista::Preferiti, 2);
             Tasto(Qt::Key_Down, Qt::ShiftModifier);
             voci12DiG3();
         },
         [this] { Trascina(Vista::Preferiti, 1); },
         {{Vista::Preferiti, {"1 G2", {"1 G2", "2 G3"}}}, {Vista::CanaliPre, {}}}},
    };
    Prova(casi);
}

// The cut grey stays on the records a cut holds for as long as the cut waits, whatever draws their rows again or puts
// them in another order: rows put in above them, an editor's Ok that redraws the rows of a view, a sort, a drag, an
// entry of the same channel taken out, in every view; and the paste moves the records that are grey.
TEST_F(SegniSeguono, IlGrigioDelTaglioRestaSuiRecordFinCheIlTaglioAttende) {
    struct CasoGrigio {
        const char* nome;
        Vista vista;
        std::function<void()> taglia; // the cut, and the user's place after it
        std::function<void()> agisci;
        std::vector<std::string> grigie;
    };
    // Rows da to a cut, then row poi alone selected.
    auto taglia = [this](Vista v, int da, int a, int poi) {
        Clic(v, da);
        for (int r = da; r < a; ++r)
            Tasto(Qt::Key_Down, Qt::ShiftModifier);
        Tasto(Qt::Key_X, Qt::ControlModifier);
        Clic(v, poi);
    };
    auto tagliaDue = [&](Vista v, int riga) { taglia(v, riga, riga + 1, 2); };
    // The same, then the view's first row alone selected, to be dragged.
    auto tagliaDueEPrendiLaPrima = [&](Vista v, int riga) { taglia(v, riga, riga + 1, 1); };
    // Group "Terzo" lists Rai 1 twice, first and third; its second Rai 1 is cut, and the first is the current entry.
    auto raiDueVolteTagliataLaSeconda = [&] {
        auto& gruppo = Lista().TabPreferiti.Scrivi(2);
        gruppo.NumVoci = 0;
        for (std::int16_t c : {0, 1, 0, 3, 4})
            gruppo.AggiungiVoce(c, Lista().TabCanali[static_cast<std::size_t>(c)].IdCanale);
        f().RiempiListaPreferiti();
        RicominciaUndo();
        taglia(Vista::CanaliPre, 3, 3, 1);
    };
    const std::vector<CasoGrigio> casi = {
        {"A channel inserted at the top",
         Vista::Canali,
         [&] { tagliaDue(Vista::Canali, 5); },
         [] {
             Tasto(Qt::Key_Home, Qt::ControlModifier);
             NelDialogo<QDialog>(NuovoNomeEOk);
             Tasto(Qt::Key_Insert);
         },
         {"6 DTT", "7 Salta"}},
        {"A channel above deleted: the channel view filled again",
         Vista::Canali,
         [&] {
             tagliaDue(Vista::Canali, 5);
             Clic(Vista::Canali, 1);
         },
         [] { Tasto(Qt::Key_Delete); },
         {"4 DTT", "5 Salta"}},
        {"A transponder inserted at the top",
         Vista::Transponder,
         [&] { tagliaDue(Vista::Transponder, 4); },
         [] { TransponderInCima(); },
         {"5 8580", "6 12000"}},
        {"A transponder inserted on the cut satellite (the editor's first)",
         Vista::Satelliti,
         [this] {
             Clic(Vista::Satelliti, 1);
             Tasto(Qt::Key_X, Qt::ControlModifier);
             Clic(Vista::Transponder, 2);
         },
         [] { TransponderInCima(); },
         {"1 Astra"}},
        {"A transponder inserted: the entries show their transponders again",
         Vista::CanaliPre,
         [&] {
             tagliaDue(Vista::CanaliPre, 5);
             Clic(Vista::Transponder, 1);
         },
         [] { TransponderInCima(); },
         {"5 DTT", "6 Salta"}},
        {"A channel inserted at the top: the groups and the entries filled again",
         Vista::CanaliPre,
         [&] {
             tagliaDue(Vista::CanaliPre, 5);
             Clic(Vista::Canali, 1);
         },
         [] {
             NelDialogo<QDialog>(NuovoNomeEOk);
             Tasto(Qt::Key_Insert);
         },
         {"5 DTT", "6 Salta"}},
        {"The channels sorted by name",
         Vista::Canali,
         [&] { tagliaDue(Vista::Canali, 5); },
         [this] { ASSERT_TRUE(Comando("Mnu_OrdinaChNome")); },
         {"2 DTT", "6 Salta"}},
        {"A channel above dragged below",
         Vista::Canali,
         [&] { tagliaDueEPrendiLaPrima(Vista::Canali, 5); },
         [this] { Trascina(Vista::Canali, 7); },
         {"4 DTT", "5 Salta"}},
        {"The transponders sorted by frequency",
         Vista::Transponder,
         [&] { tagliaDue(Vista::Transponder, 4); },
         [this] { ASSERT_TRUE(Comando("Mnu_OrdinaTrFrequenza")); },
         {"1 8580", "5 12000"}},
        {"A transponder above dragged below",
         Vista::Transponder,
         [&] { tagliaDueEPrendiLaPrima(Vista::Transponder, 4); },
         [this] { Trascina(Vista::Transponder, 5); },
         {"3 8580", "4 12000"}},
        {"The satellites sorted by position",
         Vista::Satelliti,
         [&] { taglia(Vista::Satelliti, 2, 2, 1); },
         [this] { ASSERT_TRUE(Comando("Mnu_OrdinaSatGradi")); },
         {"63 Hot Bird"}},
        {"A satellite dragged above the cut one",
         Vista::Satelliti,
         [&] { taglia(Vista::Satelliti, 1, 1, 2); },
         [this] { Trascina(Vista::Satelliti, 1); },
         {"2 Astra"}},
        {"The entries sorted by name",
         Vista::CanaliPre,
         [&] { tagliaDue(Vista::CanaliPre, 5); },
         [this] { ASSERT_TRUE(Comando("Mnu_OrdinaPreNome")); },
         {"1 DTT", "5 Salta"}},
        {"An entry above dragged below",
         Vista::CanaliPre,
         [&] { tagliaDueEPrendiLaPrima(Vista::CanaliPre, 5); },
         [this] { Trascina(Vista::CanaliPre, 6); },
         {"4 DTT", "5 Salta"}},
        {"A channel twice in the group: its other entry deleted",
         Vista::CanaliPre,
         raiDueVolteTagliataLaSeconda,
         [] { Tasto(Qt::Key_Delete); },
         {"2 Rai 1"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ListaConTerzoGruppo();
        c.taglia();
        Elabora();
        const int livello = LivelloUndo();
        c.agisci();
        Elabora();
        ASSERT_EQ(LivelloUndo(), livello + 1) << "the command did not change the list once";
        EXPECT_EQ(Grigie(c.vista), c.grigie);
        RigheComeAppenaRiempite();
        // The paste, reached by its key in the view of the cut, moves the records that are grey: they are among the
        // rows it leaves selected.
        Fuoco(c.vista);
        ASSERT_TRUE(f().Azione("Mnu_Incolla")->isEnabled());
        Tasto(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(LivelloUndo(), livello + 2) << "the paste did not move the cut records";
        EXPECT_TRUE(Grigie(c.vista).empty());
        const auto incollati = SenzaRiga(SegniDi(c.vista).selezionate);
        for (const auto& grigio : SenzaRiga(c.grigie))
            EXPECT_NE(std::find(incollati.begin(), incollati.end(), grigio), incollati.end()) << grigio;
    }
}

// A command that fills a view again, whichever it is, leaves every mark on the record the user gave it: by key, by
// slot, by group, by the entries' channels, the row Shift extends from included.
TEST_F(SegniSeguono, IComandiCheRiempionoLeVisteLascianoISegniSuiRecord) {
    // Slots 39 to 42 selected by Shift, from 39.
    auto slot39a42 = [this] {
        Clic(Vista::Satelliti, 39);
        for (int k = 0; k < 3; ++k)
            Tasto(Qt::Key_Down, Qt::ShiftModifier);
    };
    const std::vector<Caso> casi = {
        {"Paste from another copy of a transponder the list lacks: the satellites keep the user's slots, and the "
         "satellite the paste met joins them",
         [&] {
             Lista().ModalitaUnione = true;
             slot39a42();
             Clic(Vista::Transponder, 2);
             Tasto(Qt::Key_Insert, Qt::ControlModifier);
             std::string testo = appunti.Testo();
             const std::string mio = "HWND=" + std::to_string(IdIstanza());
             testo.replace(testo.find(mio), mio.size(), "HWND=" + std::to_string(IdIstanza() == 7 ? 8 : 7));
             testo.replace(testo.find("11538"), 5, "12600");
             appunti.ImpostaTesto(testo);
             Clic(Vista::Transponder, 5);
         },
         [] { Tasto(Qt::Key_V, Qt::ControlModifier); },
         {{Vista::Transponder, {"6 12600", {"6 12600"}}},
          {Vista::Satelliti, {"2 Hot Bird", {"2 Hot Bird", "39 ", "40 ", "41 ", "42 "}}}}},
        {"The transponder editor opens a channel's editor from its list; Ok there, Annulla in the transponder editor",
         [this] {
             Clic(Vista::CanaliPre, 4);
             Clic(Vista::Transponder, 1);
         },
         [] {
             CanaleDalDialogo<FrmModTransponder>("ListaCanaliTr", "BAnnulla");
             Tasto(Qt::Key_Return);
         },
         {}},
        {"The list of the selected channels opens a channel's editor",
         [this] {
             Clic(Vista::CanaliPre, 4);
             Clic(Vista::Canali, 1);
             ConCtrl(Vista::Canali, 2);
         },
         [] {
             CanaleDalDialogo<FrmModSelezionati>("ListaSelezionati", "BChiudi");
             Tasto(Qt::Key_Return);
         },
         {}},
        {"Delete of the channels of scattered entries: the entries left keep their marks and the row Shift extends "
         "from",
         [this] {
             Clic(Vista::CanaliPre, 6);
             for (int k = 0; k < 4; ++k)
                 Tasto(Qt::Key_Up, Qt::ShiftModifier);
             Clic(Vista::Canali, 1);
             for (int r : {3, 4, 5})
                 ConCtrl(Vista::Canali, r);
         },
         [] { Tasto(Qt::Key_Delete); },
         {{Vista::Canali, {"1 Sky & Co", {"1 Sky & Co"}}},
          {Vista::CanaliPre, {"1 Sky & Co", {"1 Sky & Co", "2 Salta"}, "2 Salta"}}}},
    };
    Prova(casi);
}

// The channel editor, opened from the list of the selected entries, takes the channel out of a group that lists it
// twice: its first entry goes, with its marks, and the marks after it stay on their entries.
TEST_F(SegniSeguono, UnCanaleDueVolteNelGruppoLasciaIlGruppoDalleVociSelezionate) {
    auto& gruppo = Lista().TabPreferiti.Scrivi(2);
    gruppo = DatiPreferito{};
    ImpostaNome(gruppo, "Terzo");
    for (std::int16_t c : {0, 1, 0, 3, 4})
        gruppo.AggiungiVoce(c, Lista().TabCanali[static_cast<std::size_t>(c)].IdCanale);
    f().RiempiListaPreferiti();
    RicominciaUndo();
    Clic(Vista::Preferiti, 3);
    Clic(Vista::CanaliPre, 1);
    ConCtrl(Vista::CanaliPre, 5);
    ASSERT_EQ(SegniDi(Vista::CanaliPre), (Segni{"5 DTT", {"1 Rai 1", "5 DTT"}}));
    NelDialogo<FrmModSelezionati>([](FrmModSelezionati& d) {
        auto* l = d.findChild<VistaLista*>("ListaSelezionati");
        int rai = 0;
        for (int r = 1; r <= l->NumeroRighe(); ++r)
            if (l->TestoCella(r, 3).startsWith(QStringLiteral("Rai 1"))) rai = r;
        ASSERT_GT(rai, 0);
        NelDialogo<FrmModCanale>([](FrmModCanale& e) {
            e.findChild<QListWidget*>("ListaPreferiti")->item(2)->setCheckState(Qt::Unchecked);
            e.findChild<QPushButton*>("BOk")->click();
        });
        DoppioClic(d, "ListaSelezionati", rai);
        Clicca(d.findChild<QPushButton*>("BChiudi"));
    });
    Fuoco(Vista::CanaliPre);
    Tasto(Qt::Key_Return);
    Elabora();
    ASSERT_EQ(Lista().TabPreferiti[2].NumVoci, 4);
    EXPECT_EQ(SegniDi(Vista::CanaliPre), (Segni{"4 DTT", {"4 DTT"}}));
    RigheComeAppenaRiempite();
}

// The merge of a file into the list: its new channels go in before the user's row, and the channel it names that the
// list already holds is selected with them; the user's channels stay selected, and no other.
TEST_F(SegniSeguono, UnImportazioneCheUnisceLasciaISegniSuiCanaliDellUtente) {
    auto& m = Lista();
    // The list, SIDs 1 to 5 on one transponder; a file with SID 4, which the list holds, and SID 9, which it does not.
    const std::string file = FileDL4700("unione.qvs", {4, 9});
    const std::string lista = FileDL4700("lista.qvs", {1, 2, 3, 4, 5});
    bool aperta = false;
    ComeUtente([&] { aperta = ApriListaDiTipo(lista, LISTA_DL4700); });
    ASSERT_TRUE(aperta);
    ControllaCanaliDoppi = true;
    AggiornaCh = false;
    Clic(Vista::Satelliti, 39);
    for (int k = 0; k < 3; ++k)
        Tasto(Qt::Key_Down, Qt::ShiftModifier);
    Clic(Vista::Canali, 5);
    ConCtrl(Vista::Canali, 2);

    messaggi.Rispondi(Risposta::Si); // merge
    RispondiDialogo(file, 1);
    std::int16_t codice = LISTA_DL4700;
    ComeUtente([&] { ImportaListaMenu(codice); });
    Elabora();

    ASSERT_EQ(m.NumCanali(), 6);
    EXPECT_EQ(SegniDi(Vista::Canali), (Segni{"2 SID 9", {"2 SID 9", "3 SID 2", "5 SID 4", "6 SID 5"}}));
    // The user's slots stay selected, beside the slots of the file's satellites, which the merge met.
    const auto [corrente, slot] = Posto(Vista::Satelliti);
    ASSERT_GE(slot.size(), 5u);
    EXPECT_EQ(Righe(slot.end() - 4, slot.end()), (Righe{39, 40, 41, 42}));
    EXPECT_LT(slot.front(), 39);
    EXPECT_LT(corrente, 39);
    // A Delete that follows takes what is marked: SID 3, which no one chose, stays.
    QApplication::setActiveWindow(finestra.get());
    Fuoco(Vista::Canali);
    Tasto(Qt::Key_Delete);
    ASSERT_EQ(m.NumCanali(), 2);
    EXPECT_EQ(Nome(Vista::Canali, 1), "SID 1");
    EXPECT_EQ(Nome(Vista::Canali, 2), "SID 3");
}

// A merge puts channels in above cut ones, draws the channels after them and every transponder again, and fills the
// satellites again; a merge that brings nothing, and an open the file refuses, put the list back as it was, filling
// every view again: the cut channels, transponder, satellite and entry stay grey while their cuts wait.
TEST_F(SegniSeguono, LImportazioneELAperturaLascianoIlGrigioSuiRecordTagliati) {
    struct CasoLista {
        const char* nome;
        std::function<void()> agisci;
        int canali; // after it
        std::vector<std::string> canaliGrigi;
    };
    const std::string nuovo = FileDL4700("unione.qvs", {9});
    const std::string giaNellaLista = FileDL4700("gia.qvs", {4});
    const std::string rotto = cartella + "/rotto.qvs";
    {
        std::ofstream f(rotto, std::ios::binary);
        f << "not a list";
    }
    const std::string lista = FileDL4700("lista.qvs", {1, 2, 3, 4, 5});
    auto unisci = [this](const std::string& file) {
        return [this, file] {
            messaggi.Rispondi(Risposta::Si); // merge
            RispondiDialogo(file, 1);
            std::int16_t codice = LISTA_DL4700;
            ComeUtente([&] { ImportaListaMenu(codice); });
        };
    };
    const std::vector<CasoLista> casi = {
        {"A merge of a new channel", unisci(nuovo), 6, {"5 SID 4", "6 SID 5"}},
        {"A merge of a channel the list has", unisci(giaNellaLista), 5, {"4 SID 4", "5 SID 5"}},
        {"An open of a file refused",
         [&] { ComeUtente([&] { EXPECT_FALSE(ApriListaDiTipo(rotto, LISTA_DL4700)); }); },
         5,
         {"4 SID 4", "5 SID 5"}},
    };
    ControllaCanaliDoppi = true;
    AggiornaCh = false;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        bool aperta = false;
        ComeUtente([&] { aperta = ApriListaDiTipo(lista, LISTA_DL4700); });
        ASSERT_TRUE(aperta);
        // A group of the five channels, the first entry cut.
        DatiPreferito gruppo;
        ImpostaNome(gruppo, "Gruppo");
        for (std::int16_t k = 0; k < 5; ++k)
            gruppo.AggiungiVoce(k, Lista().TabCanali[static_cast<std::size_t>(k)].IdCanale);
        Lista().TabPreferiti.push_back(gruppo);
        f().RiempiListaPreferiti();
        RicominciaUndo();
        Clic(Vista::Preferiti, 1);
        for (Vista v : {Vista::Transponder, Vista::Satelliti, Vista::CanaliPre}) {
            Clic(v, 1);
            Tasto(Qt::Key_X, Qt::ControlModifier);
        }
        Clic(Vista::Canali, 4);
        Tasto(Qt::Key_Down, Qt::ShiftModifier);
        Tasto(Qt::Key_X, Qt::ControlModifier);
        Clic(Vista::Canali, 1);

        c.agisci();
        Elabora();

        ASSERT_EQ(Lista().NumCanali(), c.canali);
        EXPECT_EQ(Grigie(Vista::Canali), c.canaliGrigi);
        EXPECT_EQ(Grigie(Vista::Transponder), (std::vector<std::string>{"1 11778"}));
        EXPECT_EQ(Grigie(Vista::Satelliti), (std::vector<std::string>{"1 Astra"}));
        EXPECT_EQ(Grigie(Vista::CanaliPre), (std::vector<std::string>{"1 SID 1"}));
        RigheComeAppenaRiempite();
    }
}

} // namespace

// The entries view knows the group it shows by what the group is: its rows' texts and their cut grey are read from that
// group, also while the group view's current row has moved on and the entries wait to be filled again; and a cut
// entry is grey in the group it was cut from only, not in another group that lists the same channel.
TEST_F(SegniSeguono, LeVociSiLeggonoDalGruppoCheLaVistaMostra) {
    struct CasoGruppo {
        const char* nome;
        int gruppoTagliato, da, a; // the group view's row whose entries da to a are cut
        std::vector<int> mostrati; // the group view's rows then clicked in turn
        bool unaRigaGiu;           // then Down in the group view, and the rows read before the entries are filled again
        std::vector<std::string> nomi, grigie;
    };
    const std::vector<CasoGruppo> casi = {
        {"Another group that lists the cut channels", 2, 2, 3, {3}, false, {"Radio", "HD", "DTT"}, {}},
        {"The group cut from shown again", 2, 2, 3, {3, 2}, false, {"Sky & Co", "Radio", "HD"}, {"2 Radio", "3 HD"}},
        {"The current group moved on from the group cut from",
         2,
         2,
         3,
         {2},
         true,
         {"Sky & Co", "Radio", "HD"},
         {"2 Radio", "3 HD"}},
        {"The current group moved on to the group cut from", 3, 1, 2, {2}, true, {"Sky & Co", "Radio", "HD"}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ListaConTerzoGruppo();
        QuattroGruppi();
        Clic(Vista::Preferiti, c.gruppoTagliato);
        Clic(Vista::CanaliPre, c.da);
        for (int r = c.da; r < c.a; ++r)
            Tasto(Qt::Key_Down, Qt::ShiftModifier);
        Tasto(Qt::Key_X, Qt::ControlModifier);
        for (int g : c.mostrati)
            Clic(Vista::Preferiti, g);
        if (c.unaRigaGiu) {
            // The key pressed and not yet let go: its release, the next input, fills the entries first.
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Down);
            ASSERT_EQ(vista(Vista::Preferiti).Corrente(), c.mostrati.back() + 1);
            ASSERT_TRUE(f().MostraLeVociDi(c.mostrati.back() - 1)) << "the entries were filled again at once";
        }
        const auto& voci = vista(Vista::CanaliPre);
        std::vector<std::string> nomi;
        for (int r = 1; r <= voci.NumeroRighe(); ++r)
            nomi.push_back(voci.RigaDalRenderer(r).celle.at(2).testo.toStdString());
        EXPECT_EQ(nomi, c.nomi);
        EXPECT_EQ(Grigie(Vista::CanaliPre), c.grigie);
        if (c.unaRigaGiu) QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Down);
        Elabora();
        RigheComeAppenaRiempite();
    }
}

// Whatever a Cut changes of the grey is on the screen as soon as it is answered, not after some later repaint: the
// rows it puts in the grey, and those of the cut it replaces, which come out of it.
TEST_F(SegniSeguono, UnTaglioSiVedeSubitoSulloSchermo) {
    struct CasoTaglio {
        Vista vista;
        int da, a, poi; // rows da to a cut, then row poi alone
        std::vector<std::string> grigie;
    };
    const std::vector<CasoTaglio> casi = {
        {Vista::Canali, 2, 3, 5, {"5 DTT"}},
        {Vista::Transponder, 2, 3, 5, {"5 12000"}},
        {Vista::Satelliti, 1, 1, 2, {"2 Hot Bird"}},
        {Vista::CanaliPre, 2, 3, 5, {"5 DTT"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("view " + std::to_string(static_cast<int>(c.vista)));
        ListaConTerzoGruppo();
        Clic(c.vista, c.da);
        for (int r = c.da; r < c.a; ++r)
            Tasto(Qt::Key_Down, Qt::ShiftModifier);
        Tasto(Qt::Key_X, Qt::ControlModifier);
        SchermoAggiornato(c.vista, "the first cut");
        Clic(c.vista, c.poi);
        SchermoAggiornato(c.vista, "the click");
        Tasto(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(Grigie(c.vista), c.grigie);
        SchermoAggiornato(c.vista, "the second cut");
    }
}

// Keys typed ahead, sent before the event loop turns once, act as the same keys typed one at a time: a change of the
// current group fills the entries before the next key reaches them, so Delete, Cut and Paste act on the group the
// entries view shows, at the rows the user chose there, and an undo gives the marks back on that group.
TEST_F(SegniSeguono, ITastiBattutiInAnticipoAgisconoSulGruppoMostrato) {
    using Tasti = std::vector<std::pair<int, Qt::KeyboardModifiers>>;
    struct CasoAnticipo {
        const char* nome;
        bool tagliaPrima; // the third entry of the third group cut first
        int gruppiSu;     // Up in the group view, from the third group
        Tasti voci;       // then in the entries
        std::vector<std::vector<std::string>> gruppi;
    };
    const std::vector<CasoAnticipo> casi = {
        {"Delete",
         false,
         1,
         {{Qt::Key_Down, {}}, {Qt::Key_Delete, {}}},
         {{"Rai 1"}, {"Sky & Co", "HD"}, {"Radio", "HD", "DTT"}, {"Salta"}}},
        {"Delete and Undo",
         false,
         1,
         {{Qt::Key_Down, {}}, {Qt::Key_Delete, {}}, {Qt::Key_Z, Qt::ControlModifier}},
         {{"Rai 1"}, {"Sky & Co", "Radio", "HD"}, {"Radio", "HD", "DTT"}, {"Salta"}}},
        {"Cut and Paste",
         false,
         1,
         {{Qt::Key_Down, {}}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_End, {}}, {Qt::Key_Insert, Qt::ShiftModifier}},
         {{"Rai 1"}, {"Sky & Co", "HD", "Radio"}, {"Radio", "HD", "DTT"}, {"Salta"}}},
        {"Paste into a group of fewer entries",
         true,
         2,
         {{Qt::Key_Space, {}}, {Qt::Key_Insert, Qt::ShiftModifier}},
         {{"Rai 1", "DTT"}, {"Sky & Co", "Radio", "HD"}, {"Radio", "HD", "DTT"}, {"Salta"}}},
    };
    // The groups' entries by name, and every view's marks, once the keys are answered.
    struct Esito {
        std::vector<std::vector<std::string>> gruppi;
        std::array<Segni, NumViste> segni;
    };
    const auto batti = [this](const CasoAnticipo& c, bool inAnticipo) {
        ListaConTerzoGruppo();
        QuattroGruppi();
        Clic(Vista::Preferiti, 3);
        Clic(Vista::CanaliPre, 3);
        if (c.tagliaPrima) Tasto(Qt::Key_X, Qt::ControlModifier);
        // Tab to the groups, Up, Shift+Tab back to the entries.
        Tasti tasti = {{Qt::Key_Tab, {}}};
        for (int su = 0; su < c.gruppiSu; ++su)
            tasti.emplace_back(Qt::Key_Up, Qt::NoModifier);
        tasti.emplace_back(Qt::Key_Backtab, Qt::ShiftModifier);
        tasti.insert(tasti.end(), c.voci.begin(), c.voci.end());
        for (const auto& [tasto, modificatori] : tasti) {
            PremiSubito(tasto, modificatori);
            if (!inAnticipo) Elabora();
        }
        Elabora();
        Esito e;
        for (const auto& g : Lista().TabPreferiti) {
            e.gruppi.emplace_back();
            for (std::size_t k = 0; k < g.IndiciCanali.size(); ++k)
                e.gruppi.back().push_back(
                    TogliBlankDestra(Lista().TabCanali.at(static_cast<std::size_t>(g.IndiciCanali[k])).Nome));
        }
        e.segni = TuttiISegni();
        return e;
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esito unoAllaVolta = batti(c, false);
        ASSERT_EQ(unoAllaVolta.gruppi, c.gruppi);
        const Esito inAnticipo = batti(c, true);
        EXPECT_EQ(inAnticipo.gruppi, c.gruppi);
        for (int v = 0; v < NumViste; ++v)
            EXPECT_EQ(inAnticipo.segni[static_cast<std::size_t>(v)], unoAllaVolta.segni[static_cast<std::size_t>(v)])
                << "view " << v;
        RigheComeAppenaRiempite();
    }
}
