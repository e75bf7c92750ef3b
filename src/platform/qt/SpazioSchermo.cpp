#include "platform/qt/SpazioSchermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The windows the application places itself: Qt keeps its popups, menus and tips on screen by its own rules.
bool FinestraDaPortare(const QWidget& finestra) {
    if (!finestra.isWindow()) return false;
    if (finestra.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return false;
    switch (finestra.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

const QScreen* SchermoDi(const QWidget& finestra) {
    if (const QScreen* s = finestra.screen()) return s;
    return QGuiApplication::primaryScreen();
}

// The size the window asks for: the one the program gave it; when it gave none, its natural size, which Qt gives it
// on a large screen but on a small one caps at two thirds of the screen, below what the room allows. Never less than
// the size Qt gave it.
QSize MisuraVoluta(const QWidget& finestra) {
    const QSize naturale = finestra.sizeHint();
    if (finestra.testAttribute(Qt::WA_Resized) || !naturale.isValid()) return finestra.size();
    return finestra.size().expandedTo(naturale.expandedTo(finestra.minimumSize()).boundedTo(finestra.maximumSize()));
}

// The size the window takes in a room of size libero.
QSize MisuraNelloSpazio(const QWidget& finestra, QSize libero) {
    const QSize voluta = MisuraVoluta(finestra);
    QSize misura = voluta.boundedTo(libero);
    // Made lower, a window is made wider by a scroll bar where the screen has room: a part of it that now scrolls
    // up and down keeps its width beside the bar, and so need not scroll sideways too.
    if (misura.height() < voluta.height()) {
        const int barra = finestra.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &finestra);
        misura.setWidth(std::min(libero.width(), misura.width() + barra));
    }
    return misura;
}

// A window of fixed size stays so, at its new size; a smaller size than a window's minimum lowers the minimum.
void Ridimensiona(QWidget& finestra, QSize misura) {
    if (finestra.minimumSize() == finestra.maximumSize()) {
        finestra.setFixedSize(misura);
        return;
    }
    finestra.setMinimumSize(finestra.minimumSize().boundedTo(misura));
    finestra.resize(misura);
}

// Where a length starting at inizio lies within the room from da on: moved back only as far as it must.
int Dentro(int inizio, int lunghezza, int da, int spazio) {
    return std::max(da, std::min(inizio, da + spazio - lunghezza));
}

// Whether Qt knows the frame the window system drew around the window: only once the window manager framed it.
bool CorniceNota(const QWidget& finestra) {
    return finestra.frameGeometry().size() != finestra.size();
}

// Where the window's frame asked to be, for a window placed before it was framed: its place again once framed.
const char* const OrigineChiesta = "_vestrelle_origine_chiesta";

// Puts the window's frame, title bar included, at punto. Qt moves a window by its frame when it knows the frame or
// has not yet created the window; a window created but not yet framed (one about to be shown) it would move by its
// own area, so that the frame would lie above and left of punto, its title bar out of reach at the screen's top. The
// window system is told instead that punto is the frame's place, which the window manager then keeps to whatever
// frame it draws; Qt keeps that until the window is moved again.
void PiazzaCornice(QWidget& finestra, QPoint punto) {
    if (punto != finestra.pos()) finestra.move(punto);
    QWindow* nativa = finestra.windowHandle();
    if (nativa && nativa->handle() && !CorniceNota(finestra)) nativa->setFramePosition(punto);
}

// Brings the window within the room spazio, its frame taken as cornice: it takes the size it asks for as far as the
// room allows, keeping the centre it has with its frame's corner at origine, and where the frame then crosses an edge
// of the room it moves inside. Returns where the frame's corner asked to be at the size the window took.
QPoint Porta(QWidget& finestra, const QRect& spazio, QPoint origine, QSize cornice) {
    const QSize prima = finestra.size();
    const QSize misura = MisuraNelloSpazio(finestra, spazio.size() - cornice);
    if (misura != prima) Ridimensiona(finestra, misura);
    const QPoint chiesta =
        origine + QPoint((prima.width() - misura.width()) / 2, (prima.height() - misura.height()) / 2);
    const QSize fuori = misura + cornice;
    const QPoint dentro(Dentro(chiesta.x(), fuori.width(), spazio.x(), spazio.width()),
                        Dentro(chiesta.y(), fuori.height(), spazio.y(), spazio.height()));
    // A window resized is placed again too: a resize may leave Qt placing it by its own area.
    if (dentro != finestra.pos() || misura != prima) PiazzaCornice(finestra, dentro);
    return chiesta;
}

} // namespace

QSize CorniceStimata(const QWidget& finestra) {
    const QSize propria = finestra.frameGeometry().size() - finestra.size();
    if (propria.height() > 0) return propria;
    if (const QWidget* padre = finestra.parentWidget()) {
        const QWidget* altra = padre->window();
        const QSize cornice = altra->frameGeometry().size() - altra->size();
        if (cornice.height() > 0) return cornice;
    }
    const int bordo = finestra.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &finestra);
    return {2 * bordo, finestra.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra) + 2 * bordo};
}

QSize SpazioLibero(const QWidget& finestra) {
    const QScreen* schermo = SchermoDi(finestra);
    if (!schermo) return finestra.size();
    return schermo->availableGeometry().size() - CorniceStimata(finestra);
}

void PortaNelloSchermo(QWidget& finestra) {
    const QScreen* schermo = SchermoDi(finestra);
    if (!schermo || !FinestraDaPortare(finestra)) return;
    const bool stimata = !CorniceNota(finestra);
    const QPoint chiesta = Porta(finestra, schermo->availableGeometry(), finestra.pos(), CorniceStimata(finestra));
    // Placed on an estimate of its frame, the window is placed again on the real one once it is framed.
    finestra.setProperty(OrigineChiesta, stimata ? QVariant(chiesta) : QVariant());
}

void PortaNellaCornice(QWidget& finestra) {
    const QVariant chiesta = finestra.property(OrigineChiesta);
    if (!chiesta.isValid() || !CorniceNota(finestra)) return;
    finestra.setProperty(OrigineChiesta, QVariant());
    const QScreen* schermo = SchermoDi(finestra);
    if (!schermo || !FinestraDaPortare(finestra)) return;
    Porta(finestra, schermo->availableGeometry(), chiesta.toPoint(), CorniceStimata(finestra));
}

void ParteCedevole(QWidget& finestra, QWidget& parte, QSize misura) {
    const QSize minima = parte.minimumSize();
    parte.setMinimumSize(misura);
    finestra.resize(finestra.sizeHint());
    parte.setMinimumSize(minima);
}
