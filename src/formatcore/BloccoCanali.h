// The block insertion that every reader and importer uses for the channels it adds: the new channels go in at the
// insertion point, and their rows are selected.
#pragma once

#include <vector>

#include "formatcore/PuntoInserimento.h"
#include "model/Record.h"

// Inserts nuovi (their keys are given here) at punto and returns the index of the first, whose row becomes the
// current one. The channel view grows by their rows, the marks of the others staying on their channels; the row the
// point takes out of the selection leaves it, and the new rows are selected. A list that would pass 32,767 channels
// raises TabellaPiena before anything changes. The favourite groups are not relinked here: the caller does it once its
// own entries are in.
int InserisciBloccoCanali(std::vector<DatiCanale>& nuovi, PuntoInserimento punto);
