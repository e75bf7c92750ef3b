// The keyboard keeps the user's place: after a delete, after a list is opened or kept, and in the editors that
// Insert opens, the next keys act where the user is. Each key goes to the widget that has the keyboard, as a
// user's key press does.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DialogoModale.h"
#include "PostoDiProva.h"
#include "editing/Dialoghi.h"
#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/ImportaLista.h"
#include "model/ElementiCorrenti.h"
#include "model/Modello.h"
#include "model/Undo.h"

namespace {

using PostoTastiera = PostoDiProva;

// After Delete in any view the row that followed the deleted one is current, selected and in view: Down goes on to
// the row after it, and a second Delete deletes the row the first one left current.
TEST_F(PostoTastiera, DopoCancGiuVaAllaRigaSeguente) {
    struct Caso {
        const char* nome;
        Vista vista;
        std::function<void()> prepara;
        int riga;                        // the row deleted
        int corrente;                    // the current row after the delete
        int dopoGiu;                     // the current row after Down
        std::function<void()> controlla; // what shows the item of the new current row
    };
    auto& m = Lista();
    const Caso casi[] = {
        // Rai 1, Sky & Co, Radio, HD, DTT, Salta, Dati.
        {"channels", Vista::Canali, [] {}, 3, 3, 4,
         [&] {
             EXPECT_EQ(Etichetta("LabCanale").toStdString(), "HD");
             EXPECT_EQ(CanaleCorrente(), 2);
         }},
        {"the last channel", Vista::Canali, [] {}, 7, 6, 6,
         [&] {
             EXPECT_EQ(Etichetta("LabCanale").toStdString(), "Salta");
             EXPECT_EQ(CanaleCorrente(), 5);
         }},
        // Three transponders without channels after the five of the list.
        {"transponders", Vista::Transponder,
         [&] {
             for (int freq : {12100, 12200, 12300}) {
                 DatiTransponder t = m.TabTransponder[4];
                 t.Frequenza = static_cast<std::int16_t>(freq);
                 t.IdTransponder = m.NuovoIdTransponder();
                 m.TabTransponder.push_back(t);
             }
             this->f().RiempiListaTransponder();
         },
         6, 6, 7,
         [&] {
             EXPECT_EQ(Etichetta("LabFreq").toStdString(), "12200");
             EXPECT_EQ(TransponderCorrente(), 5);
         }},
        // Preferiti, Vuoto, then two groups of one entry each.
        {"favourite groups", Vista::Preferiti,
         [&] {
             for (const char* nome : {"Terzo", "Quarto"}) {
                 DatiPreferito g;
                 ImpostaNome(g, nome);
                 g.NumVoci = 1;
                 g.IndiciCanali = {4};
                 g.IdCanali = {m.TabCanali[4].IdCanale};
                 m.TabPreferiti.push_back(g);
             }
             this->f().RiempiListaPreferiti();
         },
         2, 2, 3,
         [&] {
             // The entries shown are those of the group now current: Terzo's one.
             EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 1);
             EXPECT_EQ(vista(Vista::Preferiti).TestoCella(2, 1).toStdString(), "2 - Terzo");
         }},
        // The first group with five entries.
        {"favourite entries", Vista::CanaliPre,
         [&] {
             auto& gruppo = m.TabPreferiti.Scrivi(0);
             gruppo.NumVoci = 5;
             gruppo.IndiciCanali = {0, 1, 2, 3, 4};
             gruppo.IdCanali.clear();
             for (std::int16_t c = 0; c < 5; ++c)
                 gruppo.IdCanali.push_back(m.TabCanali[static_cast<std::size_t>(c)].IdCanale);
             this->f().RiempiListaPreferiti();
         },
         2, 2, 3, [&] { EXPECT_EQ(vista(Vista::CanaliPre).TestoCella(2, 3).toStdString(), "Radio"); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ApriListaDiProva();
        c.prepara();
        Elabora();
        auto& l = vista(c.vista);
        const int righe = l.NumeroRighe();
        l.DeselezionaTutto();
        l.Seleziona(c.riga, true);
        Fuoco(c.vista);
        Tasto(Qt::Key_Delete);
        ASSERT_EQ(l.NumeroRighe(), righe - 1);
        EXPECT_EQ(l.Corrente(), c.corrente);
        EXPECT_EQ(l.ContaSelezionati(), 1);
        EXPECT_TRUE(l.Selezionata(c.corrente));
        EXPECT_TRUE(InVista(c.vista, c.corrente));
        EXPECT_EQ(QApplication::focusWidget(), l.Vista());
        c.controlla();
        Tasto(Qt::Key_Down);
        EXPECT_EQ(l.Corrente(), c.dopoGiu);
        EXPECT_EQ(l.ContaSelezionati(), 1);
        // Delete goes on from the row the keyboard is on.
        Tasto(Qt::Key_Delete);
        EXPECT_EQ(l.NumeroRighe(), righe - 2);
        EXPECT_EQ(l.Corrente(), std::min(c.dopoGiu, righe - 2));
    }
}

// In a long list the keyboard stays where the delete was: the row after it is on screen and Down moves to the next.
TEST_F(PostoTastiera, InUnaListaLungaCancGiuResta) {
    auto& m = Lista();
    const DatiCanale modello = m.TabCanali[0];
    m.TabCanali.clear();
    for (int i = 1; i <= 30000; ++i) {
        DatiCanale c = modello;
        ImpostaNome(c, "C" + std::to_string(i));
        c.IdCanale = static_cast<std::int16_t>(i);
        m.TabCanali.push_back(c);
    }
    f().RiempiListaCanali();
    RicominciaUndo();
    auto& l = vista(Vista::Canali);
    l.Seleziona(20000, true);
    l.RendiVisibile(20000);
    Fuoco(Vista::Canali);
    Tasto(Qt::Key_Delete);
    ASSERT_EQ(m.NumCanali(), 29999);
    EXPECT_EQ(l.Corrente(), 20000);
    EXPECT_TRUE(InVista(Vista::Canali, 20000));
    EXPECT_EQ(Etichetta("LabCanale").toStdString(), "C20001");
    Tasto(Qt::Key_Down);
    EXPECT_EQ(l.Corrente(), 20001);
    EXPECT_TRUE(InVista(Vista::Canali, 20001));
    EXPECT_EQ(Etichetta("LabCanale").toStdString(), "C20002");
}

// Enter after a delete opens the channel the delete left current.
TEST_F(PostoTastiera, DopoCancInvioApreIlCanaleSeguente) {
    std::vector<int> aperti;
    CollegaDialogo(Dialogo::ModCanale, [&](int canale) { aperti.push_back(canale); });
    vista(Vista::Canali).Seleziona(2, true);
    Fuoco(Vista::Canali);
    Tasto(Qt::Key_Delete);
    Tasto(Qt::Key_Return);
    EXPECT_EQ(aperti, std::vector<int>{1}); // Radio, now the second channel
}

// After Open only the first channel is selected and current: Down moves to the second, and Delete deletes that one.
TEST_F(PostoTastiera, DopoApriGiuECancTolgonoUnSoloCanale) {
    const std::string percorso = ScriviListaDiProva("lista.qvs", LISTA_DL4700);
    RispondiDialogo(percorso, VoceFiltroDaTipo(LISTA_DL4700));
    ASSERT_TRUE(Comando("Mnu_ApriLista"));
    // The file dialog closed: the main window is in front again, with the keyboard where the open left it.
    QApplication::setActiveWindow(finestra.get());
    Elabora();
    const auto nomi = NomiCanali();
    ASSERT_GE(nomi.size(), 3u);
    auto& l = vista(Vista::Canali);
    EXPECT_EQ(l.Corrente(), 1);
    EXPECT_EQ(l.ContaSelezionati(), 1);
    EXPECT_EQ(Etichetta("LabCanale").trimmed(), QString::fromStdString(nomi[0]).trimmed());
    ASSERT_EQ(QApplication::focusWidget(), l.Vista());
    Tasto(Qt::Key_Down);
    EXPECT_EQ(l.Corrente(), 2);
    EXPECT_EQ(l.ContaSelezionati(), 1);
    Tasto(Qt::Key_Delete);
    auto attesi = nomi;
    attesi.erase(attesi.begin() + 1);
    EXPECT_EQ(NomiCanali(), attesi);
}

// Every editor that Insert opens has the keyboard in its first field: a name typed at once lands in the name box,
// and its spaces press no button.
TEST_F(PostoTastiera, GliEditoriDiInserisciHannoLaTastieraNelPrimoCampo) {
    struct Caso {
        Vista vista;
        const char* editore;
        const char* primoCampo;
    };
    const Caso casi[] = {
        {Vista::Canali, "FrmModCanale", "TNome"},
        {Vista::Transponder, "FrmModTransponder", "TNome"},
        {Vista::Preferiti, "FrmModPreferito", "TNome"},
        // The channels to add to the group: their list is the dialog's first field.
        {Vista::CanaliPre, "FrmInsPreferiti", "ListaInsPreferiti"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.editore);
        vista(c.vista).DeselezionaTutto();
        vista(c.vista).Seleziona(1, true);
        Fuoco(c.vista);
        bool visto = false;
        QuandoAppare<QDialog>([&](QDialog& d) {
            visto = true;
            EXPECT_EQ(d.objectName(), c.editore);
            const bool arrivato = QTest::qWaitFor(
                [&] { return QApplication::focusWidget() && d.isAncestorOf(QApplication::focusWidget()); });
            EXPECT_TRUE(arrivato) << "the keyboard never reached the dialog";
            QWidget* fuoco = QApplication::focusWidget();
            auto* campo = d.findChild<QWidget*>(c.primoCampo);
            ASSERT_NE(campo, nullptr);
            EXPECT_TRUE(fuoco == campo || campo->isAncestorOf(fuoco))
                << (fuoco ? fuoco->objectName().toStdString() : "");
            if (auto* nome = qobject_cast<QLineEdit*>(campo); nome && fuoco) {
                QTest::keyClicks(fuoco, "Nuovo nome");
                EXPECT_EQ(nome->text(), "Nuovo nome");
                EXPECT_TRUE(d.isVisible());
            }
            d.reject();
        });
        Tasto(Qt::Key_Insert);
        EXPECT_TRUE(visto);
    }
}

// A list kept after a file that cannot be opened comes back with its current row, selected or not: a paste then
// goes before that row, where it would have gone.
TEST_F(PostoTastiera, UnaListaTenutaRidaLaRigaCorrenteAlPaste) {
    auto& l = vista(Vista::Canali);
    l.Seleziona(5, true);
    ASSERT_TRUE(Comando("Mnu_Copia")); // DTT
    // Rows 2 and 5 selected, row 4 current and not selected (a Ctrl+click on it).
    l.Seleziona(2, true);
    l.Seleziona(4, true);
    l.Seleziona(4, false);
    Elabora();
    const std::string rotto = cartella + "/rotto.qvs";
    std::ofstream(rotto, std::ios::binary) << std::string(40, '\x7F');
    EXPECT_FALSE(ApriLista(rotto));
    Elabora();
    EXPECT_EQ(l.Corrente(), 4);
    EXPECT_EQ(l.ContaSelezionati(), 2);
    EXPECT_FALSE(l.Selezionata(4));
    ASSERT_TRUE(Comando("Mnu_Incolla"));
    EXPECT_EQ(NomiCanali(),
              (std::vector<std::string>{"Rai 1  ", "Sky & Co", "Radio", "DTT", "HD", "DTT", "Salta", "Dati"}));
}

// Undo and redo give back the place of the level they restore, whatever the command was: here a rename, which moves
// no row, after a delete elsewhere.
TEST_F(PostoTastiera, UndoERedoRidannoIlPostoDelComando) {
    ListaLunga(300);
    auto& l = vista(Vista::Canali);
    Clic(Vista::Canali, 250);
    Tasto(Qt::Key_Delete);
    ASSERT_EQ(Lista().NumCanali(), 299);
    Tasto(Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        Tasto(Qt::Key_Down);
    ASSERT_EQ(l.Corrente(), 6);
    Tasto(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "Nuovo");
    Tasto(Qt::Key_Return);
    ASSERT_EQ(Lista().TabCanali[5].Nome, "Nuovo");
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lista().TabCanali[5].Nome, "Ch 6");
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{6, Righe{6}}));
    EXPECT_TRUE(InVista(Vista::Canali, 6));
    EXPECT_EQ(CanaleCorrente(), 5);
    Tasto(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lista().TabCanali[5].Nome, "Nuovo");
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{6, Righe{6}}));
    EXPECT_TRUE(InVista(Vista::Canali, 6));
    // Down goes on from there.
    Tasto(Qt::Key_Down);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{7, Righe{7}}));
    // Back to before the delete: the deleted row is selected again where it was. Redo then comes back to where the
    // user last left the level after the delete: the row they renamed.
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lista().NumCanali(), 300);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{250, Righe{250}}));
    EXPECT_TRUE(InVista(Vista::Canali, 250));
    Tasto(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lista().NumCanali(), 299);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{6, Righe{6}}));
    EXPECT_TRUE(InVista(Vista::Canali, 6));
}

