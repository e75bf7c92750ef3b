// The code rate of a transponder as the list keeps it, bits 4 to 7 of PolModFec, and the text that the views, the
// editors and the text families show for it: 0 "Auto", 1 "1/2", 2 "2/3", 3 "3/4", 4 "5/6", 5 "7/8", 6 "8/9",
// 7 "3/5", 8 "4/5", 9 "9/10"; every code past 9 reads "Auto".
#pragma once

#include <array>
#include <span>
#include <string>

#include "model/Record.h"

inline constexpr std::array<const char*, 10> TestiFec = {"Auto", "1/2", "2/3", "3/4", "5/6",
                                                         "7/8",  "8/9", "3/5", "4/5", "9/10"};

// The code of the last rate, 9/10.
inline constexpr int UltimoFec = static_cast<int>(TestiFec.size()) - 1;
// The code of the last DVB-S rate, 7/8: DVB-S and the text lists of the older receivers know 1/2 to 7/8 only.
inline constexpr int UltimoFecDVBS = 5;

// The FEC choices of the transponder editors: on DVB-S item k is code k (0 "Auto"), on DVB-S2 item k is code k + 1.
inline constexpr std::span<const char* const> VociFecDVBS{TestiFec.data(), UltimoFecDVBS + 1};
inline constexpr std::span<const char* const> VociFecDVBS2{TestiFec.data() + 1, TestiFec.size() - 1};

// The text of the code rate in bits 4 to 7 of polModFec.
std::string TestoFec(Byte polModFec);
