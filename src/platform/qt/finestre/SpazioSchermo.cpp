#include "platform/qt/finestre/SpazioSchermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "platform/qt/x11/CorniceGestore.h"

#include <algorithm>
#include <optional>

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

// Whether the window system shows the window already: the program never moves nor resizes a shown window.
bool Esposta(const QWidget& finestra) {
    const QWindow* nativa = finestra.windowHandle();
    return nativa && nativa->handle() && nativa->isExposed();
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
    // A window manager may take a main window that fills the whole room for one the user maximised, and the program
    // would then keep it maximised at every start: one pixel less is a window of the user's size, not a maximised one.
    if (misura == libero && finestra.windowType() == Qt::Window) misura.rheight() -= 1;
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

// A frame no window manager in use draws larger, for a window manager that does not tell its frame: the window then
// fits the room whatever frame it gets.
QSize CorniceLarga(const QWidget& finestra) {
    const int bordo = finestra.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &finestra);
    const int titolo = finestra.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra);
    return QSize(2 * bordo, titolo + 2 * bordo).expandedTo({16, 48});
}

// The first size of frame, in the screen's pixels, that no window manager draws (SpazioSchermo.h). A stored frame from
// it on, taken as the window's, would shrink the window and push it to the room's corner.
constexpr double CorniceMassima = 64;

// The name under which a window keeps the frame it had when its placement was stored.
constexpr char ProprietaCorniceRicordata[] = "corniceRicordata";

// The name under which a window keeps where its own area lay within that frame.
constexpr char ProprietaInternoRicordato[] = "internoRicordato";

// The frame the window has or will have: the one Qt knows once the window is framed; before, the one the window
// manager says it will draw; without its word, the one the window had when its placement was stored, or else a guess:
// the frame of the window it belongs to, or a large one.
QSize Cornice(QWidget& finestra) {
    if (CorniceNota(finestra)) return finestra.frameGeometry().size() - finestra.size();
    if (const auto annunciata = CorniceAnnunciata(finestra))
        return {annunciata->left() + annunciata->right(), annunciata->top() + annunciata->bottom()};
    if (const QSize ricordata = finestra.property(ProprietaCorniceRicordata).toSize(); ricordata.isValid())
        return ricordata;
    return CorniceStimata(finestra);
}

// Puts the window's frame, title bar included, at punto. Qt moves a window by its frame when it knows the frame or
// has not yet created the window; a window created but not yet framed (one about to be shown) it would move by its
// own area. The window system is told instead that punto is the frame's place, which the window manager keeps to
// whatever frame it draws. The window system has the window's size first: a window whose size Qt has not yet passed on
// (a dialog that fits as it is) would have it passed on as it is shown, and a size so given makes the place that of
// the window's own area again, which the window manager would then keep, the frame standing off by its sides.
void PiazzaCornice(QWidget& finestra, QPoint punto) {
    if (punto != finestra.pos()) finestra.move(punto);
    QWindow* nativa = finestra.windowHandle();
    if (!nativa || !nativa->handle() || CorniceNota(finestra)) return;
    if (nativa->size() != finestra.size()) nativa->resize(finestra.size());
    nativa->setFramePosition(punto);
}

// Brings the window within the room spazio, its frame taken as cornice: it takes the size it asks for as far as the
// room allows, keeping the centre it has with its frame's corner where it is, or centred on sotto when given; and
// where the frame then crosses an edge of the room it moves inside. The frame's corner is placed whether or not it
// moved: a window about to be shown is so placed by its frame, whatever the last move told the window system.
void Porta(QWidget& finestra, const QRect& spazio, QSize cornice, const std::optional<QRect>& sotto) {
    const QSize prima = finestra.size();
    const QSize misura = MisuraNelloSpazio(finestra, spazio.size() - cornice);
    if (misura != prima) Ridimensiona(finestra, misura);
    const QSize fuori = misura + cornice;
    const QPoint chiesta =
        sotto ? sotto->topLeft() + QPoint((sotto->width() - fuori.width()) / 2, (sotto->height() - fuori.height()) / 2)
              : finestra.pos() + QPoint((prima.width() - misura.width()) / 2, (prima.height() - misura.height()) / 2);
    PiazzaCornice(finestra, QPoint(Dentro(chiesta.x(), fuori.width(), spazio.x(), spazio.width()),
                                   Dentro(chiesta.y(), fuori.height(), spazio.y(), spazio.height())));
}

