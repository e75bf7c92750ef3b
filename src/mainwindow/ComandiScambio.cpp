// File > Importa and File > Esporta: the pickers, then the dispatch of the chosen code.
#include "exchange/EsportaLista.h"
#include "exchange/ImportaLista.h"
#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/FrmSceltaFormato.h"

void FrmPrincipale::Mnu_Importa_Click() {
    FrmImporta picker(this);
    picker.exec();
    // The dialog's result is not looked at; the index alone decides, and one below 0 or past the
    // end of the choices imports nothing.
    const int indice = picker.Indice();
    const auto scelte = ScelteImporta();
    if (indice < 0 || indice >= static_cast<int>(scelte.size())) return;
    std::int16_t codice = scelte[static_cast<std::size_t>(indice)].codice;
    ImportaListaMenu(codice);
}

void FrmPrincipale::Mnu_Esporta_Click() {
    FrmEsporta picker(this);
    picker.exec();
    const int indice = picker.Indice();
    // The index is a position in this list, counted from 0, so the picker's rows must keep the
    // order of ScelteEsporta().
    const auto scelte = ScelteEsporta();
    if (indice < 0 || indice >= static_cast<int>(scelte.size())) return;
    EsportaListaMenu(scelte[static_cast<std::size_t>(indice)].codice);
}
