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

// A window of few parts, or of narrow ones, would be so narrow that the window manager cut its title down to a few
// letters: the window's grid gets an empty row as wide as the title needs. Called once the window holds its title
// and its grid; a window laid out otherwise is left as it is.
void AllargaPerIlTitolo(QWidget& finestra);
