// The web import dialog installed for the import command, shown over the main window.
#pragma once

class QWidget;

// From now on the web import shows FrmImportaKOSWeb over finestra (or over no window once finestra is gone).
void InstallaDialogoImportaWeb(QWidget* finestra);
