// The main window and dialogs on a screen with a real window manager, which frames them and reserves a panel's room:
// each frame, title bar included, lies within the room the window manager leaves to windows, whatever placement the
// settings file stores; once shown, it neither moves nor changes size until the user moves it, and then it goes where
// the user put it; a dialog shows its contents; a placement that fits is kept as it is; and the placement written back
// at exit brings the window to the same place at the next session, session after session. All of it with two window
// managers that frame windows differently, and once more on a machine kept busy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "CaricoMacchina.h"
#include "DesktopX11.h"
#include "SessioneX11.h"
#include "platform/file/Ini.h"
#include "support/NomiCasi.h"

void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace {

struct Schermo {
    const char* nome;
    GestoreFinestre gestore;
    QSize misura;
    int pannello;        // the height of a panel along the top edge; 0: none
    bool carico = false; // the machine kept busy all along
};

void PrintTo(const Schermo& s, std::ostream* os) {
    *os << s.nome;
}

struct Posto {
    const char* nome;
    const char* finestra;        // the [Finestra] section of the settings file; empty: no file (the first start)
    std::optional<QRect> tenuto; // the frame's corner and the window's size when kept as stored
    AzioneSessione azione;       // what the user does in the first session
};

// A number of the settings file's window placement; -99999 when it has none.
int NumeroScritto(const std::string& fileIni, const char* chiave) {
    const std::string valore = FileIni::Carica(fileIni).Leggi("Finestra", chiave);
    return valore.empty() ? -99999 : static_cast<int>(std::stod(valore));
}

// The placement the settings file holds: the frame's corner and the window's own size.
QRect PosizioneScritta(const std::string& fileIni) {
    const auto numero = [&](const char* chiave) { return NumeroScritto(fileIni, chiave); };
    return {numero("Left"), numero("Top"), numero("Width"), numero("Height")};
}

// The corner of a frame of size lato centred on the frame sotto, as far as the room allows.
QPoint AlCentro(const QRect& sotto, QSize lato, const QRect& area) {
    const auto centrata = [](int inizio, int lunghezza, int da, int spazio, int l) {
        return std::clamp(inizio + (lunghezza - l) / 2, da, da + spazio - l);
    };
    return {centrata(sotto.x(), sotto.width(), area.x(), area.width(), lato.width()),
            centrata(sotto.y(), sotto.height(), area.y(), area.height(), lato.height())};
}

// The frame's corner and the window's own size, as the settings keep a placement.
QRect Posizione(const EsitoSessione& esito, const std::string& finestra) {
    return {esito.posti.at(finestra).topLeft(), esito.posti.at(finestra + ".interno").size()};
}

// Each real window manager here, on the smallest screen.
const Schermo OgniGestore[] = {
    {"Openbox800x600", GestoreFinestre::Openbox, {800, 600}, 0},
    {"Xfwm4_800x600", GestoreFinestre::Xfwm4, {800, 600}, 0},
    {"Fluxbox800x600", GestoreFinestre::Fluxbox, {800, 600}, 0},
    {"Icewm800x600", GestoreFinestre::Icewm, {800, 600}, 0},
};

class PostoFinestreX11 : public ::testing::TestWithParam<Schermo> {
protected:
    void SetUp() override {
        if (const std::string mancanti = DesktopX11::ProgrammiMancanti(GetParam().gestore); !mancanti.empty())
            GTEST_SKIP() << "not installed: " << mancanti << " (./tools/prepara.sh installs them)";
        if (GetParam().carico) carico_ = std::make_unique<CaricoMacchina>();
        desktop_ = std::make_unique<DesktopX11>(GetParam().gestore, GetParam().misura, GetParam().pannello);
        ASSERT_EQ(desktop_->Errore(), "");
        const QRect atteso(0, GetParam().pannello, GetParam().misura.width(),
                           GetParam().misura.height() - GetParam().pannello);
        QRect area = desktop_->AreaDisponibile();
        // fluxbox's own toolbar reserves room of its own along the bottom edge.
        if (GetParam().gestore == GestoreFinestre::Fluxbox && area.height() < atteso.height())
            area.setHeight(atteso.height());
        ASSERT_EQ(area, atteso);
        std::string modello = (std::filesystem::temp_directory_path() / "vestrelle-posto-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella_ = modello;
    }
    void TearDown() override {
        std::error_code ec;
        if (!cartella_.empty()) std::filesystem::remove_all(cartella_, ec);
        desktop_.reset();
        carico_.reset();
    }

    // The settings file of a program beside which the user never ran it, or one that stores sezione.
    std::string FileImpostazioni(const char* sezione) {
        const std::string percorso = cartella_ + "/Vestrelle.ini";
        std::filesystem::remove(percorso);
        if (*sezione) std::ofstream(percorso, std::ios::binary) << sezione;
        return percorso;
    }

    // Each frame of the session lies within the room the window manager leaves to windows, stayed as it was shown
    // until the user moved it, and each dialog showed its contents.
    void EntraNellArea(const EsitoSessione& esito) {
        ASSERT_TRUE(esito.riuscita) << "the session did not run to its end, or a window was never framed";
        for (const auto& [finestra, ferma] : esito.ferme)
            EXPECT_TRUE(ferma) << "the frame of the " << finestra << " window moved or changed size once shown";
        for (const auto& [finestra, dipinta] : esito.dipinte)
            EXPECT_TRUE(dipinta) << "the " << finestra << " window does not show its contents";
        if (const auto dentro = esito.attese.find("eventi"); dentro != esito.attese.end()) {
            EXPECT_FALSE(dentro->second) << "a timer or a queued call of the program ran inside the main window's show";
        }
        for (const auto& [finestra, inPiu] : esito.pulsantiInPiu)
            EXPECT_FALSE(inPiu) << "the " << finestra << " window asks for title bar buttons a dialog has not";
        for (const auto& [finestra, tornata] : esito.tastiere)
            EXPECT_TRUE(tornata) << "the keyboard did not come back to the view when the " << finestra
                                 << " window closed";
        for (const char* finestra : {"principale", "dialogo", "audiopid", "spostata", "info", "info.trascinata",
                                     "canale", "canale.audiopid"}) {
            const auto posto = esito.posti.find(finestra);
            if (posto == esito.posti.end()) continue;
            EXPECT_TRUE(desktop_->AreaDisponibile().contains(posto->second))
                << "the frame of the " << finestra << " window, " << ::testing::PrintToString(posto->second)
                << ", is not within the room " << ::testing::PrintToString(desktop_->AreaDisponibile());
        }
    }

    void ProvaMassimizzata();

    // A session in which the user does what one flag of AzioneSessione says, beside a program never run before; its
    // frames checked.
    EsitoSessione SessioneCon(bool AzioneSessione::*fa) {
        AzioneSessione azione;
        azione.*fa = true;
        EsitoSessione esito = EseguiSessione(FileImpostazioni(""), azione);
        EntraNellArea(esito);
        return esito;
    }

    // The settings dialog and the audio PID editor stand centred on the main window: each placed on the frame the
    // window manager really draws, not on one guessed.
    void DialoghiSullaCorniceVera(const EsitoSessione& esito) {
        const QRect finestra = esito.posti.at("principale");
        for (const char* dialogo : {"dialogo", "audiopid"}) {
            const QRect cornice = esito.posti.at(dialogo);
            EXPECT_EQ(cornice.topLeft(), AlCentro(finestra, cornice.size(), desktop_->AreaDisponibile()))
                << "the " << dialogo << " window, " << ::testing::PrintToString(cornice)
                << ", was placed on a guessed frame, not centred on the main window, "
                << ::testing::PrintToString(finestra);
        }
    }

    // Two sessions over the settings file fileIni, the user doing azione in the first and nothing in the second: the
    // placement written back at the end of the first is where the window was shown last, lasciata (as the session
    // names it), and the second shows the window there and writes back the same.
    void ScrittaComeMostrata(const std::string& fileIni, const AzioneSessione& azione = {},
                             const char* lasciata = "principale") {
        const EsitoSessione prima = EseguiSessione(fileIni, azione);
        EntraNellArea(prima);
        if (HasFatalFailure()) return;
        const QRect mostrata = Posizione(prima, lasciata);
        EXPECT_EQ(PosizioneScritta(fileIni), mostrata) << "the placement written back is not where the window was";

        const EsitoSessione seconda = EseguiSessione(fileIni, {});
        EntraNellArea(seconda);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Posizione(seconda, "principale"), mostrata) << "the next session moved the window";
        EXPECT_EQ(PosizioneScritta(fileIni), mostrata) << "the next session changed the placement written back";
    }

    std::unique_ptr<CaricoMacchina> carico_;
    std::unique_ptr<DesktopX11> desktop_;
    std::string cartella_;
};

TEST_P(PostoFinestreX11, LaCorniceEntraELaPosizioneRestaDaUnaSessioneAllAltra) {
    // The About box, dragged to where it fits on every screen here.
    const AzioneSessione dialoghi{true, {}, QPoint(-37, 23)};
    const Posto posti[] = {
        {"first start, no settings file", "", {}, dialoghi},
        {"stored from a larger screen", "[Finestra]\r\nTop=300\r\nLeft=500\r\nWidth=1600\r\nHeight=1000\r\n", {}, {}},
        {"stored above the top edge", "[Finestra]\r\nTop=-20\r\nLeft=-1\r\nWidth=792\r\nHeight=568\r\n", {}, {}},
        {"stored under the panel", "[Finestra]\r\nTop=10\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n", {}, {}},
        {"stored, fitting", "[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=700\r\nHeight=480\r\n", QRect(40, 60, 700, 480),
         dialoghi},
        // Near the room's corner, where the window fits on every screen here.
        {"moved by the user",
         "[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n",
         {},
         {false, desktop_->AreaDisponibile().topLeft() + QPoint(5, 3), {}}},
    };
    for (const Posto& p : posti) {
        SCOPED_TRACE(p.nome);
        const std::string fileIni = FileImpostazioni(p.finestra);

        const EsitoSessione prima = EseguiSessione(fileIni, p.azione);
        EntraNellArea(prima);
        if (HasFatalFailure()) return;
        const std::string lasciata = p.azione.spostaCornice ? "spostata" : "principale";
        if (p.tenuto) {
            EXPECT_EQ(Posizione(prima, "principale"), *p.tenuto) << "a placement that fits is kept";
        }
        if (p.azione.trascinaDialogo && prima.posti.count("info") && prima.posti.count("info.trascinata")) {
            EXPECT_EQ(prima.posti.at("info.trascinata").topLeft(),
                      prima.posti.at("info").topLeft() + *p.azione.trascinaDialogo)
                << "the dialog's first drag by its title bar did not take it where it was dragged";
        }
        const QRect scritta = PosizioneScritta(fileIni);
        EXPECT_EQ(scritta, Posizione(prima, lasciata)) << "the placement written back is where the window was";
        EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0) << "a window the user never maximised is stored maximised";

        const EsitoSessione seconda = EseguiSessione(fileIni, {});
        EntraNellArea(seconda);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Posizione(seconda, "principale"), Posizione(prima, lasciata)) << "the next session moved the window";
        EXPECT_EQ(PosizioneScritta(fileIni), scritta) << "the next session changed the placement written back";
    }
}

