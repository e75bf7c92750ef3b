// A question for another program's clipboard text that ends without the holder's answer, in each way it can end,
// leaves that text not known, never taken for no text: the user's next paste asks again and pastes, or tells why
// nothing came. Each end is followed by two pastes of a holder that answers by then, by Ctrl+V in a text field and in
// the main window's channel view ("Incolla da Clipboard", the text another running copy wrote). Each case runs on an X
// server of its own.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "FinestraDiProva.h"
#include "clipboard/ScambioCanali.h"
#include "model/Modello.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "platform/codici/CodePage1252.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/x11/ServerX11.h"
#include "platform/qt/x11/X11Qt.h"
#include "support/NomiCasi.h"
#include "support/qt/AltroClienteX11.h"
#include "support/qt/DesktopX11Proprio.h"
#include "support/qt/ProprietarioAppunti.h"
#include "support/qt/ServerX11Fermo.h"

namespace {

// Long enough for two programs to pass a text on a busy machine; the chunks' pause the program allows is 5 s.
constexpr int Limite = 60000;

// A text long enough to come in chunks.
std::string Lungo() {
    std::string testo;
    while (testo.size() < 100'000)
        testo += "Canale 1\r\n";
    return testo;
}

constexpr std::size_t PezzoDiProva = 4099;

// The program, with the holder that already holds the clipboard, and the holder's question brought to its end.
struct Scena {
    std::unique_ptr<AppuntiQt>& appunti;
    ProprietarioAppunti& titolare;
};

struct Fine {
    const char* nome;
    // What the holder answers until the question has ended; nothing: no answer.
    std::optional<RispostaAppunti> primaRisposta;
    // Makes the program's clipboard (at the point of the end where the end is at its start) and brings its question
    // to the end; whether it could.
    std::function<bool(Scena& scena)> finisci;
};

template <class Condizione> bool Attendi(Condizione condizione) {
    return QTest::qWaitFor(condizione, Limite);
}

bool Chiesto(ProprietarioAppunti& titolare, int volte) {
    return Attendi([&] { return titolare.Domande() >= volte; });
}

void Installa(Scena& scena) {
    scena.appunti = std::make_unique<AppuntiQt>();
    ImpostaAppunti(scena.appunti.get());
}

// The question ended: nothing is on its way, and the text is not known.
bool Finita(const Scena& scena) {
    return Attendi([&] { return !scena.appunti->TestoInArrivo(); }) && !scena.appunti->HaTesto();
}

// The program's clipboard made, and its first question asked from the event loop, while the X server is stopped: the
// question does not go, and the text is not known.
bool InstallaColServerFermo(Scena& scena) {
    ServerX11Fermo fermo(ProcessoDelServerX11(ConnessioneX11Qt()), std::chrono::seconds(60));
    if (!fermo.Fermo()) return false;
    Installa(scena);
    for (int turno = 0; turno < 3; ++turno)
        QCoreApplication::processEvents();
    return !scena.appunti->TestoInArrivo() && !scena.appunti->HaTesto();
}

const Fine Fini[] = {
    {"LaFinestraDistruttaPrimaDellaRisposta", std::nullopt,
     [](Scena& s) {
         Installa(s);
         return Chiesto(s.titolare, 1) && DistruggiLaFinestra(s.titolare.UltimoRichiedente()) && Finita(s);
     }},
    {"LaFinestraDistruttaTraIPezzi", RispostaAppunti{Lungo(), std::nullopt, PezzoDiProva, 0, 2 * PezzoDiProva},
     [](Scena& s) {
         Installa(s);
         return Chiesto(s.titolare, 1) && Finita(s);
     }},
    {"IPezziSiFermano", RispostaAppunti{Lungo(), std::nullopt, PezzoDiProva, 3 * PezzoDiProva, 0},
     [](Scena& s) {
         Installa(s);
         return Chiesto(s.titolare, 1) && Finita(s);
     }},
    // Asked again at once on the connection opened again: the holder, answering by then, is asked twice.
    {"LaConnessioneChiusa", std::nullopt,
     [](Scena& s) {
         Installa(s);
         return Chiesto(s.titolare, 1) && ChiudiLaConnessioneDi(s.titolare.UltimoRichiedente()) &&
                Chiesto(s.titolare, 2);
     }},
    // The X server stops as the program makes its clipboard and asks its first question, as it starts: the names
    // the question needs and whether the X server tells of a change of holder are not known then.
    {"IlServerFermoAllAvvio", std::nullopt, [](Scena& s) { return InstallaColServerFermo(s); }},
    // Another client ends the program's own connection to the X server, and the X server stops before the program
    // opens it again for its first question: the opening fails.
    {"LaConnessioneNonSiRiapre", std::nullopt,
     [](Scena& s) {
         ServerX11* server = ServerX11::DelProgramma();
         if (!server || !server->Pronto()) return false;
         const xcb_window_t finestra =
             server->NuovaFinestra(XCB_EVENT_MASK_NO_EVENT, [](const xcb_generic_event_t*) {});
         if (!server->Risposta<xcb_get_input_focus_reply_t>(xcb_get_input_focus(server->Connessione()).sequence) ||
             !ChiudiLaConnessioneDi(finestra))
             return false;
         return InstallaColServerFermo(s);
     }},
};

// Where the user pastes: a text field, or the channel view.
enum class Dove { Campo, VistaCanali };

struct Caso {
    const Fine* fine;
    Dove dove;
    std::string nome;
};

std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    for (const Fine& fine : Fini) {
        casi.push_back({&fine, Dove::Campo, std::string(fine.nome) + "_Campo"});
        casi.push_back({&fine, Dove::VistaCanali, std::string(fine.nome) + "_VistaCanali"});
    }
    return casi;
}

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class AppuntiMancatiX11 : public FinestraDiProva, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") return;
        FinestraDiProva::SetUp();
    }
    void TearDown() override { ImpostaAppunti(nullptr); }
};

