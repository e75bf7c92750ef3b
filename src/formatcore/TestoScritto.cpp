/*
 * Cleans names for text files by swapping bytes one for one, with a substitute worked out from the
 * settings at each call.
 */
#include "formatcore/TestoScritto.h"

#include "model/Impostazioni.h"

char SostitutoScrittura() {
    if (CarattereSost.empty()) return '_';
    const auto c = static_cast<unsigned char>(CarattereSost[0]);
    return c >= 32 && c < 127 ? static_cast<char>(c) : '_';
}

std::string SenzaControllo(const std::string& testo) {
    std::string r = testo;
    // Being 32 or above, the substitute is never itself a control character.
    const char sostituto = SostitutoScrittura();
    for (char& c : r)
        if (CarattereControllo(c)) c = sostituto;
    return r;
}
