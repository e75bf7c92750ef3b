// The download's progress window as the user meets it, step by step: it says what the download waits for, whole,
// and Annulla stays where the user aims at it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <string>
#include <vector>

#include "platform/qt/AttesaScaricamento.h"
#include "platform/qt/SpazioSchermo.h"
#include "support/OrologioScriptato.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/FinestraNelloSchermo.h"
#include "support/qt/TastiInsieme.h"
#include "support/qt/TestoDelMessaggio.h"

namespace {

const std::string Pagina = "https://it.kingofsat.net/pos-19.2E.php";

// A host name as long as a host name may be, 253 characters, of labels joined by dots that Qt does not break at.
std::string NomeLunghissimo() {
    return std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(61, 'd');
}

struct Scaricamento {
    const char* nome;
    std::vector<std::string> testi; // what the window says, step by step
    std::string indirizzo;          // what the user must read whole
};

// The window's label shows the whole step: its text is the step's, every line of it in view, and the address on
// one line wherever a line as wide as the screen's room allows the window would hold it.
void LeggibileIntero(const QProgressDialog& p, const std::string& passo, const std::string& indirizzo) {
    const auto* etichetta = p.findChild<QLabel*>();
    ASSERT_NE(etichetta, nullptr);
    EXPECT_EQ(TestoDellEtichetta(p).toStdString(), passo);
    EXPECT_TRUE(TuttoInVista(*etichetta));
    const QString parte = QString::fromStdString(indirizzo);
    const int massima = SpazioLibero(p).width() - (p.width() - etichetta->width());
    if (QFontMetrics(etichetta->font()).horizontalAdvance(parte) <= massima) {
        EXPECT_FALSE(SiSpezzaDentro(etichetta->text(), parte)) << indirizzo;
    }
}

} // namespace

// Each step of a download says what the window waits for, the check of the proxy included, whole and readable
// however long the proxy's address: the window took, before it showed, the size its longest step needs, as far as
// the screen allows, and keeps it through every step, Annulla where it was on the screen.
TEST(AttesaScaricamento, OgniPassoSiLeggeInteroEAnnullaNonSiSposta) {
    const std::string ipv6 = "[2001:db8:85a3::8a2e:370:7334]:3128";
    const std::string host = "proxy-uscita-principale-sede-centrale.servizi-informatici-del-consorzio.example:8080";
    const std::string lunghissimo = NomeLunghissimo() + ":8080";
    const std::string indirizzoLungo =
        "https://pagine.example/elenchi/europa/satelliti/hotbird-13.0E/canali-in-chiaro-e-criptati.php";
    const Scaricamento casi[] = {
        {"the system's proxy at a long IPv6 address",
         {Pagina, "Verifica del proxy di sistema " + ipv6 + " in corso..."},
         ipv6},
        {"a proxy of a long host name", {Pagina, "Verifica del proxy " + host + " in corso..."}, host},
        {"a proxy of a name wider than the screen",
         {Pagina, "Verifica del proxy " + lunghissimo + " in corso..."},
         lunghissimo},
        {"a page of a long address, then a short check",
         {indirizzoLungo, "Verifica del proxy 127.0.0.1:3128 in corso..."},
         indirizzoLungo},
    };
    for (const Scaricamento& c : casi) {
        SCOPED_TRACE(c.nome);
        std::size_t passo = 0;
        QSize misura;
        QPoint annulla;
        AttesaScaricamento* attesa = nullptr;
        const auto interrotto = [&] {
            auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible()) return false;
            const auto* pulsante = p->findChild<QPushButton*>();
            const QPoint dove = pulsante->mapToGlobal(QPoint(0, 0));
            if (passo == 0) {
                misura = p->size();
                annulla = dove;
                EXPECT_TRUE(EntraNelloSchermo(*p));
            }
            SCOPED_TRACE(c.testi[passo]);
            EXPECT_EQ(p->size(), misura);
            EXPECT_EQ(dove, annulla);
            LeggibileIntero(*p, c.testi[passo], c.indirizzo);
            if (++passo == c.testi.size()) return true; // every step read: the user stops the download
            attesa->Testo(c.testi[passo]);
            return false;
        };
        AttesaScaricamento scaricamento(nullptr, true, c.testi, interrotto);
        attesa = &scaricamento;
        const auto esito = scaricamento.Attendi(static_cast<int>(LimiteAttesaDialogo.count()), [] { return false; });
        EXPECT_EQ(esito, AttesaScaricamento::Esito::Annullata);
        EXPECT_EQ(passo, c.testi.size()) << "the window did not show every step";
    }
}

