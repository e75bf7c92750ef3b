// The fixture of the clipboard tests: a clean model with in-memory views, scripted messages, an in-memory clipboard,
// the built-in texts and settings, and a small open list of every kind of item.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/appunti/Appunti.h"
#include "support/ModelloDiProva.h"

// Ten channels on four transponders (two on Hotbird, one on Astra, one terrestrial), one provider, a group "Sport"
// holding channels 1 to 3 and an empty group "News"; the views refilled, the list open.
void CreaListaDiProva();

class ListaAppunti : public ModelloPulito {
protected:
    void SetUp() override;
    void TearDown() override;

    void CreaLista();
    // Selects exactly the given rows (1-based) of a view; the first one becomes the current row, as a click does.
    void Seleziona(Vista v, const std::vector<int>& righe);
    // Names of the channels in table order.
    std::vector<std::string> NomiCanali() const;
    // The clipboard text as another running copy would have written it: this copy's number replaced.
    void DaUnAltraCopia();

    AppuntiInMemoria appunti;
};

// Every link of the open list names the record that holds its key: each channel's transponder and provider (or no
// provider), each satellite transponder's slot, each favourite entry's channel.
bool CollegamentiGiusti();

// Each key of the table appears once.
template <class Tabella, class F> bool ChiaviUniche(const Tabella& tab, F chiave) {
    std::vector<int> viste;
    for (const auto& r : tab)
        viste.push_back(chiave(r));
    std::sort(viste.begin(), viste.end());
    return std::adjacent_find(viste.begin(), viste.end()) == viste.end();
}
