// The program's message boxes as the user meets them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/finestre/MessaggiQt.h"
#include "platform/qt/finestre/SpazioSchermo.h"
#include "platform/qt/finestre/TestoMessaggio.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/FinestraNelloSchermo.h"
#include "support/qt/TastiInsieme.h"
#include "support/qt/TestoDelMessaggio.h"

// Qt's own entry for simulated key presses, as in the window tests.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

// A box with a short text still leaves its title whole in the title bar, whatever its icon and buttons take; the
// text stays beside its icon, the room the title asks for after it.
TEST(MessaggiQt, UnaFinestraDalTestoBreveELargaQuantoIlSuoTitolo) {
    MessaggiQt messaggi;
    const QString titolo = QStringLiteral("Vestrelle - Importazione della lista");
    int larghezza = 0;
    AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
        larghezza = b.width();
        const auto icone = b.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(icone.size(), 1);
        if (!icone.empty()) {
            const auto* griglia = static_cast<const QGridLayout*>(b.layout());
            const QLabel& icona = *icone.front();
            const int fineIcona = icona.geometry().left() + icona.contentsRect().left() +
                                  icona.pixmap().deviceIndependentSize().toSize().width();
            EXPECT_LE(b.Campo().geometry().left() - fineIcona, griglia->horizontalSpacing() + 1);
        }
        b.accept();
    });
    messaggi.Mostra("Ok!", TipoMessaggio::Informazione, PulsantiMessaggio::Ok, Risposta::Ok, titolo.toStdString());
    ASSERT_TRUE(attesa.Mostrato());
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    EXPECT_GE(larghezza, QFontMetrics(grassetto).horizontalAdvance(titolo) + 120);
}

