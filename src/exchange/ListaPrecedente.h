// The list on screen as a command that replaces it found it (the model, the undo history, the title and the
// views' states and places), put back whole when the command fails: a refused file must not
// cost the user the list, its changes or its history.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"

// Prendi: the command empties the list next, so its tables are taken rather than copied. Copia: the command adds
// to the list in place (a merging import), which must come back as it was when the command brings nothing.
enum class PresaLista { Prendi, Copia };

class ListaPrecedente {
public:
    explicit ListaPrecedente(PresaLista presa = PresaLista::Prendi);
    // The old list's channel records are kept for the next list read to fill again.
    ~ListaPrecedente();
    ListaPrecedente(const ListaPrecedente&) = delete;
    ListaPrecedente& operator=(const ListaPrecedente&) = delete;
    void Ripristina() const;
    // The list as it was kept.
    const ModelloLista& Conservata() const { return lista_; }

private:
    ModelloLista lista_;
    std::shared_ptr<const StoriaUndo> storia_;
    std::string titolo_;
    // Each view's place, given back with the list it belongs to.
    PostiViste posti_;
    std::array<bool, NumViste> abilitate_{};
};

// The view that shows a ListaCorrente value.
Vista VistaDi(std::int16_t lista);
