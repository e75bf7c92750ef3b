/*
 * Reaches the X server through Qt's connection, and keeps the display name found on the command
 * line. NotaDisplayX11 has to run before DisplayX11Qt can give a name; until then, or after a
 * reset, it gives nullptr.
 */
#include "platform/qt/x11/X11Qt.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/programma/StatoProgramma.h"

namespace {

QNativeInterface::QX11Application* X11Qt() {
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

std::optional<std::string>& DisplayNotato() {
    static std::optional<std::string> nome;
    return nome;
}
const AzzeramentoStato azzeraDisplay([] { DisplayNotato().reset(); });

} // namespace

xcb_connection_t* ConnessioneX11Qt() {
    auto* x11 = X11Qt();
    return x11 ? x11->connection() : nullptr;
}

// Qt's X11 side takes the name after -display, or --display, and leaves the argument out of what the program sees.
int& NotaDisplayX11(int& argc, char** argv) {
    DisplayNotato().reset();
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argomento = argv[i];
        // Dropping one dash lets a single comparison serve both spellings.
        if (std::strncmp(argomento, "--", 2) == 0) ++argomento;
        // Stepping over the name keeps it from being read as an option itself.
        if (std::strcmp(argomento, "-display") == 0) DisplayNotato() = argv[++i];
    }
    return argc;
}

const char* DisplayX11Qt() {
    const auto& nome = DisplayNotato();
    // The pointer belongs to the noted string, and holds only until the name is noted again or
    // reset.
    return nome ? nome->c_str() : nullptr;
}

xcb_atom_t ChiediAtomo(xcb_connection_t* c, const char* nome) {
    auto r = PrendiRisposta(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}
