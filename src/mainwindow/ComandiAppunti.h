// Connects Cut, Copy, Paste, Paste from clipboard and Copy in the sibling editor's format to the main window's
// Edit menu items, toolbar buttons and keys.
#pragma once

class FrmPrincipale;

void CollegaComandiAppunti(FrmPrincipale& finestra);
