// The list on screen as a command that replaces it found it (the model, the undo history, the title and the
// views' states, their selections and current rows), put back whole when the command fails: a refused file must not
// cost the user the list, its changes or its history.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"

class ListaPrecedente {
public:
    // Takes the list's tables rather than copying them: the command empties the list next.
    ListaPrecedente();
    // The old list's channel records are kept for the next list read to fill again.
    ~ListaPrecedente();
    ListaPrecedente(const ListaPrecedente&) = delete;
    ListaPrecedente& operator=(const ListaPrecedente&) = delete;
    void Ripristina() const;

private:
    ModelloLista lista_;
    std::shared_ptr<const StoriaUndo> storia_;
    std::string titolo_;
    std::array<bool, NumViste> abilitate_{};
    // Each view's selected rows and current row (0 for none), given back with the list they belong to.
    std::array<std::vector<int>, NumViste> selezionate_{};
    std::array<int, NumViste> correnti_{};
};

// The view that shows a ListaCorrente value.
Vista VistaDi(std::int16_t lista);
