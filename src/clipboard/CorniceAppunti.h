// The frame of the clipboard texts of the program's own: the header line with the application title, the kind of
// items and the version, the line with the writing copy's number after "HWND=", the item count, then one line per
// item, every line ended by CR LF. Also the road of a text to and from the desktop's clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "clipboard/CampiAppunti.h"

enum class TipoAppunti { Canali, Transponder, Satelliti, Preferiti };

// What follows the application title on the header line, up to the version: " - ChList_Clipboard Ver." and so on.
const char* MarcatoreAppunti(TipoAppunti tipo);

// The three lines before the items, each with its CR LF.
std::string IntestazioneAppunti(TipoAppunti tipo, std::int32_t handle, std::size_t conteggio);

// Checks the header of a text of the given kind (any version number) and leaves the cursor on the first item line;
// returns the item count, and in handle (when given) the writing window's number. Malformed frames raise
// TestoAppuntiNonValido.
std::size_t LeggiCornice(LettoreAppunti& lettore, TipoAppunti tipo, std::int64_t* handle = nullptr);

// Whether a paste from the clipboard is offered: the focused view takes items of a kind, and the
// clipboard holds a text of that kind whose frame the paste reads, written by another running copy. The items'
// fields are the paste's to check: a bad one is refused there with a message.
bool VerificaClipboard();

// The clipboard holds Unicode text; the program's texts hold Windows-1252 bytes. Every byte goes out as its
// character and comes back as the same byte, so another running copy reads exactly what this one wrote.
void MettiNegliAppunti(const std::string& testo1252);
// The clipboard's plain text as Windows-1252 (a character the code page lacks becomes "?"); empty without one.
std::string TestoDagliAppunti();
