// Channels on the clipboard: each line carries the whole channel with a full copy of its transponder, its satellite
// with the antenna record (or the terrestrial mark) and its provider's name, so that another running copy, whose
// list numbers and keys everything differently, can rebuild the channel completely.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

struct CanaleAppunti {
    DatiCanale canale;
    DatiTransponder transponder;
    DatiSatellite satellite;
    DatiLNB lnb;
    std::string provider;
};

// The line of channel i (without its line end); empty when its transponder or satellite link leads nowhere.
std::string RigaCanaleAppunti(int i);
// The whole text for the channels at the given indexes, those that have a line.
std::string TestoCanaliAppunti(const std::vector<int>& indici, std::int32_t handle);
// Every item of a channel text, or TestoAppuntiNonValido.
std::vector<CanaleAppunti> LeggiTestoCanali(const std::string& testo);

// Puts the channels selected in the channel view on the clipboard; without a selection the clipboard stays as it is.
void CopiaCanaliClipboard();
// Pastes the clipboard's channels at the channel view's current row, whole or not at all; false (after a message)
// when nothing was pasted.
bool IncollaCanaliClipboard();