// A session closed while the main window was maximised keeps the placement the user had before, to the pixel, session
// after session, whatever the window manager tells while it maximises the window, and the window comes back there.
TEST_P(PostoFinestreX11, LaPosizioneNormaleRestaConLaFinestraMassimizzata) {
    ProvaMassimizzata();
}

// The same on a busy machine, where the window manager that takes a window shown maximised by the corner of its
// maximised frame may not say in time which normal frame it will draw.
class MassimizzataX11 : public PostoFinestreX11 {};

TEST_P(MassimizzataX11, LaPosizioneNormaleRestaConLaFinestraMassimizzata) {
    ProvaMassimizzata();
}

const Schermo SchermiMassimizzata[] = {{"Xfwm4_800x600SottoCarico", GestoreFinestre::Xfwm4, {800, 600}, 0, true}};
INSTANTIATE_TEST_SUITE_P(Schermi, MassimizzataX11, ::testing::ValuesIn(SchermiMassimizzata), NomeDelCaso());

void PostoFinestreX11::ProvaMassimizzata() {
    const std::string fileIni = FileImpostazioni("[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n");
    AzioneSessione massimizza;
    massimizza.massimizza = true;
    const EsitoSessione prima = EseguiSessione(fileIni, massimizza);
    EntraNellArea(prima);
    if (HasFatalFailure()) return;
    EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), -1) << "the window closed maximised is not stored so";
    EXPECT_EQ(PosizioneScritta(fileIni), Posizione(prima, "principale"))
        << "the placement written back is not the one the window had before it was maximised";

    const EsitoSessione seconda = EseguiSessione(fileIni, {});
    ASSERT_TRUE(seconda.riuscita);
    EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), -1);
    EXPECT_EQ(PosizioneScritta(fileIni), Posizione(prima, "principale"))
        << "a session that opened maximised changed the placement written back";

    // The window manager places a window shown maximised by a frame of another size than the normal one: brought back
    // to its normal size session after session, the window lies where it lay before it was first maximised.
    AzioneSessione ripristinaEMassimizza = massimizza;
    ripristinaEMassimizza.ripristina = true;
    for (int sessione = 3; sessione <= 5; ++sessione) {
        SCOPED_TRACE("session " + std::to_string(sessione));
        const EsitoSessione esito = EseguiSessione(fileIni, ripristinaEMassimizza);
        ASSERT_TRUE(esito.riuscita);
        EXPECT_EQ(Posizione(esito, "ripristinata"), Posizione(prima, "principale"))
            << "the window brought back from maximised is not where it was before it was maximised";
        EXPECT_EQ(PosizioneScritta(fileIni), Posizione(prima, "principale")) << "the placement written back moved";
    }
}

// The channel and the transponder editor, opened one time after another, open at one place each time: centred on the
// main window's frame, as far as the room allows, also over a main window shown maximised, whose frame is not the one
// the window manager draws around a dialog.
TEST_P(PostoFinestreX11, UnEditoreSiApreSempreAlloStessoPosto) {
    AzioneSessione editori;
    editori.ripeteEditori = true;
    for (const char* finestre :
         {"", "[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\nMaximized=-1\r\n"}) {
        SCOPED_TRACE(*finestre ? "maximised" : "first start");
        const EsitoSessione esito = EseguiSessione(FileImpostazioni(finestre), editori);
        EntraNellArea(esito);
        if (HasFatalFailure()) return;
        const QRect finestra = esito.posti.at("principale");
        for (const std::string editore : {"canale", "transponder"}) {
            const QRect cornice = esito.posti.at(editore + ".1");
            EXPECT_EQ(cornice.topLeft(), AlCentro(finestra, cornice.size(), desktop_->AreaDisponibile()))
                << "the " << editore << " editor, " << ::testing::PrintToString(cornice)
                << ", is not centred on the main window, " << ::testing::PrintToString(finestra);
            const QRect prima = Posizione(esito, editore + ".1");
            for (int volta = 2; volta <= 10; ++volta) {
                const std::string nome = editore + "." + std::to_string(volta);
                EXPECT_EQ(Posizione(esito, nome), prima) << "the " << nome << " editor opened elsewhere than the first";
            }
        }
    }
}

