// Caption, status bar, toolbar states, menu drop-down rules, view switches and window keys.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <fstream>

#include "FinestraDiProva.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "support/ComeUtente.h"

namespace {

// The commands of later subsystems are not in this build: tests connect stand-ins to see the rules at work.
const char* const ComandiFinti[] = {"Mnu_Taglia",
                                    "Mnu_Copia",
                                    "Mnu_Incolla",
                                    "Mnu_EliminaSelezionati",
                                    "Mnu_Trova",
                                    "Mnu_Undo",
                                    "Mnu_Redo",
                                    "Mnu_ModificaData",
                                    "Mnu_CommUpload",
                                    "Mnu_ModificaSelezionati",
                                    "Mnu_ModificaUnione",
                                    "Mnu_Inserisci",
                                    "Mnu_CopiaQRV",
                                    "Mnu_SelezionaTutti",
                                    "Mnu_SelezionaInverti",
                                    "Mnu_OrdinaChNome",
                                    "Mnu_OrdinaSatNome",
                                    "Mnu_AggiustaNomiMaiuscolo",
                                    "Mnu_UnisciTrUguali",
                                    "Mnu_Esporta"};

} // namespace

class StatiComandi : public FinestraDiProva {
protected:
    void ConComandiFinti() {
        for (const char* c : ComandiFinti)
            f().RegistraComando(c, [this, c] { eseguiti.push_back(c); });
    }
    bool Pulsante(const char* k) { return f().PulsanteToolbar(k)->isEnabled(); }
    bool Voce(const char* n) { return f().Azione(n)->isEnabled(); }
    bool Visibile(const char* n) { return f().Azione(n)->isVisible(); }
    std::vector<std::string> eseguiti;
};

TEST_F(StatiComandi, TitoloDelleListe) {
    EXPECT_EQ(f().windowTitle(), "Vestrelle");
    ApriListaDiProva();
    EXPECT_EQ(f().windowTitle(), "Nuova Lista.qvs - [DL4700] - Vestrelle");
    Lista().TipoListaAperta = LISTA_RECZ47;
    Lista().FlagModificata = true;
    f().AggiornaTitolo("/liste/prova.z47");
    EXPECT_EQ(f().windowTitle(), "*prova.z47 - [REC-Z47] - Vestrelle");
    Lista().FlagModificata = false;
    f().AggiornaTitolo("/liste/pr\xC3\xB2va.z47"); // a UTF-8 file name
    EXPECT_EQ(f().windowTitle(), QString::fromUtf8("pròva.z47 - [REC-Z47] - Vestrelle"));
}

TEST_F(StatiComandi, PannelliDellaBarraDiStato) {
    EXPECT_EQ(f().Pannello("Elementi"), "Canali: 0");
    EXPECT_EQ(f().Pannello("Selezionati"), "Canali selezionati: 0/0");
    ApriListaDiProva();
    vista(Vista::Canali).Seleziona(2, true);
    f().AggiornaContatori();
    EXPECT_EQ(f().Pannello("Elementi"), "Canali: 7");
    EXPECT_EQ(f().Pannello("Selezionati"), "Canali selezionati: 1/7");
    f().Mnu_VisTransponder_Click();
    EXPECT_EQ(f().Pannello("Elementi"), "Transponder: 5");
    EXPECT_EQ(f().Pannello("Selezionati"), "Transponder selezionati: 0/5");
    f().Mnu_VisSatelliti_Click();
    EXPECT_EQ(f().Pannello("Elementi"), "Satelliti: 2/64");
    EXPECT_EQ(f().Pannello("Selezionati"), "Satelliti selezionati: 0/64");

    f().Mnu_VisPreferiti_Click();
    f().FuocoVista(Vista::Preferiti);
    f().AggiornaContatori();
    EXPECT_EQ(f().Pannello("Elementi"), "Preferiti: 2");
    f().FuocoVista(Vista::CanaliPre);
    f().AggiornaContatori();
    EXPECT_EQ(f().Pannello("Elementi"), "Canali: 2");
    EXPECT_EQ(f().Pannello("Selezionati"), "Canali preferiti selezionati: 0/2");
    // With no group selected there are no entries to count.
    vista(Vista::Preferiti).DeselezionaTutto();
    f().AggiornaContatori();
    EXPECT_EQ(f().Pannello("Elementi"), "Canali: 0");
    // The focus on neither list (a button, or nowhere): the groups are counted.
    vista(Vista::CanaliPre).Vista()->clearFocus();
    ASSERT_FALSE(f().FuocoSuVoci());
    f().AggiornaContatori();
    EXPECT_EQ(f().Pannello("Elementi"), "Preferiti: 2");
}

