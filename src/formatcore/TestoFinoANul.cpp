/*
 * Reads the field byte by byte, so one cut short by the buffer's end still yields its name when a
 * NUL comes first.
 */
#include "formatcore/TestoFinoANul.h"

std::string TestoFinoANul(const LettoreByte& r, std::size_t p, std::size_t n) {
    std::string testo;
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = r.U8At(p + i);
        if (b == 0) break;
        testo.push_back(static_cast<char>(b));
    }
    return testo;
}
