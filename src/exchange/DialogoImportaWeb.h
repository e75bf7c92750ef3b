// The web import's own dialog, in which the user chooses the kind of page and the pages to fetch. It is a window,
// so it lives above this layer: the main window installs it here at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Shows the dialog modally. Returns the path of the URL list file it wrote, or "" when the user cancelled, and
// sets tipo to the chosen page kind (TipoPaginaWeb).
using DialogoImportaWeb = std::function<std::string(std::int16_t& tipo)>;

void ImpostaDialogoImportaWeb(DialogoImportaWeb dialogo);

// The pages of a web import: the URL list file of the dialog and the kind of its pages. "" when the dialog was
// cancelled, when none is installed, or when the file holds less than 3 bytes (it is deleted then).
std::string ScegliPagineWeb(std::int16_t& tipo);
