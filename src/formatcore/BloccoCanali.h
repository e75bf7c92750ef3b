// The block insertion that every reader and importer uses for the channels it adds: the new channels go in
// before the channel at CanaleCorrente, or after it when it is the last, and their rows are selected.
#pragma once

#include <vector>

#include "model/Record.h"

// Inserts nuovi (their keys are given here) and returns the index of the first; CanaleCorrente becomes it. The
// channel view grows by their rows, the row that was current loses its selection when the block goes after it,
// and the new rows are selected. A list that would pass 32,767 channels raises TabellaPiena before anything
// changes. The favourite groups are not relinked here: the caller does it once its own entries are in.
int InserisciBloccoCanali(std::vector<DatiCanale>& nuovi);
