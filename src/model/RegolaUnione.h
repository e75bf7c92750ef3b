// Whether the add services look for equal records while records go in (ModalitaUnione). The commands and the
// readers state a rule; this is the one place that turns a rule into the switch.
#pragma once

// Emptying the list switches merging off; an open list, whether read, new or imported into, has it on. The
// import command switches it on before the file is read; each reader then says what its file does with that.
enum class RegolaUnione {
    SpentaSenzaLista, // as the command set it, but off when no list is open: a replaced list takes every record
    ComeImpostata,    // as the command set it: a replacing import also merges the file's equal records
    Accesa,           // the file decides, whatever the command set
    Spenta,
};

// Sets ModalitaUnione as the rule says.
void ApplicaRegolaUnione(RegolaUnione regola);
