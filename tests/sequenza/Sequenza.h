// A random sequence of the program's own commands on one open list, and the checks after each command: links that
// name existing records carrying the same key, counts within their limits, undo and redo giving back each level,
// and a save that reopens to a list that saves and reopens unchanged. A sequence is a list of steps; each step is
// a command and three numbers, which the command reads modulo what the list holds, so that every part of a
// sequence is a sequence too and a failing one can be shrunk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Passo {
    int comando = 0;
    std::uint32_t a = 0, b = 0, c = 0;
};
using Passi = std::vector<Passo>;

// n steps drawn from seme.
Passi PassiCasuali(std::uint32_t seme, int n);

// "comando.a.b.c" steps separated by blanks: one line, read back by LeggiPassi.
std::string TestoPassi(const Passi& passi);
Passi LeggiPassi(const std::string& testo);

// What went wrong, at which step (counted from 0).
struct Guasto {
    std::size_t passo = 0;
    std::string descrizione;
};

// Runs the steps on a fresh list and checks after each; the first fault, or none. giudicati, when given, counts
// the steps that ran and passed their checks.
std::optional<Guasto> EseguiSequenza(const Passi& passi, std::size_t* giudicati = nullptr);

// A shorter sequence that still fails with a fault at its last step (the steps after the failing one dropped,
// then single steps and runs of steps left out while it keeps failing).
Passi RiduciSequenza(Passi passi);

// The name of a command, for the report.
std::string NomeComando(int comando);
