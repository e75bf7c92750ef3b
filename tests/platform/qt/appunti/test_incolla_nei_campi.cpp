// A paste into a text field on an X11 desktop, where another program (one of the test's own) holds the clipboard or
// the primary selection: it waits on nothing, and once the holder has answered it pastes what Qt's own paste pastes,
// whatever the field (a line, with a maximum length, a validator or an input mask, an editable combo box's, a spin
// box's, an area of text) and the text (UTF-8, Latin-1, long), its undo steps included; the field's context menu is
// Qt's own but for Paste, enabled by the text the program knows. The cases run on an X server of their own.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStringListModel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

#include "platform/appunti/Appunti.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/finestre/TraduzioniQt.h"
#include "platform/qt/tasti/AttesaSenzaComandi.h"
#include "platform/qt/widget/TendinaDigitabile.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "platform/qt/x11/X11Qt.h"
#include "support/MessaggiScriptati.h"
#include "support/qt/AltroClienteX11.h"
#include "support/qt/DesktopX11Proprio.h"
#include "support/qt/ProprietarioAppunti.h"

namespace {

// Long enough for two programs to pass a text on a busy machine.
constexpr int Limite = 30000;

template <class Condizione>
bool Attendi(std::initializer_list<ProprietarioAppunti*> proprietari, Condizione condizione) {
    return AttendiServendo(proprietari, condizione, Limite);
}

std::string Ripetuto(const std::string& pezzo, std::size_t volte) {
    std::string testo;
    for (std::size_t i = 0; i < volte; ++i)
        testo += pezzo;
    return testo;
}

// The program's clipboard, as the program installs it, once it has taken the answer to the question it asks first.
class AppuntiDelProgramma {
public:
    AppuntiDelProgramma() {
        int notizie = 0;
        const auto connessione =
            QObject::connect(&NotizieDegliAppunti(), &NotizieAppunti::Cambiate, [&] { ++notizie; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return notizie > 0; }, Limite)) << "the first question got no answer";
        QObject::disconnect(connessione);
        ImpostaAppunti(&appunti);
    }
    ~AppuntiDelProgramma() { ImpostaAppunti(nullptr); }
    AppuntiDelProgramma(const AppuntiDelProgramma&) = delete;
    AppuntiDelProgramma& operator=(const AppuntiDelProgramma&) = delete;

    // Whether the program knows the text of the clipboard to be testo.
    bool Conosce(const QString& testo) const {
        return appunti.HaTesto() && QString::fromStdString(appunti.Testo()) == testo;
    }

    AppuntiQt appunti;
};

// The field a user types in, in a window of its own: what it is, where keys and clicks go.
struct Campo {
    QWidget* tasti = nullptr; // the widget with the keyboard: the field, or the combo box or spin box it belongs to
    QWidget* clic = nullptr;  // where a click on the text lands: the line, or an area's viewport
};

QLineEdit* RigaDi(QWidget& widget) {
    if (auto* tendina = qobject_cast<QComboBox*>(&widget)) return tendina->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(&widget)) return widget.findChild<QLineEdit*>();
    return qobject_cast<QLineEdit*>(&widget);
}

QString TestoDi(QWidget& widget) {
    if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) return area->toPlainText();
    if (auto* area = qobject_cast<QTextEdit*>(&widget)) return area->toPlainText();
    return RigaDi(widget)->text();
}

// Qt's own paste, reached without the application, as Qt reads the clipboard.
void IncollaDiQt(QWidget& widget) {
    if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) return area->paste();
    if (auto* area = qobject_cast<QTextEdit*>(&widget)) return area->paste();
    RigaDi(widget)->paste();
}

struct TipoCampo {
    const char* nome;
    std::function<QWidget*()> crea;
};

const TipoCampo TipiCampo[] = {
    {"a line", [] { return new QLineEdit; }},
    {"a line of 5 characters at most",
     [] {
         auto* riga = new QLineEdit;
         riga->setMaxLength(5);
         return riga;
     }},
    {"a line of digits",
     [] {
         auto* riga = new QLineEdit;
         riga->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), riga));
         return riga;
     }},
    {"a line with an input mask",
     [] {
         auto* riga = new QLineEdit;
         riga->setInputMask(QStringLiteral("999.9;_"));
         return riga;
     }},
    {"an editable combo box",
     [] {
         auto* tendina = new QComboBox;
         tendina->setEditable(true);
         return tendina;
     }},
    {"a spin box",
     [] {
         auto* casella = new QSpinBox;
         casella->setRange(0, 99999);
         return casella;
     }},
    {"a plain text area", [] { return new QPlainTextEdit; }},
    {"a rich text area", [] { return new QTextEdit; }},
};

