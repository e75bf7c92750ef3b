// A session of the program, run as a process of its own on the test's desktop, beside other programs that hold the
// desktop's clipboard and its primary selection (the text last selected, which a middle click pastes) and answer
// nothing (support/qt/ProprietarioAppunti.h), taken before the program starts or once its main window is shown. The
// user opens Find by Ctrl+F and, in its text field, pastes by Ctrl+V,
// opens the field's context menu by a right click and closes it by Escape, and pastes the selection by a middle click,
// each followed by a key typed at once and held as a person holds it, which acts at once. The holders then answer,
// late: the clipboard with a long text in chunks, the selection with a Latin-1 text only; Ctrl+V, the menu's Paste and
// a middle click in the SID field, which takes six characters at most, paste them. The test program, started with
// --ruolo=sessione-campi-appunti, is that process; it exits with 0 when every step did as the user expects, and says
// on its error output what did not.
#pragma once

#include <string>

#include "SessioneAppunti.h"

// The session with its settings in the file given; true when it exited with 0.
bool EseguiSessioneCampiAppunti(PresaAppunti presa, const std::string& fileIni);

int RuoloSessioneCampiAppunti(int argc, char** argv);
