#include "platform/qt/ProgrammaAttivo.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/qt/X11Qt.h"

namespace {

// Whether the X window is one of the program's top-level windows, or holds one (a window manager's frame).
bool DelProgramma(xcb_connection_t* c, xcb_window_t finestra) {
    for (const QWindow* propria : QGuiApplication::topLevelWindows()) {
        if (!propria->handle()) continue;
        for (auto w = static_cast<xcb_window_t>(propria->winId()); w != XCB_WINDOW_NONE;) {
            if (w == finestra) return true;
            auto albero = PrendiRisposta(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
            if (!albero || albero->parent == albero->root) break;
            w = albero->parent;
        }
    }
    return false;
}

// Whether a window of another program holds the X server's keyboard focus.
bool TastieraAdAltri(xcb_connection_t* c) {
    auto fuoco = PrendiRisposta(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!fuoco || fuoco->focus == XCB_NONE || fuoco->focus == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (schermo && fuoco->focus == schermo->root) return false;
    return !DelProgramma(c, fuoco->focus);
}

} // namespace

bool ProgrammaAttivo() {
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) return true;
    xcb_connection_t* c = ConnessioneX11Qt();
    return c && !TastieraAdAltri(c);
}
