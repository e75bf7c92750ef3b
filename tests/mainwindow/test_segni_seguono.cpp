// A mark belongs to the record its row shows. A command that puts rows in, or takes rows out, before or among the
// marks the user made leaves every mark and the current row on the records the user chose, in every view; the views
// a command does not touch keep their place.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PostoDiProva.h"
#include "exchange/ApriLista.h"
#include "exchange/ImportaLista.h"
#include "model/AiutiTesto.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "support/ComeUtente.h"
#include "support/ModelloDiProva.h"

namespace {

// The marks of a view as the user reads them: "row name" of the current row, then of each selected row.
struct Segni {
    std::string corrente;
    std::vector<std::string> selezionate;
    bool operator==(const Segni&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Segni& s) {
    os << "{current " << s.corrente << ", selected";
    for (const auto& r : s.selezionate)
        os << " [" << r << ']';
    return os << '}';
}

class SegniSeguono : public PostoDiProva {
protected:
    void SetUp() override {
        PostoDiProva::SetUp();
        ListaConTerzoGruppo();
    }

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
        const auto& gruppo = m.TabPreferiti.at(static_cast<std::size_t>(GruppoPreferitiCorrente()));
        return TogliBlankDestra(m.TabCanali.at(static_cast<std::size_t>(gruppo.IndiciCanali.at(i))).Nome);
    }
    Segni SegniDi(Vista v) {
        const auto [corrente, righe] = Posto(v);
        Segni s;
        if (corrente > 0) s.corrente = std::to_string(corrente) + ' ' + Nome(v, corrente);
        for (int r : righe)
            s.selezionate.push_back(std::to_string(r) + ' ' + Nome(v, r));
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
};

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
             NelDialogo<QDialog>([](QDialog& d) {
                 d.findChild<QLineEdit*>("TFrequenza")->setText("12345");
                 d.findChild<QLineEdit*>("TSR")->setText("27500");
                 Clicca(d.findChild<QPushButton*>("BOk"));
             });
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
    }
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
    Clic(Vista::Canali, 5);
    ConCtrl(Vista::Canali, 2);

    messaggi.Rispondi(Risposta::Si); // merge
    RispondiDialogo(file, 1);
    std::int16_t codice = LISTA_DL4700;
    ComeUtente([&] { ImportaListaMenu(codice); });
    Elabora();

    ASSERT_EQ(m.NumCanali(), 6);
    EXPECT_EQ(SegniDi(Vista::Canali), (Segni{"2 SID 9", {"2 SID 9", "3 SID 2", "5 SID 4", "6 SID 5"}}));
    // A Delete that follows takes what is marked: SID 3, which no one chose, stays.
    QApplication::setActiveWindow(finestra.get());
    Fuoco(Vista::Canali);
    Tasto(Qt::Key_Delete);
    ASSERT_EQ(m.NumCanali(), 2);
    EXPECT_EQ(Nome(Vista::Canali, 1), "SID 1");
    EXPECT_EQ(Nome(Vista::Canali, 2), "SID 3");
}

} // namespace
