// The state that lives as long as the program (the open list, the settings, the language texts, the undo
// history, the stand-ins installed for the window and the desktop, …) and the one way to put all of it back to
// the value it has when the program starts. The test programs do it before and after every test, so that no test
// sees what another left behind.
//
// Whoever adds such state registers its reset beside it, in the .cpp file that defines the state: the reset is
// then linked into exactly the programs that hold the state.
//
//     namespace {
//     const AzzeramentoStato azzeraCoda([] { CodaInvio.clear(); });
//     } // namespace
//
// A reset touches only its own state and calls nothing through a stand-in (views, messages, dialogs, clock): the
// resets run in no set order, and what was installed may already be gone.
#pragma once

// Runs every registered reset.
void AzzeraStatoProgramma();

// Registers a reset for the life of the program; meant for an object at namespace scope.
class AzzeramentoStato {
public:
    explicit AzzeramentoStato(void (*azzera)());
};
