// What the model knows of the list types: their title parts and which types can be opened. The table of formats,
// above the model, fills it at start-up; until then no type is known and every title reads as a REC-Z47 list's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TipoListaNoto {
    std::int16_t tipo;
    std::string estensione; // ".z47": the title of an unnamed list
    std::string modello;    // "REC-Z47": the title's bracket
};

using CatalogoTipiLista = std::vector<TipoListaNoto>;

void ImpostaCatalogoTipi(CatalogoTipiLista catalogo);
// The entry of a type, or nullptr when the type is no list type.
const TipoListaNoto* TipoListaNotoDi(std::int16_t tipo);
