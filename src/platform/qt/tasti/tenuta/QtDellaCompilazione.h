// The hold of keys typed ahead reads Qt's own insides (the window system's queue and its handler, a window's private
// state), which change from one Qt to the next without a word: the build has it only on the Qt versions it was tried
// on, and at run time it is used only on the Qt the program was built with, and only while Qt hands the window system's
// events to it. Elsewhere the keys go as Qt itself sends them.
#pragma once

#include <string_view>

class QWindowSystemEventHandler;

// Whether a program built with Qt `compilato` may read the insides of Qt `inEsecuzione`: the same version only.
bool StessoQt(std::string_view inEsecuzione, std::string_view compilato);

// The same for the Qt running and the one the program was built with.
bool GiraSulQtDellaCompilazione();

// Whether Qt hands the window system's events to `gestore`: Qt keeps the first handler installed and ignores any
// later one without a word.
bool GestoreInUso(const QWindowSystemEventHandler* gestore);