// A window with the field, shown, the field with the keyboard.
class Finestra : public QWidget {
public:
    explicit Finestra(QWidget* widget) : campo(widget) {
        auto* strati = new QVBoxLayout(this);
        strati->addWidget(widget);
        show();
        QApplication::setActiveWindow(this);
        widget->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
    // Where a click on the field's text lands.
    QWidget& Clic() const {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(campo)) return *area->viewport();
        return *RigaDi(*campo);
    }
    QWidget* campo;
};

struct CasoTesto {
    const char* nome;
    RispostaAppunti risposta;
    QString atteso;
};

std::vector<CasoTesto> CasiTesto() {
    const std::string lungo = Ripetuto("Canale \xC3\xA9 \xE2\x82\xAC 12\r\n", 4000);
    return {
        {"UTF-8",
         {"Rai 1 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Rai 1 ?", 0},
         QStringLiteral("Rai 1 \u00e9 \u20ac \U0001F600")},
        {"Latin-1 only", {std::nullopt, "Canal+ \xE9", 0}, QStringLiteral("Canal+ \u00e9")},
        {"digits", {"2024.5", std::nullopt, 0}, QStringLiteral("2024.5")},
        {"long, in chunks", {lungo, std::nullopt, 4099}, QString::fromStdString(lungo)},
    };
}

// What the field shows after each step of a user's work with it: two characters typed, a paste, one more typed, then
// two undos.
std::vector<std::string> Lavoro(QWidget& campo, const std::function<void()>& incolla) {
    std::vector<std::string> visti;
    const auto guarda = [&] { visti.push_back(TestoDi(campo).toStdString()); };
    QTest::keyClicks(&campo, QStringLiteral("12"));
    guarda();
    incolla();
    guarda();
    QTest::keyClicks(&campo, QStringLiteral("3"));
    guarda();
    for (int volta = 0; volta < 2; ++volta) {
        QTest::keyClick(&campo, Qt::Key_Z, Qt::ControlModifier);
        guarda();
    }
    return visti;
}

// Hands the event to the object as Qt alone does, without the program's application: Qt's own paste, as Qt reads the
// clipboard.
void ConsegnaDiQt(QObject& destinatario, QEvent& evento) {
    static_cast<QApplication*>(QCoreApplication::instance())->QApplication::notify(&destinatario, &evento);
}

// Where a middle click on the field's text pastes: after its text.
QPoint InFondo(const QWidget& clic) {
    return {clic.width() - 3, clic.height() - 3};
}

// A click of the middle button, as the user clicks: through the program's application, or as Qt alone hands it out.
void ClicDiMezzo(QWidget& clic, bool soloQt = false) {
    const QPoint punto = InFondo(clic);
    QMouseEvent premi(QEvent::MouseButtonPress, punto, clic.mapToGlobal(punto), Qt::MiddleButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QMouseEvent lascia(QEvent::MouseButtonRelease, punto, clic.mapToGlobal(punto), Qt::MiddleButton, Qt::NoButton,
                       Qt::NoModifier);
    if (soloQt) {
        ConsegnaDiQt(clic, premi);
        ConsegnaDiQt(clic, lascia);
    } else {
        QTest::mouseClick(&clic, Qt::MiddleButton, Qt::NoModifier, punto);
    }
}

// The holder before goes only once it has lost its selection, which its going would change once more.
class Proprietari {
public:
    explicit Proprietari(const char* selezione) : selezione_(selezione) {}
    // A holder that answers as risposta says, once the program knows its text; nullptr if it could not take it.
    ProprietarioAppunti* Nuovo(std::optional<RispostaAppunti> risposta) {
        auto p = std::make_unique<ProprietarioAppunti>(selezione_);
        if (risposta) p->Rispondi(*risposta);
        if (!p->Prendi()) return nullptr;
        ultimo_ = std::move(p);
        return ultimo_.get();
    }

    // A holder that answers nothing, once the program has asked it.
    ProprietarioAppunti* Muto() {
        ProprietarioAppunti* muto = Nuovo(std::nullopt);
        const bool chiesto = muto && AttendiServendo(
                                         {}, [&] { return muto->Domande() >= 1; }, Limite);
        EXPECT_TRUE(chiesto) << "the program never asked the holder";
        return chiesto ? muto : nullptr;
    }

private:
    const char* selezione_;
    std::unique_ptr<ProprietarioAppunti> ultimo_;
};

// Ctrl+V pastes the text of another program's clipboard as Qt pastes the same text, undo steps and all.
TEST(IncollaNeiCampiX11, IlTastoIncollaComeQt) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari proprietari("CLIPBOARD");
    for (const TipoCampo& tipo : TipiCampo) {
        for (const CasoTesto& caso : CasiTesto()) {
            SCOPED_TRACE(std::string(tipo.nome) + ", " + caso.nome);
            ProprietarioAppunti* altro = proprietari.Nuovo(caso.risposta);
            ASSERT_TRUE(altro);
            ASSERT_TRUE(Attendi({altro}, [&] { return appunti.Conosce(caso.atteso); }));
            std::vector<std::string> nostro;
            {
                Finestra finestra(tipo.crea());
                nostro =
                    Lavoro(*finestra.campo, [&] { QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier); });
            }
            // The same text on the clipboard, the program's own: Qt reads it without waiting.
            QGuiApplication::clipboard()->setText(caso.atteso);
            Finestra finestra(tipo.crea());
            EXPECT_EQ(nostro, Lavoro(*finestra.campo, [&] { IncollaDiQt(*finestra.campo); }));
        }
    }
}

