/*
 * Converts node names between plain bytes and the stored two-byte form: "AB" becomes 00 41 00 42,
 * and the reverse.
 */
#include "formats/ali/NomeALi.h"

std::string ConvertiNomeALi(const std::string& testo, int modo) {
    std::string r;
    if (modo == NomeVersoALi) {
        r.reserve(testo.size() * 2);
        for (char c : testo) {
            r.push_back('\0');
            r.push_back(c);
        }
        return r;
    }
    r.reserve(testo.size() / 2);
    for (std::size_t i = 1; i < testo.size(); i += 2)
        r.push_back(testo[i]);
    return r;
}
