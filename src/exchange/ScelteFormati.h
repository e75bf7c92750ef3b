// The choices of the import and export pickers: each option's caption (fixed text), its place in the picker's
// columns and the import or export code it stands for. The options are numbered as the pickers number them,
// which is not their order on screen.
#pragma once

#include <cstdint>
#include <span>

struct SceltaFormato {
    const char* didascalia;
    std::int16_t codice;
    int colonna; // 1 to 3
    int riga;    // 1 from the top
};

std::span<const SceltaFormato> ScelteImporta(); // 39 options
std::span<const SceltaFormato> ScelteEsporta(); // 47 options

// Whether the table of formats has a reader (a writer) for the option's code: an option whose format family is
// not built yet is shown disabled.
bool SceltaImportaDisponibile(const SceltaFormato& s);
bool SceltaEsportaDisponibile(const SceltaFormato& s);

// Whether the option can work on this machine as it stands: its outside converter is there and can run, the files
// it needs are there. The pickers preselect no option that cannot.
bool SceltaImportaFunzionaQui(const SceltaFormato& s);
bool SceltaEsportaFunzionaQui(const SceltaFormato& s);
