// The splash window and the About box: their texts, how the splash closes, the About box's lines that open
// nothing, and where the main window shows them.
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

#include "DialogoModale.h"
#include "FinestraDiProva.h"
#include "mainwindow/FrmInfo.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/PresentazioneProgramma.h"
#include "model/Modello.h"

namespace {

void Clicca(QWidget* w) {
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &clic);
}

} // namespace

TEST(Presentazione, TestoVersioneERigaCrediti) {
    EXPECT_EQ(TestoVersione(1, 2), "1.02");
    EXPECT_EQ(TestoVersione(1, 5), "1.05");
    EXPECT_EQ(TestoVersione(2, 12), "2.12");
    EXPECT_EQ(TestoVersione(3, 0), "3.00");
    EXPECT_EQ(TestoVersione(), "1.00");
    EXPECT_EQ(RigaVersione(), "Versione 1.00");
    // One year while the program is in its first; from the next on, the span.
    const std::pair<int, const char*> anni[] = {{2025, "Editor di liste canali, 2026"},
                                                {2026, "Editor di liste canali, 2026"},
                                                {2031, "Editor di liste canali, 2026-2031"}};
    for (const auto& [anno, riga] : anni)
        EXPECT_EQ(RigaCrediti(anno), riga) << anno;
}

class Splash : public FinestraDiProva {
protected:
    QLabel* L(FrmSplash& s, const char* nome) {
        auto* l = s.findChild<QLabel*>(nome);
        EXPECT_NE(l, nullptr) << nome;
        return l;
    }
};

TEST_F(Splash, Testi) {
    FrmSplash s(&f());
    EXPECT_EQ(L(s, "lblProductName")->text(), "Vestrelle");
    EXPECT_EQ(L(s, "lblVersion")->text(), "Versione 1.00");
    EXPECT_EQ(L(s, "lblCrediti")->text().toStdString(), RigaCrediti(QDate::currentDate().year()));
    EXPECT_EQ(L(s, "lblFreeware")->text(), "Freeware");
    EXPECT_EQ(L(s, "Label3")->text(), "Forum di riferimento:");
    EXPECT_EQ(L(s, "Label1")->text(), "Pagina del download:");
    EXPECT_EQ(L(s, "Label5")->text(), "non disponibile");
    EXPECT_EQ(L(s, "Label4")->text(), "non disponibile");
    EXPECT_TRUE(s.windowTitle().isEmpty());
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(s.isModal());
    EXPECT_EQ(s.Timer1()->interval(), 1200);
    // Its time runs from when it is shown.
    EXPECT_FALSE(s.Timer1()->isActive());
    s.show();
    EXPECT_TRUE(s.Timer1()->isActive());
}

TEST_F(Splash, SiChiudeDaSolaDopo1200ms) {
    FrmSplash s(&f());
    QElapsedTimer orologio;
    orologio.start();
    s.exec();
    EXPECT_GE(orologio.elapsed(), 1100);
    EXPECT_LT(orologio.elapsed(), 10000);
}

TEST_F(Splash, UnClicLaChiudeTranneSullaRigaDeiCrediti) {
    for (const char* nome :
         {"Image1", "Frame1", "lblProductName", "lblVersion", "lblFreeware", "Label1", "Label3", "Label4", "Label5"}) {
        FrmSplash s(&f());
        s.show();
        QWidget* w = s.findChild<QWidget*>(nome);
        ASSERT_NE(w, nullptr) << nome;
        Clicca(w);
        EXPECT_FALSE(s.isVisible()) << nome;
        EXPECT_EQ(s.result(), QDialog::Accepted) << nome;
    }
    FrmSplash s(&f());
    s.show();
    Clicca(L(s, "lblCrediti"));
    EXPECT_TRUE(s.isVisible());
    Clicca(&s); // the window's background
    EXPECT_FALSE(s.isVisible());
}

TEST_F(Splash, SoloUnTastoCheScriveLaChiude) {
    FrmSplash s(&f());
    s.show();
    for (int tasto : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_F5}) {
        QKeyEvent k(QEvent::KeyPress, tasto, Qt::NoModifier);
        QApplication::sendEvent(&s, &k);
        EXPECT_TRUE(s.isVisible()) << tasto;
    }
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&s, &a);
    EXPECT_FALSE(s.isVisible());
}

