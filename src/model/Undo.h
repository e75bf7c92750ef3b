// Undo and redo by whole snapshots of the list, 51 levels (0 to 50). A snapshot shares, with the level before
// it, every block of records that did not change, so the history grows with what changed, not with list size.
#pragma once

#include <cstdint>
#include <memory>

#include "model/ServiziVista.h"

constexpr int NumLivelliUndo = 51;

void SalvaStatoUndo();
void ApplicaUndo();
void ApplicaRedo();
void AzzeraUndo();
void SalvaStatoIniziale();
// AzzeraUndo and SalvaStatoIniziale in one: the history starts afresh from the list as it stands. What the current
// level already holds unchanged (a reader saved it as it placed the list) is kept rather than copied again.
void RicominciaUndo();
void DimezzaUndo();
void AggiornaDopoUndo();

// A copy of the whole history (levels, positions, remembered rows), for a command that replaces the list and must
// put everything back when it fails.
struct StoriaUndo;
std::shared_ptr<const StoriaUndo> CopiaStoriaUndo();
void RipristinaStoriaUndo(const std::shared_ptr<const StoriaUndo>& copia);

// For the tests: every block that no write marked is compared all the same, and one that changed is reported as
// std::logic_error instead of being shared.
void ImpostaVerificaBlocchiNonSegnati(bool verifica);

std::int32_t LivelloUndo();
std::int32_t LivelloRedo();

// The row (1-based, -1 none) last clicked in a view while the current level was current.
void ImpostaUndoSel(Vista v, std::int16_t riga);
std::int16_t UndoSel(Vista v, int livello);
// A command about to delete rows of a view remembers the view's whole selection for the current level, and its
// current row as the row last clicked: undoing the deletion selects those rows again.
void RicordaSelezioneUndo(Vista v);