// The audio PID editor, opened by its button over the channel editor, itself over the main window, stands centred on
// the channel editor's frame, as the channel editor stands on the main window's, as far as the room allows: a dialog
// that fits the room as it is, and so keeps its size, stands by its frame's corner as well as one made smaller. Under
// each window manager, icewm too, which tells the place of a dialog off by the sides of its frame.
class DialogoSuDialogoX11 : public PostoFinestreX11 {};

TEST_P(DialogoSuDialogoX11, UnDialogoSuUnDialogoStaAlCentroDelSuo) {
    AzioneSessione annidati;
    annidati.annidati = true;
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(""), annidati);
    EntraNellArea(esito);
    if (HasFatalFailure()) return;
    const QRect area = desktop_->AreaDisponibile();
    const QRect finestra = esito.posti.at("principale");
    const QRect canale = esito.posti.at("canale");
    const QRect audio = esito.posti.at("canale.audiopid");
    EXPECT_EQ(canale.topLeft(), AlCentro(finestra, canale.size(), area))
        << "the channel editor, " << ::testing::PrintToString(canale) << ", is not centred on the main window, "
        << ::testing::PrintToString(finestra);
    EXPECT_EQ(audio.topLeft(), AlCentro(canale, audio.size(), area))
        << "the audio PID editor, " << ::testing::PrintToString(audio) << ", is not centred on the channel editor, "
        << ::testing::PrintToString(canale);
}

INSTANTIATE_TEST_SUITE_P(Schermi, DialogoSuDialogoX11, ::testing::ValuesIn(OgniGestore), NomeDelCaso());

// A message box of long lines stands centred on the window it belongs to, as far as the room allows.
TEST_P(PostoFinestreX11, UnMessaggioStaAlCentroDellaSuaFinestra) {
    AzioneSessione messaggio;
    messaggio.apreMessaggio = true;
    const EsitoSessione esito =
        EseguiSessione(FileImpostazioni("[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=700\r\nHeight=480\r\n"), messaggio);
    EntraNellArea(esito);
    if (HasFatalFailure()) return;
    const QRect finestra = esito.posti.at("principale");
    const QRect box = esito.posti.at("messaggio");
    EXPECT_EQ(box.topLeft(), AlCentro(finestra, box.size(), desktop_->AreaDisponibile()))
        << "the box, " << ::testing::PrintToString(box) << ", is not centred on its window, "
        << ::testing::PrintToString(finestra);
}

// The question the program asks as soon as the open dialog gave its file, as the import asks whether to add to the
// list, stands centred on the main window as every message box does, though the window manager has not yet given
// the main window the keyboard back: here the main window stands at one side of the room.
TEST_P(PostoFinestreX11, UnaDomandaDopoUnFileStaAlCentroDellaFinestra) {
    AzioneSessione domanda;
    domanda.domandaDopoFile = true;
    const QRect area = desktop_->AreaDisponibile();
    const std::string sezione = "[Finestra]\r\nTop=" + std::to_string(area.top()) +
                                "\r\nLeft=" + std::to_string(area.left()) + "\r\nWidth=360\r\nHeight=300\r\n";
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(sezione.c_str()), domanda);
    EntraNellArea(esito);
    if (HasFatalFailure()) return;
    const QRect finestra = esito.posti.at("principale");
    const QRect box = esito.posti.at("domanda");
    EXPECT_EQ(box.topLeft(), AlCentro(finestra, box.size(), area))
        << "the question, " << ::testing::PrintToString(box) << ", is not centred on the main window, "
        << ::testing::PrintToString(finestra);
}

// A question of Yes and No, which only its buttons answer, asks the window manager for no close, where a box of Ok
// asks for it; Escape and the window manager's close leave the question open, and Return answers it with the default
// button. fluxbox and icewm list no close among the question's allowed actions, and icewm draws no close box on it
// (xfwm4 draws none either, which it tells nowhere; fluxbox still draws one, and openbox by a rule of its own keeps one
// on every window, whatever the window asks).
class ChiusuraX11 : public PostoFinestreX11 {};

TEST_P(ChiusuraX11, UnaDomandaSiNoNonOffreLaChiusura) {
    AzioneSessione azione;
    azione.domandaDopoFile = true;
    azione.apreMessaggio = true;
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(""), azione);
    EntraNellArea(esito);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(esito.chiusure.at("domanda.chiesta")) << "the question asks the window manager for a close box";
    EXPECT_TRUE(esito.chiusure.at("messaggio.chiesta")) << "the box of Ok asks for no close box";
    EXPECT_TRUE(esito.rimaste.at("domanda"))
        << "Escape or the window manager's close ended the question, or Return did not answer its default button";
    const GestoreFinestre gestore = GetParam().gestore;
    if (gestore == GestoreFinestre::Fluxbox || gestore == GestoreFinestre::Icewm) {
        EXPECT_FALSE(esito.chiusure.at("domanda.offerta")) << "the window manager offers to close the question";
        EXPECT_TRUE(esito.chiusure.at("messaggio.offerta"));
    }
    if (gestore == GestoreFinestre::Icewm) {
        EXPECT_FALSE(esito.chiusure.at("domanda.pulsante")) << "the question's frame has a close box";
        EXPECT_TRUE(esito.chiusure.at("messaggio.pulsante"));
    }
}

INSTANTIATE_TEST_SUITE_P(Schermi, ChiusuraX11, ::testing::ValuesIn(OgniGestore), NomeDelCaso());

// The user goes to another program while a window of the program is open; when the program closes that window by
// itself, the keyboard stays with the other program.
TEST_P(PostoFinestreX11, UnaFinestraChiusaDaSeLasciaLaTastieraAllAltroProgramma) {
    AzioneSessione altrove;
    altrove.altroProgramma = true;
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(""), altrove);
    ASSERT_TRUE(esito.riuscita);
    EXPECT_TRUE(esito.altrove.at("altrove")) << "the program took the keyboard from the program the user works in";
}

// At the program's start the splash goes by itself, and the first key reaches the channel view, without a click.
TEST_P(PostoFinestreX11, DopoLaPresentazioneLaTastieraENellaVista) {
    AzioneSessione avvio;
    avvio.presentazione = true;
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(""), avvio);
    EntraNellArea(esito);
    EXPECT_TRUE(esito.tastiere.count("presentazione"));
}

// Keys typed faster than the program takes them while the settings dialog opens or closes go, in the order typed, to
// the window that has the keyboard once the change is done: the Escape typed with Ctrl+P reaches the dialog once it is
// on the screen and closes it; the Down typed with Return on its Ok reaches the channel view once the dialog has gone.
TEST_P(PostoFinestreX11, UnTastoDigitatoInAnticipoVaAllaFinestraConLaTastiera) {
    AzioneSessione anticipa;
    anticipa.anticipa = true;
    EsitoSessione esito = EseguiSessione(FileImpostazioni(""), anticipa);
    EntraNellArea(esito);
    EXPECT_TRUE(esito.anticipi["apertura"]) << "the Escape typed with Ctrl+P did not close the settings dialog";
    EXPECT_TRUE(esito.anticipi["chiusura"])
        << "the Down typed with Return on the settings dialog's Ok did not move the channel view's row down once";
    EXPECT_TRUE(esito.anticipi["durante"])
        << "the Down typed while the program closed the settings dialog did not move the channel view's row down once";
}