// A middle click pastes the text of another program's selection as Qt pastes the same text, undo steps and all.
TEST(IncollaNeiCampiX11, IlClicDiMezzoIncollaComeQt) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari proprietari("PRIMARY");
    for (const TipoCampo& tipo : TipiCampo) {
        for (const CasoTesto& caso : CasiTesto()) {
            SCOPED_TRACE(std::string(tipo.nome) + ", " + caso.nome);
            // Qt first, the text the program's own: what the paste leaves is what the program's must leave.
            QGuiApplication::clipboard()->setText(caso.atteso, QClipboard::Selection);
            std::vector<std::string> diQt;
            {
                Finestra finestra(tipo.crea());
                diQt = Lavoro(*finestra.campo, [&] { ClicDiMezzo(finestra.Clic(), true); });
            }
            ProprietarioAppunti* altro = proprietari.Nuovo(caso.risposta);
            ASSERT_TRUE(altro);
            Finestra finestra(tipo.crea());
            EXPECT_EQ(diQt, Lavoro(*finestra.campo, [&] {
                          ClicDiMezzo(finestra.Clic());
                          EXPECT_TRUE(Attendi({altro}, [&] {
                              return altro->Domande() > 0 && altro->DomandeChiuse() &&
                                     TestoDi(*finestra.campo).toStdString() == diQt[1];
                          }));
                      }));
        }
    }
}

QAction* Voce(const QMenu& menu, const QString& inizio) {
    for (QAction* voce : menu.actions())
        if (voce->text().startsWith(inizio)) return voce;
    return nullptr;
}

// The menu the request opens, through the program's application.
QMenu* ApriMenu(QWidget& clic) {
    const QPoint punto = InFondo(clic);
    QContextMenuEvent richiesta(QContextMenuEvent::Mouse, punto, clic.mapToGlobal(punto));
    QCoreApplication::sendEvent(&clic, &richiesta);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A way the user pastes the clipboard into a field: while its holder answers nothing (the key typed next acting at
// once), and then once the holder has answered 42.
struct ModoIncolla {
    const char* nome;
    std::function<void(Finestra& finestra)> muto;
    std::function<void(Finestra& finestra, ProprietarioAppunti& proprietario, AppuntiDelProgramma& appunti)> risposto;
};

const ModoIncolla ModiIncolla[] = {
    {"Ctrl+V and Shift+Insert",
     [](Finestra& finestra) {
         QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier);
         QTest::keyClick(finestra.campo, Qt::Key_Insert, Qt::ShiftModifier);
         QTest::keyClicks(finestra.campo, QStringLiteral("7"));
         EXPECT_TRUE(TestoDi(*finestra.campo).contains(u'7'));
     },
     [](Finestra& finestra, ProprietarioAppunti& proprietario, AppuntiDelProgramma& appunti) {
         proprietario.Rispondi({"42", std::nullopt, 0});
         ASSERT_TRUE(Attendi({&proprietario}, [&] { return appunti.Conosce(QStringLiteral("42")); }));
         QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier);
     }},
    // The menu opens at once with Paste disabled, and Escape closes it; Paste is enabled by the answer while the menu
    // is open.
    {"the field's menu",
     [](Finestra& finestra) {
         QTest::keyClicks(finestra.campo, QStringLiteral("7"));
         QMenu* menu = ApriMenu(finestra.Clic());
         ASSERT_TRUE(menu) << "no menu opened";
         QAction* incolla = Voce(*menu, QStringLiteral("&Paste"));
         ASSERT_TRUE(incolla);
         EXPECT_FALSE(incolla->isEnabled());
         QTest::keyClick(menu, Qt::Key_Escape);
         EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, Limite));
     },
     [](Finestra& finestra, ProprietarioAppunti& proprietario, AppuntiDelProgramma&) {
         QMenu* menu = ApriMenu(finestra.Clic());
         ASSERT_TRUE(menu);
         QAction* incolla = Voce(*menu, QStringLiteral("&Paste"));
         proprietario.Rispondi({"42", std::nullopt, 0});
         ASSERT_TRUE(Attendi({&proprietario}, [&] { return incolla->isEnabled(); }))
             << "Paste was not enabled by the answer";
         incolla->trigger();
         menu->close();
     }},
};