namespace {

// n lines of a command's report, each as wide as the box lets a line be or, corte, far narrower.
std::string Righe(int n, bool corte = false) {
    std::string testo;
    for (int i = 1; i <= n; ++i)
        testo += (i > 1 ? "\r\n" : "") + std::string(corte ? "Canale " : "Il Transponder N.") + std::to_string(i) +
                 (corte ? "" : " - 11778 H 27500 contiene ancora dei canali: non si può cancellare!");
    return testo;
}

// Short lines, as many as fill the given number of screens: the available height of the screen a box appears on.
std::string RigheDiSchermi(double schermi) {
    const int altezza = QGuiApplication::primaryScreen()->availableGeometry().height();
    return Righe(static_cast<int>(schermi * altezza / QFontMetrics(QApplication::font()).lineSpacing()), true);
}

// A few lines far wider than any screen: two of words, one of a single word.
std::string RigheLunghe() {
    std::string parole;
    for (int i = 0; i < 2500; ++i)
        parole += "canale" + std::to_string(i) + " ";
    return parole + "\r\n" + parole + "\r\n" + std::string(30000, 'x');
}

// n lines of a report that names addresses: each one wider than a box's line.
std::string Indirizzi(int n) {
    std::string testo;
    for (int i = 1; i <= n; ++i)
        testo += (i > 1 ? "\r\n" : "") + std::string("Il proxy [2001:db8::8a2e:370:") + std::to_string(i) +
                 "]:3128 non risponde; la pagina http://pagine.example/kos/tv-" + std::to_string(i) +
                 ".htm non \xC3\xA8 arrivata; l'host pagine.example:8080 non \xC3\xA8 raggiungibile";
    return testo;
}

// A path of 95 characters, wider than a box's line but narrower than the smallest screen's; and one of 250, wider
// than any screen, with a folder name of 201 characters that Qt cannot break.
const std::string PercorsoNelloSchermo =
    "/home/utente/Documenti/Liste_dei_canali/Ricevitore_del_soggiorno/2024/lista_completa_astra.qvs";
const std::string PercorsoOltreLoSchermo = "/home/utente/" + std::string(201, 'c') + "/Liste_dei_canali/astra.qvs";

std::string NonSiApre(const std::string& percorso) {
    return "Impossibile aprire il file " + percorso + ": il file non esiste!";
}

// The box shows its text whole: its lines hold every character of it but the blanks and line ends they break at,
// none is wider than the field shows, and without a scroll bar the field is as tall as all of them.
::testing::AssertionResult TestoIntero(const FinestraMessaggio& box) {
    const QStringList righe = RigheMostrate(box);
    const TestoMessaggio& campo = box.Campo();
    QString senzaBianchi = box.Testo();
    senzaBianchi.removeIf([](QChar c) { return c.isSpace() && c != QChar::Nbsp; });
    QString mostrato = righe.join(QString());
    mostrato.removeIf([](QChar c) { return c.isSpace() && c != QChar::Nbsp; });
    if (mostrato != senzaBianchi) return ::testing::AssertionFailure() << "the lines do not hold the text";
    const QFontMetricsF misure(campo.font());
    for (const QString& riga : righe)
        if (misure.horizontalAdvance(riga) > campo.viewport()->width())
            return ::testing::AssertionFailure()
                   << "a line of " << misure.horizontalAdvance(riga) << " pixels is cut at the field's side, "
                   << campo.viewport()->width() << " wide: " << riga.toStdString();
    const int altezza = static_cast<int>(righe.size() * misure.lineSpacing());
    if (!campo.verticalScrollBar()->isVisible() && campo.viewport()->height() < altezza)
        return ::testing::AssertionFailure() << "the text is cut: " << campo.viewport()->height() << " of " << altezza;
    return ::testing::AssertionSuccess();
}

// The widest line the screen's room allows the box, its frame and what lies beside the lines included.
int RigaMassima(const FinestraMessaggio& box) {
    return SpazioLibero(box).width() - (box.width() - box.Campo().viewport()->width());
}

// Every word of the box's text (an address, a path) that a line as wide as the screen's room allows would hold is
// whole on one line of the box.
::testing::AssertionResult ParoleIntere(const FinestraMessaggio& box) {
    QSet<QString> intere;
    for (const QString& riga : RigheMostrate(box))
        for (const QString& parola : riga.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            intere.insert(parola);
    const QFontMetrics misure(box.Campo().font());
    const int massima = RigaMassima(box);
    for (const QString& parola : box.Testo().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (misure.horizontalAdvance(parola) < massima - 4 && !intere.contains(parola))
            return ::testing::AssertionFailure() << "\"" << parola.toStdString() << "\" is broken across lines";
    return ::testing::AssertionSuccess();
}

// The box shows its text in a field that scrolls.
bool InScorrimento(const FinestraMessaggio& box) {
    const QScrollBar& barra = *box.Campo().verticalScrollBar();
    return barra.isVisible() && barra.maximum() > 0;
}

void Digita(QWidget& finestra, int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    qt_handleKeyEvent(finestra.windowHandle(), QEvent::KeyPress, tasto, modificatori);
    qt_handleKeyEvent(finestra.windowHandle(), QEvent::KeyRelease, tasto, modificatori);
}

} // namespace

// Whatever its text, a box lies on the screen it appears on with its buttons in reach, its frame included, shows its
// text whole, every word that the screen's width would hold on one line, and answers the keyboard as ever: Return
// and Space press the default button, Escape cancels. A text taller than the screen's room, by however little,
// scrolls in its field.
TEST(MessaggiQt, OgniFinestraEntraNelloSchermoConISuoiPulsanti) {
    struct Caso {
        const char* nome;
        std::string testo;
        PulsantiMessaggio pulsanti;
        Risposta predefinita;
        int tasto;
        Risposta attesa;
        bool naturale; // the text fits the screen; else it scrolls
    };
    const Caso casi[] = {
        {"short", "Ok!", PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Space, Risposta::Ok, true},
        {"twenty lines", Righe(20), PulsantiMessaggio::OkAnnulla, Risposta::Annulla, Qt::Key_Return, Risposta::Annulla,
         true},
        {"500 lines, Space", Righe(500), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Space, Risposta::Ok, false},
        {"500 lines, Escape", Righe(500), PulsantiMessaggio::SiNoAnnulla, Risposta::Si, Qt::Key_Escape,
         Risposta::Annulla, false},
        {"500 lines, Return", Righe(500), PulsantiMessaggio::SiNoAnnulla, Risposta::No, Qt::Key_Return, Risposta::No,
         false},
        {"500 short lines", Righe(500, true), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok, false},
        {"a screen and a half", RigheDiSchermi(1.5), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok,
         false},
        {"very long lines", RigheLunghe(), PulsantiMessaggio::OkAnnulla, Risposta::Ok, Qt::Key_Escape,
         Risposta::Annulla, false},
        {"addresses", Indirizzi(3), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok, true},
        {"500 lines of addresses", Indirizzi(500), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok,
         false},
        {"a path narrower than the screen", NonSiApre(PercorsoNelloSchermo), PulsantiMessaggio::Ok, Risposta::Ok,
         Qt::Key_Return, Risposta::Ok, true},
        {"a path wider than the screen", NonSiApre(PercorsoOltreLoSchermo), PulsantiMessaggio::Ok, Risposta::Ok,
         Qt::Key_Return, Risposta::Ok, true},
        {"500 lines of paths", Righe(500) + "\r\n" + NonSiApre(PercorsoNelloSchermo), PulsantiMessaggio::Ok,
         Risposta::Ok, Qt::Key_Return, Risposta::Ok, false},
    };
    MessaggiQt messaggi;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
            EXPECT_TRUE(EntraNelloSchermo(b));
            EXPECT_EQ(b.Testo(), QString::fromStdString(c.testo));
            EXPECT_TRUE(TestoIntero(b));
            EXPECT_TRUE(ParoleIntere(b));
            EXPECT_EQ(InScorrimento(b), !c.naturale);
            Digita(b, c.tasto);
        });
        const Risposta risposta = messaggi.Mostra(c.testo, TipoMessaggio::Esclamazione, c.pulsanti, c.predefinita, {});
        EXPECT_TRUE(attesa.Mostrato());
        EXPECT_EQ(risposta, c.attesa);
    }
}