const Schermo Schermi[] = {
    {"Openbox800x600", GestoreFinestre::Openbox, {800, 600}, 0},
    {"Openbox1024x768", GestoreFinestre::Openbox, {1024, 768}, 0},
    {"Openbox800x600ConPannello", GestoreFinestre::Openbox, {800, 600}, 40},
    {"Xfwm4_800x600", GestoreFinestre::Xfwm4, {800, 600}, 0},
    {"Xfwm4_1024x768ConPannello", GestoreFinestre::Xfwm4, {1024, 768}, 40},
    {"Openbox800x600ConPannelloSottoCarico", GestoreFinestre::Openbox, {800, 600}, 40, true},
};
INSTANTIATE_TEST_SUITE_P(Schermi, PostoFinestreX11, ::testing::ValuesIn(Schermi), NomeDelCaso());

// A main window maximised, by the user or as stored, brought back to its normal size by the window manager and moved by
// the user: what is written at exit is where the window was and in what state, whichever way the window manager tells
// that the window is maximised no more (fluxbox takes the state away), and the next session shows the window there,
// not maximised.
class RipristinataX11 : public PostoFinestreX11 {};

TEST_P(RipristinataX11, LaFinestraRipristinataESpostataVieneScrittaDovEra) {
    const struct {
        const char* nome;
        const char* massimizzata; // how the settings file stores the state
        bool dallUtente;          // the user maximises the window first
        bool colTasto;            // and brings it back by fluxbox's key, not by its title bar's button
    } casi[] = {
        {"maximised by the user", "", true, false},
        {"stored maximised", "Maximized=-1\r\n", false, false},
        {"restored by the window manager's key", "", true, true},
    };
    for (const auto& c : casi) {
        if (c.colTasto && GetParam().gestore != GestoreFinestre::Fluxbox) continue;
        SCOPED_TRACE(c.nome);
        const std::string sezione =
            std::string("[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n") + c.massimizzata;
        const std::string fileIni = FileImpostazioni(sezione.c_str());
        AzioneSessione ripristinaESposta;
        ripristinaESposta.ripristina = !c.dallUtente;
        ripristinaESposta.massimizzaERipristina = c.dallUtente;
        ripristinaESposta.ripristinaColTasto = c.colTasto;
        ripristinaESposta.spostaCornice = desktop_->AreaDisponibile().topLeft() + QPoint(25, 15);
        const EsitoSessione prima = EseguiSessione(fileIni, ripristinaESposta);
        ASSERT_TRUE(prima.riuscita) << "the session did not run to its end, or the program never knew the window "
                                       "restored";
        EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0) << "the window closed restored is stored maximised";
        EXPECT_EQ(PosizioneScritta(fileIni), Posizione(prima, "spostata"))
            << "the placement written back is not where the user moved the window";

        const EsitoSessione seconda = EseguiSessione(fileIni, {});
        EntraNellArea(seconda);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Posizione(seconda, "principale"), Posizione(prima, "spostata"))
            << "the next session moved the window";
        EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0);
    }
}

// A main window stored maximised with the normal placement the user left, brought back to its normal size as the user
// does it under each window manager (icewm's own title bar button, fluxbox's key, elsewhere the request of the title
// bar's button) and closed: it came back to the stored placement, which is written back, not maximised, and the next
// session shows it there. icewm takes a window shown maximised from the start for one whose normal size is the
// maximised one.
TEST_P(RipristinataX11, LaFinestraAvviataMassimizzataTornaAlPostoSalvato) {
    const QRect salvata(40, desktop_->AreaDisponibile().top() + 60, 600, 400);
    const std::string sezione = "[Finestra]\r\nTop=" + std::to_string(salvata.top()) +
                                "\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\nMaximized=-1\r\n";
    const std::string fileIni = FileImpostazioni(sezione.c_str());
    AzioneSessione ripristina;
    ripristina.ripristina = true;
    ripristina.ripristinaColTasto = GetParam().gestore == GestoreFinestre::Fluxbox;
    ripristina.ripristinaColPulsante = GetParam().gestore == GestoreFinestre::Icewm;
    const EsitoSessione prima = EseguiSessione(fileIni, ripristina);
    ASSERT_TRUE(prima.riuscita) << "the session did not run to its end, or the program never knew the window restored";
    EXPECT_EQ(Posizione(prima, "ripristinata"), salvata)
        << "the window brought back from maximised is not where the settings file stores it";
    EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0) << "the window closed restored is stored maximised";
    EXPECT_EQ(PosizioneScritta(fileIni), salvata) << "the stored placement was not written back";

    const EsitoSessione seconda = EseguiSessione(fileIni, {});
    EntraNellArea(seconda);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Posizione(seconda, "principale"), salvata) << "the next session moved the window";
}

INSTANTIATE_TEST_SUITE_P(Schermi, RipristinataX11, ::testing::ValuesIn(OgniGestore), NomeDelCaso());

// A main window the user made as large as the room, by the window manager's own move and resize or by dragging its
// frame's corner with the mouse, then maximised and brought back by the title bar's button (icewm's own buttons under
// icewm): it comes back as large as the user made it, where it was, as a window the program does not place comes back;
// that is written back, not maximised, and the next session shows it there, as large as a main window is shown that
// fills the room: a pixel lower, which xfwm4 would otherwise take for a maximised one.
class StirataX11 : public PostoFinestreX11 {};

TEST_P(StirataX11, LaMisuraFattaDallUtenteRestaDopoIlRipristino) {
    for (const bool colMouse : {false, true}) {
        // fluxbox stops a frame dragged by its corner short of the room's edge.
        if (colMouse && GetParam().gestore == GestoreFinestre::Fluxbox) continue;
        SCOPED_TRACE(colMouse ? "by the mouse on the frame's corner" : "by the window manager's move and resize");
        const std::string fileIni =
            FileImpostazioni("[Finestra]\r\nTop=150\r\nLeft=200\r\nWidth=700\r\nHeight=500\r\n");
        AzioneSessione stira;
        stira.stira = true;
        stira.stiraColMouse = colMouse;
        stira.massimizzaERipristina = true;
        stira.ripristinaColPulsante = GetParam().gestore == GestoreFinestre::Icewm;
        const EsitoSessione prima = EseguiSessione(fileIni, stira);
        ASSERT_TRUE(prima.riuscita) << "the session did not run to its end, or the window never took the size or the "
                                       "state the user gave it";
        EXPECT_EQ(Posizione(prima, "principale"), QRect(200, 150, 700, 500)) << "the stored placement was not shown";
        const QRect stirata = Posizione(prima, "stirata");
        EXPECT_EQ(Posizione(prima, "ripristinata"), stirata)
            << "the window brought back from maximised is not as large as the user made it, nor where";
        EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0) << "the window closed restored is stored maximised";
        EXPECT_EQ(PosizioneScritta(fileIni), stirata) << "the placement written back is not the one the user made";

        const EsitoSessione seconda = EseguiSessione(fileIni, {});
        EntraNellArea(seconda);
        if (HasFatalFailure()) return;
        const QRect riaperta(stirata.topLeft(), stirata.size() - QSize(0, 1));
        EXPECT_EQ(Posizione(seconda, "principale"), riaperta) << "the next session did not show the window as it was";
        EXPECT_EQ(PosizioneScritta(fileIni), riaperta) << "the next session did not write back where it showed it";
        EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0) << "the next session stored the window maximised";
    }
}

