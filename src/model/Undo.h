// Undo and redo by whole snapshots of the list, 51 levels (0 to 50). A snapshot shares, with the level before
// it, every block of records that did not change, so the history grows with what changed, not with list size.
#pragma once

#include <cstdint>
#include <memory>

#include "model/PostoVista.h"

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

// A copy of the whole history (levels, positions, the views' places), for a command that replaces the list and must
// put everything back when it fails.
struct StoriaUndo;
std::shared_ptr<const StoriaUndo> CopiaStoriaUndo();
void RipristinaStoriaUndo(const std::shared_ptr<const StoriaUndo>& copia);

// For the tests: every block that no write marked is compared all the same, and one that changed is reported as
// std::logic_error instead of being shared.
void ImpostaVerificaBlocchiNonSegnati(bool verifica);

std::int32_t LivelloUndo();
std::int32_t LivelloRedo();

// The user begins a command: every view's place is kept as the place of the level the list stands at, the place
// that undoing the command, or coming back to the level by redo, gives back. The main window calls it before every
// command it runs; undo and redo call it themselves before they leave the level.
void RicordaPostoLivello();
// A command the user runs, for as long as it runs: the first one begun keeps every view's place (RicordaPostoLivello)
// before it changes anything; a command that a command runs keeps nothing more.
class ComandoUtente {
public:
    ComandoUtente();
    ~ComandoUtente();
    ComandoUtente(const ComandoUtente&) = delete;
    ComandoUtente& operator=(const ComandoUtente&) = delete;
};

// The place a level keeps for a view.
const PostoVista& PostoDelLivello(Vista v, int livello);
