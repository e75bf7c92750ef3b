// What the selection dialogs ask of the main window beyond the view services of the model: the texts of its rows
// as drawn, the favourite groups' colours, the status-bar selection counter and the two info panels shown for a
// given row. The main window fills these in; an empty one does nothing (the text of a row reads empty).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/ServiziVista.h"

struct ServiziDellaFinestra {
    // The text of cell colonna (from 1) of row riga of view v as the window draws it, in Windows-1252.
    std::function<std::string(Vista v, int riga, int colonna)> TestoCella;
    std::function<void()> ColoraListaPreferiti;
    std::function<void()> AggiornaStatoSelezionati;
    std::function<void(int riga)> VisualizzaInfoCanale;
    std::function<void(int riga)> VisualizzaInfoTransponder;
    // Redraws the rows of the given channels (indexes, ascending) at once, check marks included: what a change
    // of thousands of channels needs instead of one redraw per row.
    std::function<void(const std::vector<int>& canali)> AggiornaRigheCanali;
};

// The rows of the given channels redrawn, through the window's own way when it has one.
void AggiornaRigheCanali(const std::vector<int>& canali);
// Every channel row redrawn.
void AggiornaTutteLeRigheCanali();

ServiziDellaFinestra& ServiziSelezione();
