#include "SessioneCampiAppunti.h"

#include "platform/qt/tasti/Applicazione.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <string>

#include "ConnessioneX11.h"
#include "PassiSessioneAppunti.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "selection/FrmTrova.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/ProprietarioAppunti.h"

namespace {

constexpr int Limite = LimiteSessioneAppunti;
// Every step of the user's work happens while Find is open.
constexpr std::chrono::milliseconds LimiteDialogo{180000};
constexpr auto Tenuta = static_cast<std::uint32_t>(TenutaTasto.count());

constexpr std::uint8_t PulsanteCentrale = 2, PulsanteDestro = 3;

// What the clipboard's holder gives once it answers: a text longer than one answer holds, so in chunks, of UTF-8
// characters of one, two and three bytes.
std::string TestoLungo() {
    std::string testo;
    for (int volta = 0; volta < 1500; ++volta)
        testo += "Rai 1 \xC3\xA9 \xE2\x82\xAC ";
    return testo;
}

// The selection's holder has its text as Latin-1 only; the SID field keeps its first six characters.
const char* const SelezioneLatin1 = "01234567\xE9";

QPoint Centro(const QWidget& w) {
    return w.mapToGlobal(w.rect().center());
}

// The end of a line's text, where a click puts the cursor after it.
QPoint InFondo(const QWidget& w) {
    return w.mapToGlobal(QPoint(w.width() - 4, w.height() / 2));
}

QMenu* MenuAperto() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* Incolla(const QMenu& menu) {
    for (QAction* voce : menu.actions())
        if (voce->objectName() == QStringLiteral("edit-paste")) return voce;
    return nullptr;
}

bool Testo(const QLineEdit& campo, const QString& atteso, const std::string& cosa) {
    return Verifica(QTest::qWaitFor([&] { return campo.text() == atteso; }, Limite),
                    cosa + ": the field holds \"" + campo.text().left(40).toStdString() + "\"");
}

// The user's work in Find, while both holders answer nothing and then once they have answered.
class LavoroInTrova {
public:
    LavoroInTrova(ConnessioneX11& x, ProprietarioAppunti& appunti, ProprietarioAppunti& selezione)
        : x_(x), appunti_(appunti), selezione_(selezione) {}

    bool Esegui(FrmTrova& trova) {
        QLineEdit& testo = *trova.findChild<QLineEdit*>(QStringLiteral("TTesto"));
        QLineEdit& sid = *trova.findChild<QLineEdit*>(QStringLiteral("TSid"));
        bool riuscito = Verifica(QTest::qWaitFor([&] { return QApplication::focusWidget() == &testo; }, Limite),
                                 "Find's text field never had the keyboard");
        riuscito = Muti(testo) && riuscito;
        riuscito = Risposte(testo, *trova.findChild<QCheckBox*>(QStringLiteral("CSID")), sid) && riuscito;
        riuscito = Verifica(appunti_.Domande() == 1, "the clipboard's holder was asked more than once") && riuscito;
        // Once for the first click; for the second, as UTF-8 and then, refused, as Latin-1.
        riuscito = Verifica(selezione_.Domande() == 3, "the selection's holder was not asked as each click asks it") &&
                   riuscito;
        x_.Digita({{TastoEsc}}, Tenuta);
        return riuscito;
    }

private:
    // Each paste asks the holders nothing they would make it wait on, and the key typed next acts at once.
    bool Muti(QLineEdit& testo) {
        x_.Digita({{TastoCtrl, TastoDi('v')}, {TastoDi('x')}}, Tenuta);
        bool riuscito = Testo(testo, QStringLiteral("x"), "Ctrl+V, then x");
        x_.Clic(Centro(testo), PulsanteDestro, Tenuta);
        QMenu* menu = nullptr;
        riuscito = Verifica(QTest::qWaitFor([&] { return (menu = MenuAperto()) != nullptr; }, Limite),
                            "a right click opened no menu") &&
                   riuscito;
        if (menu) {
            QAction* incolla = Incolla(*menu);
            riuscito =
                Verifica(incolla && !incolla->isEnabled(), "the menu's Paste is enabled, or missing") && riuscito;
            x_.Digita({{TastoEsc}}, Tenuta);
            riuscito = Verifica(QTest::qWaitFor([] { return !MenuAperto(); }, Limite), "Escape left the menu open") &&
                       riuscito;
        }
        x_.Clic(InFondo(testo), PulsanteCentrale, Tenuta);
        riuscito = Verifica(QTest::qWaitFor([&] { return selezione_.Domande() == 1; }, Limite),
                            "a middle click asked the selection's holder nothing") &&
                   riuscito;
        x_.Digita({{TastoDi('y')}}, Tenuta);
        riuscito = Testo(testo, QStringLiteral("xy"), "a middle click, then y") && riuscito;
        return Verifica(appunti_.Domande() == 1, "a paste asked the clipboard's holder again") && riuscito;
    }

