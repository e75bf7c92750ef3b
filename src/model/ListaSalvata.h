// The open list as it stood before a change that may fail half-way, kept to put it back: its four tables as
// compact bytes (no record of its own per channel), everything else as it is.
#pragma once

#include <cstddef>
#include <string>

#include "model/Modello.h"

class ListaSalvata {
public:
    ListaSalvata();
    // Puts the list back as it stood when this was built.
    void Ripristina() const;

private:
    ModelloLista resto_; // the list without its tables
    std::string canali_, transponder_, preferiti_, provider_;
    std::size_t numCanali_ = 0, numTransponder_ = 0, numPreferiti_ = 0, numProvider_ = 0;
};

// A copy of the open list without its four tables (left empty in the copy), made without copying them.
ModelloLista CopiaSenzaTabelle();
