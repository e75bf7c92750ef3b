/*
 * Compares the running Qt's version and event handler with those the hold needs.
 */
#include "platform/qt/tasti/tenuta/QtDellaCompilazione.h"

#include <QtGlobal>

#include <qpa/qwindowsysteminterface_p.h>

bool StessoQt(std::string_view inEsecuzione, std::string_view compilato) {
    return inEsecuzione == compilato;
}

bool GiraSulQtDellaCompilazione() {
    return StessoQt(qVersion(), QT_VERSION_STR);
}

bool GestoreInUso(const QWindowSystemEventHandler* gestore) {
    // Null is refused first: it would equal Qt's pointer while no handler is installed.
    return gestore && QWindowSystemInterfacePrivate::eventHandler == gestore;
}