const Schermo SchermiStirata[] = {
    {"Openbox1280x1024", GestoreFinestre::Openbox, {1280, 1024}, 0},
    {"Icewm1280x1024", GestoreFinestre::Icewm, {1280, 1024}, 0},
    {"Xfwm4_1280x1024", GestoreFinestre::Xfwm4, {1280, 1024}, 0},
    {"Fluxbox1280x1024", GestoreFinestre::Fluxbox, {1280, 1024}, 0},
    {"Icewm1280x1024SottoCarico", GestoreFinestre::Icewm, {1280, 1024}, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Schermi, StirataX11, ::testing::ValuesIn(SchermiStirata), NomeDelCaso());

// A main window maximised and brought back by dragging its title bar away, which xfwm4 takes for a restore: whether the
// user had made it as large as the room, or it was stored maximised and never shown normal, it comes back as large as
// it was normal, where the drag left it, and that is written back: the program does not take it back where it was.
class TrascinataX11 : public PostoFinestreX11 {};

TEST_P(TrascinataX11, LaFinestraTrascinataViaDaMassimizzataRestaDoveLaLasciaIlTrascinamento) {
    const struct {
        const char* nome;
        const char* massimizzata; // how the settings file stores the state
        bool stira;               // the user makes the window as large as the room and maximises it first
    } casi[] = {
        {"made as large as the room", "", true},
        {"stored maximised", "Maximized=-1\r\n", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string sezione =
            std::string("[Finestra]\r\nTop=150\r\nLeft=200\r\nWidth=700\r\nHeight=500\r\n") + c.massimizzata;
        const std::string fileIni = FileImpostazioni(sezione.c_str());
        AzioneSessione trascina;
        trascina.stira = c.stira;
        trascina.massimizzaERipristina = c.stira;
        trascina.ripristina = !c.stira;
        trascina.ripristinaTrascinando = QPoint(150, 120);
        const EsitoSessione prima = EseguiSessione(fileIni, trascina);
        ASSERT_TRUE(prima.riuscita) << "the session did not run to its end, or the drag did not restore the window";
        const QSize normale = c.stira ? Posizione(prima, "stirata").size() : QSize(700, 500);
        const QRect ripristinata = Posizione(prima, "ripristinata");
        EXPECT_EQ(ripristinata.size(), normale)
            << "the window dragged out of maximised is not as large as it was normal";
        EXPECT_NE(ripristinata.topLeft(), c.stira ? QPoint(0, 0) : QPoint(200, 150))
            << "the window dragged out of maximised went back where it was before it was maximised";
        EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0) << "the window closed restored is stored maximised";
        EXPECT_EQ(PosizioneScritta(fileIni), ripristinata)
            << "the placement written back is not where the drag left it";
    }
}

const Schermo SchermiTrascinata[] = {
    {"Xfwm4_1280x1024", GestoreFinestre::Xfwm4, {1280, 1024}, 0},
    {"Xfwm4_1280x1024SottoCarico", GestoreFinestre::Xfwm4, {1280, 1024}, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Schermi, TrascinataX11, ::testing::ValuesIn(SchermiTrascinata), NomeDelCaso());

// A main window maximised by the window manager in one direction only, up and down or sideways, and closed so: the
// settings file holds a normal placement and whether the window is maximised in both directions, so what is written
// back is the normal placement the window had before, not maximised, and the next session shows the window there.
class MassimizzataInUnSensoX11 : public PostoFinestreX11 {};

TEST_P(MassimizzataInUnSensoX11, LaPosizioneNormaleVieneScritta) {
    for (const bool verticale : {true, false}) {
        SCOPED_TRACE(verticale ? "up and down" : "sideways");
        const std::string fileIni = FileImpostazioni("[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n");
        AzioneSessione massimizza;
        massimizza.massimizzaInUnSenso = verticale;
        const EsitoSessione prima = EseguiSessione(fileIni, massimizza);
        EntraNellArea(prima);
        if (HasFatalFailure()) return;
        const QRect normale = Posizione(prima, "principale");
        EXPECT_NE(Posizione(prima, "massimizzata"), normale) << "the window manager did not maximise the window";
        EXPECT_EQ(NumeroScritto(fileIni, "Maximized"), 0) << "a window maximised one way is stored maximised both ways";
        EXPECT_EQ(PosizioneScritta(fileIni), normale)
            << "the placement written back is not the one the window had before it was maximised";

        const EsitoSessione seconda = EseguiSessione(fileIni, {});
        EntraNellArea(seconda);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Posizione(seconda, "principale"), normale) << "the next session did not give the placement back";
    }
}

const Schermo SchermiInUnSenso[] = {
    {"Openbox800x600", GestoreFinestre::Openbox, {800, 600}, 0},
    {"Fluxbox800x600", GestoreFinestre::Fluxbox, {800, 600}, 0},
};
INSTANTIATE_TEST_SUITE_P(Schermi, MassimizzataInUnSensoX11, ::testing::ValuesIn(SchermiInUnSenso), NomeDelCaso());

// A placement stored without a frame the program can take (by an earlier version, or refused values), under window
// managers that tell their frame before the window shows, each in its own way (fluxbox only of the windows it manages
// and of the screen): the window is shown where it is stored as far as the room allows its real frame, and that is
// what is written back, session after session.
class SenzaCorniceX11 : public PostoFinestreX11 {};

TEST_P(SenzaCorniceX11, UnPostoCheEntraConLaCorniceVeraResta) {
    const QRect area = desktop_->AreaDisponibile();
    for (const char* cornice : {"", "LarghezzaCornice=64\r\nAltezzaCornice=64\r\n"}) {
        for (const int sopra : {60, 90}) {
            SCOPED_TRACE(std::string(*cornice ? cornice : "no frame stored") + ", Top=" + std::to_string(sopra));
            const std::string sezione = "[Finestra]\r\nTop=" + std::to_string(area.top() + sopra) +
                                        "\r\nLeft=40\r\nWidth=700\r\nHeight=480\r\n" + cornice;
            const std::string fileIni = FileImpostazioni(sezione.c_str());
            const EsitoSessione prima = EseguiSessione(fileIni, {});
            EntraNellArea(prima);
            if (HasFatalFailure()) return;
            const QRect mostrata = prima.posti.at("principale");
            // As high as it is stored, or as high as its real frame lets it be in the room.
            const int alto = std::min(area.top() + sopra, area.bottom() + 1 - mostrata.height());
            EXPECT_EQ(Posizione(prima, "principale"), QRect(40, alto, 700, 480))
                << "the window is not where it is stored, as far as the room allows its frame";
            EXPECT_EQ(PosizioneScritta(fileIni), QRect(40, alto, 700, 480));

            const EsitoSessione seconda = EseguiSessione(fileIni, {});
            EntraNellArea(seconda);
            if (HasFatalFailure()) return;
            EXPECT_EQ(Posizione(seconda, "principale"), QRect(40, alto, 700, 480)) << "the next session moved it";
        }
    }
}

const Schermo SchermiSenzaCornice[] = {
    {"Openbox800x600", GestoreFinestre::Openbox, {800, 600}, 0},
    {"Fluxbox800x600", GestoreFinestre::Fluxbox, {800, 600}, 0},
    {"Icewm800x600", GestoreFinestre::Icewm, {800, 600}, 0},
};
INSTANTIATE_TEST_SUITE_P(Schermi, SenzaCorniceX11, ::testing::ValuesIn(SchermiSenzaCornice), NomeDelCaso());

// A main window maximised, restored and maximised again by the window manager, session after session, under fluxbox,
// which draws no border around a maximised window and takes its state away when it restores it.
class MassimizzataFluxboxX11 : public PostoFinestreX11 {};

TEST_P(MassimizzataFluxboxX11, LaPosizioneNormaleRestaConLaFinestraMassimizzata) {
    ProvaMassimizzata();
}

const Schermo SchermiFluxbox[] = {{"Fluxbox800x600", GestoreFinestre::Fluxbox, {800, 600}, 0}};
INSTANTIATE_TEST_SUITE_P(Schermi, MassimizzataFluxboxX11, ::testing::ValuesIn(SchermiFluxbox), NomeDelCaso());

// A key a person holds comes up some time after its press, after the window it opened or closed reacted: the key's
// release, whether its dialog is still there or gone, leaves every later key acting. Under window managers that give
// the keyboard back in their own ways.
class TastiTenutiX11 : public PostoFinestreX11 {};

TEST_P(TastiTenutiX11, UnTastoTenutoLasciaLaTastieraAgliAltri) {
    EsitoSessione esito = SessioneCon(&AzioneSessione::tieneTasti);
    for (const char* dialogo : {"impostazioni", "trova", "canale"})
        for (const char* tasto : {"esc", "invio"})
            EXPECT_TRUE(esito.tenuti[std::string(dialogo) + "." + tasto])
                << "after the " << dialogo << " dialog closed by " << tasto
                << " held down, Down did not move the channel view's row down once";
}

// The user opens the Edit menu, by Alt+M or by a click on its title, and leaves it by one Escape, which leaves the bar
// waiting for more keys; then opens Find or the settings dialog by its keys and closes it by Escape, each key and the
// mouse's button held as a person holds them: the keyboard comes back to the channel view, where Down moves the
// current row. Also when the keyboard went to another program a moment before the dialog, as a window manager on a
// busy machine moves it. Under every window manager, and on a machine kept busy.
class TastieraDopoIlMenuX11 : public PostoFinestreX11 {};

TEST_P(TastieraDopoIlMenuX11, DopoIlMenuLasciatoConEscUnDialogoRidaLaTastieraAllaVista) {
    EsitoSessione esito = SessioneCon(&AzioneSessione::dopoIlMenu);
    for (const auto& [via, come] : {std::pair{"menu.", "Alt+M"}, std::pair{"mouse.", "a click"}})
        for (const auto& [altrove, poi] :
             {std::pair{"", ""}, std::pair{"altrove.", ", the keyboard then gone to another program a moment,"}})
            for (const char* dialogo : {"trova", "impostazioni"})
                EXPECT_TRUE(esito.tenuti[std::string(via) + altrove + dialogo])
                    << "after the menu opened by " << come << " was left by one Escape" << poi << " and the " << dialogo
                    << " dialog was opened and closed by its keys, Down did not move the channel view's row down once";
}

INSTANTIATE_TEST_SUITE_P(Schermi, TastieraDopoIlMenuX11, ::testing::ValuesIn(OgniGestore), NomeDelCaso());
const Schermo SchermiDopoIlMenuSottoCarico[] = {
    {"Openbox800x600SottoCarico", GestoreFinestre::Openbox, {800, 600}, 0, true},
    {"Fluxbox800x600SottoCarico", GestoreFinestre::Fluxbox, {800, 600}, 0, true},
};
INSTANTIATE_TEST_SUITE_P(SottoCarico, TastieraDopoIlMenuX11, ::testing::ValuesIn(SchermiDopoIlMenuSottoCarico),
                         NomeDelCaso());

// F2, a name, the confirming key and Ctrl+Z typed as one in the channel view, as a person types them through the
// window system: the Ctrl+Z undoes the rename as a whole, whether Return or the keypad's Enter confirmed it, and
// Ctrl+Y gives the name back.
TEST_P(TastiTenutiX11, CtrlZDigitatoConIlNomeAnnullaLaRinomina) {
    AzioneSessione rinomina;
    rinomina.rinomina = true;
    EsitoSessione esito = EseguiSessione(FileImpostazioni(""), rinomina);
    EntraNellArea(esito);
    for (const char* tasto : {"invio", "enter"}) {
        EXPECT_TRUE(esito.rinomine[std::string(tasto) + ".annullata"])
            << "the Ctrl+Z typed with the name confirmed by " << tasto << " did not undo the rename";
        EXPECT_TRUE(esito.rinomine[std::string(tasto) + ".rifatta"])
            << "Ctrl+Y did not give back the name confirmed by " << tasto;
    }
}

// Letters typed for Find and the channel editor that the window manager keeps from the program past the ten seconds
// keys typed ahead wait at the very most, wherever they wait: stopped as a busy machine stops it, from before the keys
// that open the dialog until long after the letters, or holding the keyboard by a grab once the dialog has it. None
// of them reaches the dialog.
class TastiScadutiX11 : public PostoFinestreX11 {};

TEST_P(TastiScadutiX11, ITastiOltreIlLimiteNonArrivanoAlDialogo) {
    AzioneSessione fermo;
    fermo.gestoreFermo = desktop_->Gestore();
    EsitoSessione esito = EseguiSessione(FileImpostazioni(""), fermo);
    EntraNellArea(esito);
    for (const char* dialogo : {"trova", "canale"})
        for (const char* modo : {".fermo", ".presa"})
            EXPECT_TRUE(esito.fermi[std::string(dialogo) + modo])
                << "letters typed for the " << dialogo << " dialog reached it over ten seconds after they were typed ("
                << (modo == std::string(".fermo") ? "the window manager stopped" : "the keyboard held by a grab")
                << ")";
}

const Schermo SchermiScaduti[] = {
    {"Openbox800x600", GestoreFinestre::Openbox, {800, 600}, 0},
    {"Xfwm4_800x600", GestoreFinestre::Xfwm4, {800, 600}, 0},
    {"Fluxbox800x600", GestoreFinestre::Fluxbox, {800, 600}, 0},
};
INSTANTIATE_TEST_SUITE_P(Schermi, TastiScadutiX11, ::testing::ValuesIn(SchermiScaduti), NomeDelCaso());

// Keys typed while the program is busy, whatever came before them: a Down typed in the channel view while the program
// is busy twelve seconds goes nowhere, and one typed while it is busy two seconds acts, after nothing since the start,
// after a key the program took at once seven seconds before, and after one a minute before and nothing since. Where
// the X server stamps keys as they are typed, a key's age is read against the X server's own time.
class TastiTardiviX11 : public PostoFinestreX11 {
protected:
    void ProvaTardivi(PrimaDeiTardivi prima) {
        AzioneSessione tardivi;
        tardivi.tardivi = prima;
        EsitoSessione esito = EseguiSessione(FileImpostazioni(""), tardivi);
        EntraNellArea(esito);
        EXPECT_TRUE(esito.tardivi["occupato.oltre"]) << "a Down read twelve seconds after it was typed acted";
        EXPECT_TRUE(esito.tardivi["occupato.entro"]) << "a Down read two seconds after it was typed did not act";
    }
};

TEST_P(TastiTardiviX11, DallAvvio) {
    ProvaTardivi(PrimaDeiTardivi::Avvio);
}

TEST_P(TastiTardiviX11, DopoUnTastoPronto) {
    ProvaTardivi(PrimaDeiTardivi::TastoPronto);
}

TEST_P(TastiTardiviX11, DopoUnMinutoSenzaTasti) {
    ProvaTardivi(PrimaDeiTardivi::MinutoFermo);
}

// A key typed for a window that went, with no window of the program on its way to the keyboard, waits for the window
// that has the keyboard next two seconds from the moment it was typed, not from the moment the program read it: read
// at once, it acts in the main window once the user has brought the keyboard back there; read two and a half seconds
// after it was typed, it goes nowhere, however soon the main window has the keyboard after that.
TEST_P(TastiTardiviX11, UnTastoPerUnaFinestraAndataAspettaDaQuandoFuBattuto) {
    AzioneSessione andata;
    andata.perUnaFinestraAndata = true;
    EsitoSessione esito = EseguiSessione(FileImpostazioni(""), andata);
    EntraNellArea(esito);
    EXPECT_TRUE(esito.tardivi["andata.subito"])
        << "a Down typed to a window that went, read at once, did not act in the main window";
    EXPECT_TRUE(esito.tardivi["andata.tardi"])
        << "a Down typed to a window that went acted, read two and a half seconds after it was typed";
}

// The busy program and the keys it reads do not depend on the window manager; openbox is one.
const Schermo SchermiTardivi[] = {{"Openbox800x600", GestoreFinestre::Openbox, {800, 600}, 0}};
INSTANTIATE_TEST_SUITE_P(Schermi, TastiTardiviX11, ::testing::ValuesIn(SchermiTardivi), NomeDelCaso());

const Schermo SchermiTasti[] = {
    {"Openbox800x600", GestoreFinestre::Openbox, {800, 600}, 0},
    {"Xfwm4_800x600", GestoreFinestre::Xfwm4, {800, 600}, 0},
};
INSTANTIATE_TEST_SUITE_P(Schermi, TastiTenutiX11, ::testing::ValuesIn(SchermiTasti), NomeDelCaso());

// Under a window manager that offers to tell the frame it will draw and never does: the program asks once in a
// session, waits for the answer a moment only, and shows every later window without asking; a placement the user left
// near the room's edge, closer to it than any frame guessed, comes back to the pixel.
class GestoreMutoX11 : public PostoFinestreX11 {};

TEST_P(GestoreMutoX11, UnaDomandaPerSessioneELaPosizioneResta) {
    const QRect area = desktop_->AreaDisponibile();
    // 600x400, its lower edge 10 pixels above the room's.
    const QPoint basso(area.left() + 7, area.bottom() + 1 - 400 - 10);
    const std::string fileIni = FileImpostazioni("[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n");
    const AzioneSessione azioni[] = {{true, basso, {}}, {true, {}, {}}};
    std::optional<QRect> lasciata;
    for (const AzioneSessione& azione : azioni) {
        const std::uint32_t prima = desktop_->DomandeSenzaRisposta().value_or(0);
        const EsitoSessione esito = EseguiSessione(fileIni, azione);
        EntraNellArea(esito);
        if (HasFatalFailure()) return;
        EXPECT_EQ(desktop_->DomandeSenzaRisposta().value_or(0) - prima, 1u)
            << "the program asked a window manager that never answered more than once in a session";
        // A wait of a moment: what the user would take for a start that hangs is far longer.
        EXPECT_LT(desktop_->AttesaPiuLunga().value_or(0), 1000u)
            << "the program waited over a second for an answer before it showed its first window";
        if (lasciata) {
            EXPECT_EQ(Posizione(esito, "principale"), *lasciata) << "the next session moved the window";
        }
        lasciata = Posizione(esito, azione.spostaCornice ? "spostata" : "principale");
        EXPECT_EQ(PosizioneScritta(fileIni), *lasciata) << "the placement written back is where the window was";
    }
}

// A placement stored without a frame a window manager could have drawn (by an earlier version, or a frame no window
// manager makes, or text the program never writes): the program shows the window on a frame it guesses, larger than
// this window manager's, and moves it for that frame; what it writes back at exit is where it showed the window, and
// the next session shows the window there to the pixel.
TEST_P(GestoreMutoX11, LaPosizioneScrittaEQuellaMostrata) {
    const char* const cornici[] = {
        "",
        "LarghezzaCornice=-500\r\nAltezzaCornice=-500\r\n",
        "LarghezzaCornice=100000\r\nAltezzaCornice=100000\r\n",
        "LarghezzaCornice=1000\r\nAltezzaCornice=1000\r\n",
        // Within any count a number can hold, but as large as or larger than the frame any window manager draws at
        // scale 1.
        "LarghezzaCornice=128\r\nAltezzaCornice=128\r\n",
        "LarghezzaCornice=64\r\nAltezzaCornice=64\r\n",
        "LarghezzaCornice=abc\r\nAltezzaCornice=abc\r\n",
    };
    for (const char* cornice : cornici) {
        SCOPED_TRACE(*cornice ? cornice : "no frame stored");
        // As tall as the room keeps for a window of this window manager's frame, not for the frame guessed.
        const std::string sezione = std::string("[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=") +
                                    std::to_string(desktop_->AreaDisponibile().height() - 60) + "\r\n" + cornice;
        ScrittaComeMostrata(FileImpostazioni(sezione.c_str()));
        if (HasFatalFailure()) return;
    }
}

// A main window stored maximised, under a window manager that does not tell its frame: its own area is placed where
// it lay within the normal frame stored with the placement, by the frame's sides as the program writes them; sides
// the program could not have written (outside the frame, a frame no window manager draws, text for a number) are
// none, and the window is placed by its placement alone.
TEST_P(GestoreMutoX11, ILatiRicordatiPiazzanoLaFinestraMassimizzata) {
    const struct {
        const char* nome;
        const char* cornice;
        QPoint interno; // where the window's own area lies from the stored corner
    } casi[] = {
        {"sides", "LarghezzaCornice=10\r\nAltezzaCornice=30\r\nSinistraCornice=4\r\nSopraCornice=26\r\n", {4, 26}},
        {"a frame just within the bound",
         "LarghezzaCornice=63\r\nAltezzaCornice=63\r\nSinistraCornice=5\r\nSopraCornice=40\r\n",
         {5, 40}},
        {"a frame at the bound",
         "LarghezzaCornice=64\r\nAltezzaCornice=64\r\nSinistraCornice=5\r\nSopraCornice=40\r\n",
         {0, 0}},
        {"the left side wider than the frame",
         "LarghezzaCornice=10\r\nAltezzaCornice=30\r\nSinistraCornice=11\r\nSopraCornice=26\r\n",
         {0, 0}},
        {"the top side taller than the frame",
         "LarghezzaCornice=10\r\nAltezzaCornice=30\r\nSinistraCornice=4\r\nSopraCornice=31\r\n",
         {0, 0}},
        {"no number for the top side",
         "LarghezzaCornice=10\r\nAltezzaCornice=30\r\nSinistraCornice=4\r\nSopraCornice=abc\r\n",
         {0, 0}},
        {"no left side", "LarghezzaCornice=10\r\nAltezzaCornice=30\r\nSopraCornice=26\r\n", {0, 0}},
    };
    const QPoint angolo(40, desktop_->AreaDisponibile().top() + 60);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string sezione = "[Finestra]\r\nTop=" + std::to_string(angolo.y()) +
                                    "\r\nLeft=" + std::to_string(angolo.x()) +
                                    "\r\nWidth=500\r\nHeight=300\r\nMaximized=-1\r\n" + c.cornice;
        const EsitoSessione esito = EseguiSessione(FileImpostazioni(sezione.c_str()), {});
        ASSERT_TRUE(esito.riuscita) << "the session did not run to its end, or a window was never framed";
        EXPECT_EQ(esito.posti.at("principale.interno").topLeft(), angolo + c.interno);
    }
}

