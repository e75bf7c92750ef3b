// The code rate of a transponder as the families write it: as the fraction the views show (the model's one table of
// texts) or as a number of their own. Every numbering lives here, beside the others, so that a family's difference
// stays visible.
#pragma once

#include <string>

#include "model/Record.h"
#include "model/TestiFec.h"

// The fraction ("1/2", ...) the views show for the codes 1 to ultimo; altrimenti for every other code.
std::string FrazioneFec(int codice, int ultimo, const char* altrimenti);
// The code 1 to ultimo of a fraction, 0 for any other text.
Byte CodiceDaFrazioneFec(const std::string& frazione, int ultimo);

// How a family writes the code rate as a number.
enum class NumerazioneFec {
    Enigma,       // the list's own codes; past 9, 1 on DVB-S2 and 0 on DVB-S
    NeutrinoDVBS, // 1/2 to 7/8 as the list's codes 1 to 5, anything else 0
    Frontend,     // the Linux frontends' numbers (4 is 4/5, 5 is 5/6, 9 automatic), past 9 automatic
    FrontendDVBS, // the Linux frontends' numbers of 1/2, 2/3, 3/4, 4/5, 5/6 and 7/8, anything else 0
};

// The number that the numbering gives the code rate in bits 4 to 7 of polModFec.
int NumeroFec(Byte polModFec, NumerazioneFec numerazione);
