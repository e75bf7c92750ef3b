// File > Esporta: one export of the open list, or of the channels selected in the channel view, to any format the
// table of formats writes.
#pragma once

#include <cstdint>

// Runs the export of codice: the save dialog with the proposed name, the only-selected question, the writer and
// the result message. Reads the list only.
void EsportaListaMenu(std::int16_t codice);
