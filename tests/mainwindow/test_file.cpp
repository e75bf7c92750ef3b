// Start-up with a list on the command line, the File commands through the file dialogs, and the settings file
// written at exit.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FinestraDiProva.h"
#include "editing/FrmModificaData.h"
#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/RigaComando.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "support/ComeUtente.h"
#include "support/qt/AttesaDialogo.h"

using FileEAvvio = FinestraDiProva;

namespace {

void Scrivi(const std::string& percorso, const std::string& dati) {
    std::ofstream(percorso, std::ios::binary) << dati;
}

} // namespace

TEST_F(FileEAvvio, AvvioConUnaListaDL4700) {
    const std::string percorso = ScriviListaDiProva("avvio.qvs", LISTA_DL4700);
    Lista().Reimposta();
    finestra.reset();
    CreaFinestra();
    EXPECT_FALSE(Lista().ListaAperta);
    // No recent file yet: the Open button shows no drop-down arrow that would open an empty menu.
    auto tendinaApri = [this] { return f().PulsanteToolbar("ApriLista")->menu(); };
    auto* apri = qobject_cast<QToolButton*>(
        f().findChild<QToolBar*>("Toolbar1")->widgetForAction(f().PulsanteToolbar("ApriLista")));
    EXPECT_EQ(tendinaApri(), nullptr);
    EXPECT_NE(apri->popupMode(), QToolButton::MenuButtonPopup);
    f().Form_Activate(percorso);
    Elabora();
    EXPECT_TRUE(Lista().ListaAperta);
    ASSERT_NE(tendinaApri(), nullptr);
    EXPECT_EQ(apri->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_TRUE(tendinaApri()->actions().contains(f().PulsanteToolbar("FileRecente01")));
    EXPECT_TRUE(f().PulsanteToolbar("FileRecente01")->isVisible());
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_DL4700);
    EXPECT_EQ(f().windowTitle(), "avvio.qvs - [DL4700] - Vestrelle");
    EXPECT_EQ(vista(Vista::Canali).NumeroRighe(), Lista().NumCanali());
    ASSERT_GT(Lista().NumCanali(), 0);
    EXPECT_EQ(vista(Vista::Canali).TestoCella(1, 1), "1 - Rai 1");
    EXPECT_EQ(vista(Vista::Satelliti).NumeroRighe(), 64);
    EXPECT_EQ(f().Pannello("Elementi"), QString("Canali: %1").arg(Lista().NumCanali()));
    EXPECT_TRUE(f().PulsanteToolbar("SalvaLista")->isEnabled());
    EXPECT_TRUE(messaggi.mostrati.empty());
    // Only the first activation opens the command line's file.
    Lista().ListaAperta = false;
    f().Form_Activate(percorso);
    EXPECT_FALSE(Lista().ListaAperta);
}

TEST_F(FileEAvvio, AvvioConUnBinRiconosciutoDallIntestazione) {
    const std::string percorso = ScriviListaDiProva("qb8.BIN", LISTA_RECQB8);
    Lista().Reimposta();
    finestra.reset();
    CreaFinestra();
    f().Form_Activate(percorso);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_RECQB8);
    EXPECT_EQ(f().windowTitle(), "qb8.BIN - [REC-QB8] - Vestrelle");
}

// A path that names no file is told as a missing recent file is, rather than leaving an empty window silently.
TEST_F(FileEAvvio, RigaDiComandoConFileMancanteSegnalata) {
    const std::string manca = cartella + "/manca.qvs";
    f().Form_Activate(manca);
    EXPECT_FALSE(Lista().ListaAperta);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, sPrintF(Cp1252AUtf8(TestiMsg[10]), {manca}));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
}

