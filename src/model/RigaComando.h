// The list file named on the command line.
#pragma once

#include <string>

// Keeps the program's arguments (main calls it first); the command line is the arguments after the program's
// name, joined by blanks.
void ImpostaRigaComando(int argc, const char* const* argv);
// The list file the command line names: the text between its first double quote and the next (or the end), or,
// without a double quote, the whole command line as it stands.
std::string FileDaRigaComando();
std::string FileDaRigaComando(const std::string& rigaComando);
