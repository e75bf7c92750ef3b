// The clipboard text of the sibling editor Quorvane, written only: channels or transponders, every number in
// fixed-width upper-case hexadecimal, the tuning data expressed for a universal LNB (oscillators 9750 and
// 10600 MHz, high band above 11600 MHz).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 29-character part of transponder t: intermediate frequency, TID, NID, positioner byte, FEC, tuning flags,
// symbol rate. canaliPerTransponder[t] is the number of channels on t.
std::string ParteTransponderQRV(int t, const std::vector<int>& canaliPerTransponder);
// The 92-character line of channel c; empty when its transponder link leads nowhere. nelPreferiti[c]: whether the
// channel is in a favourite group.
std::string RigaCanaleQRV(int c, const std::vector<int>& canaliPerTransponder, const std::vector<bool>& neiPreferiti);

std::string TestoCanaliQRV(const std::vector<int>& indici);
std::string TestoTransponderQRV(const std::vector<int>& indici);

// Put the selected channels or transponders on the clipboard in that format; without a selection the clipboard
// stays as it is.
void CopiaCanaliQRV();
void CopiaTransponderQRV();
