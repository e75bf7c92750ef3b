/*
 * Keeps one table of list types, replaced whole when set; a pointer found in it holds only until
 * then.
 */
#include "model/CatalogoTipi.h"

namespace {

CatalogoTipiLista& Catalogo() {
    static CatalogoTipiLista catalogo;
    return catalogo;
}

} // namespace

void ImpostaCatalogoTipi(CatalogoTipiLista catalogo) {
    Catalogo() = std::move(catalogo);
}

const TipoListaNoto* TipoListaNotoDi(std::int16_t tipo) {
    for (const auto& t : Catalogo())
        if (t.tipo == tipo) return &t;
    return nullptr;
}