// What a dialog that the program did not place itself is centred on: the frame of the window it belongs to, where the
// window manager shows it, or the room when it belongs to none shown. Qt's own guess reckons with frames of whichever
// other windows are open, and so changed from one opening to the next.
QRect SottoIlDialogo(const QWidget& finestra, const QRect& spazio) {
    const QWidget* padre = finestra.parentWidget() ? finestra.parentWidget()->window() : nullptr;
    const bool suPadre = padre && padre->isVisible() && !padre->isMinimized();
    return suPadre ? CorniceMostrata(*padre) : spazio;
}

// Whether the window is a dialog that Qt, not the program, put where it is.
bool DialogoNonPiazzato(const QWidget& finestra) {
    const auto tipo = finestra.windowType();
    return (tipo == Qt::Dialog || tipo == Qt::Sheet) && !finestra.testAttribute(Qt::WA_Moved);
}

// The sides of the frame the window had when its placement was stored, for a window manager busy past the wait for
// its answer; nothing when the placement was stored without them.
std::optional<QMargins> MarginiRicordati(const QWidget& finestra) {
    const QSize ricordata = finestra.property(ProprietaCorniceRicordata).toSize();
    const QVariant interno = finestra.property(ProprietaInternoRicordato);
    if (!ricordata.isValid() || !interno.isValid()) return std::nullopt;
    const QPoint angolo = interno.toPoint();
    return QMargins(angolo.x(), angolo.y(), ricordata.width() - angolo.x(), ricordata.height() - angolo.y());
}

// A main window shown maximised keeps, for when the user brings it back, the normal placement it was given: its frame's
// corner there. A window manager takes the place of a window shown maximised for the corner of a frame of another size
// than the normal one, the maximised window's (xfwm4 does), so the window's own area is placed instead, where it lies
// within the normal frame the window manager says it will draw (or, when it is too busy to say it in time, within the
// frame stored with the placement), and the window manager keeps it there.
void PiazzaNormale(QWidget& finestra) {
    if (finestra.windowType() != Qt::Window || !(finestra.windowState() & Qt::WindowMaximized) ||
        CorniceNota(finestra) || Esposta(finestra))
        return;
    auto cornice = CorniceAnnunciata(finestra);
    if (!cornice) cornice = MarginiRicordati(finestra);
    if (!cornice) return;
    const QPoint interno = finestra.pos() + QPoint(cornice->left(), cornice->top());
    // Told the window system first, as the place of the window's own area, which the window manager keeps whatever
    // frame it draws; then Qt's account of the window, as a geometry: a move would take the place for the frame's.
    const Qt::WindowStates stato = finestra.windowState();
    finestra.windowHandle()->setPosition(interno);
    finestra.setGeometry(QRect(interno, finestra.size()));
    // A geometry given takes the window out of its maximised state, which it is shown in all the same.
    finestra.setWindowState(stato);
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
    return CorniceLarga(finestra);
}

QSize SpazioLibero(const QWidget& finestra) {
    const QScreen* schermo = SchermoDi(finestra);
    if (!schermo) return finestra.size();
    return schermo->availableGeometry().size() - CorniceStimata(finestra);
}

void PortaNelloSchermo(QWidget& finestra) {
    PiazzaNormale(finestra);
    const QScreen* schermo = SchermoDi(finestra);
    if (!schermo || !FinestraDaPortare(finestra) || Esposta(finestra)) return;
    const QRect spazio = schermo->availableGeometry();
    Porta(finestra, spazio, Cornice(finestra),
          DialogoNonPiazzato(finestra) ? std::optional(SottoIlDialogo(finestra, spazio)) : std::nullopt);
}

bool CorniceDisegnabile(QSize cornice, double scala) {
    // The frame Qt reports is in the window's own pixels, fewer of them the larger the scale; a window manager draws
    // it in the screen's, which the bound counts.
    return cornice.width() * scala < CorniceMassima && cornice.height() * scala < CorniceMassima;
}

void RicordaCornice(QWidget& finestra, QSize cornice, std::optional<QPoint> interno) {
    const bool disegnabile = cornice.isValid() && CorniceDisegnabile(cornice, finestra.devicePixelRatioF());
    const bool dentro = interno && interno->x() >= 0 && interno->y() >= 0 && interno->x() <= cornice.width() &&
                        interno->y() <= cornice.height();
    finestra.setProperty(ProprietaCorniceRicordata, disegnabile ? QVariant(cornice) : QVariant());
    finestra.setProperty(ProprietaInternoRicordato, disegnabile && dentro ? QVariant(*interno) : QVariant());
}

void ParteCedevole(QWidget& finestra, QWidget& parte, QSize misura) {
    const QSize minima = parte.minimumSize();
    parte.setMinimumSize(misura);
    finestra.resize(finestra.sizeHint());
    parte.setMinimumSize(minima);
}
