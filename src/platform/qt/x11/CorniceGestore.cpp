#include "platform/qt/x11/CorniceGestore.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

#include "platform/qt/x11/DomandaCornice.h"
#include "platform/qt/x11/ServerCorniceX11.h"
#include "platform/qt/x11/ServerX11.h"
#include "platform/qt/x11/ValoriX11.h"
#include "platform/qt/x11/X11Qt.h"

namespace {

// The 32-bit values of a property of the window; empty when it has none.
std::vector<std::uint32_t> Proprieta(xcb_connection_t* c, xcb_window_t finestra, xcb_atom_t nome,
                                     std::uint32_t massimo = 64) {
    auto r = PrendiRisposta(xcb_get_property_reply(
        c, xcb_get_property(c, 0, finestra, nome, XCB_GET_PROPERTY_TYPE_ANY, 0, massimo), nullptr));
    return Valori32(r.get());
}

xcb_window_t Radice(xcb_connection_t* c, xcb_window_t finestra) {
    auto albero = PrendiRisposta(xcb_query_tree_reply(c, xcb_query_tree(c, finestra), nullptr));
    return albero ? albero->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The check window of the window manager that runs, when it follows the desktop conventions and offers the feature:
// the check window names itself, so that what a window manager left behind when it ended is not taken for one that
// runs. XCB_WINDOW_NONE otherwise.
xcb_window_t GestoreCheOffre(xcb_connection_t* c, xcb_window_t radice, xcb_atom_t funzione) {
    const xcb_atom_t controllo = ChiediAtomo(c, "_NET_SUPPORTING_WM_CHECK");
    const auto gestore = Proprieta(c, radice, controllo);
    if (gestore.size() != 1 || Proprieta(c, gestore[0], controllo) != gestore) return XCB_WINDOW_NONE;
    const auto offerti = Proprieta(c, radice, ChiediAtomo(c, "_NET_SUPPORTED"), 4096);
    return std::find(offerti.begin(), offerti.end(), funzione) != offerti.end() ? gestore[0]
                                                                                : xcb_window_t{XCB_WINDOW_NONE};
}

bool Mappata(xcb_connection_t* c, xcb_window_t finestra, std::uint8_t stato) {
    auto attributi =
        PrendiRisposta(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, finestra), nullptr));
    return attributi && attributi->map_state == stato;
}

// Whether the window is one of X11 in pixels of the screen: Qt scales nothing.
bool SenzaScala(const QWidget& finestra) {
    return finestra.devicePixelRatioF() == 1.0;
}

} // namespace

std::optional<QMargins> CorniceAnnunciata(QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    if (!c || !finestra.isWindow() || !SenzaScala(finestra)) return std::nullopt;
    QWindow* nativa = finestra.windowHandle();
    if (!nativa || !nativa->handle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(nativa->winId());
    // A window already mapped has its frame, which Qt knows: the property is the window manager's then. Qt's
    // connection has had this answer after making the window, which the program's own connection then reads.
    if (!Mappata(c, id, XCB_MAP_STATE_UNMAPPED)) return std::nullopt;
    const xcb_window_t radice = Radice(c, id);
    if (radice == XCB_WINDOW_NONE) return std::nullopt;
    const xcb_window_t gestore = GestoreCheOffre(c, radice, ChiediAtomo(c, "_NET_REQUEST_FRAME_EXTENTS"));
    ServerX11* programma = ServerX11::DelProgramma();
    if (gestore == XCB_WINDOW_NONE || !programma || !programma->Pronto()) return std::nullopt;
    ServerCorniceX11 server(*programma, radice, id);
    return ChiediCornice(server, gestore, radice);
}

namespace {

// The X window of a top-level window shown; XCB_WINDOW_NONE otherwise, or where the window system is not X11.
xcb_window_t FinestraMostrata(xcb_connection_t* c, const QWidget& finestra) {
    if (!c || !finestra.isWindow() || !SenzaScala(finestra) || !finestra.windowHandle()) return XCB_WINDOW_NONE;
    const auto id = static_cast<xcb_window_t>(finestra.internalWinId());
    return id != XCB_WINDOW_NONE && Mappata(c, id, XCB_MAP_STATE_VIEWABLE) ? id : xcb_window_t{XCB_WINDOW_NONE};
}

// The window that holds the window under the root: the frame a window manager reparented it into, or the window itself
// where none did. XCB_WINDOW_NONE when the X server tells no way up to the root.
xcb_window_t Contenitore(xcb_connection_t* c, xcb_window_t finestra) {
    for (xcb_window_t w = finestra;;) {
        auto albero = PrendiRisposta(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!albero || albero->parent == XCB_WINDOW_NONE) return XCB_WINDOW_NONE;
        if (albero->parent == albero->root) return w;
        w = albero->parent;
    }
}

// The window's own area on the screen, as the X server tells it.
std::optional<QRect> AreaPropria(xcb_connection_t* c, xcb_window_t finestra) {
    const xcb_window_t radice = Radice(c, finestra);
    if (radice == XCB_WINDOW_NONE) return std::nullopt;
    auto misura = PrendiRisposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, finestra), nullptr));
    auto posto = PrendiRisposta(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, finestra, radice, 0, 0), nullptr));
    if (!misura || !posto) return std::nullopt;
    return QRect(posto->dst_x, posto->dst_y, misura->width, misura->height);
}

} // namespace

std::optional<QMargins> CorniceRiportata(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return std::nullopt;
    return Margini(Proprieta(c, id, ChiediAtomo(c, "_NET_FRAME_EXTENTS")));
}

std::optional<QRect> PosizioneRiportata(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return std::nullopt;
    const auto cornice = CorniceRiportata(finestra);
    const auto propria = AreaPropria(c, id);
    if (!cornice || !propria) return std::nullopt;
    return propria->translated(-cornice->left(), -cornice->top());
}

std::optional<PostoNelServer> PostoNelServerDi(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return std::nullopt;
    const xcb_window_t contenitore = Contenitore(c, id);
    if (contenitore == XCB_WINDOW_NONE) return std::nullopt;
    // The root's child lies where its geometry says, its border around it.
    auto esterno = PrendiRisposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, contenitore), nullptr));
    const auto propria = AreaPropria(c, id);
    if (!esterno || !propria) return std::nullopt;
    const int bordo = 2 * esterno->border_width;
    return PostoNelServer{QRect(esterno->x, esterno->y, esterno->width + bordo, esterno->height + bordo), *propria};
}

QRect CorniceMostrata(const QWidget& finestra) {
    const auto posto = PosizioneRiportata(finestra);
    const auto cornice = CorniceRiportata(finestra);
    if (!posto || !cornice) return finestra.frameGeometry();
    return {posto->topLeft(), posto->size().grownBy(*cornice)};
}

bool IngranditaDalGestore(const QWidget& finestra) {
    xcb_connection_t* c = ConnessioneX11Qt();
    const xcb_window_t id = FinestraMostrata(c, finestra);
    if (id == XCB_WINDOW_NONE) return false;
    const auto stati = Proprieta(c, id, ChiediAtomo(c, "_NET_WM_STATE"));
    return std::any_of(stati.begin(), stati.end(), [c](xcb_atom_t stato) {
        return StatoDiMisura(stato, [c](const char* nome) { return ChiediAtomo(c, nome); });
    });
}