// A list named by a relative path enters the recent files by its full path, which opens from any folder.
TEST_F(FileEAvvio, RigaDiComandoRelativaDiventaAssoluta) {
    const std::string percorso = ScriviListaDiProva("relativa \"1\".qvs", LISTA_DL4700);
    Lista().Reimposta();
    finestra.reset();
    CreaFinestra();
    const auto prima = std::filesystem::current_path();
    std::filesystem::current_path(cartella);
    const char* argv[] = {"vestrelle", "relativa \"1\".qvs"};
    ImpostaRigaComando(2, argv);
    f().Form_Activate(FileDaRigaComando());
    std::filesystem::current_path(prima);
    ImpostaRigaComando(0, nullptr);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(FileRecente[0], percorso);
    EXPECT_EQ(Lista().NomeFileLista, percorso);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(FileEAvvio, FileRifiutatoNonLasciaListe) {
    const std::string percorso = cartella + "/rotto.qvs";
    Scrivi(percorso, std::string(40, '\x7F'));
    f().Form_Activate(percorso);
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(vista(Vista::Canali).NumeroRighe(), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string atteso = Cp1252AUtf8(TestiMsg[28]);
    EXPECT_EQ(messaggi.mostrati[0].testo.substr(0, atteso.find('%')), atteso.substr(0, atteso.find('%')));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
    EXPECT_EQ(f().windowTitle(), "Vestrelle");
}

// A refused file leaves the list on screen as it was: its selected rows, current rows and info panel.
TEST_F(FileEAvvio, FileRifiutatoLasciaSelezioneEPannelliDellaListaAperta) {
    ApriListaDiProva();
    auto& canali = vista(Vista::Canali);
    canali.Seleziona(2, true);
    canali.Seleziona(3, true);
    f().VisualizzaInfoCanale(3);
    vista(Vista::Preferiti).Seleziona(1, false);
    vista(Vista::Preferiti).Seleziona(2, true);
    f().RiempiCanaliPreferito();
    ASSERT_EQ(Etichetta("LabCanale"), "Radio");

    const std::string percorso = cartella + "/rotto.qvs";
    Scrivi(percorso, std::string(40, '\x7F'));
    EXPECT_FALSE(ApriLista(percorso));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(canali.NumeroRighe(), 7);
    EXPECT_EQ(canali.ContaSelezionati(), 2);
    EXPECT_TRUE(canali.Selezionata(2));
    EXPECT_TRUE(canali.Selezionata(3));
    EXPECT_EQ(canali.Corrente(), 3);
    EXPECT_EQ(Etichetta("LabCanale"), "Radio");
    EXPECT_EQ(vista(Vista::Preferiti).Corrente(), 2);
    EXPECT_FALSE(vista(Vista::Preferiti).Selezionata(1));
    EXPECT_EQ(f().Pannello("Selezionati"), "Canali selezionati: 2/7");
}

TEST_F(FileEAvvio, ApriSalvaSalvaComeEChiudiConIDialoghi) {
    const std::string percorso = ScriviListaDiProva("lista.qvs", LISTA_DL4700);
    Lista().Reimposta();
    ChiudiLista();

    // Open through the dialog, with the DL4700 filter entry.
    RispondiDialogo(percorso, VoceFiltroDaTipo(LISTA_DL4700));
    ASSERT_TRUE(Comando("Mnu_ApriLista"));
    EXPECT_EQ(dialoghiMostrati, 1);
    ASSERT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(f().windowTitle(), "lista.qvs - [DL4700] - Vestrelle");
    EXPECT_EQ(FileRecente[0], percorso);
    EXPECT_TRUE(f().Azione("Mnu_FileRecenti(1)")->isVisible());
    EXPECT_EQ(f().Azione("Mnu_FileRecenti(1)")->text(), "&1 lista.qvs");
    EXPECT_EQ(f().PulsanteToolbar("FileRecente01")->text(), "&1 lista.qvs");

    // Save: a change, then Save writes the same file under the same name.
    ImpostaNome(Lista().TabCanali.Scrivi(0), "Rai Uno");
    ComeUtente(ListaModificata);
    EXPECT_EQ(f().windowTitle(), "*lista.qvs - [DL4700] - Vestrelle");
    ASSERT_TRUE(Comando("Mnu_SalvaLista"));
    EXPECT_EQ(dialoghiMostrati, 1); // a named list asks no name
    EXPECT_EQ(f().windowTitle(), "lista.qvs - [DL4700] - Vestrelle");

    // Save as another type, chosen by the filter entry.
    const std::string z47 = cartella + "/altra.z47";
    RispondiDialogo(z47, VoceFiltroDaTipo(LISTA_RECZ47));
    ASSERT_TRUE(Comando("Mnu_SalvaListaCome"));
    EXPECT_EQ(dialoghiMostrati, 2);
    EXPECT_TRUE(std::filesystem::exists(z47));
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_RECZ47);
    EXPECT_EQ(f().windowTitle(), "altra.z47 - [REC-Z47] - Vestrelle");

    // Close, then open the saved file again: the change survived both saves.
    ASSERT_TRUE(Comando("Mnu_ChiudiLista"));
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(vista(Vista::Canali).NumeroRighe(), 0);
    EXPECT_FALSE(f().PulsanteToolbar("SalvaLista")->isEnabled());
    EXPECT_EQ(f().windowTitle(), "Vestrelle");
    EXPECT_FALSE(Comando("Mnu_SalvaLista"));

    RispondiDialogo(z47, VoceFiltroDaTipo(LISTA_RECZ47));
    ASSERT_TRUE(Comando("Mnu_ApriLista"));
    ASSERT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(vista(Vista::Canali).TestoCella(1, 1), "1 - Rai Uno");
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// In the real Open dialog, with the default type's entry preselected, a REC-Z47 list and a packed NDP list open
// by their names; the NDP entry offers the packed lists too.
TEST_F(FileEAvvio, ApriConLaVocePreselezionataUnaListaDiAltroTipo) {
    const std::string z47 = ScriviListaDiProva("lista.z47", LISTA_RECZ47);
    const std::string cndp = ScriviListaDiProva("lista.cndp", LISTA_NDP);
    TipoListaDefault = LISTA_RECT7;
    for (const auto& [percorso, tipo] : {std::pair{z47, LISTA_RECZ47}, std::pair{cndp, LISTA_NDP}}) {
        SCOPED_TRACE(percorso);
        Lista().Reimposta();
        ChiudiLista();
        QStringList filtri;
        attese.push_back(std::make_unique<AttesaDialogo<QFileDialog>>([&, p = percorso](QFileDialog& d) {
            filtri = d.nameFilters();
            EXPECT_EQ(d.selectedNameFilter(), filtri.value(VoceFiltroDaTipo(LISTA_RECT7) - 1));
            d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(p));
            QMetaObject::invokeMethod(&d, "accept");
        }));
        ASSERT_TRUE(Comando("Mnu_ApriLista"));
        EXPECT_TRUE(Lista().ListaAperta);
        EXPECT_EQ(Lista().TipoListaAperta, tipo);
        EXPECT_GT(Lista().NumCanali(), 0);
        EXPECT_TRUE(messaggi.mostrati.empty());
        EXPECT_TRUE(filtri.contains("Lista Canali NDP (*.ndp *.cndp)")) << filtri.join(" / ").toStdString();
    }
}

TEST_F(FileEAvvio, ApriAnnullatoNonCambiaNulla) {
    ApriListaDiProva();
    RispondiDialogo("", 0);
    ASSERT_TRUE(Comando("Mnu_ApriLista"));
    EXPECT_EQ(dialoghiMostrati, 1);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(vista(Vista::Canali).NumeroRighe(), 7);
}

TEST_F(FileEAvvio, ImpostazioniScritteAllUscita) {
    const std::string percorso = ScriviListaDiProva("recente.qvs", LISTA_DL4700);
    Lista().Reimposta();
    finestra.reset();
    CreaFinestra();
    f().Form_Activate(percorso);
    f().resize(700, 500);
    f().move(40, 30);
    Elabora();
    ASSERT_TRUE(f().close());
    const std::string ini = LeggiTesto(fileIni);
    EXPECT_NE(ini.find("[Finestra]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Width=700"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Height=500"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Maximized=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("FileRecente1=" + percorso), std::string::npos) << ini;

    // The next start reads them back: placement and recent files.
    finestra.reset();
    Lista().Reimposta();
    CreaFinestra();
    EXPECT_EQ(f().width(), 700);
    EXPECT_EQ(f().height(), 500);
    EXPECT_EQ(f().Azione("Mnu_FileRecenti(1)")->text(), "&1 recente.qvs");
    EXPECT_TRUE(f().Azione("Mnu_Separator07")->isVisible());

    // A maximized window is stored as such, with the placement of its normal state.
    f().move(40, 30);
    Elabora();
    f().showMaximized();
    Elabora();
    ASSERT_TRUE(f().isMaximized());
    ASSERT_TRUE(f().close());
    const std::string massimizzata = LeggiTesto(fileIni);
    EXPECT_EQ(massimizzata.find("Maximized=0"), std::string::npos) << massimizzata;
    for (const char* chiave : {"Width=700", "Height=500", "Left=40", "Top=30"})
        EXPECT_NE(massimizzata.find(chiave), std::string::npos) << chiave << "\n" << massimizzata;
}

// A window the user made as large as the room of its screen, then maximised and closed: the normal placement written
// back is the one the user made, as the next start shows it, not the one the window had before.
TEST_F(FileEAvvio, UnaFinestraGrandeQuantoLoSpazioVieneScrittaCosi) {
    const QRect spazio = f().screen()->availableGeometry();
    f().resize(700, 500);
    f().move(spazio.topLeft() + QPoint(40, 30));
    Elabora();
    f().move(spazio.topLeft());
    f().resize(spazio.size());
    Elabora();
    f().showMaximized();
    Elabora();
    ASSERT_TRUE(f().isMaximized());
    ASSERT_TRUE(f().close());
    const std::string ini = LeggiTesto(fileIni);
    for (const std::string& chiave :
         {"Width=" + std::to_string(spazio.width()), "Height=" + std::to_string(spazio.height()),
          "Left=" + std::to_string(spazio.left()), "Top=" + std::to_string(spazio.top()), std::string("Maximized=-1")})
        EXPECT_NE(ini.find(chiave), std::string::npos) << chiave << "\n" << ini;
}

TEST_F(FileEAvvio, UscitaConListaModificata) {
    ApriListaDiProva();
    ComeUtente(ListaModificata);
    // Cancel: the window stays and the settings file is not written.
    const std::string prima = LeggiTesto(fileIni);
    messaggi.Rispondi(Risposta::Annulla);
    EXPECT_FALSE(f().close());
    EXPECT_EQ(LeggiTesto(fileIni), prima);
    // Yes, then the name dialog is cancelled: the exit stops as with Cancel, the changes are not lost.
    messaggi.Rispondi(Risposta::Si);
    RispondiDialogo("", 0);
    EXPECT_FALSE(f().close());
    EXPECT_TRUE(Lista().FlagModificata);
    // No: the window closes without saving the list, and the settings are written.
    messaggi.Rispondi(Risposta::No);
    EXPECT_TRUE(f().close());
    EXPECT_NE(LeggiTesto(fileIni).find("[Finestra]"), std::string::npos);
    EXPECT_EQ(messaggi.mostrati.size(), 3u);
}

// A recent file's name is file-system text: the menu and the Open button's drop-down show it as the title does.
TEST_F(FileEAvvio, FileRecentiConNomiNonAscii) {
    FileRecente = {"/liste/citt\u00e0 & co.qvs", "", "", ""};
    AggiungiFileRecente("");
    const QString atteso = QString::fromUtf8("&1 citt\u00e0 && co.qvs");
    EXPECT_EQ(f().Azione("Mnu_FileRecenti(1)")->text(), atteso);
    EXPECT_EQ(f().PulsanteToolbar("FileRecente01")->text(), atteso);
}

// A window that starts and leaves maximized keeps the normal placement it was given: no session moves it.
TEST_F(FileEAvvio, PosizioneDiUnaFinestraMassimizzataNonSiSposta) {
    const std::string percorso = ScriviListaDiProva("massimizzata.qvs", LISTA_DL4700);
    for (bool conFile : {false, true}) {
        SCOPED_TRACE(conFile);
        finestra.reset();
        Lista().Reimposta();
        ReimpostaImpostazioni();
        std::ofstream(fileIni) << "[Finestra]\nTop=200\nLeft=100\nWidth=429\nHeight=300\nMaximized=-1\n";
        for (int sessione = 0; sessione < 3; ++sessione) {
            finestra.reset();
            CreaFinestra();
            if (conFile) f().Form_Activate(percorso);
            Elabora();
            EXPECT_TRUE(f().isMaximized());
            ASSERT_TRUE(f().close());
        }
        for (const char* chiave : {"Top=200", "Left=100", "Width=429", "Height=300", "Maximized=-1"})
            EXPECT_NE(LeggiTesto(fileIni).find(chiave), std::string::npos) << chiave << "\n" << LeggiTesto(fileIni);
    }
}

// The file dialogs open large enough for long names beside their sizes, types and dates, in the folder of the file
// chosen last.
TEST_F(FileEAvvio, IDialoghiDeiFileSiApronoGrandiNellaCartellaDellUltimoFile) {
    std::filesystem::create_directories(cartella + "/liste");
    const std::string percorso = ScriviListaDiProva("liste/lista.qvs", LISTA_DL4700);
    Lista().Reimposta();
    ChiudiLista();
    RispondiDialogo(percorso, VoceFiltroDaTipo(LISTA_DL4700));
    ASSERT_TRUE(Comando("Mnu_ApriLista"));
    ASSERT_TRUE(Lista().ListaAperta);

    QString aperta;
    QSize dimensione;
    int colonnaNome = 0;
    AttesaDialogo<QFileDialog> attesa([&](QFileDialog& d) {
        aperta = d.directory().absolutePath();
        dimensione = d.size();
        if (auto* dettagli = d.findChild<QTreeView*>(QStringLiteral("treeView")))
            colonnaNome = dettagli->header()->sectionSize(0);
        d.reject();
    });
    ASSERT_TRUE(Comando("Mnu_ApriLista"));
    ASSERT_TRUE(attesa.Mostrato());
    EXPECT_EQ(aperta.toStdString(), cartella + "/liste");
    const QSize schermo = f().screen()->availableGeometry().size();
    EXPECT_GE(dimensione.width(), std::min(800, schermo.width() * 85 / 100));
    EXPECT_GE(dimensione.height(), std::min(500, schermo.height() * 85 / 100));
    EXPECT_GE(colonnaNome, dimensione.width() / 3);
}

// Qt's own widgets speak the language of the program's texts, not the machine's locale.
TEST_F(FileEAvvio, CalendarioEDialoghiNellaLinguaDelFile) {
    ApriListaDiProva();
    QString mese;
    AttesaDialogo<FrmModificaData> data([&](FrmModificaData& d) {
        mese = d.Calendario()->locale().standaloneMonthName(1);
        d.reject();
    });
    ASSERT_TRUE(Comando("Mnu_ModificaData"));
    ASSERT_TRUE(data.Mostrato());
    EXPECT_EQ(mese.toStdString(), "gennaio");
    QLocale::Language lingua = QLocale::AnyLanguage;
    AttesaDialogo<QFileDialog> file([&](QFileDialog& d) {
        lingua = d.locale().language();
        d.reject();
    });
    ASSERT_TRUE(Comando("Mnu_ApriLista"));
    EXPECT_EQ(lingua, QLocale::Italian);
}

// Qt's save dialog adds the chosen type's extension to a name typed without one.
TEST_F(FileEAvvio, SalvaComeAggiungeLEstensioneDelTipo) {
    ApriListaDiProva();
    RispondiDialogo(cartella + "/saveas_from_dl4700", VoceFiltroDaTipo(LISTA_RECZ47));
    ASSERT_TRUE(Comando("Mnu_SalvaListaCome"));
    EXPECT_EQ(Lista().NomeFileLista, cartella + "/saveas_from_dl4700.z47");
    EXPECT_TRUE(std::filesystem::exists(cartella + "/saveas_from_dl4700.z47"));
    EXPECT_FALSE(std::filesystem::exists(cartella + "/saveas_from_dl4700"));
}

// A name in a folder that does not exist is refused by the dialog itself, which stays open.
TEST_F(FileEAvvio, SalvaComeRifiutaUnaCartellaInesistente) {
    ApriListaDiProva();
    ComeUtente(ListaModificata);
    const std::string manca = cartella + "/manca/lista.qvs";
    bool rimastoAperto = false;
    AttesaDialogo<QFileDialog> attesa([&](QFileDialog& d) {
        if (ScegliNelDialogo(d, manca, VoceFiltroDaTipo(LISTA_DL4700))) {
            QMetaObject::invokeMethod(&d, "accept");
            rimastoAperto = d.isVisible() && d.result() != QDialog::Accepted;
        }
        d.reject();
    });
    ASSERT_TRUE(Comando("Mnu_SalvaListaCome"));
    EXPECT_TRUE(attesa.Mostrato());
    EXPECT_TRUE(rimastoAperto);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find(cartella + "/manca"), std::string::npos);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_TRUE(Lista().FlagModificata);
    EXPECT_FALSE(std::filesystem::exists(manca));
}

// Save As on a file that exists asks whether to replace it through the program's own message box, a question of Yes
// and No whose default is No, named by the file and titled as the dialog: No leaves the dialog open and the file as it
// was, Si replaces it.
TEST_F(FileEAvvio, SalvaComeSuUnFileEsistenteChiedeColMessaggioDelProgramma) {
    const std::string esistente = cartella + "/esistente.qvs";
    for (const Risposta risposta : {Risposta::No, Risposta::Si}) {
        SCOPED_TRACE(risposta == Risposta::Si ? "Si" : "No");
        ApriListaDiProva();
        ComeUtente(ListaModificata);
        Scrivi(esistente, "prima");
        messaggi.mostrati.clear();
        messaggi.Rispondi(risposta);
        bool rimastoAperto = false;
        AttesaDialogo<QFileDialog> salva([&](QFileDialog& d) {
            d.selectNameFilter(d.nameFilters()[VoceFiltroDaTipo(LISTA_DL4700) - 1]);
            d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(esistente));
            QMetaObject::invokeMethod(&d, "accept");
            rimastoAperto = d.isVisible();
            if (rimastoAperto) d.reject();
        });
        ASSERT_TRUE(Comando("Mnu_SalvaListaCome"));
        // Then the list's own report of what the type cannot hold, once saved.
        ASSERT_FALSE(messaggi.mostrati.empty()) << "the question did not go through the program's message box";
        const MessaggioMostrato& domanda = messaggi.mostrati[0];
        EXPECT_EQ(domanda.pulsanti, PulsantiMessaggio::SiNo);
        EXPECT_EQ(domanda.predefinita, Risposta::No);
        EXPECT_EQ(domanda.tipo, TipoMessaggio::Esclamazione);
        EXPECT_NE(domanda.testo.find("esistente.qvs"), std::string::npos) << domanda.testo;
        EXPECT_EQ(domanda.titolo, "Salva Lista Come");
        EXPECT_EQ(rimastoAperto, risposta == Risposta::No);
        EXPECT_EQ(LeggiTesto(esistente) == "prima", risposta == Risposta::No);
        EXPECT_EQ(Lista().FlagModificata, risposta == Risposta::No);
    }
}

// A file dialog opened by a menu item takes the item's text as its title, without the "..." of the menu.
TEST_F(FileEAvvio, TitoloDelSalvaComeSenzaPuntini) {
    ApriListaDiProva();
    QString titolo;
    AttesaDialogo<QFileDialog> salva([&](QFileDialog& d) {
        titolo = d.windowTitle();
        d.reject();
    });
    EXPECT_TRUE(Comando("Mnu_SalvaListaCome"));
    EXPECT_TRUE(salva.Mostrato());
    EXPECT_EQ(titolo, "Salva Lista Come");
}
