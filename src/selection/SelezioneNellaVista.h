// What the side windows do when they select items of the main window while they stay open: the view's place set
// (its selection replaced, its current item scrolled into view), the item shown in its info panel (or the panel
// cleared), then the status-bar counter and the command states refreshed. The main
// window's current view is not switched and the list is not marked modified.
#pragma once

#include <vector>

#include "model/ServiziVista.h"

// v is the channel or the transponder view; righe the rows to select (1-based, ascending); corrente the row that
// becomes the current item (0: the topmost selected one).
void SelezionaNellaVista(Vista v, const std::vector<int>& righe, int corrente);