int Volte(const QString& testo, const QString& parte) {
    return static_cast<int>(testo.count(parte));
}

TEST_P(AppuntiMancatiX11, LaPrimaELaSecondaIncollaDopoLaFineIncollanoODiconoPerche) {
    if (!SulDesktopX11()) return;
    const Caso& caso = GetParam();
    ApriListaDiProva();
    Lista().ModalitaUnione = false;
    const std::string canale = Cp1252AUtf8(TestoCanaliAppunti({0}, IdIstanza() + 1));
    QWidget finestraCampo;
    auto* campo = new QLineEdit(&finestraCampo);
    (new QVBoxLayout(&finestraCampo))->addWidget(campo);
    std::unique_ptr<AppuntiQt> appunti;
    ProprietarioAppunti titolare;
    if (caso.fine->primaRisposta) titolare.Rispondi(*caso.fine->primaRisposta);
    // Qt tells the change of holder from the event loop: the program's clipboard is made once it has, so that the
    // program asks the holder once.
    bool cambiati = false;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, campo, [&] { cambiati = true; });
    ASSERT_TRUE(titolare.Prendi());
    titolare.ServiDaSolo();
    ASSERT_TRUE(Attendi([&] { return cambiati; })) << "Qt never told of the holder";
    Scena scena{appunti, titolare};
    ASSERT_TRUE(caso.fine->finisci(scena)) << "the question did not end as the case says";
    titolare.Rispondi({canale, std::nullopt, 0});

    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE("paste " + std::to_string(volta));
        const std::size_t messaggiPrima = messaggi.mostrati.size();
        const int canaliPrima = Lista().NumCanali();
        const int incollatiPrima = Volte(campo->text(), QStringLiteral("HWND="));
        std::function<bool()> incollato;
        if (caso.dove == Dove::Campo) {
            finestraCampo.show();
            QApplication::setActiveWindow(&finestraCampo);
            campo->setFocus();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestraCampo));
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
            incollato = [&] { return Volte(campo->text(), QStringLiteral("HWND=")) == incollatiPrima + 1; };
        } else {
            finestraCampo.hide();
            QApplication::setActiveWindow(finestra.get());
            f().FuocoVista(Vista::Canali);
            vista(Vista::Canali).Seleziona(1, true);
            Elabora();
            Premi(Qt::Key_V, Qt::ControlModifier);
            incollato = [&] { return Lista().NumCanali() == canaliPrima + 1; };
        }
        EXPECT_TRUE(Attendi([&] { return incollato() || messaggi.mostrati.size() > messaggiPrima; }))
            << "the paste neither pasted nor told why; the holder was asked " << titolare.Domande() << " times";
        EXPECT_TRUE(incollato()) << (messaggi.mostrati.size() > messaggiPrima ? messaggi.mostrati.back().testo
                                                                              : std::string("nothing told"));
    }
}

INSTANTIATE_TEST_SUITE_P(Fini, AppuntiMancatiX11, ::testing::ValuesIn(Casi()), NomeDelCaso());

} // namespace
