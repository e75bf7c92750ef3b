/*
 * Converts between a single LNB's code and its oscillator by position in OscillatoriLNBSingoli:
 * code 2 is entry 1, 9750.
 */
#include "model/LNBSingoli.h"

int OscillatoreLNBSingolo(int codice) {
    return codice >= 1 && codice <= static_cast<int>(OscillatoriLNBSingoli.size()) ? OscillatoriLNBSingoli[codice - 1]
                                                                                   : 0;
}

Byte CodiceLNBSingolo(int frequenza) {
    for (std::size_t i = 0; i < OscillatoriLNBSingoli.size(); ++i)
        if (OscillatoriLNBSingoli[i] == frequenza) return static_cast<Byte>(i + 1);
    return 0;
}

// Whole texts are compared, so "09750" or "9750 " gives 0.
Byte CodiceLNBSingolo(const std::string& testo) {
    for (int frequenza : OscillatoriLNBSingoli)
        if (testo == std::to_string(frequenza)) return CodiceLNBSingolo(frequenza);
    return 0;
}