TEST_F(StatiComandi, PulsantiSenzaListaEConLista) {
    ConComandiFinti();
    f().AbilitaComandi();
    for (const char* k :
         {"SalvaLista", "Taglia", "Copia", "Incolla", "Elimina", "Trova", "Undo", "Redo", "DataLista", "UploadDecoder"})
        EXPECT_FALSE(Pulsante(k)) << k;
    for (const char* k : {"NuovaLista", "ApriLista", "Canali", "Transponder", "Satelliti", "Preferiti"})
        EXPECT_TRUE(Pulsante(k)) << k;
    // Receiving from the decoder needs no open list.
    EXPECT_TRUE(Pulsante("DownloadDecoder"));

    ApriListaDiProva();
    EXPECT_TRUE(Pulsante("SalvaLista"));
    EXPECT_TRUE(Pulsante("UploadDecoder"));
    EXPECT_TRUE(Pulsante("DataLista"));
    EXPECT_TRUE(Pulsante("Trova"));
    EXPECT_FALSE(Pulsante("Taglia"));
    EXPECT_FALSE(Pulsante("Undo"));

    vista(Vista::Canali).Seleziona(1, true);
    f().AbilitaComandi();
    EXPECT_TRUE(Pulsante("Taglia"));
    EXPECT_TRUE(Pulsante("Elimina"));
    EXPECT_FALSE(Pulsante("Incolla"));
    Lista().NumCopiaCanali = 1;
    ComeUtente(ListaModificata); // one undo step
    f().AbilitaComandi();
    EXPECT_TRUE(Pulsante("Incolla"));
    EXPECT_TRUE(Pulsante("Undo"));
    EXPECT_FALSE(Pulsante("Redo"));

    // Satellites: cut and copy yes, delete no.
    f().Mnu_VisSatelliti_Click();
    vista(Vista::Satelliti).Seleziona(3, true);
    f().AbilitaComandi();
    EXPECT_TRUE(Pulsante("Copia"));
    EXPECT_FALSE(Pulsante("Elimina"));
    EXPECT_FALSE(Pulsante("Incolla"));

    // Favourites with the group list focused: delete; cut and copy as the Edit menu has them, only for a group
    // with entries; paste only with favourites in the buffer.
    f().Mnu_VisPreferiti_Click();
    f().FuocoVista(Vista::Preferiti);
    f().AbilitaComandi();
    EXPECT_TRUE(Pulsante("Elimina"));
    EXPECT_TRUE(Pulsante("Taglia"));
    EXPECT_FALSE(Pulsante("Incolla"));
    vista(Vista::Preferiti).DeselezionaTutto();
    vista(Vista::Preferiti).Seleziona(2, true);
    f().RiempiCanaliPreferito();
    f().AbilitaComandi();
    EXPECT_FALSE(Pulsante("Taglia"));
    EXPECT_FALSE(Pulsante("Copia"));
    EXPECT_TRUE(Pulsante("Elimina"));
}

TEST_F(StatiComandi, CanaliVuotiDataSiTrovaNo) {
    ConComandiFinti();
    ApriListaDiProva();
    Lista().TabCanali.clear();
    Lista().TabPreferiti.clear();
    f().RiempiListaCanali();
    f().AbilitaComandi();
    EXPECT_TRUE(Pulsante("DataLista"));
    EXPECT_FALSE(Pulsante("Trova"));
}

TEST_F(StatiComandi, MenuModificaSenzaListaTuttoDisabilitato) {
    ConComandiFinti();
    f().Mnu_Modifica_Click();
    for (QAction* a : f().Menu("Mnu_Modifica")->actions()) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        }
    }
}

