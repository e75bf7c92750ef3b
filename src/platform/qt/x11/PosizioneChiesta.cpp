/*
 * Builds a _NET_MOVERESIZE_WINDOW message and sends it to the root window of the window's own
 * screen. The tree query waits for the X server, and gives that root. Nothing waits for the window
 * manager to act, so the window may still stand at its old place when the call returns.
 */
#include "platform/qt/x11/PosizioneChiesta.h"

#include <QWidget>
#include <QWindow>

#include <cstdint>

#include "platform/qt/x11/X11Qt.h"

namespace {

// The request's first value: the place is the frame's top-left corner (north-west gravity), the corner and the size
// are given, and a program asks, not a pager.
constexpr std::uint32_t NordOvest = 1;
constexpr std::uint32_t ConPostoEMisura = (1u << 8) | (1u << 9) | (1u << 10) | (1u << 11);
constexpr std::uint32_t DalProgramma = 1u << 12;

} // namespace

void ChiediPosizione(const QWidget& finestra, const QRect& posizione) {
    xcb_connection_t* c = ConnessioneX11Qt();
    if (!c || !finestra.isWindow() || !finestra.isVisible() || !finestra.windowHandle()) return;
    const auto id = static_cast<xcb_window_t>(finestra.internalWinId());
    auto albero = PrendiRisposta(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    if (id == XCB_WINDOW_NONE || !albero) return;
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = id;
    messaggio.type = ChiediAtomo(c, "_NET_MOVERESIZE_WINDOW");
    messaggio.data.data32[0] = NordOvest | ConPostoEMisura | DalProgramma;
    // A negative coordinate keeps its 32 bits: -10 goes as 4294967286, which reads back as -10
    // when taken as signed.
    messaggio.data.data32[1] = static_cast<std::uint32_t>(posizione.x());
    messaggio.data.data32[2] = static_cast<std::uint32_t>(posizione.y());
    messaggio.data.data32[3] = static_cast<std::uint32_t>(posizione.width());
    messaggio.data.data32[4] = static_cast<std::uint32_t>(posizione.height());
    xcb_send_event(c, 0, albero->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&messaggio));
    // Without the flush the message could stay in xcb's output buffer until something else sends
    // it.
    xcb_flush(c);
}