const Schermo SchermiMuti[] = {
    {"Muto800x600", GestoreFinestre::Muto, {800, 600}, 0},
    {"Muto800x600ConPannello", GestoreFinestre::Muto, {800, 600}, 40},
};
INSTANTIATE_TEST_SUITE_P(SchermiMuti, GestoreMutoX11, ::testing::ValuesIn(SchermiMuti), NomeDelCaso());

// Under a window manager that answers the question of the frame once late, as one busy for a moment does: the program
// shows its first window without the answer, reads the answer when it comes, and asks again for the dialogs opened
// after it, which stand centred on the main window, on the frame the window manager really draws.
class GestoreTardoX11 : public PostoFinestreX11 {};

TEST_P(GestoreTardoX11, UnaRispostaTardaVieneLetta) {
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(""), {true, {}, {}});
    EntraNellArea(esito);
    if (HasFatalFailure()) return;
    EXPECT_LT(desktop_->AttesaPiuLunga().value_or(0), 1000u)
        << "the program waited over a second for an answer before it showed its first window";
    DialoghiSullaCorniceVera(esito);
}

// The same under a window manager that answered the main window's question at once and each dialog's late, as one a
// busy machine keeps from running: it answers, and the program waits for its answer. And under one that answers only
// about the screen, late the first time, as fluxbox stopped for a moment does: its late answer is read there.
const Schermo SchermiTardi[] = {{"Tardo800x600", GestoreFinestre::Tardo, {800, 600}, 0},
                                {"Lento800x600", GestoreFinestre::Lento, {800, 600}, 0},
                                {"SchermoTardo800x600", GestoreFinestre::SchermoTardo, {800, 600}, 0}};
