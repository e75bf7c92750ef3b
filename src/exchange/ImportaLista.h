// File > Importa: one import of any format the table of formats reads, into the open list (merging) or in place
// of it, with the result summary.
#pragma once

#include <cstdint>

// Runs the import of codice: the save question, the source (open dialog, or the format's own dialog), the merge
// question, the reader and the summary. Every outcome is reported to the user.
void ImportaListaMenu(std::int16_t& codice);
