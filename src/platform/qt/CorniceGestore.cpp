#include "platform/qt/CorniceGestore.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

// A window manager that offers the question answers it at once; the limit only keeps one that hangs from hanging
// the program with it.
constexpr std::chrono::seconds LimiteRisposta{3};

template <class T> using Risposta = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Risposta<T> Prendi(T* risposta) {
    return Risposta<T>(risposta, &std::free);
}

// The connection Qt holds to the X server; nullptr on any other window system.
xcb_connection_t* Connessione() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atomo(xcb_connection_t* c, const char* nome) {
    auto r = Prendi(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property of the window; empty when it has none.
std::vector<std::uint32_t> Proprieta(xcb_connection_t* c, xcb_window_t finestra, xcb_atom_t nome,
                                     std::uint32_t massimo = 64) {
    auto r = Prendi(xcb_get_property_reply(
        c, xcb_get_property(c, 0, finestra, nome, XCB_GET_PROPERTY_TYPE_ANY, 0, massimo), nullptr));
    if (!r || r->format != 32) return {};
    const auto* valori = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return {valori, valori + xcb_get_property_value_length(r.get()) / 4};
}

xcb_window_t Radice(xcb_connection_t* c, xcb_window_t finestra) {
    auto albero = Prendi(xcb_query_tree_reply(c, xcb_query_tree(c, finestra), nullptr));
    return albero ? albero->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether a window manager that follows the desktop conventions runs, and offers the feature: its check window
// names itself, so that what a window manager left behind when it ended is not taken for one that runs.
bool Offerto(xcb_connection_t* c, xcb_window_t radice, xcb_atom_t funzione) {
    const xcb_atom_t controllo = Atomo(c, "_NET_SUPPORTING_WM_CHECK");
    const auto gestore = Proprieta(c, radice, controllo);
    if (gestore.size() != 1 || Proprieta(c, gestore[0], controllo) != gestore) return false;
    const auto offerti = Proprieta(c, radice, Atomo(c, "_NET_SUPPORTED"), 4096);
    return std::find(offerti.begin(), offerti.end(), funzione) != offerti.end();
}

bool Mappata(xcb_connection_t* c, xcb_window_t finestra, std::uint8_t stato) {
    auto attributi = Prendi(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, finestra), nullptr));
    return attributi && attributi->map_state == stato;
}

// Left, right, top and bottom, as the desktop conventions give them.
std::optional<QMargins> Margini(const std::vector<std::uint32_t>& bordi) {
    if (bordi.size() != 4) return std::nullopt;
    const auto n = [&](std::size_t i) { return static_cast<int>(std::min<std::uint32_t>(bordi[i], 4096)); };
    return QMargins(n(0), n(2), n(1), n(3));
}

void ChiediCornice(xcb_connection_t* c, xcb_window_t radice, xcb_window_t finestra, xcb_atom_t domanda) {
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = finestra;
    messaggio.type = domanda;
    xcb_send_event(c, 0, radice, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&messaggio));
    xcb_flush(c);
}

// Whether the window is one of X11 in pixels of the screen: Qt scales nothing.
bool SenzaScala(const QWidget& finestra) {
    return finestra.devicePixelRatioF() == 1.0;
}

} // namespace

std::optional<QMargins> CorniceAnnunciata(QWidget& finestra) {
    xcb_connection_t* c = Connessione();
    if (!c || !finestra.isWindow() || !SenzaScala(finestra)) return std::nullopt;
    QWindow* nativa = finestra.windowHandle();
    if (!nativa || !nativa->handle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(nativa->winId());
    // A window already mapped has its frame, which Qt knows: the property is the window manager's then.
    if (!Mappata(c, id, XCB_MAP_STATE_UNMAPPED)) return std::nullopt;
    const xcb_window_t radice = Radice(c, id);
    const xcb_atom_t domanda = Atomo(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (radice == XCB_WINDOW_NONE || !Offerto(c, radice, domanda)) return std::nullopt;

    // An answer to an earlier showing is no answer to this one.
    const xcb_atom_t bordi = Atomo(c, "_NET_FRAME_EXTENTS");
    xcb_delete_property(c, id, bordi);
    ChiediCornice(c, radice, id, domanda);
    std::optional<QMargins> cornice;
    const auto limite = std::chrono::steady_clock::now() + LimiteRisposta;
    while (!(cornice = Margini(Proprieta(c, id, bordi))) && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The answer is taken away again: Qt, which reads the frame from it, is to take the window's position as the
    // frame's own until the window manager frames the window, whatever the order in which it sees the events.
    xcb_delete_property(c, id, bordi);
    xcb_flush(c);
    return cornice;
}

std::optional<QRect> PosizioneRiportata(const QWidget& finestra) {
    xcb_connection_t* c = Connessione();
    if (!c || !finestra.isWindow() || !SenzaScala(finestra) || !finestra.windowHandle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(finestra.internalWinId());
    if (id == XCB_WINDOW_NONE || !Mappata(c, id, XCB_MAP_STATE_VIEWABLE)) return std::nullopt;
    const auto cornice = Margini(Proprieta(c, id, Atomo(c, "_NET_FRAME_EXTENTS")));
    const xcb_window_t radice = Radice(c, id);
    if (!cornice || radice == XCB_WINDOW_NONE) return std::nullopt;
    auto misura = Prendi(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    auto posto = Prendi(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, radice, 0, 0), nullptr));
    if (!misura || !posto) return std::nullopt;
    return QRect(QPoint(posto->dst_x - cornice->left(), posto->dst_y - cornice->top()),
                 QSize(misura->width, misura->height));
}
