// What the program's windows need of the X server itself, through the connection Qt holds to it.
#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// The connection Qt holds to the X server; nullptr on any other window system.
xcb_connection_t* ConnessioneX11Qt();

// Notes the X server the program's windows go to, as Qt's X11 side will read it from the command line: the one its
// -display (or --display) argument names, the last one where several do; none where none does. Called with the
// program's arguments before Qt takes them away; gives argc back, untouched.
int& NotaDisplayX11(int& argc, char** argv);

// The name of the X server Qt's connection reached (the one Qt's -display argument named), by which a connection of
// the program's own reaches the same server; nullptr for the one DISPLAY names, as for Qt.
const char* DisplayX11Qt();

// The X server's atom of a name, asked of it on that connection at each call (a round trip; the program's own
// connection keeps the atoms it asked: ServerX11::Atomo); XCB_ATOM_NONE when it gave none.
xcb_atom_t ChiediAtomo(xcb_connection_t* c, const char* nome);

// A reply of the X server, freed with the C library's free as xcb asks.
template <class T> using RispostaX11 = std::unique_ptr<T, decltype(&std::free)>;
template <class T> RispostaX11<T> PrendiRisposta(T* risposta) {
    return RispostaX11<T>(risposta, &std::free);
}