// Another program holds the clipboard and answers nothing: each way of pasting pastes nothing, asks it nothing and
// stops nothing; once it has answered, each pastes its text.
TEST(IncollaNeiCampiX11, NessunIncollaAspettaChiNonRisponde) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari proprietari("CLIPBOARD");
    for (const ModoIncolla& modo : ModiIncolla) {
        for (const TipoCampo& tipo : TipiCampo) {
            SCOPED_TRACE(std::string(modo.nome) + ", " + tipo.nome);
            ProprietarioAppunti* muto = proprietari.Muto();
            ASSERT_TRUE(muto);
            Finestra finestra(tipo.crea());
            modo.muto(finestra);
            EXPECT_EQ(muto->Domande(), 1) << "a paste asked the holder that does not answer";
            modo.risposto(finestra, *muto, appunti);
            EXPECT_TRUE(TestoDi(*finestra.campo).contains(QStringLiteral("742")))
                << TestoDi(*finestra.campo).toStdString();
        }
    }
}

// A paste whose text another program holds and has not given yet: a middle click, which asks the selection's holder
// as it is clicked, and the clipboard's paste keys, typed while the answer of the clipboard's holder (asked as it took
// the clipboard) is awaited.
struct ModoInAttesa {
    const char* nome;
    const char* selezione;
    std::function<void(Finestra& finestra, ProprietarioAppunti& muto)> incolla;
};

void TastoDegliAppunti(Finestra& finestra, ProprietarioAppunti& muto, Qt::Key tasto,
                       Qt::KeyboardModifier modificatore) {
    EXPECT_TRUE(Attendi({}, [&] { return muto.Domande() >= 1; })) << "the program never asked the clipboard's holder";
    QTest::keyClick(finestra.campo, tasto, modificatore);
}

