// The menu commands that only show a dialog of the main window's own: each shows it modally and does nothing
// before or after.
#include "mainwindow/FrmImpostazioni.h"
#include "mainwindow/FrmInfo.h"
#include "mainwindow/FrmPrincipale.h"

void FrmPrincipale::Mnu_Impostazioni_Click() {
    FrmImpostazioni(this).exec();
}

void FrmPrincipale::Mnu_Info_Click() {
    FrmInfo(this).exec();
}
