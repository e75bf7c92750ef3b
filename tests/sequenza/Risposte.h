// The answers a step gives to the questions its command asks, drawn from the step's own numbers so that a step
// keeps its answers when the steps around it are left out, and known to the checks before the command runs.
#pragma once

#include <string>

#include "Sequenza.h"
#include "model/Testi.h"

// The questions the sequence's commands meet, by their message number.
enum Domanda : int {
    DomandaSalvare = 0,
    DomandaEliminaCanali = 2,
    DomandaEliminaTransponder = 3,
    DomandaUnire = 6,
    DomandaEliminaGruppi = 15,
    DomandaSoloSelezionati = 32,
    DomandaSostituire = MsgSostituireSenzaCanali,
};

// Whether the step answers Yes to the question: one time in three it answers No. The save question (Yes for a list
// with a file name) and the merge question (as the import step says) are answered by the session itself.
bool RispondeSi(const Passo& p, Domanda domanda);

// The question a message's text asks; -1 for a text that is none of them.
int DomandaDelTesto(const std::string& testo);