const ModoInAttesa ModiInAttesa[] = {
    {"a middle click", "PRIMARY", [](Finestra& finestra, ProprietarioAppunti&) { ClicDiMezzo(finestra.Clic()); }},
    {"Ctrl+V", "CLIPBOARD",
     [](Finestra& finestra, ProprietarioAppunti& muto) {
         TastoDegliAppunti(finestra, muto, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert", "CLIPBOARD",
     [](Finestra& finestra, ProprietarioAppunti& muto) {
         TastoDegliAppunti(finestra, muto, Qt::Key_Insert, Qt::ShiftModifier);
     }},
};

// A paste whose text is awaited stops nothing meanwhile; the text comes into the field if it is as the user left it
// and the user has done nothing since, and the field's window takes input: one rule for the selection's text and the
// clipboard's.
TEST(IncollaNeiCampiX11, UnIncollaInAttesaIncollaQuandoIlTestoArrivaSeNullaECambiato) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    struct Caso {
        const char* nome;
        std::function<void(QWidget& campo)> intanto;
        const char* atteso;
    };
    std::unique_ptr<AttesaSenzaComandi> attesa;
    const Caso casi[] = {
        {"nothing meanwhile", [](QWidget&) {}, "ab42"},
        {"a key typed", [](QWidget& campo) { QTest::keyClicks(&campo, QStringLiteral("7")); }, "ab7"},
        {"a click elsewhere in the field",
         [](QWidget& campo) { QTest::mouseClick(RigaDi(campo), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); }, "ab"},
        // The field stays as it was: only the click stops the paste.
        {"a click beside the field",
         [](QWidget& campo) { QTest::mouseClick(campo.window(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1)); }, "ab"},
        {"the field changed by the program", [](QWidget& campo) { RigaDi(campo)->setText(QStringLiteral("cd")); },
         "cd"},
        {"a wait begun", [&](QWidget&) { attesa = std::make_unique<AttesaSenzaComandi>(); }, "ab"},
    };
    Proprietari appuntiAltrui("CLIPBOARD"), selezioneAltrui("PRIMARY");
    for (const ModoInAttesa& modo : ModiInAttesa) {
        Proprietari& proprietari = std::string_view(modo.selezione) == "CLIPBOARD" ? appuntiAltrui : selezioneAltrui;
        for (const Caso& caso : casi) {
            SCOPED_TRACE(std::string(modo.nome) + ", " + caso.nome);
            ProprietarioAppunti* muto = proprietari.Nuovo(std::nullopt);
            ASSERT_TRUE(muto);
            Finestra finestra(new QLineEdit);
            QTest::keyClicks(finestra.campo, QStringLiteral("ab"));
            modo.incolla(finestra, *muto);
            ASSERT_TRUE(Attendi({}, [&] { return muto->Domande() >= 1; })) << "the program never asked the holder";
            EXPECT_EQ(TestoDi(*finestra.campo), QStringLiteral("ab"));
            caso.intanto(*finestra.campo);
            muto->Rispondi({"42", std::nullopt, 0});
            EXPECT_TRUE(Attendi({muto}, [&] { return muto->DomandeChiuse(); })) << "the program kept its question open";
            EXPECT_EQ(TestoDi(*finestra.campo).toStdString(), caso.atteso);
            EXPECT_EQ(muto->Domande(), 1) << "the holder was asked again";
            attesa.reset();
        }
    }
}

// Ctrl+V while the clipboard's text is awaited leaves the field as it is, its selected text too, until the text comes
// and takes the selection's place; a key typed before it acts on the field as the user sees it, and nothing is pasted
// after.
TEST(IncollaNeiCampiX11, IlTastoInAttesaLasciaIlCampoComEFinoAlTesto) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari proprietari("CLIPBOARD");
    struct Caso {
        const char* nome;
        std::function<void(QWidget& campo)> intanto;
        const char* atteso;
    };
    const Caso casi[] = {
        {"nothing meanwhile", [](QWidget&) {}, "a42"},
        {"End typed", [](QWidget& campo) { QTest::keyClick(&campo, Qt::Key_End); }, "abc"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ProprietarioAppunti* muto = proprietari.Muto();
        ASSERT_TRUE(muto);
        Finestra finestra(new QLineEdit);
        QTest::keyClicks(finestra.campo, QStringLiteral("abc"));
        for (int volta = 0; volta < 2; ++volta)
            QTest::keyClick(finestra.campo, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(RigaDi(*finestra.campo)->selectedText(), QStringLiteral("bc"))
            << "the paste touched the field before its text came: " << TestoDi(*finestra.campo).toStdString();
        caso.intanto(*finestra.campo);
        muto->Rispondi({"42", std::nullopt, 0});
        ASSERT_TRUE(Attendi({muto}, [&] { return appunti.Conosce(QStringLiteral("42")); }));
        EXPECT_EQ(TestoDi(*finestra.campo).toStdString(), caso.atteso);
    }
}

// What a line shows: its text, and where its cursor and its selection stand.
std::string VistaDellaRiga(QWidget& campo) {
    const QLineEdit& riga = *RigaDi(campo);
    return riga.text().toStdString() + " | cursor " + std::to_string(riga.cursorPosition()) + " | selected \"" +
           riga.selectedText().toStdString() + "\"";
}

// A line holding "abc" with "bc" selected, in a window of its own.
std::unique_ptr<Finestra> RigaConSelezione() {
    auto finestra = std::make_unique<Finestra>(new QLineEdit);
    QTest::keyClicks(finestra->campo, QStringLiteral("abc"));
    for (int volta = 0; volta < 2; ++volta)
        QTest::keyClick(finestra->campo, Qt::Key_Left, Qt::ShiftModifier);
    return finestra;
}

// Another client ends the program's own connection to the X server through the window of its question, as xkill
// does, while Ctrl+Shift+Insert waits for the selection's text: the question is asked again on the connection opened
// again, the paste still waiting and the field untouched, and the text pastes once the holder answers. A paste of the
// clipboard after it pastes the text of the program that holds it then, asked on the connection opened again.
TEST(IncollaNeiCampiX11, LaConnessioneChiusaNonLasciaIncollaInAttesa) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    const auto finestra = RigaConSelezione();
    const std::string prima = VistaDellaRiga(*finestra->campo);
    Proprietari selezioneAltrui("PRIMARY"), appuntiAltrui("CLIPBOARD");
    ProprietarioAppunti* muto = selezioneAltrui.Nuovo(std::nullopt);
    ASSERT_TRUE(muto);
    ASSERT_TRUE(Attendi({}, [] { return !QGuiApplication::clipboard()->ownsSelection(); }));
    QTest::keyClick(finestra->campo, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(Attendi({}, [&] { return muto->Domande() >= 1; })) << "the program never asked the holder";
    EXPECT_EQ(VistaDellaRiga(*finestra->campo), prima) << "the paste touched the field before its text came";
    ASSERT_TRUE(ChiudiLaConnessioneDi(muto->UltimoRichiedente())) << "the X server did not end the connection";
    ASSERT_TRUE(Attendi({muto}, [&] { return muto->Domande() >= 2; })) << "the holder was not asked again";
    EXPECT_EQ(VistaDellaRiga(*finestra->campo), prima) << "the end of the connection touched the field";
    muto->Rispondi({"sel", std::nullopt, 0});
    EXPECT_TRUE(Attendi({muto}, [&] { return TestoDi(*finestra->campo) == QStringLiteral("asel"); }))
        << VistaDellaRiga(*finestra->campo);
    ProprietarioAppunti* altro = appuntiAltrui.Nuovo(RispostaAppunti{"42", std::nullopt, 0});
    ASSERT_TRUE(altro);
    ASSERT_TRUE(Attendi({altro}, [&] { return appunti.Conosce(QStringLiteral("42")); }))
        << "the clipboard's holder after the end was not asked";
    QTest::keyClick(finestra->campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TestoDi(*finestra->campo), QStringLiteral("asel42"));
}

// A window shown during a wait takes the user's input as at any time: its field pastes the clipboard by its keys and
// the selection by a middle click.
TEST(IncollaNeiCampiX11, UnCampoMostratoDuranteUnAttesaIncolla) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari appuntiAltrui("CLIPBOARD"), selezioneAltrui("PRIMARY");
    ProprietarioAppunti* altro = appuntiAltrui.Nuovo(RispostaAppunti{"42", std::nullopt, 0});
    ProprietarioAppunti* muto = selezioneAltrui.Nuovo(std::nullopt);
    ASSERT_TRUE(altro && muto);
    ASSERT_TRUE(Attendi({altro}, [&] { return appunti.Conosce(QStringLiteral("42")); }));
    AttesaSenzaComandi attesa;
    Finestra finestra(new QLineEdit);
    QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TestoDi(*finestra.campo), QStringLiteral("42"));
    ClicDiMezzo(finestra.Clic());
    ASSERT_TRUE(Attendi({}, [&] { return muto->Domande() >= 1; })) << "the program never asked the holder";
    muto->Rispondi({"7", std::nullopt, 0});
    EXPECT_TRUE(Attendi({muto}, [&] { return TestoDi(*finestra.campo) == QStringLiteral("427"); }))
        << TestoDi(*finestra.campo).toStdString();
}

