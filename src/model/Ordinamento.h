// Sorting one table of the open list: the channels, the transponders, the 64 satellite slots or the entries of
// the selected favourite group; the whole table, or only the selected rows among themselves when the user says
// so. Every sort is one change of the list and can be undone.
#pragma once

#include <cstdint>
#include <vector>

// Channel modes.
enum : std::int16_t {
    ORD_CH_NOME = 1,
    ORD_CH_TP_FREQ = 2,
    ORD_CH_TP_NUM = 3,
    ORD_CH_SAT_NOME = 4,
    ORD_CH_SAT_FREQ_NOME = 5,
    ORD_CH_SAT_FREQ_SID = 6,
    ORD_TP_FREQ = 10,
    ORD_TP_SAT = 11,
    ORD_TP_POL_FREQ = 12,
    ORD_TP_POL_SAT = 13,
    ORD_SAT_GRADI = 20,
    ORD_SAT_NOME = 21,
    ORD_SAT_ARCO = 22,
    // 31 to 36: the channel modes 1 to 6 applied to the channels of a group's entries.
    ORD_PRE_NOME = 31,
    ORD_PRE_SAT_FREQ_SID = 36,
};

void OrdinaCanali(std::int16_t modo);
void OrdinaTransponder(std::int16_t modo);
void OrdinaSatelliti(std::int16_t modo);
void OrdinaCanaliPreferito(std::int16_t modo);

// The sort itself over the table indexes listed in indici (ascending), on the table of the focused view: records
// of equal keys keep the order they had.
void OrdinaIndici(const std::vector<std::int16_t>& indici, std::int16_t modo);

// With verso true: whether elemento is not less than perno by the keys of modo; with verso false, the opposite.
struct DatiCanale;
struct DatiTransponder;
struct DatiSatellite;
bool ConfrontaCanali(const DatiCanale& elemento, const DatiCanale& perno, bool verso, std::int16_t modo);
bool ConfrontaTransponder(const DatiTransponder& elemento, const DatiTransponder& perno, bool verso, std::int16_t modo);
bool ConfrontaSatelliti(const DatiSatellite& elemento, const DatiSatellite& perno, bool verso, std::int16_t modo);
