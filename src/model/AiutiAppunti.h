// Whether the clipboard offers items to paste into the focused view.
#pragma once

// True when the clipboard text comes from another running copy of the program ("HWND=" followed by another
// instance number) and holds the application title followed by the marker of the focused view's items.
bool VerificaClipboard();
