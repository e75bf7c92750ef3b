// The list view on its own, as the user meets it: its marks stay on their rows' records when rows go in.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "model/CambioRighe.h"
#include "platform/qt/widget/VistaLista.h"

namespace {

// A report view of ten rows, "Riga 1" to "Riga 10", shown, with the keyboard.
class VistaListaTest : public ::testing::Test {
protected:
    void SetUp() override {
        vista.AggiungiColonna(QStringLiteral("Nome"), 1.0, Qt::AlignLeft);
        vista.ImpostaRenderer([](int riga, RigaVista& r) { r.Cella(0).testo = QStringLiteral("Riga %1").arg(riga); });
        vista.Riempi(10);
        vista.resize(300, 500);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        QApplication::setActiveWindow(&vista);
        vista.setFocus();
        QApplication::processEvents();
    }
    void Clic(int riga, Qt::KeyboardModifiers tasti = Qt::NoModifier) {
        QTest::mouseClick(vista.Vista()->viewport(), Qt::LeftButton, tasti, vista.RettangoloRiga(riga).center());
        QApplication::processEvents();
    }
    void Tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
        QTest::keyClick(vista.Vista(), tasto, modificatori);
        QApplication::processEvents();
    }

    VistaLista vista{ModoVista::Dettagli};
};

// Rows put in above the user's place: the current row and the row Shift extends from move with their records, and
// a Shift+click then selects from the record the selection was started at.
TEST_F(VistaListaTest, RigheInseriteSopraSpostanoLAncoraConIlSuoRecord) {
    struct Modo {
        const char* nome;
        std::function<void()> segna; // row 6 current, extended from row 5
    };
    const Modo modi[] = {
        {"click and Shift+Down",
         [this] {
             Clic(5);
             Tasto(Qt::Key_Down, Qt::ShiftModifier);
         }},
        {"the program", [this] { vista.ImpostaCorrente(6, 5); }},
    };
    for (const Modo& modo : modi) {
        SCOPED_TRACE(modo.nome);
        vista.Riempi(10);
        modo.segna();
        ASSERT_EQ(vista.Corrente(), 6);
        ASSERT_EQ(vista.Ancora(), 5);
        vista.CambiaRighe(CambioRighe::Inserite(2, 3));
        EXPECT_EQ(vista.Corrente(), 9);
        EXPECT_EQ(vista.Ancora(), 8);
        Clic(12, Qt::ShiftModifier);
        EXPECT_EQ(vista.Selezione().Righe(), (std::vector<int>{8, 9, 10, 11, 12}));
        EXPECT_EQ(vista.Corrente(), 12);
    }
}

// Rows put in at every place of a view whose last row alone is marked, current and selected: rows put in before it,
// the last one included, move the mark with its record; rows added after it leave it where it is.
TEST_F(VistaListaTest, RigheInseriteDavantiAllUltimaSpostanoIlSuoSegno) {
    struct Caso {
        int prima;   // the row the first new row takes
        int segnata; // where the last row's mark is then
    };
    const Caso casi[] = {{1, 12}, {5, 12}, {9, 12}, {10, 12}, {11, 10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE("rows put in from row " + std::to_string(c.prima));
        vista.Riempi(10);
        Clic(10);
        ASSERT_EQ(vista.Selezione().Righe(), (std::vector<int>{10}));
        vista.CambiaRighe(CambioRighe::Inserite(c.prima, 2));
        EXPECT_EQ(vista.Selezione().Righe(), (std::vector<int>{c.segnata}));
        EXPECT_EQ(vista.Corrente(), c.segnata);
        EXPECT_EQ(vista.Ancora(), c.segnata);
        EXPECT_EQ(vista.ContaSelezionati(), 1);
    }
}

// The room the columns need for every text whole follows what the rows show after each way they change, and the
// view's font: a width kept from an earlier fit never stands for texts that changed since.
TEST_F(VistaListaTest, LarghezzaDeiTestiSegueOgniCambioDelleRighe) {
    std::vector<QString> testi;
    vista.ImpostaRenderer(
        [&testi](int riga, RigaVista& r) { r.Cella(0).testo = testi[static_cast<std::size_t>(riga - 1)]; });
    const QString lungo = QStringLiteral("Una riga dal nome molto più lungo di ogni altra");
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
    };
    const Caso casi[] = {
        {"one row redrawn",
         [&] {
             testi[3] = lungo;
             vista.Ridisegna(4);
         }},
        {"every row redrawn",
         [&] {
             testi[3] = lungo;
             vista.RidisegnaTutto();
         }},
        {"a row added at the end",
         [&] {
             testi.push_back(lungo);
             vista.AggiungiRiga();
         }},
        {"a row put in",
         [&] {
             testi.insert(testi.begin() + 1, lungo);
             vista.CambiaRighe(CambioRighe::Inserite(2, 1));
         }},
        {"a refill",
         [&] {
             testi[0] = lungo;
             vista.Riempi(static_cast<int>(testi.size()));
         }},
        {"a larger font",
         [&] {
             QFont font = vista.font();
             font.setPointSizeF(font.pointSizeF() * 2);
             vista.setFont(font);
         }},
    };
    const QFont font = vista.font();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        vista.setFont(font);
        testi.assign(10, QStringLiteral("Una riga di prova"));
        vista.Riempi(10);
        const int prima = vista.LarghezzaTestiInteri();
        caso.cambia();
        QApplication::processEvents();
        EXPECT_GT(vista.LarghezzaTestiInteri(), prima);
    }
}

// A selection of thousands of rows given at once reaches the screen: the rows in view are drawn marked where they
// stand, in list mode too, where the view repaints its whole viewport for such a selection.
TEST(VistaListaElenco, UnaGrandeSelezioneSiVedeSulloSchermo) {
    VistaLista elenco(ModoVista::Elenco);
    elenco.ImpostaRenderer([](int riga, RigaVista& r) { r.Cella(0).testo = QStringLiteral("Canale %1").arg(riga); });
    elenco.ImpostaLarghezzaElementi(100);
    elenco.Riempi(3000);
    elenco.resize(400, 300);
    elenco.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elenco));
    QApplication::processEvents();
    // What the window shows, as the window system has it: only what the view repainted changes there.
    const auto schermo = [&elenco] { return elenco.screen()->grabWindow(elenco.winId()).toImage(); };
    const QWidget* viewport = elenco.Vista()->viewport();
    const QRect riga = elenco.RettangoloRiga(5).translated(viewport->mapTo(&elenco, QPoint(0, 0)));
    const QImage prima = schermo();
    elenco.ImpostaSelezione(RigheScelte::Intervallo(1, 3000));
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(elenco.ContaSelezionati(), 3000);
    EXPECT_NE(schermo().copy(riga), prima.copy(riga));
}

} // namespace