// Keys typed while the list of a field's completions is open go to the list, which hands them to the field: Ctrl+V
// there pastes into the field, without waiting.
TEST(IncollaNeiCampiX11, LaListaDellePropostePassaIlTastoAlCampo) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari proprietari("CLIPBOARD");
    ProprietarioAppunti* altro = proprietari.Nuovo(RispostaAppunti{"stra", std::nullopt, 0});
    ASSERT_TRUE(altro);
    ASSERT_TRUE(Attendi({altro}, [&] { return appunti.Conosce(QStringLiteral("stra")); }));
    auto* tendina = new QComboBox;
    tendina->addItems({QStringLiteral("Astra"), QStringLiteral("Atlantic")});
    RendiDigitabile(tendina);
    tendina->setEditText(QString());
    Finestra finestra(tendina);
    QTest::keyClicks(tendina, QStringLiteral("A"));
    QWidget* lista = tendina->completer()->popup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }, Limite)) << "the list of completions never opened";
    QTest::keyClick(lista, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(tendina->currentText(), QStringLiteral("Astra"));
}

// A text a field copies is known as it is copied: Ctrl+C and Ctrl+V typed as one, the event loop not turning between
// them, paste it, where another program held the clipboard before.
TEST(IncollaNeiCampiX11, CopiaEIncollaDigitatiInsiemeIncollanoIlTestoCopiato) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari proprietari("CLIPBOARD");
    ProprietarioAppunti* altro = proprietari.Nuovo(RispostaAppunti{"altro", std::nullopt, 0});
    ASSERT_TRUE(altro);
    ASSERT_TRUE(Attendi({altro}, [&] { return appunti.Conosce(QStringLiteral("altro")); }));
    Finestra finestra(new QLineEdit);
    QTest::keyClicks(finestra.campo, QStringLiteral("abc"));
    QTest::keyClick(finestra.campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(finestra.campo, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(finestra.campo, Qt::Key_End);
    QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TestoDi(*finestra.campo), QStringLiteral("abcabc"));
}

// Whether the X server of Qt's connection has XFIXES, through which Qt hears that another program took the clipboard.
bool ConXfixes() {
    xcb_connection_t* c = ConnessioneX11Qt();
    const char nome[] = "XFIXES";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> estensione(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof nome - 1, nome), nullptr), &std::free);
    return estensione && estensione->present;
}

