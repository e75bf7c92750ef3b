#include "editing/Dialoghi.h"

#include <array>

#include "platform/StatoProgramma.h"

namespace {

constexpr int NumDialoghi = static_cast<int>(Dialogo::ModSelezionati) + 1;

std::array<std::function<void()>, NumDialoghi>& Tabella() {
    static std::array<std::function<void()>, NumDialoghi> tabella;
    return tabella;
}

const AzzeramentoStato azzera([] {
    for (auto& d : Tabella())
        d = nullptr;
});

} // namespace

void CollegaDialogo(Dialogo dialogo, std::function<void()> mostra) {
    Tabella()[static_cast<int>(dialogo)] = std::move(mostra);
}

bool DialogoDisponibile(Dialogo dialogo) {
    return static_cast<bool>(Tabella()[static_cast<int>(dialogo)]);
}

void MostraDialogo(Dialogo dialogo) {
    // A copy: the dialog may connect or disconnect dialogs while it runs.
    auto mostra = Tabella()[static_cast<int>(dialogo)];
    if (mostra) mostra();
}

void ScollegaDialoghi() {
    for (auto& d : Tabella())
        d = nullptr;
}