INSTANTIATE_TEST_SUITE_P(SchermiTardi, GestoreTardoX11, ::testing::ValuesIn(SchermiTardi), NomeDelCaso());

// Under a window manager that answers the question of the frame at once, about the window until it has shown the main
// window and from then on only about the screen, or the other way round: the dialogs opened after the change stand
// centred on the main window, on the frame the window manager really draws, and the program spends the time it gives
// an answer once at most, on the first of them, not on every window for the rest of the session.
class CambioDiLuogoX11 : public PostoFinestreX11 {};

TEST_P(CambioDiLuogoX11, IDialoghiDopoIlCambioHannoLaCorniceVera) {
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(""), {true, {}, {}});
    EntraNellArea(esito);
    if (HasFatalFailure()) return;
    DialoghiSullaCorniceVera(esito);
    EXPECT_LE(desktop_->AtteseLunghe().value_or(0), 1u)
        << "the program waited for an answer in the place the window manager left more than once";
}

const Schermo SchermiCambio[] = {{"FinestraPoiSchermo800x600", GestoreFinestre::FinestraPoiSchermo, {800, 600}, 0},
                                 {"SchermoPoiFinestra800x600", GestoreFinestre::SchermoPoiFinestra, {800, 600}, 0}};
INSTANTIATE_TEST_SUITE_P(SchermiCambio, CambioDiLuogoX11, ::testing::ValuesIn(SchermiCambio), NomeDelCaso());

