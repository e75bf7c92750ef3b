// The list views' events in the main window and the editing commands reached from the menus, the toolbar, the
// keys and the context menu.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <utility>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FinestraDiProva.h"
#include "editing/Dialoghi.h"
#include "mainwindow/EventiViste.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "selection/EditoriElementi.h"
#include "selection/FrmModPreferito.h"
#include "selection/FrmModSelezionati.h"
#include "support/BlocchiSegnati.h"
#include "support/ComeUtente.h"
#include "support/qt/AttesaDialogo.h"

namespace {

const char* const VociMenu[] = {"Mnu_VisCanali", "Mnu_VisTransponder", "Mnu_VisSatelliti", "Mnu_VisPreferiti"};
const char* const Pulsanti[] = {"Canali", "Transponder", "Satelliti", "Preferiti"};

class EventiTest : public FinestraDiProva {
protected:
    void SetUp() override {
        FinestraDiProva::SetUp();
        ApriListaDiProva();
        SalvaStatoIniziale();
    }
    EventiViste& E() { return *f().findChild<EventiViste*>("EventiViste"); }
    QPoint Centro(Vista v, int riga) { return vista(v).RettangoloRiga(riga).center(); }
    void Focus(Vista v) {
        vista(v).setFocus();
        Elabora();
    }
};

TEST_F(EventiTest, CancellaDaTastieraIlCanaleSelezionato) {
    vista(Vista::Canali).Seleziona(2, true);
    Focus(Vista::Canali);
    Premi(Qt::Key_Delete);
    EXPECT_EQ(Lista().NumCanali(), 6);
    EXPECT_EQ(Lista().TabCanali[1].Nome, "Radio");
    EXPECT_EQ(f().Pannello("Elementi"), "Canali: 6");
    EXPECT_TRUE(Lista().FlagModificata);
}

// A command that carries a selection to another view leaves the keyboard on that view: its keys act on the rows
// the command selected.
TEST_F(EventiTest, SelezioneCheCambiaVistaPortaIlFuoco) {
    struct Caso {
        const char* comando;
        Vista da, a;
        int riga;
    };
    const Caso casi[] = {
        {"Mnu_SelezionaSaCanali", Vista::Satelliti, Vista::Canali, 2},
        {"Mnu_SelezionaSaTransponder", Vista::Satelliti, Vista::Transponder, 2},
        {"Mnu_SelezionaTrCanali", Vista::Transponder, Vista::Canali, 2},
        {"Mnu_SelezionaTrSatellite", Vista::Transponder, Vista::Satelliti, 2},
        {"Mnu_SelezionaChTransponder", Vista::Canali, Vista::Transponder, 3},
        {"Mnu_SelezionaChSatellite", Vista::Canali, Vista::Satelliti, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        f().MostraVista(c.da);
        vista(c.da).DeselezionaTutto();
        vista(c.da).Seleziona(c.riga, true);
        Focus(c.da);
        ComeUtente([&] { f().Azione(c.comando)->trigger(); });
        Elabora();
        EXPECT_TRUE(vista(c.a).Vista()->hasFocus());
    }

    // Hot Bird's channels (rows 3, 6 and 7) go with the Delete key, as a keyboard user would do it.
    f().MostraVista(Vista::Satelliti);
    vista(Vista::Satelliti).DeselezionaTutto();
    vista(Vista::Satelliti).Seleziona(2, true);
    Focus(Vista::Satelliti);
    ComeUtente([&] { f().Azione("Mnu_SelezionaSaCanali")->trigger(); });
    Elabora();
    Premi(Qt::Key_Delete);
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Rai 1  ", "Sky & Co", "HD", "DTT"}));
}

// Every way of switching views leaves the keyboard on the view it shows: its first key moves the view's current row,
// not the info column that the hidden view's list would pass the focus to.
TEST_F(EventiTest, CambiareVistaPortaIlFuocoSullaVista) {
    struct Modo {
        const char* nome;
        std::function<void(FrmPrincipale&, int)> cambia; // to view 1 to 4
    };
    const Modo modi[] = {
        {"View menu", [](FrmPrincipale& f, int v) { f.Azione(VociMenu[v - 1])->trigger(); }},
        {"Ctrl+F1 to Ctrl+F4", [this](FrmPrincipale&, int v) { Premi(Qt::Key_F1 + v - 1, Qt::ControlModifier); }},
        {"toolbar", [](FrmPrincipale& f, int v) { f.PulsanteToolbar(Pulsanti[v - 1])->trigger(); }},
        {"Ctrl+Tab",
         [this](FrmPrincipale&, int v) {
             while (Lista().ListaCorrente != v)
                 Premi(Qt::Key_Tab, Qt::ControlModifier);
         }},
    };
    for (const auto& modo : modi) {
        for (int v = VIS_CANALI; v <= VIS_PREFERITI; ++v) {
            SCOPED_TRACE(std::string(modo.nome) + ", view " + std::to_string(v));
            const Vista altra = v == VIS_CANALI ? Vista::Transponder : Vista::Canali;
            f().MostraVista(altra);
            Focus(altra);
            const auto vista = static_cast<Vista>(v - 1);
            this->vista(vista).DeselezionaTutto();
            this->vista(vista).Seleziona(1, true);
            modo.cambia(f(), v);
            Elabora();
            ASSERT_EQ(Lista().ListaCorrente, v);
            EXPECT_EQ(QApplication::focusWidget(), this->vista(vista).Vista());
            Premi(Qt::Key_Down);
            EXPECT_EQ(this->vista(vista).Corrente(), 2);
        }
    }
    // "Ctrl+F1, then Down": the channel info follows the row the key moved to.
    f().MostraVista(Vista::Transponder);
    Focus(Vista::Transponder);
    vista(Vista::Canali).DeselezionaTutto();
    vista(Vista::Canali).Seleziona(2, true);
    Premi(Qt::Key_F1, Qt::ControlModifier);
    Premi(Qt::Key_Down);
    EXPECT_EQ(Etichetta("LabCanale").toStdString(), "Radio");

    // Within the favourites view the keyboard stays where it was: on the group's entries.
    f().MostraVista(Vista::Preferiti);
    Focus(Vista::CanaliPre);
    Premi(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), vista(Vista::CanaliPre).Vista());
}

// The favourites view comes back with the keyboard in the list the user left it in, the groups or the group's
// entries, whichever way it is shown again; the groups take it when there is no group whose entries could.
TEST_F(EventiTest, IPreferitiRidannoLaTastieraAllaListaLasciata) {
    struct Modo {
        const char* nome;
        std::function<void()> torna; // from the channel view
    };
    const Modo modi[] = {
        {"Ctrl+F4", [this] { Premi(Qt::Key_F4, Qt::ControlModifier); }},
        {"Ctrl+Shift+Tab", [this] { Premi(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"toolbar", [this] { f().PulsanteToolbar("Preferiti")->trigger(); }},
        {"View menu", [this] { f().Azione("Mnu_VisPreferiti")->trigger(); }},
    };
    // The first group chosen, then a click in the list, and the channel view shown.
    auto lasciaIn = [this](Vista lista) {
        Premi(Qt::Key_F4, Qt::ControlModifier);
        for (Vista v : {Vista::Preferiti, lista}) {
            QTest::mouseClick(vista(v).Vista()->viewport(), Qt::LeftButton, {}, Centro(v, 1));
            Elabora();
        }
        ASSERT_EQ(QApplication::focusWidget(), vista(lista).Vista());
        Premi(Qt::Key_F1, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), vista(Vista::Canali).Vista());
    };
    for (const Modo& modo : modi) {
        for (Vista lista : {Vista::CanaliPre, Vista::Preferiti}) {
            SCOPED_TRACE(std::string(modo.nome) + (lista == Vista::CanaliPre ? ", entries" : ", groups"));
            lasciaIn(lista);
            modo.torna();
            Elabora();
            ASSERT_EQ(Lista().ListaCorrente, VIS_PREFERITI);
            EXPECT_EQ(QApplication::focusWidget(), vista(lista).Vista());
            // The keys act there: Down moves that list's current row.
            Premi(Qt::Key_Down);
            EXPECT_EQ(vista(lista).Corrente(), 2);
        }
    }

    // Left in the entries, which then have no group to show.
    lasciaIn(Vista::CanaliPre);
    Lista().TabPreferiti.clear();
    f().RiempiListaPreferiti();
    ASSERT_FALSE(vista(Vista::CanaliPre).isEnabled());
    Premi(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), vista(Vista::Preferiti).Vista());
}

TEST_F(EventiTest, InserisciSenzaTransponderAvvisa) {
    Lista().TabTransponder.clear();
    f().RiempiListaTransponder();
    Focus(Vista::Canali);
    Premi(Qt::Key_Insert);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Bisogna prima inserire almeno un Transponder!");
}

TEST_F(EventiTest, F2RinominaSoloConConferma) {
    auto& v = vista(Vista::Canali);
    v.Seleziona(3, true);
    Focus(Vista::Canali);
    Premi(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "3 - Radio");
    editor->setText("3 - Radio Uno");
    Premi(Qt::Key_Return);
    EXPECT_EQ(Lista().TabCanali[2].Nome, "Radio Uno");
    EXPECT_EQ(v.TestoCella(3, 1).toStdString(), "3 - Radio Uno");
    EXPECT_EQ(Etichetta("LabCanale").toStdString(), "Radio Uno"); // the info panel follows the new name
    EXPECT_EQ(LivelloUndo(), 1);
    Focus(Vista::Canali);
    Premi(Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("Altro");
    Premi(Qt::Key_Escape);
    EXPECT_EQ(Lista().TabCanali[2].Nome, "Radio Uno");
    EXPECT_EQ(LivelloUndo(), 1);
}

// A channel renamed in place shows its new name in the entries of its groups too, not the one they last drew.
TEST_F(EventiTest, F2RinominaAncheLaVoceDelGruppo) {
    auto& voci = vista(Vista::CanaliPre);
    ASSERT_EQ(voci.TestoCella(1, 3).toStdString(), "Rai 1  ");
    auto& v = vista(Vista::Canali);
    v.Seleziona(1, true);
    Focus(Vista::Canali);
    Premi(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("Rai Uno");
    Premi(Qt::Key_Return);
    ASSERT_EQ(Lista().TabCanali[0].Nome, "Rai Uno");
    EXPECT_EQ(voci.TestoCella(1, 3).toStdString(), "Rai Uno");
}

TEST_F(EventiTest, F2SenzaElementoCorrenteNonFaNulla) {
    ASSERT_EQ(vista(Vista::Canali).Corrente(), 0);
    EXPECT_TRUE(E().Tasto(Vista::Canali, Qt::Key_F2));
    Elabora();
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_FALSE(E().Tasto(Vista::Transponder, Qt::Key_F2)); // renaming in place is for channels only
}

TEST_F(EventiTest, TastoDestroSuUnaRigaNonSelezionata) {
    auto& v = vista(Vista::Canali);
    for (int r = 1; r <= 5; ++r)
        v.Seleziona(r, true);
    E().PremutoDestro(Vista::Canali, Centro(Vista::Canali, 7));
    EXPECT_EQ(v.ContaSelezionati(), 1);
    EXPECT_TRUE(v.Selezionata(7));
    EXPECT_EQ(Etichetta("LabCanale").toStdString(), "Dati");
    QMenu* menu = f().Menu("Mnu_Modifica");
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(EventiTest, TastoDestroDentroUnaSelezioneMultiplaLaLascia) {
    auto& v = vista(Vista::Canali);
    v.Seleziona(2, true);
    v.Seleziona(4, true);
    E().PremutoDestro(Vista::Canali, Centro(Vista::Canali, 4));
    EXPECT_EQ(v.ContaSelezionati(), 2);
    f().Menu("Mnu_Modifica")->hide();
}

TEST_F(EventiTest, MouseSopraUnCanaleTerrestreEUnoSatellitare) {
    E().MouseSopra(Vista::Canali, Centro(Vista::Canali, 5));
    EXPECT_EQ(f().Pannello("Satellite").toStdString(), "Terrestrial - Transponder N.4 - 8580 Ch.69 (8 MHz)");
    E().MouseSopra(Vista::Canali, Centro(Vista::Canali, 3));
    EXPECT_EQ(f().Pannello("Satellite").toStdString(),
              "Satellite N.2 - 13.0\u00B0E - Hot Bird - Transponder N.2 - 11538 H 22000 3/4");
    E().MouseSopra(Vista::Canali, QPoint(5000, 5000));
    EXPECT_EQ(f().Pannello("Satellite").toStdString(), "");
}

TEST_F(EventiTest, RilascioSpostaLeRigheSelezionate) {
    auto& v = vista(Vista::Canali);
    v.Seleziona(1, true);
    ComeUtente([&] { E().Rilascia(Vista::Canali, Centro(Vista::Canali, 3)); });
    EXPECT_EQ(NomiCanali()[1], "Rai 1  ");
    EXPECT_TRUE(v.Selezionata(2));
    // The favourite group still lists Rai 1 and HD.
    EXPECT_EQ(Lista().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 3}));
    EXPECT_EQ(v.RigaRilascio(), 0);
}

// After several groups were dragged, the entries view shows the group of the current row, whichever row number it
// has: a Delete reached by keyboard acts on the group the user sees.
TEST_F(EventiTest, DopoIlTrascinamentoDiPiuGruppiLeVociSonoQuelleDelGruppoCorrente) {
    auto gruppo = [](const char* nome, std::vector<std::int16_t> canali) {
        DatiPreferito g;
        ImpostaNome(g, nome);
        g.NumVoci = static_cast<Byte>(canali.size());
        g.IndiciCanali = canali.empty() ? std::vector<std::int16_t>{0} : canali;
        g.IdCanali = g.IndiciCanali;
        return g;
    };
    Lista().TabPreferiti = {gruppo("Uno", {0}), gruppo("Due", {1, 2}), gruppo("Tre", {}), gruppo("Quattro", {3, 4, 5})};
    f().Mnu_VisPreferiti_Click();
    f().RiempiListaPreferiti();
    Elabora();
    auto& gruppi = vista(Vista::Preferiti);
    auto& voci = vista(Vista::CanaliPre);
    gruppi.DeselezionaTutto();
    gruppi.Seleziona(1, true);
    gruppi.Seleziona(2, true);
    gruppi.ImpostaCorrente(3); // Ctrl+Down: the focus on "Tre", whose (no) entries are shown
    Elabora();
    ASSERT_EQ(voci.NumeroRighe(), 0);
    // "Uno" and "Due" go in front of "Quattro": row 3, still the current row, now holds "Due".
    ComeUtente([&] { E().Rilascia(Vista::Preferiti, Centro(Vista::Preferiti, 4)); });
    Elabora();
    const auto& tab = Lista().TabPreferiti;
    ASSERT_EQ(tab[0].Nome, "Tre");
    ASSERT_GE(gruppi.Corrente(), 1);
    const auto& corrente = tab[static_cast<std::size_t>(gruppi.Corrente() - 1)];
    EXPECT_EQ(voci.NumeroRighe(), corrente.NumVoci) << corrente.Nome;
    // Delete on the entries view removes the current group's entries, the ones the view shows.
    const std::string nome = corrente.Nome;
    std::map<std::string, int> prima;
    for (const auto& g : tab)
        prima[g.Nome] = g.NumVoci;
    voci.DeselezionaTutto();
    for (int r = 1; r <= voci.NumeroRighe(); ++r)
        voci.Seleziona(r, true);
    Focus(Vista::CanaliPre);
    Premi(Qt::Key_Delete);
    for (const auto& g : Lista().TabPreferiti) {
        if (g.Nome == nome) continue;
        EXPECT_EQ(g.NumVoci, prima[g.Nome]) << g.Nome << " lost entries it did not show";
    }
}

// Files, or rows of another view, dropped on a list change nothing.
TEST_F(EventiTest, RilascioDaFuoriRifiutato) {
    QWidget* viewport = vista(Vista::Canali).Vista()->viewport();
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/tmp/lista.qvs")});
    const std::unique_ptr<QMimeData> transponder(vista(Vista::Transponder).DatiTrascinamento());
    const QPoint p = Centro(Vista::Canali, 3);
    vista(Vista::Canali).Seleziona(1, true);
    for (const QMimeData* dati : {&file, transponder.get()}) {
        QDragEnterEvent entra(p, Qt::CopyAction | Qt::MoveAction, dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &entra);
        EXPECT_FALSE(entra.isAccepted());
        QDropEvent rilascio(QPointF(p), Qt::MoveAction, dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &rilascio);
        EXPECT_FALSE(rilascio.isAccepted());
    }
    EXPECT_EQ(NomiCanali()[0], "Rai 1  ");
    EXPECT_FALSE(Lista().FlagModificata);
}

// A drag of rows over a view, sent to its viewport as the platform sends a user's: the event's acceptance.
template <class Evento> bool Invia(VistaLista& v, const QMimeData& dati, const QPoint& p) {
    Evento e(p, Qt::MoveAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v.Vista()->viewport(), &e);
    return e.isAccepted();
}

// Where the pointer stays while the drag scrolls the view: near the edge the view scrolls back from, or near the
// bottom edge of a report view.
enum class Bordo { Sinistro, Alto, Basso };

struct CasoTrascinamento {
    const char* nome;
    Vista vista;
    int righeInVista; // the row scrolled into view before the drag
    Bordo bordo;
};
void PrintTo(const CasoTrascinamento& c, std::ostream* os) {
    *os << c.nome;
}

class TrascinamentoTest : public EventiTest, public ::testing::WithParamInterface<CasoTrascinamento> {
protected:
    // 4000 channels, "Ch 1" to "Ch 4000", and the 64 satellite slots named "Sat 1" to "Sat 64", as an opened list.
    void RigheNumerate() {
        auto& m = Lista();
        std::vector<DatiCanale> canali(4000, m.TabCanali[0]);
        for (std::size_t i = 0; i < canali.size(); ++i) {
            ImpostaNome(canali[i], "Ch " + std::to_string(i + 1));
            canali[i].IdCanale = static_cast<std::int16_t>(i);
        }
        m.TabCanali = TabellaRecord<DatiCanale>(std::move(canali));
        for (std::size_t s = 0; s < m.TabSatelliti.size(); ++s)
            ImpostaNome(m.TabSatelliti[s], "Sat " + std::to_string(s + 1));
        RicollegaPreferiti();
        f().RiempiListaCanali();
        f().RiempiListaSatelliti();
        f().RiempiListaPreferiti();
        RicominciaUndo();
    }
    static std::string Nome(Vista v, int riga) {
        const auto i = static_cast<std::size_t>(riga - 1);
        return v == Vista::Canali ? Lista().TabCanali[i].Nome : Lista().TabSatelliti[i].Nome;
    }
    // The rows one step of scrolling brings into view: a column of the list mode, a line of a report. riga is the
    // first row in view.
    static int RighePerPasso(const VistaLista& v, int riga) {
        if (v.Modo() != ModoVista::Elenco) return 1;
        int ultima = riga;
        while (v.RigaValida(ultima + 1) && v.RettangoloRiga(ultima + 1).left() == v.RettangoloRiga(riga).left())
            ++ultima;
        return ultima - riga + 1;
    }
    static QPoint Punto(const QWidget* area, Bordo b) {
        switch (b) {
        case Bordo::Sinistro:
            return {3, area->height() / 2};
        case Bordo::Alto:
            return {40, 3};
        case Bordo::Basso:
            break;
        }
        return {40, area->height() - 3};
    }
};

// A drag that scrolls the view keeps the mark on the row under the pointer after every scroll, the program's own one
// row per move and anything else that runs meanwhile; the drop then lands exactly on the marked row.
TEST_P(TrascinamentoTest, IlSegnoStaSottoIlPuntatoreELeRigheViArrivano) {
    const CasoTrascinamento& c = GetParam();
    RigheNumerate();
    f().resize(900, 640);
    f().MostraVista(c.vista);
    auto& v = vista(c.vista);
    v.DeselezionaTutto();
    v.Seleziona(1, true);
    v.RendiVisibile(c.righeInVista);
    Elabora();
    const std::string trascinata = Nome(c.vista, 1);
    const QPoint p = Punto(v.Vista()->viewport(), c.bordo);
    const std::unique_ptr<QMimeData> dati(v.DatiTrascinamento());
    ASSERT_TRUE(Invia<QDragEnterEvent>(v, *dati, p));
    for (int mossa = 1; mossa <= 3; ++mossa) {
        const int prima = v.PrimaRigaVisibile();
        const int passo = RighePerPasso(v, prima);
        ASSERT_TRUE(Invia<QDragMoveEvent>(v, *dati, p));
        Elabora();
        EXPECT_EQ(v.PrimaRigaVisibile(), c.bordo == Bordo::Basso ? prima + passo : prima - passo) << "move " << mossa;
        EXPECT_EQ(v.RigaRilascio(), v.RigaInPunto(p)) << "move " << mossa;
    }
    // Anything else that scrolls the view under a pointer standing still takes the mark along.
    QScrollBar* barra =
        v.Modo() == ModoVista::Elenco ? v.Vista()->horizontalScrollBar() : v.Vista()->verticalScrollBar();
    barra->setValue(barra->value() + 1);
    EXPECT_EQ(v.RigaRilascio(), v.RigaInPunto(p));
    // Long enough for the item view's own scrolling during a drag (a step every 50 ms), had it run, to have moved the
    // view: only the moves scroll it.
    const int primaDellAttesa = v.PrimaRigaVisibile();
    QTest::qWait(150);
    EXPECT_EQ(v.PrimaRigaVisibile(), primaDellAttesa);
    const int segnata = v.RigaRilascio();
    EXPECT_EQ(segnata, v.RigaInPunto(p));
    const std::string bersaglio = Nome(c.vista, segnata);
    ASSERT_TRUE(Invia<QDropEvent>(v, *dati, p));
    Elabora();
    // The dragged row, dragged downwards, stands right in front of the row it was dropped on.
    ASSERT_GE(v.Corrente(), 1);
    EXPECT_EQ(Nome(c.vista, v.Corrente()), trascinata);
    EXPECT_EQ(Nome(c.vista, v.Corrente() + 1), bersaglio);
    EXPECT_EQ(v.RigaRilascio(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bordi, TrascinamentoTest,
                         ::testing::Values(CasoTrascinamento{"CanaliASinistra", Vista::Canali, 2000, Bordo::Sinistro},
                                           CasoTrascinamento{"SatellitiInAlto", Vista::Satelliti, 64, Bordo::Alto},
                                           CasoTrascinamento{"SatellitiInBasso", Vista::Satelliti, 2, Bordo::Basso}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EventiTest, DoppioClicEInvioApronoLEditor) {
    int aperture = 0;
    int aperto = -1;
    CollegaDialogo(Dialogo::ModTransponder, [&](int tp) {
        ++aperture;
        aperto = tp;
    });
    f().Mnu_VisTransponder_Click();
    vista(Vista::Transponder).Seleziona(3, true);
    E().DoppioClic(Vista::Transponder);
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(aperto, 2);
    Focus(Vista::Transponder);
    Premi(Qt::Key_Return);
    EXPECT_EQ(aperture, 2);
}

// The status bar describes the row under the pointer: once the rows change under it, the panel tells what is there
// now, and nothing when no row is left.
TEST_F(EventiTest, IlPannelloDelSatelliteSegueLeRigheCancellate) {
    ASSERT_EQ(Lista().ListaCorrente, VIS_CANALI);
    auto& l = vista(Vista::Canali);
    QCursor::setPos(l.Vista()->viewport()->mapToGlobal(Centro(Vista::Canali, 3)));
    Elabora();
    E().MouseSopra(Vista::Canali, Centro(Vista::Canali, 3));
    const QString terza = f().Pannello("Satellite");
    ASSERT_FALSE(terza.isEmpty());
    // The first two channels go: the pointer is now over what was the fifth row.
    const QString quinta = QString::fromLatin1(TestoStatoCanale(4).c_str());
    ASSERT_NE(quinta, terza);
    l.Seleziona(1, true);
    l.Seleziona(2, true);
    Focus(Vista::Canali);
    Premi(Qt::Key_Delete);
    ASSERT_EQ(Lista().NumCanali(), 5);
    EXPECT_EQ(f().Pannello("Satellite"), quinta);
    // Every channel goes.
    l.SelezionaIntervallo(1, 5, true);
    Premi(Qt::Key_Delete);
    ASSERT_EQ(Lista().NumCanali(), 0);
    EXPECT_EQ(f().Pannello("Satellite"), "");
}

// Undoing a deletion selects again the rows that were deleted, not one of them.
TEST_F(EventiTest, LUndoDiUnaCancellazioneRiselezionaLeRighe) {
    struct Caso {
        const char* nome;
        std::vector<int> selezionate;
        int cliccata; // the row clicked last, which stays the current one
    };
    const Caso casi[] = {{"tutte", {1, 2, 3, 4, 5, 6, 7}, 7}, {"sparse", {2, 3, 6}, 3}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto& l = vista(Vista::Canali);
        l.DeselezionaTutto();
        for (int r : c.selezionate)
            l.Seleziona(r, true);
        l.Seleziona(c.cliccata, true);
        emit l.Cliccata(c.cliccata);
        Focus(Vista::Canali);
        Premi(Qt::Key_Delete);
        ASSERT_EQ(Lista().NumCanali(), 7 - static_cast<int>(c.selezionate.size()));
        ASSERT_TRUE(Comando("Mnu_Undo"));
        ASSERT_EQ(Lista().NumCanali(), 7);
        std::vector<int> dopo;
        for (int r = 1; r <= l.NumeroRighe(); ++r)
            if (l.Selezionata(r)) dopo.push_back(r);
        EXPECT_EQ(dopo, c.selezionate);
        EXPECT_EQ(l.Corrente(), c.cliccata);
        EXPECT_EQ(f().Pannello("Selezionati").toStdString(),
                  "Canali selezionati: " + std::to_string(c.selezionate.size()) + "/7");
    }
}

// The row the user clicked before a command is where undoing the command takes the keyboard back.
TEST_F(EventiTest, IlClicPrimaDelComandoTornaConLUndo) {
    QTest::mouseClick(vista(Vista::Canali).Vista()->viewport(), Qt::LeftButton, {}, Centro(Vista::Canali, 4));
    Elabora();
    ASSERT_EQ(vista(Vista::Canali).Corrente(), 4);
    ASSERT_TRUE(Comando("Mnu_EliminaSelezionati"));
    ASSERT_TRUE(Comando("Mnu_Undo"));
    Elabora();
    EXPECT_EQ(vista(Vista::Canali).Corrente(), 4);
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), std::vector<int>{4});
}

TEST_F(EventiTest, ComandiDalMenuEDallaToolbarConUnUndo) {
    vista(Vista::Canali).Seleziona(1, true);
    vista(Vista::Canali).Seleziona(2, true);
    f().AbilitaComandi();
    ASSERT_TRUE(f().PulsanteToolbar("Elimina")->isEnabled());
    ComeUtente([&] { f().PulsanteToolbar("Elimina")->trigger(); });
    EXPECT_EQ(Lista().NumCanali(), 5);
    f().AbilitaComandi();
    ASSERT_TRUE(f().PulsanteToolbar("Undo")->isEnabled());
    ComeUtente([&] { f().PulsanteToolbar("Undo")->trigger(); });
    EXPECT_EQ(Lista().NumCanali(), 7);
    EXPECT_TRUE(Comando("Mnu_Redo"));
    EXPECT_EQ(Lista().NumCanali(), 5);
    EXPECT_TRUE(Comando("Mnu_OrdinaChNome"));
    EXPECT_EQ(Lista().TabCanali[0].Nome, "Dati");
}

TEST_F(EventiTest, IDialoghiDiSelezioneSonoCollegati) {
    vista(Vista::Canali).Seleziona(1, true);
    vista(Vista::Canali).Seleziona(2, true);
    f().Mnu_Modifica_Click();
    EXPECT_TRUE(f().Azione("Mnu_ModificaUnione")->isEnabled());
    EXPECT_TRUE(f().Azione("Mnu_Trova")->isEnabled());
    EXPECT_TRUE(f().Azione("Mnu_ModificaSelezionati")->isEnabled());
    EXPECT_TRUE(f().findChild<QPushButton*>("BPreferitiAdd")->isEnabled());
    EXPECT_TRUE(f().findChild<QPushButton*>("BPreferitiMod")->isEnabled());
    EXPECT_TRUE(f().findChild<QPushButton*>("BPreferitiCanc")->isEnabled());
    // With two rows selected, Modify lists them; each opens in its own editor from there.
    AttesaDialogo<FrmModSelezionati> elenco([](FrmModSelezionati& d) { d.reject(); });
    EXPECT_TRUE(Comando("Mnu_ModificaSelezionati"));
    EXPECT_TRUE(elenco.Mostrato());
    EXPECT_TRUE(EditoriElementi().FrmModCanale);
}

TEST_F(EventiTest, NuovoGruppoDalPulsante) {
    f().Mnu_VisPreferiti_Click();
    AttesaDialogo<FrmModPreferito> nome([](FrmModPreferito& d) { d.reject(); });
    f().findChild<QPushButton*>("BPreferitiAdd")->click();
    EXPECT_TRUE(nome.Mostrato());
    EXPECT_EQ(Lista().NumPreferiti(), 2);
}

TEST_F(EventiTest, MenuEliminaSenzaSelezione) {
    QMenu* elimina = f().Menu("Mnu_Elimina");
    emit elimina->aboutToShow();
    EXPECT_FALSE(f().Azione("Mnu_EliminaSelezionati")->isEnabled());
    EXPECT_TRUE(f().Azione("Mnu_EliminaTutto")->isEnabled());
    vista(Vista::Canali).Seleziona(1, true);
    emit elimina->aboutToShow();
    EXPECT_TRUE(f().Azione("Mnu_EliminaSelezionati")->isEnabled());
}

TEST_F(EventiTest, EliminaTuttiICanaliAggiornaPannelloEContatori) {
    vista(Vista::Canali).Seleziona(1, true);
    f().VisualizzaInfoCanale(1);
    ASSERT_FALSE(Etichetta("LabCanale").isEmpty());
    EXPECT_TRUE(Comando("Mnu_EliminaTutto"));
    EXPECT_EQ(Lista().NumCanali(), 0);
    EXPECT_EQ(Etichetta("LabCanale").toStdString(), "");
    EXPECT_EQ(f().Pannello("Elementi"), "Canali: 0");
    EXPECT_EQ(Lista().TabPreferiti[0].NumVoci, 0);
}

TEST_F(EventiTest, CasellaDiControlloNonCambia) {
    auto& v = vista(Vista::Canali);
    ASSERT_TRUE(v.Spuntata(1));
    const QModelIndex i = v.Vista()->model()->index(0, 0);
    EXPECT_FALSE(v.Vista()->model()->flags(i) & Qt::ItemIsUserCheckable);
}

// A channel row's box shows whether its channel is in a group, read where it is drawn: once an action of the user
// changed the groups, the rows in view are painted again, and each box shows the groups as they stand.
TEST_F(EventiTest, LeSpunteMostranoIGruppiDopoOgniAzione) {
    auto& v = vista(Vista::Canali);
    auto* modello = v.Vista()->model();
    const int righe = v.NumeroRighe();
    ASSERT_GE(righe, 3);
    ASSERT_GT(Lista().NumPreferiti(), 0);
    f().Mnu_VisCanali_Click();
    Elabora();
    struct ContaDipinti : QObject {
        int dipinti = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++dipinti;
            return false;
        }
    } conta;
    v.Vista()->viewport()->installEventFilter(&conta);
    {
        const AzioneUtente azione;
        auto& gruppo = Lista().TabPreferiti.Scrivi(0);
        gruppo.NumVoci = 0;
        gruppo.IndiciCanali.clear();
        gruppo.IdCanali.clear();
    }
    Elabora();
    EXPECT_GT(conta.dipinti, 0) << "the rows in view are painted again once the action is answered";
    for (int r = 1; r <= righe; ++r) {
        const bool dentro = CanaleInPreferiti(static_cast<std::int16_t>(r - 1));
        EXPECT_EQ(v.Spuntata(r), dentro) << r;
        EXPECT_EQ(modello->index(r - 1, 0).data(Qt::CheckStateRole).toInt(), dentro ? Qt::Checked : Qt::Unchecked);
    }
    conta.dipinti = 0;
    { const AzioneUtente nienteCambia; }
    Elabora();
    EXPECT_EQ(conta.dipinti, 0) << "an action that left the groups as they were paints nothing again";
}

} // namespace

// The undo key undoes a delete at once, before the event loop runs again, on a short list as on a long one.
TEST_F(EventiTest, AnnullaDaTastieraSubitoDopoUnaCancellazione) {
    for (int canali : {7, 30000}) {
        auto& m = Lista();
        const DatiCanale modello = m.TabCanali[0];
        while (m.NumCanali() < canali)
            m.TabCanali.push_back(modello);
        f().RiempiListaCanali();
        RicominciaUndo();
        f().AbilitaComandi();
        vista(Vista::Canali).Seleziona(2, true);
        Focus(Vista::Canali);
        ComeUtente([&] { f().PulsanteToolbar("Elimina")->trigger(); });
        ASSERT_EQ(m.NumCanali(), canali - 1) << canali;
        PremiSubito(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m.NumCanali(), canali) << canali;
        Elabora();
    }
}

// After each command the toolbar button, the menu item and so its shortcut key agree, and follow the list.
TEST_F(EventiTest, PulsanteVoceETastoConcordanoDopoOgniComando) {
    const std::pair<const char*, const char*> comandi[] = {
        {"SalvaLista", "Mnu_SalvaLista"},
        {"Taglia", "Mnu_Taglia"},
        {"Copia", "Mnu_Copia"},
        {"Incolla", "Mnu_Incolla"},
        {"Elimina", "Mnu_EliminaSelezionati"},
        {"Trova", "Mnu_Trova"},
        {"Undo", "Mnu_Undo"},
        {"Redo", "Mnu_Redo"},
        {"DataLista", "Mnu_ModificaData"},
        {"UploadDecoder", "Mnu_CommUpload"},
    };
    auto voceAttiva = [&](const char* nome) {
        QAction* a = f().Azione(nome);
        for (QObject* o : a->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o); menu && !menu->menuAction()->isEnabled()) return false;
        return a->isEnabled();
    };
    auto controlla = [&](const std::string& dopo) {
        for (const auto& [pulsante, voce] : comandi)
            EXPECT_EQ(f().PulsanteToolbar(pulsante)->isEnabled(), voceAttiva(voce)) << voce << " after " << dopo;
        EXPECT_EQ(voceAttiva("Mnu_Undo"), LivelloUndo() != 0) << dopo;
        EXPECT_EQ(voceAttiva("Mnu_Redo"), LivelloRedo() != LivelloUndo()) << dopo;
    };
    // Each step is a command with the rows it selects first; the checks come before the event loop runs again.
    const struct {
        const char* comando;
        std::vector<int> righe;
    } passi[] = {
        {"Mnu_EliminaSelezionati", {2}}, {"Mnu_Undo", {}},         {"Mnu_Redo", {}},
        {"Mnu_Copia", {1, 3}},           {"Mnu_Incolla", {1}},     {"Mnu_OrdinaChNome", {}},
        {"Mnu_SelezionaTutti", {}},      {"Mnu_Undo", {}},         {"Mnu_Taglia", {4}},
        {"Mnu_VisTransponder", {}},      {"Mnu_VisPreferiti", {}}, {"Mnu_VisCanali", {}},
    };
    for (const auto& p : passi) {
        for (int r : p.righe)
            vista(Vista::Canali).Seleziona(r, true);
        ASSERT_TRUE(Comando(p.comando)) << p.comando;
        controlla(p.comando);
        Elabora();
        vista(Vista::Canali).DeselezionaTutto();
    }
}