TEST_F(StatiComandi, MenuModificaPerVista) {
    ConComandiFinti();
    ApriListaDiProva();
    vista(Vista::Canali).Seleziona(1, true);
    vista(Vista::Canali).Seleziona(2, true);
    f().Mnu_Modifica_Click();
    EXPECT_TRUE(Voce("Mnu_ModificaSelezionati"));
    EXPECT_TRUE(Voce("Mnu_ModificaUnione"));
    EXPECT_TRUE(Voce("Mnu_CopiaQRV"));
    EXPECT_TRUE(Voce("Mnu_Inserisci"));
    EXPECT_TRUE(Voce("Mnu_Seleziona"));
    EXPECT_TRUE(Voce("Mnu_AggiustaNomi"));
    EXPECT_FALSE(Voce("Mnu_Unisci"));
    EXPECT_TRUE(Visibile("Mnu_SelezionaChTv"));
    EXPECT_TRUE(Visibile("Mnu_OrdinaChSatelliteNome"));
    EXPECT_FALSE(Visibile("Mnu_OrdinaTrFrequenza"));
    EXPECT_FALSE(Visibile("Mnu_AggiustaNomiSatGradi"));
    // Commands of later subsystems are not in this build and stay disabled.
    EXPECT_FALSE(Voce("Mnu_IncollaDaClipboard"));

    f().Mnu_VisTransponder_Click();
    f().Mnu_Modifica_Click();
    EXPECT_FALSE(Visibile("Mnu_OrdinaChNome"));
    EXPECT_TRUE(Visibile("Mnu_OrdinaTrSatellite"));
    EXPECT_TRUE(Voce("Mnu_Unisci"));
    EXPECT_TRUE(Visibile("Mnu_UnisciTrUguali"));
    EXPECT_FALSE(Visibile("Mnu_UnisciSatUguali"));
    EXPECT_FALSE(Voce("Mnu_AggiustaNomi"));

    f().Mnu_VisSatelliti_Click();
    f().Mnu_Modifica_Click();
    EXPECT_FALSE(Voce("Mnu_Inserisci"));
    EXPECT_FALSE(Voce("Mnu_Elimina"));
    EXPECT_TRUE(Visibile("Mnu_AggiustaNomiSatGradi"));

    // Favourites, group list focused and a group selected: cut and copy only when the group has entries;
    // modify together never.
    f().Mnu_VisPreferiti_Click();
    f().FuocoVista(Vista::Preferiti);
    f().Mnu_Modifica_Click();
    EXPECT_TRUE(Voce("Mnu_Copia"));
    EXPECT_FALSE(Voce("Mnu_ModificaUnione"));
    EXPECT_FALSE(Visibile("Mnu_SelezionaPreCanali"));
    vista(Vista::Preferiti).DeselezionaTutto();
    vista(Vista::Preferiti).Seleziona(2, true);
    f().RiempiCanaliPreferito();
    f().Mnu_Modifica_Click();
    EXPECT_FALSE(Voce("Mnu_Copia"));
}

TEST_F(StatiComandi, MenuFileEVisualizza) {
    ConComandiFinti();
    f().Mnu_File_Click();
    EXPECT_FALSE(Voce("Mnu_SalvaLista"));
    EXPECT_FALSE(Voce("Mnu_ChiudiLista"));
    EXPECT_FALSE(Voce("Mnu_Esporta"));
    EXPECT_TRUE(Voce("Mnu_NuovaLista"));
    EXPECT_TRUE(Voce("Mnu_Chiudi"));
    EXPECT_TRUE(Voce("Mnu_Importa")); // no list needed
    ApriListaDiProva();
    f().Mnu_File_Click();
    EXPECT_TRUE(Voce("Mnu_SalvaLista"));
    EXPECT_TRUE(Voce("Mnu_SalvaListaCome"));
    EXPECT_TRUE(Voce("Mnu_Esporta"));
    f().Mnu_About_Click();
    EXPECT_EQ(f().Azione("Mnu_Info")->text(), "&Info su Vestrelle...");
}

TEST_F(StatiComandi, TastoRapidoSoloQuandoIlMenuLoAbiliterebbe) {
    ConComandiFinti();
    // The Edit menu never dropped down; its rules still decide.
    EXPECT_FALSE(Comando("Mnu_Taglia"));
    ApriListaDiProva();
    EXPECT_FALSE(Comando("Mnu_Taglia")); // nothing selected
    vista(Vista::Canali).Seleziona(1, true);
    EXPECT_TRUE(Comando("Mnu_Taglia"));
    EXPECT_EQ(eseguiti, std::vector<std::string>{"Mnu_Taglia"});
    Lista().ListaAperta = false;
    EXPECT_FALSE(Comando("Mnu_CommUpload"));
}

