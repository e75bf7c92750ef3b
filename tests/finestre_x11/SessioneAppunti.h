// A session of the program beside another program that holds the desktop's clipboard and answers nothing
// (support/qt/ProprietarioAppunti.h), run as a process of its own on the test's desktop: the holder takes the
// clipboard before the program starts, or once its main window is shown. The user opens Find by Ctrl+F, typed at once
// and held as a person holds it, and closes it by Escape; the holder then answers, late, with the text another copy of
// the program wrote, and the user pastes it by Ctrl+V once "Incolla da Clipboard" is enabled. The test program,
// started with --ruolo=sessione-appunti, is that process; it exits with 0 when every step did as the user expects,
// and says on its error output what did not.
#pragma once

#include <string>

enum class PresaAppunti { PrimaDellAvvio, ConLaFinestraMostrata };

// The moment's name on a session's command line, and back.
const char* NomePresa(PresaAppunti presa);
PresaAppunti PresaDalNome(const char* nome);

// The session with its settings in the file given; true when it exited with 0.
bool EseguiSessioneAppunti(PresaAppunti presa, const std::string& fileIni);

int RuoloSessioneAppunti(int argc, char** argv);
