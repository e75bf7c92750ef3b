/*
 * Registers the clipboard handlers with the window under their menu items' names; each lambda
 * takes nothing and calls its handler directly, so the window is needed only during registration.
 */
#include "mainwindow/ComandiAppunti.h"

#include "clipboard/MenuAppunti.h"
#include "mainwindow/FrmPrincipale.h"

void CollegaComandiAppunti(FrmPrincipale& finestra) {
    finestra.RegistraComando("Mnu_Taglia", [] { Mnu_Taglia_Click(); });
    finestra.RegistraComando("Mnu_Copia", [] { Mnu_Copia_Click(); });
    finestra.RegistraComando("Mnu_Incolla", [] { Mnu_Incolla_Click(); });
    finestra.RegistraComando("Mnu_IncollaDaClipboard", [] { Mnu_IncollaDaClipboard_Click(); });
    finestra.RegistraComando("Mnu_CopiaQRV", [] { Mnu_CopiaQRV_Click(); });
}
