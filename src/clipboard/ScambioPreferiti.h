// Favourite entries on the clipboard. An entry is only a reference to a channel, and two lists number their
// channels differently, so each line carries what finds the same channel in another list: the channel's name and
// SID, its transponder's tuning data, and its satellite with the antenna record (or the terrestrial mark).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

struct VoceAppunti {
    DatiCanale canale;
    DatiTransponder transponder;
    DatiSatellite satellite;
    DatiLNB lnb;
};

// The line of entry voce of group gruppo; empty when the entry's channel, transponder or satellite is missing.
std::string RigaVoceAppunti(int gruppo, int voce);
std::string TestoVociAppunti(int gruppo, const std::vector<int>& voci, std::int32_t handle);
std::vector<VoceAppunti> LeggiTestoVoci(const std::string& testo);

// Puts the entries selected in the entries view on the clipboard: those of the group the view shows.
void CopiaCanaliPreClipboard();
// Adds to the selected favourite group (the last one when none is selected) the channels of this list that the
// clipboard's entries stand for and that the group lacks; says so when there is none.
bool IncollaCanaliPreClipboard();