// Where the X server tells nobody that another program took the clipboard (it has no XFIXES), a paste still pastes
// the text of the program that holds the clipboard: two take it in turn, and one Ctrl+V on the field's selected text
// puts the present one's text in its place once that one has answered, never the other's, nor nothing. Xvfb without
// XFIXES stops when a program leaves it while others are there: the holders stay until the test's process ends.
TEST(IncollaNeiCampiX11, SenzaXfixesSiIncollaIlTestoDiChiHaGliAppunti) {
    if (!SulDesktopX11("-extension XFIXES")) return;
    ASSERT_FALSE(ConXfixes()) << "the X server has XFIXES";
    AppuntiDelProgramma appunti;
    Finestra finestra(new QLineEdit);
    QTest::keyClicks(finestra.campo, QStringLiteral("ab"));
    for (const char* testo : {"primo", "secondo"}) {
        SCOPED_TRACE(testo);
        auto* proprietario = new ProprietarioAppunti;
        proprietario->Rispondi({testo, std::nullopt, 0});
        ASSERT_TRUE(proprietario->Prendi());
        QTest::keyClick(finestra.campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(Attendi({proprietario}, [&] { return TestoDi(*finestra.campo) == QString::fromLatin1(testo); }))
            << "one Ctrl+V left the field holding \"" << TestoDi(*finestra.campo).toStdString() << "\"";
    }
}

// Another program's text longer than the program takes pastes nothing, by Ctrl+V from the clipboard or by a middle
// click from the selection, and the user is told why, once for that text: a paste from the same holder again tells
// nothing more, and the text of the next holder, too long as well, is told again.
TEST(IncollaNeiCampiX11, UnTestoOltreIlLimiteSiDiceUnaVolta) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    MessaggiScriptati messaggi;
    Proprietari appuntiAltrui("CLIPBOARD"), selezioneAltrui("PRIMARY");
    const RispostaAppunti lungo{std::string(LimiteTestoAltrui + 1, 'x'), std::nullopt, 0};
    Finestra finestra(new QLineEdit);
    QTest::keyClicks(finestra.campo, QStringLiteral("ab"));
    for (int proprietario = 1; proprietario <= 2; ++proprietario) {
        SCOPED_TRACE("holder " + std::to_string(proprietario));
        messaggi.mostrati.clear();
        ProprietarioAppunti* altro = appuntiAltrui.Nuovo(lungo);
        ProprietarioAppunti* selezione = selezioneAltrui.Nuovo(lungo);
        ASSERT_TRUE(altro && selezione);
        ASSERT_TRUE(Attendi({altro}, [&] { return altro->Domande() > 0 && altro->DomandeChiuse(); }));
        for (int volta = 0; volta < 2; ++volta)
            QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << "the paste from the clipboard was not told once";
        EXPECT_NE(messaggi.mostrati[0].testo.find("appunti"), std::string::npos) << messaggi.mostrati[0].testo;
        for (int volta = 1; volta <= 2; ++volta) {
            ClicDiMezzo(finestra.Clic());
            ASSERT_TRUE(
                Attendi({selezione}, [&] { return selezione->Domande() >= volta && selezione->DomandeChiuse(); }));
        }
        ASSERT_EQ(messaggi.mostrati.size(), 2u) << "the paste from the selection was not told once";
        EXPECT_NE(messaggi.mostrati[1].testo.find("selezionato"), std::string::npos) << messaggi.mostrati[1].testo;
        EXPECT_EQ(TestoDi(*finestra.campo), QStringLiteral("ab"));
    }
}