// Keys typed while a download waits, its window made and not yet shown, act in no window of the program's until the
// wait is over, then in the order typed in the window that has the keyboard; a click on that window meanwhile does
// nothing, then or later.
TEST(AttesaScaricamento, LInputDuranteUnAttesaSenzaFinestraNonAgisceFinoAllaFine) {
    QWidget principale;
    auto* campo = new QLineEdit;
    auto* pulsante = new QPushButton(QStringLiteral("Nuova"));
    auto* strati = new QVBoxLayout(&principale);
    strati->addWidget(campo);
    strati->addWidget(pulsante);
    int clic = 0;
    QObject::connect(pulsante, &QPushButton::clicked, [&] { ++clic; });
    principale.show();
    QApplication::setActiveWindow(&principale);
    campo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    QWindow* finestra = principale.windowHandle();
    {
        AttesaScaricamento attesa(&principale, true, {Pagina}, {});
        const auto* progresso = principale.findChild<QProgressDialog*>("ProgressoScaricamento");
        ASSERT_NE(progresso, nullptr);
        ASSERT_FALSE(progresso->isVisible());
        DigitaInsieme(finestra, {{Qt::Key_A, Qt::NoModifier, "a"}, {Qt::Key_B, Qt::NoModifier, "b"}});
        ClicInCoda(finestra, pulsante->mapTo(&principale, pulsante->rect().center()));
        // The window system's events are handed out now, inside the wait, as its event loop would.
        ConsegnaInCoda();
        EXPECT_EQ(campo->text(), QString()) << "a key typed during the wait acted inside it";
        EXPECT_EQ(clic, 0) << "a click during the wait acted inside it";
        EXPECT_EQ(attesa.Attendi(1000, [] { return true; }), AttesaScaricamento::Esito::Fatta);
        EXPECT_EQ(campo->text(), QString());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return campo->text() == QStringLiteral("ab"); }))
        << "the keys typed during the wait never reached the window after it: " << campo->text().toStdString();
    EXPECT_EQ(clic, 0);
}

// A key typed while the wait's window is made and not yet shown goes to that window once it shows and has the
// keyboard: Escape stops the download. The program's clock stands still, so that the window's time to show, however
// long on a busy machine, is no time the key waits for the program.
TEST(AttesaScaricamento, UnTastoDigitatoPrimaCheLaFinestraSiMostriVaAllaFinestra) {
    UsaOrologioScriptato();
    QWidget principale;
    principale.show();
    QApplication::setActiveWindow(&principale);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    AttesaScaricamento attesa(&principale, true, {Pagina}, {});
    DigitaInsieme(principale.windowHandle(), {{Qt::Key_Escape}});
    ConsegnaInCoda();
    // The standing clock lets no limit of the wait pass: the test's own ends it when the key never comes.
    QElapsedTimer limiteDellaProva;
    limiteDellaProva.start();
    EXPECT_EQ(attesa.Attendi(1000, [&] { return limiteDellaProva.hasExpired(LimiteAttesaDialogo.count()); }),
              AttesaScaricamento::Esito::Annullata);
}

// Of the keys typed for the main window while the wait's window is made and not yet shown, only Escape reaches that
// window once it shows: a Return or a Space typed for the list would press its Annulla and stop the download.
TEST(AttesaScaricamento, DeiTastiPerLaListaSoloEscRaggiungeLaFinestra) {
    UsaOrologioScriptato();
    QWidget principale;
    auto* campo = new QLineEdit(&principale);
    principale.show();
    QApplication::setActiveWindow(&principale);
    campo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    AttesaScaricamento attesa(&principale, true, {Pagina}, {});
    DigitaInsieme(principale.windowHandle(), {{Qt::Key_Return, Qt::NoModifier, "\r"}, {Qt::Key_Space, {}, " "}});
    ConsegnaInCoda();
    // A key typed to the window once it has the keyboard comes after the ones typed before: once the window has it,
    // it has had them too.
    bool segnoDigitato = false;
    bool segnoRicevuto = false;
    struct Segno : QObject {
        bool* ricevuto;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F13) *ricevuto = true;
            return false;
        }
    } segno;
    segno.ricevuto = &segnoRicevuto;
    qApp->installEventFilter(&segno);
    QElapsedTimer limiteDellaProva;
    limiteDellaProva.start();
    const auto esito = attesa.Attendi(1000, [&] {
        auto* p = principale.findChild<QProgressDialog*>("ProgressoScaricamento");
        if (!segnoDigitato && p && p->isVisible() && p->isActiveWindow()) {
            DigitaInsieme(p->windowHandle(), {{Qt::Key_F13}});
            segnoDigitato = true;
        }
        return segnoRicevuto || limiteDellaProva.hasExpired(LimiteAttesaDialogo.count());
    });
    qApp->removeEventFilter(&segno);
    EXPECT_TRUE(segnoRicevuto) << "the window never took the keyboard";
    EXPECT_EQ(esito, AttesaScaricamento::Esito::Fatta) << "a key typed for the list stopped the download";
    EXPECT_EQ(campo->text(), QString());
}