// Each kind of buttons shows the buttons, with their texts, and the title a box of Qt's would show, and the default
// one has the keyboard; the close box answers as Escape does. A question of Yes and No has no close box, its title and
// menu kept; the window manager's close leaves it open, and Return then answers it with the default button.
TEST(MessaggiQt, IPulsantiEITitoliSonoQuelliDiSempre) {
    const struct {
        PulsantiMessaggio pulsanti;
        QMessageBox::StandardButtons diQt;
        Risposta predefinita;
        std::optional<Risposta> chiusa; // nothing: the box stays open
    } casi[] = {
        {PulsantiMessaggio::Ok, QMessageBox::Ok, Risposta::Ok, Risposta::Ok},
        {PulsantiMessaggio::OkAnnulla, QMessageBox::Ok | QMessageBox::Cancel, Risposta::Ok, Risposta::Annulla},
        {PulsantiMessaggio::SiNo, QMessageBox::Yes | QMessageBox::No, Risposta::Si, std::nullopt},
        {PulsantiMessaggio::SiNoAnnulla, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Risposta::Si,
         Risposta::Annulla},
    };
    MessaggiQt messaggi;
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.pulsanti));
        AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
            QMessageBox diQt(QMessageBox::Question, QString(), QString(), c.diQt);
            QStringList attesi, mostrati;
            for (QAbstractButton* p : diQt.buttons())
                attesi.push_back(p->text());
            for (QAbstractButton* p : b.findChild<QDialogButtonBox*>()->buttons())
                mostrati.push_back(p->text());
            attesi.sort();
            mostrati.sort();
            EXPECT_EQ(mostrati, attesi);
            EXPECT_EQ(b.windowTitle(), QStringLiteral("Titolo"));
            // The title bar of the program's other dialogs: the title with its menu and the close box, nothing more;
            // the box that cannot be closed without its buttons has no close box.
            const Qt::WindowFlags barra = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
            EXPECT_EQ(b.windowFlags(), c.chiusa ? barra | Qt::WindowCloseButtonHint : barra | Qt::CustomizeWindowHint);
            ASSERT_NE(b.Pulsante(c.predefinita), nullptr);
            EXPECT_TRUE(b.Pulsante(c.predefinita)->isDefault());
            EXPECT_EQ(b.focusWidget(), b.Pulsante(c.predefinita));
            b.close();
            EXPECT_EQ(b.isVisible(), !c.chiusa);
            if (b.isVisible()) Digita(b, Qt::Key_Return);
        });
        EXPECT_EQ(messaggi.Mostra("Continuare?", TipoMessaggio::Domanda, c.pulsanti, c.predefinita, "Titolo"),
                  c.chiusa.value_or(c.predefinita));
        EXPECT_TRUE(attesa.Mostrato());
    }
}

