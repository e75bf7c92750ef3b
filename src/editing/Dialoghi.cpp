/*
 * Keeps one callback per dialog in a table indexed by the enum value: connecting fills a slot,
 * showing calls it, and an empty slot counts as not connected.
 */
#include "editing/Dialoghi.h"

#include <array>

#include "platform/programma/StatoProgramma.h"

namespace {

// Counted from the last enumerator, so a dialog added after ModSelezionati must replace it here or
// its index falls outside the table.
constexpr int NumDialoghi = static_cast<int>(Dialogo::ModSelezionati) + 1;
// What a dialog that opens no record is given.
constexpr int NessunElemento = -1;

std::array<std::function<void(int)>, NumDialoghi>& Tabella() {
    static std::array<std::function<void(int)>, NumDialoghi> tabella;
    return tabella;
}

const AzzeramentoStato azzera([] {
    for (auto& d : Tabella())
        d = nullptr;
});

} // namespace

void CollegaDialogo(Dialogo dialogo, std::function<void(int elemento)> mostra) {
    Tabella()[static_cast<int>(dialogo)] = std::move(mostra);
}

void CollegaDialogo(Dialogo dialogo, std::function<void()> mostra) {
    // Wrapped in the lambda below, an empty function would look connected and throw when shown.
    if (!mostra) return CollegaDialogo(dialogo, std::function<void(int)>{});
    CollegaDialogo(dialogo, [mostra = std::move(mostra)](int) { mostra(); });
}

bool DialogoDisponibile(Dialogo dialogo) {
    return static_cast<bool>(Tabella()[static_cast<int>(dialogo)]);
}

void MostraDialogo(Dialogo dialogo, int elemento) {
    // A copy: the dialog may connect or disconnect dialogs while it runs.
    auto mostra = Tabella()[static_cast<int>(dialogo)];
    if (mostra) mostra(elemento);
}

void MostraDialogo(Dialogo dialogo) {
    MostraDialogo(dialogo, NessunElemento);
}

void ScollegaDialoghi() {
    for (auto& d : Tabella())
        d = nullptr;
}
