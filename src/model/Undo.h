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

// Every view's place is kept as the place of the level the list stands at: the place that undoing what comes next,
// or coming back to the level by redo, gives back. An action of the user does it before anything changes; undo and
// redo do it themselves before they leave the level.
void RicordaPostoLivello();

// The user acts (a key, a click, a shortcut, a drop), for as long as the program answers: the first action begun
// keeps every view's place (RicordaPostoLivello) before any handler sees the input; what happens inside it (the keys
// and buttons of a dialog it opens, a command that runs another) keeps nothing more. The application opens one for
// every input of the user, so no command can skip it. The user acts on the thread the list lives on: one begun on
// another thread is none, and with the check of unmarked blocks on the next level saved raises std::logic_error.
class AzioneUtente {
public:
    AzioneUtente();
    ~AzioneUtente();
    AzioneUtente(const AzioneUtente&) = delete;
    AzioneUtente& operator=(const AzioneUtente&) = delete;
};

// Whether a window takes the user's input: while it does, every undo level is saved inside an action of the user,
// or the level it leaves would keep no place. With the check of unmarked blocks on (every test program), a level
// saved outside one raises std::logic_error.
void RichiediAzioneUtente(bool richiesta);

// The place a level keeps for a view.
const PostoVista& PostoDelLivello(Vista v, int livello);
