// Qt's own texts (the buttons of message boxes, the file dialogs) in the language of the program's language file,
// so that the user reads one language in every window.
#pragma once

#include <string>

// The language of a language file, told by its name ("Italiano.ini": "it"); the built-in texts, used when the
// file is missing, are Italian. "" for a name the table does not know.
std::string CodiceLinguaDelFile(const std::string& fileLingua);

// Installs Qt's translations for the language of fileLingua in place of those installed before, and makes its
// locale the default of Qt's widgets (calendar, file dialogs); Qt's built-in English and the system's locale stay
// for a language the table does not know.
void CaricaTraduzioniQt(const std::string& fileLingua);