// A key decides as it comes whether its item's command would run: an item left disabled since the rules last ran
// (what they read changed outside the program) is enabled again by its key, before Qt looks for an enabled item of
// that key; every item with a key, with the keyboard in a view.
TEST_F(StatiComandi, OgniTastoTrovaLaSuaVoceComeLaRegolaLaVuoleOra) {
    ApriListaDiProva();
    vista(Vista::Canali).Seleziona(2, true);
    vista(Vista::Canali).Vista()->setFocus();
    Elabora();
    int abilitate = 0;
    for (QAction* a : f().findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || !a->objectName().startsWith("Mnu_")) continue;
        SCOPED_TRACE(a->objectName().toStdString() + " " + a->shortcut().toString().toStdString());
        f().AbilitaComandi();
        const bool regola = a->isEnabled();
        abilitate += regola ? 1 : 0;
        a->setEnabled(false);
        const QKeyCombination tasto = a->shortcut()[0];
        QKeyEvent evento(QEvent::ShortcutOverride, tasto.key(), tasto.keyboardModifiers());
        QApplication::sendEvent(QApplication::focusWidget(), &evento);
        EXPECT_EQ(a->isEnabled(), regola);
    }
    EXPECT_GT(abilitate, 10);
}

TEST_F(StatiComandi, TastiDellaFinestra) {
    ConComandiFinti();
    ApriListaDiProva();
    EXPECT_EQ(Lista().ListaCorrente, VIS_CANALI);
    Premi(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Lista().ListaCorrente, VIS_TRANSPONDER);
    EXPECT_TRUE(f().PulsanteToolbar("Transponder")->isChecked());
    EXPECT_TRUE(f().Azione("Mnu_VisTransponder")->isChecked());
    Premi(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    Premi(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lista().ListaCorrente, VIS_PREFERITI);
    Premi(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Lista().ListaCorrente, VIS_CANALI);
    Premi(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(Lista().ListaCorrente, VIS_SATELLITI);
    // Ctrl+F3 only switches the view: no search ran.
    EXPECT_EQ(vista(Vista::Satelliti).ContaSelezionati(), 0);
    // Save with its shortcut: the unnamed list asks for a name (cancelled here).
    RispondiDialogo("", 0);
    Premi(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialoghiMostrati, 1);
    Premi(Qt::Key_X, Qt::ControlModifier); // Cut: no row selected, nothing runs
    EXPECT_TRUE(eseguiti.empty());
}

TEST_F(StatiComandi, TrovaSuccessivoEPrecedente) {
    ApriListaDiProva();
    Lista().TestoTrovaCanali = "A";
    Premi(Qt::Key_F3);
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), (std::vector<int>{1})); // "Rai 1"
    EXPECT_EQ(Etichetta("LabCanale"), "Rai 1  ");
    Premi(Qt::Key_F3);
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), (std::vector<int>{3})); // "Radio"
    Premi(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), (std::vector<int>{1}));
    // From the last row forward nothing matches, and no row stays selected.
    vista(Vista::Canali).DeselezionaTutto();
    vista(Vista::Canali).Seleziona(7, true);
    Premi(Qt::Key_F3);
    EXPECT_EQ(vista(Vista::Canali).ContaSelezionati(), 0);
    // Backward with nothing selected starts at the last row.
    Premi(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), (std::vector<int>{7})); // "Dati"

    // Satellites match on the name column, ignoring case.
    f().Mnu_VisSatelliti_Click();
    Lista().TestoTrovaSatelliti = "hot";
    Premi(Qt::Key_F3);
    EXPECT_EQ(f().RigheSelezionate(Vista::Satelliti), (std::vector<int>{2}));
    EXPECT_EQ(Etichetta("LabSatelliteSa"), "Hot Bird");
}

TEST_F(StatiComandi, CambioDiVistaEPannelli) {
    ApriListaDiProva();
    auto visibile = [&](const char* nome) { return f().findChild<QWidget*>(nome)->isVisible(); };
    EXPECT_TRUE(visibile("FrameCanali"));
    EXPECT_TRUE(visibile("FrameInfoCh"));
    EXPECT_FALSE(visibile("LabFreqDrift"));
    f().Mnu_VisTransponder_Click();
    EXPECT_FALSE(visibile("FrameCanali"));
    EXPECT_TRUE(visibile("FrameTransponder"));
    EXPECT_FALSE(visibile("FrameInfoCh"));
    EXPECT_TRUE(visibile("LabFreqDrift"));
    f().Mnu_VisSatelliti_Click();
    EXPECT_FALSE(visibile("FrameInfoTr"));
    EXPECT_TRUE(visibile("FrameInfoSa"));
    f().Mnu_VisPreferiti_Click();
    EXPECT_FALSE(visibile("FrameInfo"));
    EXPECT_TRUE(visibile("FramePreferiti"));
    EXPECT_TRUE(f().PulsanteToolbar("Preferiti")->isChecked());
}

