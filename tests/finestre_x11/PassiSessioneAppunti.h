// What the sessions beside another program that holds the desktop's clipboard share: the list they open, the keys
// the user types, and their way of saying what went wrong.
#pragma once

#include "platform/qt/tasti/Applicazione.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "ConnessioneX11.h"
#include "SessioneAppunti.h"
#include "platform/qt/appunti/AppuntiQt.h"

class FrmPrincipale;
class ProprietarioAppunti;

// Long enough for a window manager to frame a window, and two programs to pass a text, on a busy machine.
constexpr int LimiteSessioneAppunti = 30000;

// How long a person's finger stays on a key, or on a mouse button.
constexpr std::chrono::milliseconds TenutaTasto{100};

// The X key symbols the user types.
constexpr std::uint32_t TastoCtrl = 0xffe3;
constexpr std::uint32_t TastoEsc = 0xff1b;

// A character's key: its own X key symbol, for a letter or a digit.
constexpr std::uint32_t TastoDi(char carattere) {
    return static_cast<std::uint8_t>(carattere);
}

// An open list of one channel, on one transponder of one satellite.
void ListaDiUnCanale(const char* nome, std::int16_t sid);

// The program as it starts, on the test's desktop (QT_QPA_PLATFORM set to xcb first), with the desktop's clipboard; and
// the test's own connection to the X server, which types and clicks as the user does.
struct ProgrammaSulDesktop {
    ProgrammaSulDesktop(int& argc, char** argv);
    ~ProgrammaSulDesktop();
    ProgrammaSulDesktop(const ProgrammaSulDesktop&) = delete;
    ProgrammaSulDesktop& operator=(const ProgrammaSulDesktop&) = delete;

    Applicazione app;
    ConnessioneX11 x;
    AppuntiQt appunti;
};

// The main window shown over a list of one channel, once the keyboard reaches its channel view, for the X server as
// for the program; false, said, when it never does.
bool MostraConUnCanale(ConnessioneX11& x, FrmPrincipale& finestra);

// Whether the keyboard reaches the channel view in the active main window, for the X server as for the program.
bool TastieraNellaVista(ConnessioneX11& x, FrmPrincipale& finestra);

// A session beside other programs that hold the desktop's selections: they take them before the program starts, or
// once its main window is shown over a list of one channel; then the user does the work given, and the window closes
// with the list as it was opened. The session's exit status: 0 when every step did as the user expects.
int SessioneAccanto(PresaAppunti presa, const std::string& fileIni, int argc, char** argv,
                    std::initializer_list<ProprietarioAppunti*> proprietari,
                    const std::function<bool(ConnessioneX11& x, FrmPrincipale& finestra)>& lavoro);

// The condition; when it does not hold, says on the error output what the user did not see.
bool Verifica(bool condizione, const std::string& cosa);

// A session of this test program, in the role given, run as a process of its own; true when it exited with 0.
bool EseguiSessione(const char* ruolo, const char* presa, const std::string& fileIni);