TEST_F(Splash, AllaPrimaAttivazionePrimaDellaListaDellaRigaDiComando) {
    const std::string percorso = ScriviListaDiProva("avvio.qvs", LISTA_DL4700);
    Lista().Reimposta();
    int splash = 0;
    QuandoAppare<FrmSplash>([&](FrmSplash& s) {
        ++splash;
        // The list named on the command line opens only after the splash has closed.
        EXPECT_FALSE(Lista().ListaAperta);
        s.accept();
    });
    f().Form_Activate(percorso);
    EXPECT_EQ(splash, 1);
    EXPECT_TRUE(Lista().ListaAperta);
    // Later activations show nothing.
    f().Form_Activate(percorso);
    EXPECT_EQ(splash, 1);
}

namespace {

// Holds the next splash for a time as it is being shown, before the event loop of its exec begins, the program's
// events handled meanwhile: as a show that waits on the window system, on a busy machine, might.
class SplashTrattenuta : public QObject {
public:
    explicit SplashTrattenuta(int ms) : ms_(ms) { qApp->installEventFilter(this); }
    ~SplashTrattenuta() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (ms_ > 0 && evento->type() == QEvent::Polish && qobject_cast<FrmSplash*>(oggetto)) {
            const int ms = std::exchange(ms_, 0);
            QTest::qWait(ms);
        }
        return false;
    }

private:
    int ms_;
};

// Closes the splash still open after limiteMs, failing the test: a splash that waits for ever ends the test, not the
// test program.
class LimiteSplash {
public:
    explicit LimiteSplash(FrmPrincipale& finestra, int limiteMs) {
        limite_.setSingleShot(true);
        QObject::connect(&limite_, &QTimer::timeout, [&finestra] {
            for (auto* s : finestra.findChildren<FrmSplash*>()) {
                ADD_FAILURE() << "the splash was still open: its exec waited with nothing left to close it";
                s->show();
                s->reject();
            }
        });
        limite_.start(limiteMs);
    }

private:
    QTimer limite_;
};

} // namespace

// A start on a busy machine, its splash held longer than its own time as it was being shown: the splash still goes
// by itself, and the list named on the command line opens.
TEST_F(Splash, TrattenutaMentreSiMostraSiChiudeEApreLaLista) {
    const std::string percorso = ScriviListaDiProva("avvio.qvs", LISTA_DL4700);
    Lista().Reimposta();
    const SplashTrattenuta trattenuta(1500);
    const LimiteSplash limite(f(), 30000);
    f().Form_Activate(percorso);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_TRUE(f().findChildren<FrmSplash*>().isEmpty());
}

class Info : public FinestraDiProva {};

TEST_F(Info, TestiELineeSenzaIndirizzo) {
    f().setWindowIcon(QIcon(QPixmap(16, 16)));
    FrmInfo i(&f());
    i.show();
    EXPECT_EQ(i.windowTitle(), "Info su Vestrelle");
    EXPECT_EQ(i.windowIcon().cacheKey(), f().windowIcon().cacheKey());
    EXPECT_TRUE(i.isModal());
    EXPECT_EQ(i.findChild<QLabel*>("Label2")->text().toStdString(),
              "Vestrelle\nVersione 1.00\n\n" + RigaCrediti(QDate::currentDate().year()));
    EXPECT_EQ(i.findChild<QLabel*>("Label3")->text(), "Forum di riferimento:");
    EXPECT_EQ(i.findChild<QLabel*>("Label1")->text(), "Pagina del download:");
    // The lines of the addresses are plain text: no link, nothing to open.
    for (const char* nome : {"Label4", "Label5", "Image1"}) {
        auto* l = i.findChild<QLabel*>(nome);
        ASSERT_NE(l, nullptr) << nome;
        EXPECT_FALSE(l->openExternalLinks()) << nome;
        EXPECT_FALSE(l->text().contains("<a", Qt::CaseInsensitive)) << nome;
        EXPECT_FALSE(l->text().contains("http", Qt::CaseInsensitive)) << nome;
        EXPECT_FALSE(l->text().contains("www", Qt::CaseInsensitive)) << nome;
        Clicca(l);
        EXPECT_TRUE(i.isVisible()) << nome;
    }
    EXPECT_EQ(i.findChild<QLabel*>("Label4")->text(), "non disponibile");
    i.findChild<QPushButton*>("OKButton")->click();
    EXPECT_FALSE(i.isVisible());
}

TEST_F(Info, ApertaDalMenu) {
    int aperture = 0;
    QuandoAppare<FrmInfo>([&](FrmInfo& i) {
        ++aperture;
        i.findChild<QPushButton*>("OKButton")->click();
    });
    EXPECT_TRUE(Comando("Mnu_Info"));
    EXPECT_EQ(aperture, 1);
}