// Qt's own texts (buttons of the message boxes and dialogs) speak the language of the language file.
TEST_F(StatiComandi, TestiDiQtNellaLinguaDelFile) {
    auto annulla = [] { return QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(); };
    EXPECT_EQ(annulla(), "Annulla"); // the built-in texts and Italiano.ini are Italian
    // The file dialogs' type of a folder too.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QString::fromStdString(cartella))), "Cartella");
    const std::string inglese = cartella + "/English.ini";
    std::ofstream(inglese) << "[Label]\r\n0=Channel\r\n";
    FileLingua = inglese;
    CaricaLingua();
    EXPECT_EQ(annulla(), "Cancel");
    const std::string tedesco = cartella + "/Deutsch.ini";
    std::ofstream(tedesco) << "[Label]\r\n0=Kanal\r\n";
    FileLingua = tedesco;
    CaricaLingua();
    EXPECT_EQ(annulla(), "Abbrechen");
}

TEST_F(StatiComandi, LinguaApplicataAllaFinestra) {
    const std::string file = cartella + "/English.ini";
    std::ofstream(file) << "[Label]\r\n0=Channel\r\n1=Channels\r\n12=Yes\r\n120=Name\r\n150=Selected channels\r\n"
                           "3=Satellite\r\n99=Scrambled\r\n20=&New List\r\n26=&Edit R&&D Date\r\n";
    FileLingua = file;
    CaricaLingua();
    EXPECT_EQ(f().Azione("Mnu_VisCanali")->text(), "Channels");
    EXPECT_EQ(f().PulsanteToolbar("Canali")->toolTip(), "Channels");
    // A tooltip shows no access-key marks; the menu item keeps them.
    EXPECT_EQ(f().Azione("Mnu_NuovaLista")->text(), "&New List");
    EXPECT_EQ(f().PulsanteToolbar("NuovaLista")->toolTip(), "New List");
    EXPECT_EQ(f().PulsanteToolbar("DataLista")->toolTip(), "Edit R&D Date");
    EXPECT_EQ(f().PulsanteToolbar("DataLista")->iconText(), "Edit R&D Date");
    EXPECT_EQ(vista(Vista::Satelliti).Intestazione(2), "Name");
    EXPECT_EQ(vista(Vista::CanaliPre).Intestazione(2), "N.Channel");
    EXPECT_EQ(Etichetta("Label2"), "Channel");
    EXPECT_EQ(f().CasellaInfo("CScrambled")->text(), "Scrambled");
    f().AggiornaContatori();
    EXPECT_EQ(f().Pannello("Elementi"), "Channels: 0");
    EXPECT_EQ(f().Pannello("Selezionati"), "Selected channels: 0/0");
    // A missing text keeps the built-in one.
    EXPECT_EQ(f().Azione("Mnu_VisTransponder")->text(), "Transponder");
}

// The language menu marks the language in use, and the status bar speaks a new language at once.
TEST_F(StatiComandi, LinguaSegnataEBarraDiStatoSubitoTradotta) {
    ASSERT_TRUE(f().Azione("Mnu_Lingua(0)")->isVisible()); // Lang/Italiano.ini beside the program
    EXPECT_TRUE(Comando("Mnu_Lingua(0)"));
    EXPECT_TRUE(f().Azione("Mnu_Lingua(0)")->isChecked());
    EXPECT_EQ(f().Pannello("Elementi"), "Canali: 0");

    const std::string inglese = cartella + "/English.ini";
    std::ofstream(inglese) << "[Label]\r\n1=Channels\r\n150=Selected channels\r\n";
    FileLingua = inglese;
    CaricaLingua();
    EXPECT_EQ(f().Pannello("Elementi"), "Channels: 0");
    EXPECT_EQ(f().Pannello("Selezionati"), "Selected channels: 0/0");
    // A file that is not in the menu: no entry is marked.
    EXPECT_FALSE(f().Azione("Mnu_Lingua(0)")->isChecked());
}
