// The fixture of the editing tests: an open, empty list in in-memory views with scripted messages (no dialog is
// connected: the program state is fresh for every test), and a few builders of small lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/ModelloDiProva.h"

class ListaEditing : public ModelloPulito {
protected:
    void SetUp() override;

    // n channels named "C1".."Cn" on transponder 0, with keys 0..n-1, and one satellite transponder.
    void Canali(int n);
    // n transponders on slot 0 with frequencies 10000 + i, keys 0..n-1.
    void Transponder(int n);
    // Refills the views from the tables.
    void Riempi();
    // One group "G" holding the channels at positions canali (their keys are their positions, as Canali gives them),
    // the views refilled.
    void Gruppo(std::vector<std::int16_t> canali);
    // The entries view shows the entries of the first group.
    void MostraVoci();
    // The names of the channels, in table order.
    std::vector<std::string> Nomi() const;
    void Seleziona(Vista v, std::initializer_list<int> righe);
};
