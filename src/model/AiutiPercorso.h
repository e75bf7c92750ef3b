// Path and file helpers. A path's folders are separated by "/", the separator of this system.
#pragma once

#include <string>

// True when the file system reports the path (an existing file or folder); false for the empty text and on any
// failure.
bool EsisteFile(const std::string& percorso);
// What follows the last "." of the file name, the path's last component ("" without one).
std::string EstensioneFile(const std::string& percorso);
// The path without that extension and its "." (the whole path without one).
std::string TogliEstensione(const std::string& percorso);
// What follows the last separator (the whole path without one).
std::string NomeFileDaPercorso(const std::string& percorso);
// The path up to and including its last separator ("" without one).
std::string CartellaDaPercorso(const std::string& percorso);
// A folder path with one separator at its end.
std::string ConSeparatore(const std::string& cartella);