// A question of Yes and No cannot be cancelled, whichever button is the default: Escape and the window manager's close
// box answer nothing and leave it open, as it was, for the user to answer by a button; Return answers the default
// one. A user who presses Escape to back out of "add to the current list?" is not given No, which replaces the list.
TEST(MessaggiQt, UnaDomandaSiNoNonSiAnnulla) {
    struct Modo {
        const char* nome;
        std::function<void(FinestraMessaggio&)> esci;
    };
    const Modo modi[] = {
        {"Escape", [](FinestraMessaggio& b) { Digita(b, Qt::Key_Escape); }},
        {"the close box",
         [](FinestraMessaggio& b) {
             ChiusuraInCoda(b.windowHandle());
             ConsegnaInCoda();
         }},
    };
    MessaggiQt messaggi;
    for (const Risposta predefinita : {Risposta::No, Risposta::Si})
        for (const Modo& modo : modi) {
            SCOPED_TRACE(std::string(modo.nome) +
                         (predefinita == Risposta::No ? ", No the default" : ", Si the default"));
            bool rimasta = false;
            AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
                modo.esci(b);
                QApplication::processEvents();
                rimasta = b.isVisible() && QApplication::activeModalWidget() == &b;
                EXPECT_TRUE(b.Pulsante(predefinita)->isDefault());
                Digita(b, Qt::Key_Return);
            });
            const Risposta risposta = messaggi.Mostra("Aggiungere alla lista corrente?", TipoMessaggio::Domanda,
                                                      PulsantiMessaggio::SiNo, predefinita, {});
            EXPECT_TRUE(attesa.Mostrato());
            EXPECT_TRUE(rimasta) << "the question went without an answer from its buttons";
            EXPECT_EQ(risposta, predefinita) << "Return after the way out did not answer with the default button";
        }
}

namespace {

// A sentence of short words, as long as several lines of any box.
std::string Frase() {
    std::string testo;
    for (int i = 0; i < 12; ++i)
        testo += "La lista aperta contiene dei canali che il ricevitore scelto non sa tenere. ";
    return testo;
}

const std::string Indirizzo = "http://pagine.example/elenchi/europa/satelliti/canali-in-chiaro.php";

} // namespace

// A box takes the width its lines need, never the whole of the screen's room for a text that wraps: a text of short
// words as wide as a comfortable line; one that names an address as wide as the address needs, which so stays on
// one line; a word wider than the screen's room breaks inside, within the box, on the screen.
TEST(MessaggiQt, LaFinestraELargaQuantoLeSueRigheChiedono) {
    const struct {
        const char* nome;
        std::string testo;
        std::string intera; // the widest word, which the box shows whole on one line
        bool comoda;        // the box is as wide as a comfortable line
        bool piena;         // the box takes the whole room
    } casi[] = {
        {"short words", Frase(), "", true, false},
        {"an address", "Impossibile scaricare " + Indirizzo + ": " + Frase(), Indirizzo + ":", false, false},
        {"a path that fits", NonSiApre(PercorsoNelloSchermo), PercorsoNelloSchermo + ":", false, false},
        {"a path wider than the screen", NonSiApre(PercorsoOltreLoSchermo), "", false, true},
    };
    MessaggiQt messaggi;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
            EXPECT_TRUE(EntraNelloSchermo(b));
            EXPECT_TRUE(TestoIntero(b));
            const QStringList righe = RigheMostrate(b);
            EXPECT_GT(righe.size(), 1);
            const int libero = SpazioLibero(b).width();
            const QFontMetrics misure(b.Campo().font());
            const int riga = b.Campo().viewport()->width();
            if (c.comoda) {
                EXPECT_LE(b.width(), std::min(libero / 2, 500));
            }
            if (!c.intera.empty()) {
                const QString intera = QString::fromStdString(c.intera);
                EXPECT_TRUE(
                    std::any_of(righe.begin(), righe.end(), [&](const QString& r) { return ParolaIntera(r, intera); }));
                // As wide as the word needs, not as wide as the room.
                EXPECT_LE(riga, std::max(misure.horizontalAdvance(intera) + 4, std::min(libero / 2, 500)));
            }
            if (c.piena) {
                EXPECT_GE(b.width(), libero - 20);
            } else {
                EXPECT_LT(b.width(), libero - 20);
            }
            b.accept();
        });
        messaggi.Mostra(c.testo, TipoMessaggio::Esclamazione, PulsantiMessaggio::Ok, Risposta::Ok, {});
        EXPECT_TRUE(attesa.Mostrato());
    }
}

