// The dialogs the editing commands share with the selection subsystem: its favourite-group, add-channels and
// selected-items dialogs, opened by the editing commands, and the item editors, opened by its selected-items
// list. Connected while the main window lives.
#pragma once

class QWidget;

void CollegaDialoghiSelezione(QWidget* finestra);
void ScollegaDialoghiSelezione();
