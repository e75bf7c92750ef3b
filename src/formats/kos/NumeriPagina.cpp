/*
 * Turns the text of King Of Sat cells into the numbers and codes that the list's records hold. The
 * numeric conversions start from one tolerant parser that yields a double, then round, scale or
 * mask it in their own way. A value that does not fit raises the overflow error, which the page
 * reader catches to leave out that row and go on.
 */
#include "formats/kos/NumeriPagina.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "formatcore/CodiciFec.h"
#include "model/AiutiTesto.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

std::int16_t Entro16(double valore) {
    // The negated test also refuses a NaN, which no comparison accepts; the cast below is defined
    // only for values in range.
    if (!(valore >= std::numeric_limits<std::int16_t>::min() && valore <= std::numeric_limits<std::int16_t>::max()))
        throw ErroreRuntime::Overflow();
    return static_cast<std::int16_t>(valore);
}

// A CR is no blank: a cell's line break ends its number.
bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

double NumeroPagina(const std::string& testo) {
    std::string cifre;
    bool punto = false;
    for (char c : testo) {
        if (Blank(c)) continue;
        if ((c == '-' || c == '+') && cifre.empty()) {
            cifre += c;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            cifre += c;
        } else if (c == '.' && !punto) {
            punto = true;
            cifre += c;
        } else {
            // The first other character ends the number: "19.2E" gives 19.2, "1.2.3" gives 1.2 and
            // "E19" gives 0. Blanks do not end it, so "12 663" is 12663.
            break;
        }
    }
    // Read in the same way whatever the user's locale writes as its decimal point.
    const char* inizio = cifre.data() + (!cifre.empty() && cifre[0] == '+' ? 1 : 0);
    double valore = 0;
    // from_chars accepts a leading minus but not a plus, hence the start moved past it.
    const auto esito = std::from_chars(inizio, cifre.data() + cifre.size(), valore);
    // This error covers both extremes. A nonzero digit before the point, or in a text without a
    // point, means too large; otherwise the value is a tiny fraction.
    if (esito.ec == std::errc::result_out_of_range) {
        // Too large, or too small to tell from 0.
        if (cifre.find_first_of("123456789") < cifre.find('.')) throw ErroreRuntime::Overflow();
        return 0;
    }
    return esito.ec == std::errc{} ? valore : 0; // a sign or a point without digits reads as 0
}

std::int16_t Numero16(const std::string& testo) {
    double n = NumeroPagina(testo);
    // 40000 becomes -25536, the same 16 bits read as signed. It is subtracted once only, so 98303
    // is the highest whole number that passes.
    if (n > 32767) n -= 65536;
    return Entro16(ArrotondaPari(n));
}

std::int16_t Frequenza16(const std::string& testo) {
    // No wrap here, unlike Numero16: 11778.75 gives 11778, but 40000 raises the error.
    return Entro16(std::floor(NumeroPagina(testo)));
}

std::int16_t NumeroPid(const std::string& testo) {
    const double n = ArrotondaPari(NumeroPagina(testo));
    if (!(n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()))
        throw ErroreRuntime::Overflow();
    // The mask works on the 32-bit integer, so 8200 becomes 8 and the result always fits 16 bits.
    return static_cast<std::int16_t>(static_cast<std::int32_t>(n) & MascheraPid);
}

std::int16_t GradiPagina(const std::string& testo) {
    // Scaled before rounding, so the tenth is kept: "19.2" gives 192.
    return Entro16(ArrotondaPari(NumeroPagina(testo) * 10));
}

std::int16_t GradiOvest(std::int16_t gradi) {
    // Both values are in tenths: 5.0 west, 50, becomes 3550.
    return Entro16(3600.0 - gradi);
}

Byte CodicePolarizzazione(const std::string& cella) {
    const std::string c = MaiuscoloTesto(cella);
    if (c == "H") return 1;
    if (c == "L") return 3;
    if (c == "R") return 2;
    // V and any cell that is not exactly one of the letters above.
    return 0;
}

Byte CodiceFEC(const std::string& testo) {
    // The code goes into the upper four bits: 3 is stored as 48.
    return static_cast<Byte>(CodiceDaFrazioneFec(testo, UltimoFec) << 4);
}

std::int32_t CodiciAccesso(const std::string& t) {
    auto c = [&t](const char* nome) { return t.find(nome) != std::string::npos; };
    std::int32_t cas = 0;
    for (const char* n : {"viaccess", "tpscrypt", "thalescrypt"})
        if (c(n)) cas |= CodVia;
    if (c("mediaguard")) cas |= CodSeca;
    if (c("irdeto")) cas |= CodIrdeto;
    // "nagravision 2" contains the shorter name too, so the longer one is tested to set one bit
    // and not both.
    if (c("nagravision")) cas |= c("nagravision 2") ? CodNagra2 : CodNagra;
    if (c("betacrypt")) cas |= CodBeta;
    if (c("conax")) cas |= CodConax;
    if (c("cryptoworks")) cas |= CodCrypto;
    if (c("videoguard")) cas |= CodNDS;
    if (c("powervu")) cas |= CodPowerVU;
    if (c("neotion shl")) cas |= CodSkyCrypt;
    if (c("icecrypt")) cas |= CodXCrypt;
    for (const char* n :
         {"ras", "biss", "codicrypt", "griffin", "dvb scrambling", "ntl", "keyfly", "compel", "discret 12", "dmv",
          "dreamcrypt", "eurocrypt", "omnikrypt", "trophyaccess", "videocrypt", "wegener"})
        if (c(n)) cas |= CodUnknown;
    // Bits add up when a cell names several systems; 0 means that no listed name was found.
    return cas;
}
