// The selected-items list: the items selected in the focused view of the main window, one row each, sortable by
// any column. A double click or Enter opens the row's item in its single-item editor; after an Ok there the row
// and the main window's affected rows are redrawn. The dialog itself never changes the list.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class ListaOrdinabile;
class VistaLista;
struct RigaElenco;

class FrmModSelezionati : public QDialog {
    Q_OBJECT
public:
    // gruppo: in the favourites view, the group whose entries the entries view shows (-1 for none), as the command
    // that opens the list found it; the other views have none.
    explicit FrmModSelezionati(QWidget* padre = nullptr, int gruppo = -1);

    void CaricaListaCanali();
    void CaricaListaTransponder();
    void CaricaListaSatelliti();
    void CaricaListaPreferiti();
    // Opens the item of the list's selected row, as a double click or Enter does.
    void ListaSelezionati_DblClick();
    void BChiudi_Click();

    ListaOrdinabile& Righe() const { return *righe_; }

    QLabel* LabSelezionati;
    VistaLista* ListaSelezionati;
    QPushButton* BChiudi;

private:
    void CreaColonne();
    void AllargaPerITesti();
    // The list's selected row: its current row when that is selected, else its first selected row; 0 for none.
    int RigaScelta() const;
    // Whether the entries view still shows the entries of the group given.
    bool VociMostrate() const;
    void ApriCanale(int riga);
    void ApriTransponder(int riga);
    void ApriSatellite(int riga);

    ListaOrdinabile* righe_;
    std::int16_t vista_; // ListaCorrente when the dialog loaded
    int gruppo_;
};