// A text of megabytes from another program, by Ctrl+V from the clipboard or by a middle click from the selection, fills
// a line as Qt's own paste of the same text does: as many characters as the line has room for, beside its text outside
// the selection, from the text's head, a character whose bytes the head's end cuts whole (two, three or four bytes,
// the last a pair of UTF-16 units).
TEST(IncollaNeiCampiX11, DaUnTestoEnormeUnaRigaPrendeLaSuaLunghezzaDallaTesta) {
    if (!SulDesktopX11()) return;
    AppuntiDelProgramma appunti;
    Proprietari appuntiAltrui("CLIPBOARD"), selezioneAltrui("PRIMARY");
    constexpr std::size_t Lunghezza = std::size_t{8} << 20;
    const std::string tre = "a" + Ripetuto("\xE2\x82\xAC", Lunghezza / 3);
    struct Caso {
        const char* nome;
        std::string testo;
        int lunghezzaMassima;
        const char* scritto; // typed before the paste
        bool selezionato;    // its last character selected
    };
    const Caso casi[] = {
        {"letters of two bytes", "a" + Ripetuto("\xC3\xA9", Lunghezza / 2), 32767, "", false},
        {"letters of three bytes", "ab" + Ripetuto("\xE2\x82\xAC", Lunghezza / 3), 32767, "", false},
        {"letters of three bytes, a short line", tre, 5, "", false},
        {"characters of four bytes, a short line", "a" + Ripetuto("\xF0\x9F\x98\x80", Lunghezza / 4), 4, "", false},
        {"a line with a text, its last character selected", tre, 5, "abc", true},
        {"a full line", tre, 5, "abcde", false},
    };
    const auto riga = [](const Caso& caso) {
        auto* r = new QLineEdit;
        r->setMaxLength(caso.lunghezzaMassima);
        return r;
    };
    // The line as the case has it, then pasted into as incolla pastes.
    const auto incollato = [&](const Caso& caso, const std::function<void(Finestra&)>& incolla) {
        Finestra finestra(riga(caso));
        QTest::keyClicks(finestra.campo, QString::fromLatin1(caso.scritto));
        if (caso.selezionato) QTest::keyClick(finestra.campo, Qt::Key_Left, Qt::ShiftModifier);
        incolla(finestra);
        return TestoDi(*finestra.campo);
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Qt's own paste, of the same text the program's own.
        QGuiApplication::clipboard()->setText(QString::fromStdString(caso.testo));
        const QString diQt = incollato(caso, [](Finestra& finestra) { IncollaDiQt(*finestra.campo); });
        ProprietarioAppunti* altro = appuntiAltrui.Nuovo(RispostaAppunti{caso.testo, std::nullopt, 200'001});
        ProprietarioAppunti* selezione = selezioneAltrui.Nuovo(RispostaAppunti{caso.testo, std::nullopt, 200'001});
        ASSERT_TRUE(altro && selezione);
        ASSERT_TRUE(Attendi({}, [&] { return altro->Domande() > 0 && altro->DomandeChiuse(); }));
        ASSERT_TRUE(appunti.appunti.HaTesto());
        const QString tasto = incollato(
            caso, [](Finestra& finestra) { QTest::keyClick(finestra.campo, Qt::Key_V, Qt::ControlModifier); });
        EXPECT_TRUE(tasto == diQt) << "Ctrl+V: " << tasto.size() << " characters, Qt's " << diQt.size();
        // A text selected in the line is the selection the middle click would paste.
        if (caso.selezionato) continue;
        const QString clic = incollato(caso, [&](Finestra& finestra) {
            ClicDiMezzo(finestra.Clic());
            EXPECT_TRUE(Attendi({selezione}, [&] { return selezione->Domande() > 0 && selezione->DomandeChiuse(); }));
        });
        EXPECT_TRUE(clic == diQt) << "the middle click: " << clic.size() << " characters, Qt's " << diQt.size();
    }
}

// What a menu shows: each item's text, whether it is enabled, and its separators.
std::vector<std::string> Voci(const QMenu& menu) {
    std::vector<std::string> voci;
    for (const QAction* voce : menu.actions())
        voci.push_back(voce->isSeparator() ? "--" : voce->text().toStdString() + (voce->isEnabled() ? "" : " (off)"));
    return voci;
}

// The menu open now, as its items read; closed after.
std::vector<std::string> VociDelMenuAperto() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return {"no menu"};
    const auto voci = Voci(*menu);
    menu->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, Limite));
    return voci;
}

// The field's menu, through the program's application or as Qt alone opens it. Qt opens a spin box's menu and waits
// inside it until it closes: it is read from there.
std::vector<std::string> MenuDelCampo(QWidget& clic, bool soloQt) {
    const QPoint punto = InFondo(clic);
    QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, punto, clic.mapToGlobal(punto));
    if (!soloQt) {
        QCoreApplication::sendEvent(&clic, &richiesta);
        return VociDelMenuAperto();
    }
    std::vector<std::string> voci{"no menu"};
    QTimer::singleShot(0, [&] { voci = VociDelMenuAperto(); });
    ConsegnaDiQt(clic, richiesta);
    EXPECT_TRUE(QTest::qWaitFor([&] { return voci.size() > 1; }, Limite)) << "Qt opened no menu";
    return voci;
}

// A field's menu is Qt's own (its items, texts in Qt's translations, keys and states), its Paste enabled as Qt's when
// the clipboard holds a text and when it holds none.
TEST(IncollaNeiCampiX11, IlMenuDelCampoEQuelloDiQt) {
    if (!SulDesktopX11()) return;
    CaricaTraduzioniQt("");
    AppuntiDelProgramma appunti;
    struct Stato {
        const char* nome;
        std::function<void(QWidget& campo)> prepara;
    };
    const Stato stati[] = {
        {"empty", [](QWidget&) {}},
        {"typed in", [](QWidget& campo) { QTest::keyClicks(&campo, QStringLiteral("123")); }},
        {"typed in, one undone",
         [](QWidget& campo) {
             QTest::keyClicks(&campo, QStringLiteral("123"));
             QTest::keyClick(&campo, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"all selected",
         [](QWidget& campo) {
             QTest::keyClicks(&campo, QStringLiteral("123"));
             QTest::keyClick(&campo, Qt::Key_A, Qt::ControlModifier);
         }},
    };
    for (const bool conTesto : {true, false}) {
        if (conTesto)
            QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        else
            QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(Attendi({}, [&] { return appunti.appunti.HaTesto() == conTesto; }));
        for (const TipoCampo& tipo : TipiCampo) {
            for (const Stato& stato : stati) {
                SCOPED_TRACE(std::string(tipo.nome) + ", " + stato.nome + (conTesto ? ", a text to paste" : ""));
                std::vector<std::string> menu[2];
                for (const bool soloQt : {false, true}) {
                    Finestra finestra(tipo.crea());
                    stato.prepara(*finestra.campo);
                    menu[soloQt] = MenuDelCampo(soloQt ? *finestra.campo : finestra.Clic(), soloQt);
                }
                EXPECT_EQ(menu[0], menu[1]);
            }
        }
    }
}

} // namespace
