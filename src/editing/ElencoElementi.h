// The list of related elements inside an item editor (the transponders of a satellite, the channels of a
// transponder): the table indexes it lists, its first column numbering each element as in the main views, and a
// double click or Enter that opens the element's own editor.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class DialogoEditor;
class VistaLista;

class ElencoElementi {
public:
    // The list's rows are drawn by the editor; sorting by a click on a column is allowed, and a double click or
    // Enter on the list runs apri.
    ElencoElementi(DialogoEditor& editor, VistaLista* vista, std::function<void()> apri);

    // Lists the table indexes below numero that scelto accepts, in table order.
    void Riempi(int numero, const std::function<bool(int)>& scelto);
    // The table index drawn in a row (from 1); -1 for a row outside the list or an index not below numero.
    int ElementoDellaRiga(int riga, int numero) const;
    // The table index that the current row shows in its first column; -1 without a current row or for an index
    // not below numero.
    int ElementoCorrente(int numero) const;

    // The text of the first column: the element's number counted from 1, in four digits.
    static QString NumeroElemento(int indice);

private:
    VistaLista* vista_;
    std::vector<int> elementi_;
};
