// A dialog's list view whose rows the dialog builds once and the user sorts: it keeps the rows' texts and colours,
// sorts them by the text of one column (a click on the current sort column's header reverses the direction, a
// click on another header makes it the sort column and keeps the direction), keeps each row's selection, check
// mark and current state through a sort, and lets the user tick the rows' check boxes.
#pragma once

#include <QObject>

#include <vector>

#include "platform/qt/widget/VistaLista.h"
#include "selection/RigheElenco.h"

class ListaOrdinabile : public QObject {
    Q_OBJECT
public:
    // conCaselle: every row has a check box that the user ticks with a click on it or with the space bar.
    ListaOrdinabile(VistaLista* vista, bool conCaselle);

    VistaLista* Vista() const { return vista_; }

    // Removes every row.
    void Svuota();
    // Adds a row at the end; the rows stand in the order they were added until Ordina runs.
    void Aggiungi(RigaElenco riga);
    // Fills the list with righe (in place of what it held) and puts them in order: what Aggiungi for each row
    // and then Ordina do, with one refill of the view instead of one insertion per row.
    void Carica(std::vector<RigaElenco> righe);
    // Puts the rows in the order of the sort column and direction; rows with equal texts keep their order.
    void Ordina();
    // A click on the header of column colonna (from 1).
    void ClicColonna(int colonna);
    int ColonnaOrdinamento() const { return colonna_; }
    bool Crescente() const { return crescente_; }

    int NumeroRighe() const { return static_cast<int>(ordine_.size()); }
    // The row on view at position riga (from 1).
    const RigaElenco& Riga(int riga) const;
    RigaElenco& Riga(int riga);
    void Ridisegna(int riga);
    // The text of cell colonna (from 1) of row riga, Windows-1252.
    const std::string& TestoCella(int riga, int colonna) const;

    bool Spuntata(int riga) const;
    void Spunta(int riga, bool spuntata);
    int ContaSpuntate() const;

signals:
    // The user ticked or unticked row riga.
    void SpuntaCambiata(int riga);

private:
    // Sorts the rows and refills the view; selezionata (by row, may be empty) and corrente (a row, or -1) are
    // shown again where their rows land.
    void Disponi(const std::vector<char>& selezionata, int corrente);
    void Rendi(int riga, RigaVista& uscita) const;
    bool ClicSuCasella(const QPoint& punto, int& riga) const;
    void CambiaSpuntaUtente(int riga);

    VistaLista* vista_;
    std::vector<RigaElenco> righe_; // in the order they were added
    std::vector<int> ordine_;       // position on view -> row
    std::vector<char> spunte_;      // by row
    int colonna_ = 1;
    bool crescente_ = true;
};
