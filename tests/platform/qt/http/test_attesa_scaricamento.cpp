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

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/finestre/SpazioSchermo.h"
#include "platform/qt/http/AttesaScaricamento.h"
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
        {"a proxy at a long IPv6 address", {Pagina, "Verifica del proxy " + ipv6 + " in corso..."}, ipv6},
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

// Keys typed and a click given while a download waits, its window made and not yet shown, act in no window of the
// program's: not during the wait, nor after it. A key typed after the wait acts.
TEST(AttesaScaricamento, LInputDuranteUnAttesaSenzaFinestraNonAgisceNeDopo) {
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
    }
    DigitaInsieme(finestra, {{Qt::Key_X, Qt::NoModifier, "x"}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !campo->text().isEmpty(); }));
    EXPECT_EQ(campo->text(), QStringLiteral("x")) << "the keys typed during the wait acted after it";
    EXPECT_EQ(clic, 0);
}

namespace {

// Calls a function as the watched window is shown, before the window system has given it the keyboard.
class AllaMostra : public QObject {
public:
    explicit AllaMostra(std::function<void()> fai) : fai_(std::move(fai)) {}
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && oggetto->objectName() == "ProgressoScaricamento" && fai_) {
            fai_();
            fai_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> fai_;
};

} // namespace

// No key typed for the main window before the wait's window took the keyboard reaches that window, Escape included:
// a Return or a Space would press its Annulla, and an Escape typed for the list, before the user could see the window,
// would stop a download the user had not seen begin. Typed before the window shows, or as it shows and before it has
// the keyboard, they are lost alike, with the hold of keys typed ahead or without it; a key typed to the window once
// it has the keyboard reaches it. The program's clock stands still, so that no limit of the wait passes however long
// the machine takes.
TEST(AttesaScaricamento, NessunTastoPerLaListaRaggiungeLaFinestra) {
    UsaOrologioScriptato();
    for (const bool allaMostra : {false, true}) {
        SCOPED_TRACE(allaMostra ? "as the window shows" : "before the window shows");
        QWidget principale;
        auto* campo = new QLineEdit(&principale);
        principale.show();
        QApplication::setActiveWindow(&principale);
        campo->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
        const auto digita = [&] {
            DigitaInsieme(
                principale.windowHandle(),
                {{Qt::Key_Escape}, {Qt::Key_Return, Qt::NoModifier, "\r"}, {Qt::Key_Space, Qt::NoModifier, " "}});
        };
        AllaMostra mostra(allaMostra ? std::function<void()>(digita) : nullptr);
        qApp->installEventFilter(&mostra);
        AttesaScaricamento attesa(&principale, true, {Pagina}, {});
        if (!allaMostra) {
            digita();
            ConsegnaInCoda();
        }
        // A key typed to the window once it has the keyboard comes after the ones typed before: once the window has
        // it, it has had them too.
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
        qApp->removeEventFilter(&mostra);
        EXPECT_TRUE(segnoRicevuto) << "the window never took the keyboard";
        EXPECT_EQ(esito, AttesaScaricamento::Esito::Fatta) << "a key typed for the list stopped the download";
        EXPECT_EQ(campo->text(), QString());
    }
}