namespace {

// A text that holds no-break spaces and word joiners of its own, as a channel's name may.
const std::string ConGiuntureProprie = "Il canale \"Rai\xE2\x81\xA0"
                                       "1\xC2\xA0HD\" non \xC3\xA8 stato salvato!";

std::string Avvolto(const std::string& testo) {
    return testo + " Il file /home/utente/liste/astra.qvs tiene al massimo 5000 canali della lista REC-T7: gli altri "
                   "non sono stati scritti.";
}

// The ways a user copies a box's text with the keyboard.
enum class Modo {
    CtrlC,         // Ctrl+C as the box opens, nothing selected
    TabCtrlACtrlC, // Tab to the text, Ctrl+A, Ctrl+C
    CampoCtrlC,    // Tab to the text, Ctrl+C with nothing selected
};

void Copia(QDialog& b, Modo modo) {
    QApplication::setActiveWindow(&b);
    if (modo != Modo::CtrlC) Digita(b, Qt::Key_Tab);
    if (modo == Modo::TabCtrlACtrlC) Digita(b, Qt::Key_A, Qt::ControlModifier);
    Digita(b, Qt::Key_C, Qt::ControlModifier);
}

} // namespace

// What the user copies of a box's text with the keyboard, whatever the box's size, is the whole text as it was given,
// every character of it, no-break spaces and word joiners included, its line ends written "\n": Ctrl+C as the box
// opens, or in the text with nothing selected, and Ctrl+A, Ctrl+C in the text.
TEST(MessaggiQt, SiCopiaIlTestoComeEraDato) {
    const struct {
        const char* nome;
        std::string testo;
    } casi[] = {
        {"one line", ConGiuntureProprie},
        {"wrapped", Avvolto(ConGiuntureProprie)},
        {"addresses", Indirizzi(3)},
        {"500 lines", Righe(500) + "\r\n" + ConGiuntureProprie},
        {"a path wider than the screen", NonSiApre(PercorsoOltreLoSchermo)},
        {"blanks at the end", "Fatto.  \r\n"},
    };
    MessaggiQt messaggi;
    for (const auto& c : casi)
        for (Modo modo : {Modo::CtrlC, Modo::TabCtrlACtrlC, Modo::CampoCtrlC}) {
            SCOPED_TRACE(std::string(c.nome) + ", way " + std::to_string(static_cast<int>(modo)));
            const QString testo = QString::fromStdString(c.testo);
            AttesaDialogo<QDialog> attesa([&](QDialog& b) {
                QApplication::clipboard()->clear();
                Copia(b, modo);
                EXPECT_EQ(QApplication::clipboard()->text(), QString(testo).replace("\r\n", "\n"));
                // Return answers the box from its text too.
                Digita(b, Qt::Key_Return);
            });
            messaggi.Mostra(c.testo, TipoMessaggio::Esclamazione, PulsantiMessaggio::Ok, Risposta::Ok, {});
            EXPECT_TRUE(attesa.Mostrato());
        }
}

