#include "platform/qt/x11/StatiTolti.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include "platform/qt/x11/X11Qt.h"

namespace {

// Asked of the X server once: every change of a property of the program's windows comes here.
xcb_atom_t AtomoStato(xcb_connection_t* c) {
    static const xcb_atom_t atomo = ChiediAtomo(c, "_NET_WM_STATE");
    return atomo;
}

// Whether the X window is a window of the program shown in a state of its size, which a deletion of its states ends.
bool GrandeDelProgramma(xcb_window_t id) {
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && static_cast<xcb_window_t>(w->winId()) == id && w->isVisible())
            return w->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    return false;
}

} // namespace

StatiTolti::StatiTolti() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

StatiTolti::~StatiTolti() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool StatiTolti::nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) {
    if (tipo != "xcb_generic_event_t") return false;
    auto* evento = static_cast<xcb_generic_event_t*>(messaggio);
    if ((evento->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    auto* proprieta = reinterpret_cast<xcb_property_notify_event_t*>(evento);
    xcb_connection_t* c = ConnessioneX11Qt();
    if (!c || proprieta->state != XCB_PROPERTY_DELETE || proprieta->atom != AtomoStato(c)) return false;
    if (GrandeDelProgramma(proprieta->window)) proprieta->state = XCB_PROPERTY_NEW_VALUE;
    return false;
}
