#include "platform/qt/X11Qt.h"

#include <QGuiApplication>

xcb_connection_t* ConnessioneX11Qt() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
