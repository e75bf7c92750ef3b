// Cut, Copy, Paste, Paste from clipboard and Copy in the sibling editor's format, as the Edit menu, the toolbar and
// their keys run them: each acts on the focused view (channels, transponders, satellites or the entries of a
// favourite group) and does nothing but its final refresh in any other.
#pragma once

void Mnu_Taglia_Click();
void Mnu_Copia_Click();
void Mnu_Incolla_Click();
void Mnu_IncollaDaClipboard_Click();
void Mnu_CopiaQRV_Click();
