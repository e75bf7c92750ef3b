// The list file named on the command line.
#pragma once

#include <string>

// Keeps the program's first argument, given the command line once the window system's library has taken its own
// options (and their values) out of it, wherever they stood: main calls it once the application object is made. The
// shell has already split the words and removed the quotes, so that argument is the path as the user gave it,
// whatever it holds.
void ImpostaRigaComando(int argc, const char* const* argv);
// The list file the command line names, as a full path (a relative one is taken from the folder the program was
// started in); "" without one.
std::string FileDaRigaComando();
// The list file a whole command line names: the text between its first double quote and the next (or the end),
// or, without a double quote, the whole command line as it stands.
std::string FileDaRigaComando(const std::string& rigaComando);
