// The context menu of a field the user can type in (CampoDiTesto.h), built as Qt builds its standard one, from the
// field's public state: Qt's items, with its texts (and their translations), keys, icons and states, except Paste's.
// Qt reads the clipboard to enable Paste, which on an X11 desktop waits on the program that holds it: here Paste is
// enabled by the text the program knows of the clipboard, again whenever that changes while the menu is open (the
// holder's answer comes), and pastes that text as the field pastes. A spin box's menu is its line's, with the spin
// box's own items, as Qt's.
#pragma once

#include <functional>

class CampoDiTesto;
class QAbstractSpinBox;
class QMenu;
class QString;

// The text Paste pastes, read as the menu opens, as the clipboard changes, and when the user picks Paste.
using TestoDaIncollare = std::function<QString()>;

// The menu, a child of the field's widget, not yet shown.
QMenu* MenuDelCampo(CampoDiTesto& campo, const TestoDaIncollare& testo);
// The menu of the spin box, whose line riga is.
QMenu* MenuDellaCasella(QAbstractSpinBox& casella, CampoDiTesto& riga, const TestoDaIncollare& testo);
