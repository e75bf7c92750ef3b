/*
 * Takes the value four bits at a time from the low end, putting each digit before the earlier
 * ones.
 */
#include "model/Esadecimale.h"

std::string EsadecimaleMaiuscolo(std::uint32_t valore, int cifreMinime) {
    static const char cifre[] = "0123456789ABCDEF";
    std::string testo;
    do {
        testo.insert(testo.begin(), cifre[valore & 0x0F]);
        valore >>= 4;
    } while (valore != 0);
    // Only pads, never cuts: 0x1A2 with two digits stays "1A2".
    if (static_cast<int>(testo.size()) < cifreMinime)
        testo.insert(0, static_cast<std::size_t>(cifreMinime) - testo.size(), '0');
    return testo;
}
