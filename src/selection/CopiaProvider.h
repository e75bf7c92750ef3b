// The provider manager's working copy of the provider table: providers added, renamed, deleted and moved there
// reach the open list only when it is applied, and every channel then finds its provider again by key.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Modello.h"
#include "model/Record.h"

class CopiaProvider {
public:
    // A copy of TabProvider and ProssimoIdProvider.
    CopiaProvider();

    const std::vector<DatiProvider>& Tab() const { return tab_; }
    int Num() const { return static_cast<int>(tab_.size()); }
    std::int16_t ProssimoId() const { return prossimoId_; }

    // Adds p with a new key from the model's key service: in front of row corrente (1-based), or at the end when
    // corrente is 0 (no selection) or the last row. Returns the new row's position.
    int Aggiungi(DatiProvider p, int corrente);
    void Rinomina(int riga, const DatiProvider& nome);
    // Removes the records of the given rows (1-based, ascending); rows outside the table are ignored.
    void Cancella(const std::vector<int>& righe);
    // Moves the block of the given rows (1-based, ascending) in front of the record of row bersaglio. Returns the
    // block's new first position, or 0 when nothing moved (no block, no valid target, target inside the block).
    int Sposta(const std::vector<int>& righe, int bersaglio);

    // The rows (1-based) of the main window's channel view whose channel belongs to the provider of one of the
    // given rows, matched by key; and the row that a walk over those rows would leave current.
    struct CanaliDelProvider {
        std::vector<int> righe;
        int corrente = 0;
    };
    CanaliDelProvider CanaliDi(const std::vector<int>& righe) const;

    // Whether the copy holds what the open list holds: the same providers, in the same order, with the same keys.
    bool ComeLaLista() const;

    // Writes the copy into the open list, relinks every channel by its provider key, refreshes the info panel
    // and the favourite entries, and records one undo step.
    void Applica() const;

private:
    // The copy's providers took new keys: the keys of the open list follow them.
    void SeguiChiaviRinumerate(NuoveChiaviProvider nuova);
    // The key a key of the open list became in the copy (empty while no key was renumbered).
    std::int16_t ChiaveNellaCopia(std::int16_t chiaveLista) const;

    std::vector<DatiProvider> tab_;
    std::int16_t prossimoId_;
    // Filled when the copy's keys were renumbered because its counter had run out: for every key of the open
    // list (as unsigned 16-bit), the key it has in the copy, or -1.
    NuoveChiaviProvider chiaviLista_;
};