// Showing the list only reads it: clicking through every view, painting the window and refreshing its panels
// leave no block of any table marked as changed, so the next undo level compares only what a command wrote.
TEST_F(EventiTest, MostrareLaListaNonSegnaNulla) {
    for (auto v : {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti, Vista::CanaliPre}) {
        f().MostraVista(v);
        auto& l = vista(v);
        for (int r = 1; r <= l.NumeroRighe(); ++r) {
            l.Seleziona(r, true);
            emit l.Cliccata(r);
        }
        Focus(v);
        f().grab();
    }
    f().AggiornaInfo();
    f().AggiornaContatori();
    f().AbilitaComandi();
    EXPECT_EQ(BlocchiSegnati::DellaLista(), BlocchiSegnati{});
}

// The views go with the window, after its own parts: their events (the focus that moves as one view goes) no longer
// reach the handlers, which act on a window that is no longer whole.
TEST_F(EventiTest, LeVisteDiUnaFinestraCheVaNonRaggiungonoPiuIGestori) {
    Focus(Vista::Canali);
    bool gestori = true;
    QObject::connect(&E(), &QObject::destroyed, [&] { gestori = false; });
    std::vector<Vista> visteConGestori;
    for (auto v : {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti, Vista::CanaliPre})
        QObject::connect(vista(v).Vista(), &QObject::destroyed, [&, v] {
            if (gestori) visteConGestori.push_back(v);
        });
    finestra.reset();
    EXPECT_TRUE(visteConGestori.empty());
}
