// The user's list of default applications (mimeapps.list), edited as text: only the line of the one MIME type
// concerned changes, every other line of the file keeps its bytes, comments and line ends included.
#pragma once

#include <string>
#include <vector>

// The desktop entries named as defaults for tipo in the groups [Default Applications], in order.
std::vector<std::string> PredefinitePerTipo(const std::string& testo, const std::string& tipo);

// The text with idDesktop first among tipo's defaults (the others that were listed follow it). The line is
// rewritten where it stands, else added at the end of the first [Default Applications] group, else a group is
// added at the end of the file.
std::string ImpostaPredefinita(const std::string& testo, const std::string& tipo, const std::string& idDesktop);

// The text without idDesktop among tipo's defaults; a line left with no entry goes. Other programs' entries, on
// that line too, stay as they were listed. The text comes back unchanged when idDesktop is not listed.
std::string TogliPredefinita(const std::string& testo, const std::string& tipo, const std::string& idDesktop);