// The group whose entries a command changed comes back with undo and redo, its entries' place with it.
TEST_F(PostoTastiera, UndoERedoRidannoIlGruppoEIlPostoDelleVoci) {
    auto& m = Lista();
    GruppoTerzo();
    Clic(Vista::Preferiti, 3);
    ASSERT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 6);
    Clic(Vista::CanaliPre, 3);
    vista(Vista::CanaliPre).Seleziona(4, true);
    Fuoco(Vista::CanaliPre);
    Tasto(Qt::Key_Delete);
    ASSERT_EQ(m.TabPreferiti[2].NumVoci, 4);
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m.TabPreferiti[2].NumVoci, 6);
    EXPECT_EQ(Posto(Vista::Preferiti), (std::pair{3, Righe{3}}));
    EXPECT_EQ(Posto(Vista::CanaliPre), (std::pair{4, Righe{3, 4}}));
    Tasto(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(m.TabPreferiti[2].NumVoci, 4);
    EXPECT_EQ(Posto(Vista::Preferiti), (std::pair{3, Righe{3}}));
    EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 4);
    EXPECT_EQ(Posto(Vista::CanaliPre), (std::pair{3, Righe{3}}));
    EXPECT_EQ(PreferitoCorrente(), 2);
}

// Every row the program makes current is the row Shift with the arrow keys extends a selection from: Shift+Down
// then selects it and the row below it, whatever row the keyboard was on before.
TEST_F(PostoTastiera, ShiftGiuEstendeDallaRigaCheIlProgrammaRendeCorrente) {
    struct Caso {
        const char* nome;
        std::function<void()> comando;
        int corrente; // the row the command makes current
    };
    const Caso casi[] = {
        {"find next",
         [] {
             Lista().TestoTrovaCanali = "Ch 232";
             Tasto(Qt::Key_F3);
         },
         232},
        {"delete",
         [this] {
             vista(Vista::Canali).DeselezionaTutto();
             vista(Vista::Canali).Seleziona(100, true);
             Tasto(Qt::Key_Delete);
         },
         100},
        {"undo", [] { Tasto(Qt::Key_Z, Qt::ControlModifier); }, 100},
        {"paste",
         [this] {
             vista(Vista::Canali).DeselezionaTutto();
             vista(Vista::Canali).Seleziona(40, true);
             ASSERT_TRUE(Comando("Mnu_Copia"));
             vista(Vista::Canali).Seleziona(60, true);
             vista(Vista::Canali).Seleziona(40, false);
             Tasto(Qt::Key_V, Qt::ControlModifier);
         },
         60},
    };
    ListaLunga(300);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The keyboard at row 2, its selection started there.
        Clic(Vista::Canali, 2);
        Tasto(Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_EQ(Posto(Vista::Canali), (std::pair{3, Righe{2, 3}}));
        c.comando();
        ASSERT_EQ(vista(Vista::Canali).Corrente(), c.corrente);
        Fuoco(Vista::Canali);
        Tasto(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(Posto(Vista::Canali), (std::pair{c.corrente + 1, Righe{c.corrente, c.corrente + 1}}));
    }
}

// Shift held while the user's key or click is handled, and only then, keeps the row a selection extends from: a Shift
// pressed and let go on its own leaves nothing behind, so a current row the item view then takes by itself (a
// click elsewhere with the mouse, a focus) is where Shift extends from, as is a row the user moves to without Shift.
TEST_F(PostoTastiera, ShiftDaSoloNonLasciaTraccia) {
    ListaLunga(30);
    Clic(Vista::Canali, 5);
    Tasto(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(vista(Vista::Canali).Ancora(), 5);
    Tasto(Qt::Key_Shift, Qt::ShiftModifier);
    auto* l = vista(Vista::Canali).Vista();
    l->selectionModel()->setCurrentIndex(l->model()->index(9, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(vista(Vista::Canali).Corrente(), 10);
    EXPECT_EQ(vista(Vista::Canali).Ancora(), 10);
    Tasto(Qt::Key_Down);
    Tasto(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{12, Righe{11, 12}}));
}

// A list kept after a "No" to putting a list without channels in its place shows its current row on screen, even
// where the view stood elsewhere meanwhile.
TEST_F(PostoTastiera, UnaListaTenutaMostraLaRigaCorrente) {
    auto& m = Lista();
    m.TabCanali.clear();
    RicollegaPreferiti();
    const std::string vuota = cartella + "/vuota.qvs";
    ASSERT_TRUE(ScriviListaTipo(vuota, LISTA_DL4700));
    ApriListaDiProva();
    ListaLunga(3000);
    auto& l = vista(Vista::Canali);
    Clic(Vista::Canali, 2500);
    l.RendiVisibile(1);
    Elabora();
    ASSERT_FALSE(InVista(Vista::Canali, 2500));
    messaggi.risposte = {Risposta::No, Risposta::No}; // replace the list; then not with one without channels
    RispondiDialogo(vuota, 1);
    std::int16_t codice = LISTA_DL4700;
    ImportaListaMenu(codice);
    Elabora();
    ASSERT_EQ(m.NumCanali(), 3000);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{2500, Righe{2500}}));
    EXPECT_TRUE(InVista(Vista::Canali, 2500));
    EXPECT_EQ(CanaleCorrente(), 2499);
}

// Every command that gives a new list leaves each view showing its current row, or its first rows when it has none,
// whatever the list before had scrolled it to (the satellite view was left on slots 40-64 with slot 1 current); the
// keyboard put in each view finds its row on screen, and the info panel says what the view shows. A new list starts
// each view with rows on its first row, current and selected; in every case the current row of a view is one the view
// shows chosen, which its info panel and its counter of selected rows tell of.
TEST_F(PostoTastiera, UnaNuovaListaMostraLaRigaCorrenteInOgniVista) {
    struct CasoNuova {
        const char* nome;
        std::function<void()> comando;
        bool primaRiga; // every view with rows on its first row
    };
    const auto unisciHumax = [this](Risposta unione) {
        messaggi.risposte = {unione};
        ImportaHumax({"9750", "10600"});
    };
    const std::vector<CasoNuova> casi = {
        {"New", [] { Tasto(Qt::Key_N, Qt::ControlModifier); }, true},
        {"Merge into a new list",
         [&] {
             Tasto(Qt::Key_N, Qt::ControlModifier);
             unisciHumax(Risposta::Si);
         },
         false},
        {"Import into a new list", [&] { unisciHumax(Risposta::No); }, true},
        {"Merge", [&] { unisciHumax(Risposta::Si); }, false},
        {"Open",
         [this] {
             RispondiDialogo(ScriviListaDiProva("lista.qvs", LISTA_DL4700), VoceFiltroDaTipo(LISTA_DL4700));
             ASSERT_TRUE(Comando("Mnu_ApriLista"));
         },
         true},
    };
    const Vista viste[] = {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti};
    // The label of the channel, transponder and satellite info panels that names the row it shows.
    const char* const numeri[] = {"LabNumCanale", "LabNumTransponder", "LabPosSatelliteSa"};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ApriListaDiProva();
        ListaLunga(300);
        for (Vista v : viste) {
            Fuoco(v);
            Tasto(Qt::Key_End);
        }
        ASSERT_FALSE(InVista(Vista::Satelliti, 1));
        c.comando();
        QApplication::setActiveWindow(finestra.get());
        Elabora();
        for (Vista v : viste) {
            SCOPED_TRACE("view " + std::to_string(static_cast<int>(v)));
            Tasto(Qt::Key_F1 + static_cast<int>(v), Qt::ControlModifier);
            ASSERT_EQ(QApplication::focusWidget(), vista(v).Vista());
            const int corrente = vista(v).Corrente();
            const int righe = vista(v).NumeroRighe();
            if (righe > 0) {
                EXPECT_TRUE(InVista(v, std::max(corrente, 1)));
                if (c.primaRiga) {
                    EXPECT_EQ(Posto(v), (std::pair{1, Righe{1}}));
                }
            }
            const QString pannello = Etichetta("LabPosSatelliteSa") + Etichetta("LabCanale") + Etichetta("LabFreq");
            f().AggiornaInfo();
            EXPECT_EQ(Etichetta("LabPosSatelliteSa") + Etichetta("LabCanale") + Etichetta("LabFreq"), pannello);
            if (v == Vista::Preferiti) continue;
            const auto posto = Posto(v);
            const bool scelta = std::find(posto.second.begin(), posto.second.end(), corrente) != posto.second.end();
            EXPECT_FALSE(corrente > 0 && !scelta) << "row " << corrente << " current, not selected";
            EXPECT_EQ(Etichetta(numeri[static_cast<std::size_t>(v)]), scelta ? QString::number(corrente) : "");
            const QString selezionati = f().Pannello("Selezionati");
            EXPECT_TRUE(selezionati.endsWith(QString(": %1/%2").arg(posto.second.size()).arg(righe)))
                << selezionati.toStdString();
        }
    }
}

} // namespace
