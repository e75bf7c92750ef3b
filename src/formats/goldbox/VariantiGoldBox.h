// The six layouts a GoldBox list is written in, by export code: the receiver, the capacities, the blocks and their
// order, the lead area's template and the closing blocks.
#pragma once

#include <cstdint>

#include "model/Record.h"

namespace goldbox {

// A Strong receiver's block codes, written in the unit heads.
struct CodiciStrong {
    Byte modello; // the fifth byte of the signature
    Byte testa, tcn, tcs, tpt, tsr, tpa;
};

struct VarianteGoldBox {
    std::int16_t codice;
    const CodiciStrong* strong; // none for Pioneer-Philips
    int canali;
    int transponder;
    bool tcn; // 4091-channel layouts: names in a block of their own, 16-byte channel records
    bool tpa; // satellite records
    bool emu;
    const char* modello;   // the template of the lead area in the program folder, none for Pioneer-Philips
    int ultimoBlocco;      // closing empty blocks: one for each block number from the count to this one
    bool chiusuraConTesta; // closing blocks with a unit head (block code 0x1F)
};

// The variant of an export code; none for a code that is not a GoldBox layout.
const VarianteGoldBox* VarianteDi(std::int16_t codice);

} // namespace goldbox
