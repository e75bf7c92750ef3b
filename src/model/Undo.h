// Undo and redo by whole snapshots of the list, 51 levels (0 to 50). A snapshot shares, with the level before
// it, every block of records that did not change, so the history grows with what changed, not with list size.
#pragma once

#include <memory>

#include <cstdint>

#include "model/ServiziVista.h"

constexpr int NumLivelliUndo = 51;

void SalvaStatoUndo();
void ApplicaUndo();
void ApplicaRedo();
void AzzeraUndo();
void SalvaStatoIniziale();
void DimezzaUndo();
void AggiornaDopoUndo();

std::int32_t LivelloUndo();
std::int32_t LivelloRedo();

// The row (1-based, -1 none) last clicked in a view while the current level was current.
void ImpostaUndoSel(Vista v, std::int16_t riga);
std::int16_t UndoSel(Vista v, int livello);

// A copy of the whole history (cheap: the levels share their records), put back when a command that restarted
// the history fails and leaves the list as it was.
struct StoriaUndo;
class CopiaStoriaUndo {
public:
    CopiaStoriaUndo();
    ~CopiaStoriaUndo();
    CopiaStoriaUndo(const CopiaStoriaUndo&) = delete;
    CopiaStoriaUndo& operator=(const CopiaStoriaUndo&) = delete;
    void Ripristina() const;

private:
    std::unique_ptr<StoriaUndo> storia_;
};