// Under the test's own window manager that never answers, started again in its own place once the main window is
// shown, its check window of the same number, as a window manager restarted or replaced may have: what the program
// knew of the one before (that it owes an answer it will never give) goes with it; the one in its place is asked, and
// the dialogs stand centred on the frame it really draws.
class GestoreRiavviatoX11 : public PostoFinestreX11 {};

TEST_P(GestoreRiavviatoX11, IlGestoreInPostoDelMutoVieneChiesto) {
    AzioneSessione azione{true, {}, {}};
    azione.riavviaGestore = true;
    const EsitoSessione esito = EseguiSessione(FileImpostazioni(""), azione);
    EntraNellArea(esito);
    if (HasFatalFailure()) return;
    DialoghiSullaCorniceVera(esito);
}

const Schermo SchermiRiavviati[] = {{"Muto800x600", GestoreFinestre::Muto, {800, 600}, 0}};
INSTANTIATE_TEST_SUITE_P(SchermiRiavviati, GestoreRiavviatoX11, ::testing::ValuesIn(SchermiRiavviati), NomeDelCaso());

// A first session the user never touches, under a window manager that tells its frame late or never: the program
// places its window on a frame it guesses, and what it writes back at exit is where the window was, which the second
// session shows as it is.
class PrimaSessioneX11 : public PostoFinestreX11 {};

TEST_P(PrimaSessioneX11, LaPrimaSessioneScriveDovEraLaFinestra) {
    ScrittaComeMostrata(FileImpostazioni(""));
}

const Schermo SchermiPrima[] = {
    {"Muto800x600", GestoreFinestre::Muto, {800, 600}, 0},
    {"Tardo800x600", GestoreFinestre::Tardo, {800, 600}, 0},
    {"Tardo800x600ConPannello", GestoreFinestre::Tardo, {800, 600}, 40},
};
INSTANTIATE_TEST_SUITE_P(SchermiPrima, PrimaSessioneX11, ::testing::ValuesIn(SchermiPrima), NomeDelCaso());

// Under a window manager that frames windows as twm does and tells nothing of its frames: the user's move and size,
// after a first start or over a stored placement, are written back at exit, the frame's corner and the window's own
// size, and the next session shows the window there and writes back the same.
class CorniceTaciutaX11 : public PostoFinestreX11 {};

TEST_P(CorniceTaciutaX11, LaPosizioneDellUtenteVieneScritta) {
    // Shown there, as the session checks, before the program is closed.
    AzioneSessione posa;
    posa.posaFinestra = QRect(300, 200, 700, 500);
    for (const char* finestra : {"", "[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n"}) {
        SCOPED_TRACE(*finestra ? "stored" : "first start");
        ScrittaComeMostrata(FileImpostazioni(finestra), posa, "posata");
        if (HasFatalFailure()) return;
    }
}

// Under the same window manager, which tells no frame, nothing stands in the settings for the frame's sides but what
// one that told them stored: the sides stored with a placement stay as they are, and none is written where none was,
// while the user's move and size are written.
TEST_P(CorniceTaciutaX11, ILatiNonDettiNonVengonoScritti) {
    AzioneSessione posa;
    posa.posaFinestra = QRect(300, 200, 700, 500);
    const char* const chiavi[] = {"LarghezzaCornice", "AltezzaCornice", "SinistraCornice", "SopraCornice"};
    const struct {
        const char* nome;
        const char* finestra;
        int lati[4]; // as chiavi names them; -99999: none written
    } casi[] = {
        {"sides stored",
         "[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\nLarghezzaCornice=10\r\nAltezzaCornice=30\r\n"
         "SinistraCornice=4\r\nSopraCornice=26\r\n",
         {10, 30, 4, 26}},
        {"no sides stored",
         "[Finestra]\r\nTop=60\r\nLeft=40\r\nWidth=600\r\nHeight=400\r\n",
         {-99999, -99999, -99999, -99999}},
        {"first start", "", {-99999, -99999, -99999, -99999}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string fileIni = FileImpostazioni(c.finestra);
        const EsitoSessione esito = EseguiSessione(fileIni, posa);
        EntraNellArea(esito);
        if (HasFatalFailure()) return;
        EXPECT_EQ(PosizioneScritta(fileIni), Posizione(esito, "posata")) << "the user's placement was not written";
        for (std::size_t i = 0; i < std::size(chiavi); ++i)
            EXPECT_EQ(NumeroScritto(fileIni, chiavi[i]), c.lati[i]) << chiavi[i];
    }
}

const Schermo SchermiTaciuti[] = {{"Taciuta1280x1024", GestoreFinestre::CorniceTaciuta, {1280, 1024}, 0}};
INSTANTIATE_TEST_SUITE_P(SchermiTaciuti, CorniceTaciutaX11, ::testing::ValuesIn(SchermiTaciuti), NomeDelCaso());

} // namespace
