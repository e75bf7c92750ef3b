// Qt's message boxes as the program shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <string>

#include "platform/qt/MessaggiQt.h"
#include "platform/qt/SpazioSchermo.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/FinestraNelloSchermo.h"
#include "support/qt/TestoDelMessaggio.h"

// Qt's own entry for simulated key presses, as in the window tests.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

// A box with a short text still leaves its title whole in the title bar, whatever its icon and buttons take.
TEST(MessaggiQt, UnaFinestraDalTestoBreveELargaQuantoIlSuoTitolo) {
    MessaggiQt messaggi;
    const QString titolo = QStringLiteral("Vestrelle - Importazione della lista");
    int larghezza = 0;
    AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
        larghezza = b.width();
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

// The box's text, read whole: the label shown at its full height and width, or a field that holds all of it.
::testing::AssertionResult TestoIntero(const QMessageBox& box) {
    QString atteso = box.text();
    atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const auto* campo : box.findChildren<QPlainTextEdit*>())
        if (campo->isVisible() && SenzaAggiunte(campo->toPlainText()) == atteso) return ::testing::AssertionSuccess();
    const auto* etichetta = EtichettaMostrata(box);
    if (!etichetta) return ::testing::AssertionFailure() << "the text is not shown";
    return TuttoInVista(*etichetta);
}

// Every word of the box's text (an address, a path) that a line as wide as the screen's room allows would hold is
// whole on one line of the shown text: the line holds it, and no line breaks inside it.
::testing::AssertionResult ParoleIntere(const QMessageBox& box) {
    const QWidget* parte = nullptr;
    QString mostrato;
    int riga = 0;
    if (const auto* campo = box.findChild<QPlainTextEdit*>(QStringLiteral("TestoScorrevole"));
        campo && campo->isVisible()) {
        parte = campo;
        mostrato = campo->toPlainText();
        riga = campo->viewport()->width();
    } else if (const auto* etichetta = EtichettaMostrata(box)) {
        parte = etichetta;
        mostrato = etichetta->text();
        riga = etichetta->contentsRect().width();
    } else {
        return ::testing::AssertionFailure() << "the text is not shown";
    }
    const int massima = SpazioLibero(box).width() - (box.width() - riga);
    const QFontMetrics misure(parte->font());
    const QString testo = SenzaAggiunte(mostrato);
    const QList<qsizetype> punti = PuntiDiRottura(mostrato);
    for (auto parole = QRegularExpression(QStringLiteral("\\S+")).globalMatch(testo); parole.hasNext();) {
        const auto parola = parole.next();
        const int larghezza = misure.horizontalAdvance(parola.captured());
        if (larghezza > massima) continue;
        if (larghezza > riga)
            return ::testing::AssertionFailure() << "\"" << parola.captured().toStdString() << "\", " << larghezza
                                                 << " pixels, is wider than a line of " << riga
                                                 << " pixels, and the screen leaves room for " << massima;
        const auto dopo = std::upper_bound(punti.begin(), punti.end(), parola.capturedStart());
        if (dopo != punti.end() && *dopo < parola.capturedEnd())
            return ::testing::AssertionFailure()
                   << "a line may break inside \"" << parola.captured().toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

// A box laid out from its text as Qt lays it out: the text in a label of the box, and the box as tall as its grid
// needs.
::testing::AssertionResult ComeLaFaQt(const QMessageBox& box) {
    const auto* etichetta = EtichettaMostrata(box);
    if (!etichetta || etichetta->parentWidget() != &box)
        return ::testing::AssertionFailure() << "the text is not in a label of the box";
    const QLayout& griglia = *box.layout();
    const int altezza =
        griglia.hasHeightForWidth() ? griglia.totalHeightForWidth(box.width()) : griglia.totalMinimumSize().height();
    if (box.height() != altezza)
        return ::testing::AssertionFailure() << "the box is " << box.height() << " tall, its text needs " << altezza;
    return ::testing::AssertionSuccess();
}

// The box shows its text in the scrolling field that takes the text's place when the text does not fit.
bool InScorrimento(const QMessageBox& box) {
    const auto* campo = box.findChild<QPlainTextEdit*>(QStringLiteral("TestoScorrevole"));
    return campo && campo->isVisible();
}

void Digita(QWidget& finestra, int tasto) {
    qt_handleKeyEvent(finestra.windowHandle(), QEvent::KeyPress, tasto, Qt::NoModifier);
    qt_handleKeyEvent(finestra.windowHandle(), QEvent::KeyRelease, tasto, Qt::NoModifier);
}

} // namespace

// Whatever its text, a box lies on the screen it appears on with its buttons in reach, its frame included, shows its
// text whole, every word that the screen's width would hold on one line, and answers the keyboard as ever: Return
// and Space press the default button, Escape cancels. A box whose text fits is laid out as Qt lays it out; any
// taller text, by however little, scrolls in its field.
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
        {"500 lines, Escape", Righe(500), PulsantiMessaggio::SiNo, Risposta::Si, Qt::Key_Escape, Risposta::No, false},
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
        AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
            EXPECT_TRUE(EntraNelloSchermo(b));
            EXPECT_EQ(b.text(), QString::fromStdString(c.testo));
            EXPECT_TRUE(TestoIntero(b));
            EXPECT_TRUE(ParoleIntere(b));
            EXPECT_EQ(InScorrimento(b), !c.naturale);
            if (c.naturale) {
                EXPECT_TRUE(ComeLaFaQt(b));
            }
            Digita(b, c.tasto);
        });
        const Risposta risposta = messaggi.Mostra(c.testo, TipoMessaggio::Esclamazione, c.pulsanti, c.predefinita, {});
        EXPECT_TRUE(attesa.Mostrato());
        EXPECT_EQ(risposta, c.attesa);
    }
}