// A part of the text selected and copied reads as given, the blanks of a line's break included.
TEST(MessaggiQt, UnaParteScelta) {
    MessaggiQt messaggi;
    const QString testo = QString::fromStdString(Avvolto(ConGiuntureProprie));
    AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
        TestoMessaggio& campo = b.Campo();
        ASSERT_GT(RigheMostrate(b).size(), 1);
        // From the second character of the first line to the third of the second.
        QTextCursor cursore = campo.textCursor();
        const int seconda = static_cast<int>(RigheMostrate(b).front().size()) + 1;
        cursore.setPosition(1);
        cursore.setPosition(seconda + 3, QTextCursor::KeepAnchor);
        campo.setTextCursor(cursore);
        QApplication::clipboard()->clear();
        campo.copy();
        const qsizetype fine = testo.indexOf(RigheMostrate(b)[1]) + 3;
        EXPECT_EQ(QApplication::clipboard()->text(), testo.sliced(1, fine - 1));
        b.accept();
    });
    messaggi.Mostra(testo.toStdString(), TipoMessaggio::Esclamazione, PulsantiMessaggio::Ok, Risposta::Ok, {});
    EXPECT_TRUE(attesa.Mostrato());
}

// A box that opens and closes leaves the clipboard alone, whatever its text and buttons: what another program put
// there before the box showed is there, the same data and no change told, while the box is open and after it closed.
TEST(MessaggiQt, UnaFinestraCheSiApreNonToccaGliAppunti) {
    auto* dati = new QMimeData;
    dati->setText(QStringLiteral("altrui"));
    dati->setHtml(QStringLiteral("<p>altrui</p>"));
    QApplication::clipboard()->setMimeData(dati);
    QApplication::processEvents();
    int cambi = 0;
    QObject ascolto;
    QObject::connect(QApplication::clipboard(), &QClipboard::changed, &ascolto, [&cambi] { ++cambi; });
    const struct {
        const char* nome;
        std::string testo;
        PulsantiMessaggio pulsanti;
    } casi[] = {
        {"one line", ConGiuntureProprie, PulsantiMessaggio::Ok},
        {"a question", Avvolto(ConGiuntureProprie), PulsantiMessaggio::SiNo},
        {"500 lines", Righe(500), PulsantiMessaggio::Ok},
    };
    MessaggiQt messaggi;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
            QApplication::processEvents();
            EXPECT_EQ(cambi, 0);
            EXPECT_EQ(QApplication::clipboard()->mimeData(), dati);
            b.Pulsante(c.pulsanti == PulsantiMessaggio::SiNo ? Risposta::No : Risposta::Ok)->click();
        });
        messaggi.Mostra(c.testo, TipoMessaggio::Esclamazione, c.pulsanti,
                        c.pulsanti == PulsantiMessaggio::SiNo ? Risposta::No : Risposta::Ok, {});
        EXPECT_TRUE(attesa.Mostrato());
        QApplication::processEvents();
        EXPECT_EQ(cambi, 0);
        EXPECT_EQ(QApplication::clipboard()->mimeData(), dati);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("altrui"));
    }
}

// Nothing but the user's copy touches the clipboard: what another program put there stays as it came, its HTML and
// its owner alike, while a box is open with its text selected and after it closed.
TEST(MessaggiQt, GliAppuntiDiAltriRestanoComeSono) {
    MessaggiQt messaggi;
    QMimeData* dati = nullptr;
    AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& b) {
        b.Campo().selectAll();
        dati = new QMimeData;
        dati->setText(b.Campo().toPlainText());
        dati->setHtml(QStringLiteral("<p>altrui</p>"));
        QApplication::clipboard()->setMimeData(dati);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::clipboard()->mimeData(), dati);
        b.accept();
    });
    messaggi.Mostra(Avvolto(ConGiuntureProprie), TipoMessaggio::Esclamazione, PulsantiMessaggio::Ok, Risposta::Ok, {});
    EXPECT_TRUE(attesa.Mostrato());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->mimeData(), dati);
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml());
}