    // The holders answer, late: each paste puts their text in the field.
    bool Risposte(QLineEdit& testo, QCheckBox& spunta, QLineEdit& sid) {
        appunti_.Rispondi({TestoLungo(), std::nullopt, 4099});
        selezione_.Rispondi({std::nullopt, SelezioneLatin1, 0});
        const QString lungo = QString::fromStdString(TestoLungo());
        bool riuscito = Verifica(QTest::qWaitFor(
                                     [&] {
                                         appunti_.Servi();
                                         return QString::fromStdString(Appunti().Testo()) == lungo;
                                     },
                                     Limite),
                                 "the clipboard's holder's late answer never came");
        x_.Digita({{TastoCtrl, TastoDi('v')}}, Tenuta);
        riuscito = Testo(testo, QStringLiteral("xy") + lungo, "Ctrl+V once the holder answered") && riuscito;
        x_.Clic(Centro(testo), PulsanteDestro, Tenuta);
        QMenu* menu = nullptr;
        QAction* incolla = nullptr;
        riuscito = Verifica(QTest::qWaitFor(
                                [&] {
                                    menu = MenuAperto();
                                    incolla = menu ? Incolla(*menu) : nullptr;
                                    return incolla && incolla->isEnabled();
                                },
                                Limite),
                            "the menu's Paste is not enabled once the holder answered") &&
                   riuscito;
        if (incolla) {
            x_.Clic(menu->mapToGlobal(menu->actionGeometry(incolla).center()), 1, Tenuta);
            // The menu gives the field the keyboard back as it closes, which selects the field's text, as Find does
            // whenever its field takes the keyboard: the paste may take its place.
            riuscito =
                Verifica(QTest::qWaitFor([&] { return testo.text().endsWith(lungo + lungo) || testo.text() == lungo; },
                                         Limite),
                         "the menu's Paste did not paste the holder's text") &&
                riuscito;
        }
        // The SID field takes the keyboard with its box ticked, and keeps six characters of a paste.
        x_.Clic(Centro(spunta), 1, Tenuta);
        riuscito = Verifica(QTest::qWaitFor([&] { return QApplication::focusWidget() == &sid; }, Limite),
                            "ticking SID did not give the SID field the keyboard") &&
                   riuscito;
        x_.Clic(InFondo(sid), PulsanteCentrale, Tenuta);
        riuscito = Verifica(QTest::qWaitFor(
                                [&] {
                                    selezione_.Servi();
                                    return sid.text() == QStringLiteral("012345");
                                },
                                Limite),
                            "a middle click did not paste six characters of the selection into the SID field") &&
                   riuscito;
        return riuscito;
    }

    ConnessioneX11& x_;
    ProprietarioAppunti& appunti_;
    ProprietarioAppunti& selezione_;
};

int Sessione(PresaAppunti presa, const std::string& fileIni, int argc, char** argv) {
    ProprietarioAppunti appuntiMuti, selezioneMuta("PRIMARY");
    return SessioneAccanto(
        presa, fileIni, argc, argv, {&appuntiMuti, &selezioneMuta}, [&](ConnessioneX11& x, FrmPrincipale&) {
            bool riuscita = Verifica(QTest::qWaitFor([&] { return appuntiMuti.Domande() == 1; }, Limite),
                                     "the program never asked the clipboard's holder");
            LavoroInTrova lavoro(x, appuntiMuti, selezioneMuta);
            bool svolto = false;
            AttesaDialogo<FrmTrova> attesa([&](FrmTrova& trova) { svolto = lavoro.Esegui(trova); }, LimiteDialogo);
            x.Digita({{TastoCtrl, TastoDi('f')}}, Tenuta);
            return Verifica(attesa.Attendi() && svolto, "the work in Find did not go as the user expects") && riuscita;
        });
}

} // namespace

bool EseguiSessioneCampiAppunti(PresaAppunti presa, const std::string& fileIni) {
    return EseguiSessione("--ruolo=sessione-campi-appunti", NomePresa(presa), fileIni);
}

int RuoloSessioneCampiAppunti(int argc, char** argv) {
    if (argc < 4) return 2;
    return Sessione(PresaDalNome(argv[2]), argv[3], argc, argv);
}
