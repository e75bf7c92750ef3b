// Buffered channels and transponders keep the links they had when they were cut or copied: a channel the positions
// of its transponder and its provider, a transponder the slot of its satellite. By the time of the paste the list
// may have moved those records (sorted, inserted, deleted, moved in the provider manager), so a paste rebuilds the
// links from the keys, which travel with the records.
#pragma once

#include <vector>

#include "model/Record.h"

// Each channel takes the position of the first transponder with its transponder key and of the first provider with
// its provider key; a channel whose provider has gone keeps no provider, as the provider manager leaves the channels
// of the list. The channels whose transponder has gone are taken out; returns how many.
int RicollegaCanaliBuffer(std::vector<DatiCanale>& canali);
// Each satellite transponder takes the slot that holds its satellite key; a terrestrial one keeps its mark. The
// transponders whose satellite has gone are taken out; returns how many.
int RicollegaTransponderBuffer(std::vector<DatiTransponder>& transponder);
