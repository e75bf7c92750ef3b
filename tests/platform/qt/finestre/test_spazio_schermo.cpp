// The application brings every window it shows within the room of its screen: a window that fits keeps its size and
// place, a larger one takes the room, one off an edge moves in, and a dialog whose body scrolls opens at its natural
// size where the screen has room for it and otherwise scrolls the body, its buttons below in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "platform/qt/finestre/CorpoScorrevole.h"
#include "platform/qt/finestre/SpazioSchermo.h"
#include "support/qt/FinestraNelloSchermo.h"

namespace {

void Elabora() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QSize Schermo() {
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

// A dialog with a body of the given minimum size (in an area that scrolls, or not) above an Ok button.
struct Dialogo {
    QDialog finestra;
    QWidget* corpo = new QWidget;
    CorpoScorrevole* area = nullptr;

    Dialogo(QSize misuraCorpo, bool scorrevole) {
        corpo->setMinimumSize(misuraCorpo);
        auto* tutto = new QVBoxLayout(&finestra);
        if (scorrevole) {
            area = new CorpoScorrevole(corpo);
            tutto->addWidget(area);
        } else {
            tutto->addWidget(corpo);
        }
        tutto->addWidget(new QPushButton(QStringLiteral("Ok")));
    }
};

struct Caso {
    const char* nome;
    QSize corpo;
    bool scorrevole;
    std::function<void(QDialog&)> prima;         // what the program does before showing the dialog
    std::function<QSize(const QDialog&)> attesa; // the size expected once shown; the natural one when empty
    QPoint posto;                                // where the frame is expected; anywhere when null
};

} // namespace

TEST(SpazioSchermo, OgniFinestraMostrataEntraNelloSchermo) {
    const QSize schermo = Schermo();
    const auto niente = [](QDialog&) {};
    const Caso casi[] = {
        {"fits: kept where the program put it", {300, 200}, false, [](QDialog& d) { d.move(100, 80); }, {}, {100, 80}},
        {"off the right and bottom edges: moved in",
         {300, 200},
         false,
         [schermo](QDialog& d) { d.move(schermo.width() - 100, schermo.height() - 50); },
         {},
         {}},
        {"resized larger than the screen: the room",
         {100, 100},
         false,
         [schermo](QDialog& d) { d.resize(schermo + QSize(400, 300)); },
         [](const QDialog& d) { return SpazioLibero(d); },
         {}},
        {"a fixed size wider than the screen: fixed at the room's width",
         {100, 100},
         false,
         [schermo](QDialog& d) { d.setFixedSize(schermo.width() + 200, 300); },
         [](const QDialog& d) { return QSize(SpazioLibero(d).width(), 300); },
         {}},
        // Qt would cap the natural size at two thirds of the screen.
        {"a scrolling body larger than two thirds of the screen: natural",
         schermo * 7 / 8 - QSize(60, 60),
         true,
         niente,
         {},
         {}},
        // The body scrolls up and down beside its bar, never sideways.
        {"a scrolling body taller than the screen: the room's height, a scroll bar wider",
         {300, schermo.height() * 2},
         true,
         niente,
         [](const QDialog& d) {
             return QSize(d.sizeHint().width() + d.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                          SpazioLibero(d).height());
         },
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Dialogo d(c.corpo, c.scorrevole);
        c.prima(d.finestra);
        d.finestra.show();
        Elabora();
        EXPECT_TRUE(EntraNelloSchermo(d.finestra));
        EXPECT_EQ(d.finestra.size(), c.attesa ? c.attesa(d.finestra) : d.finestra.sizeHint());
        if (!c.posto.isNull()) {
            EXPECT_EQ(d.finestra.pos(), c.posto);
        }
        if (d.area) {
            const bool scorre = d.area->height() < d.corpo->minimumHeight();
            EXPECT_EQ(d.area->verticalScrollBar()->isVisible(), scorre);
            EXPECT_FALSE(d.area->horizontalScrollBar()->isVisible());
        }
    }
}

// A stored frame is taken for one a window manager drew below 64 of the screen's pixels a side: the frame Qt reports
// in the window's own pixels is that bound divided by the screen's scale, larger below scale 1 and smaller above.
TEST(SpazioSchermo, UnaCorniceDisegnabileStaSottoIlLimiteDellaSuaScala) {
    const struct {
        QSize cornice;
        double scala;
        bool disegnabile;
    } casi[] = {
        {{63, 63}, 1, true},   {{64, 10}, 1, false},    {{10, 64}, 1, false},    {{0, 0}, 1, true},
        {{50, 50}, 0.5, true}, {{127, 127}, 0.5, true}, {{128, 20}, 0.5, false}, {{20, 128}, 0.5, false},
        {{42, 42}, 1.5, true}, {{43, 20}, 1.5, false},  {{31, 31}, 2, true},     {{32, 10}, 2, false},
        {{10, 32}, 2, false},  {{63, 63}, 2, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.cornice.width() << "x" << c.cornice.height() << " at scale " << c.scala);
        EXPECT_EQ(CorniceDisegnabile(c.cornice, c.scala), c.disegnabile);
    }
}