namespace {

// The shown text selected whole with Ctrl+A and copied with Ctrl+C, as the user does it, in the field of a text that
// scrolls or the label of one that fits.
void CopiaTutto(QMessageBox& b) {
    auto* campo = b.findChild<QPlainTextEdit*>(QStringLiteral("TestoScorrevole"));
    const QLabel* etichetta = EtichettaMostrata(b);
    ASSERT_TRUE(campo || etichetta);
    QApplication::setActiveWindow(&b);
    if (campo)
        campo->setFocus();
    else
        const_cast<QLabel*>(etichetta)->setFocus();
    for (int tasto : {Qt::Key_A, Qt::Key_C}) {
        qt_handleKeyEvent(b.windowHandle(), QEvent::KeyPress, tasto, Qt::ControlModifier);
        qt_handleKeyEvent(b.windowHandle(), QEvent::KeyRelease, tasto, Qt::ControlModifier);
    }
}

// A text that holds word joiners of its own, as a channel's name may, and is wider than a box's line.
const std::string ConGiuntureProprie = "Il canale \"Rai\xE2\x81\xA0"
                                       "1\xE2\x81\xA0HD\" del transponder 11766 H non "
                                       "\xC3\xA8 stato salvato nel file /home/utente/liste/astra.qvs: la lista "
                                       "REC-T7 ne pu\xC3\xB2 tenere al massimo 5000!";

} // namespace

// What the user copies of a box's text, from the label of a text that fits or the field of one that scrolls, is the
// text as it was given: without what the box put in to break its lines, with the word joiners the text holds itself.
TEST(MessaggiQt, SiCopiaIlTestoComeEraDato) {
    const struct {
        const char* nome;
        std::string testo;
    } casi[] = {
        {"addresses", Indirizzi(3)},
        {"500 lines of addresses", Indirizzi(500)},
        {"a path wider than the screen", NonSiApre(PercorsoOltreLoSchermo)},
        {"joiners of its own", ConGiuntureProprie},
        {"500 lines, joiners of their own", Righe(500) + "\r\n" + ConGiuntureProprie},
    };
    MessaggiQt messaggi;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString testo = QString::fromStdString(c.testo);
        AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
            QApplication::clipboard()->clear();
            CopiaTutto(b);
            EXPECT_EQ(QApplication::clipboard()->text(), QString(testo).replace("\r\n", "\n"));
            b.accept();
        });
        messaggi.Mostra(c.testo, TipoMessaggio::Esclamazione, PulsantiMessaggio::Ok, Risposta::Ok, {});
        EXPECT_TRUE(attesa.Mostrato());
    }
}

// While a box is open, what another program puts on the clipboard stays as it came, its word joiners, its HTML and
// its owner alike, even when it reads just as the text the user selected in the box would.
TEST(MessaggiQt, GliAppuntiDiAltriRestanoComeSono) {
    MessaggiQt messaggi;
    AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
        auto* etichetta = const_cast<QLabel*>(EtichettaMostrata(b));
        ASSERT_NE(etichetta, nullptr);
        ASSERT_TRUE(etichetta->text().contains(QChar(0x2060))) << "the box breaks no line of this text";
        QString altrui = etichetta->text();
        altrui.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        etichetta->setSelection(0, static_cast<int>(altrui.size()));
        auto* dati = new QMimeData;
        dati->setText(altrui);
        dati->setHtml(QStringLiteral("<p>") + altrui.toHtmlEscaped() + QStringLiteral("</p>"));
        QClipboard* appunti = QApplication::clipboard();
        appunti->setMimeData(dati);
        QApplication::processEvents();
        EXPECT_EQ(appunti->mimeData(), dati);
        EXPECT_EQ(appunti->text(), altrui);
        EXPECT_TRUE(appunti->mimeData()->hasHtml());
        b.accept();
    });
    messaggi.Mostra(Indirizzi(3), TipoMessaggio::Esclamazione, PulsantiMessaggio::Ok, Risposta::Ok, {});
    EXPECT_TRUE(attesa.Mostrato());
}
