// What a window's title needs to read whole: a menu item's text made a title, and the room the title bar takes.
#pragma once

#include <QString>

class QWidget;

// A menu item's text ends in "..." for the further step it promises; the dialog that is that step shows the text
// without it.
QString TitoloDaVoceMenu(const QString& testo);

// The width a window needs for the window manager to show its title whole: the title in a title bar's bold face,
// with room for the title bar's icon and buttons.
int LarghezzaDelTitolo(const QWidget& finestra);
