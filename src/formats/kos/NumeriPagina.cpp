#include "formats/kos/NumeriPagina.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "model/AiutiTesto.h"
#include "platform/ErroreRuntime.h"

namespace {

std::int16_t Entro16(double valore) {
    if (!(valore >= std::numeric_limits<std::int16_t>::min() && valore <= std::numeric_limits<std::int16_t>::max()))
        throw ErroreRuntime::Overflow();
    return static_cast<std::int16_t>(valore);
}

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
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
            break;
        }
    }
    if (cifre.empty() || cifre == "-" || cifre == "+" || cifre == ".") return 0;
    try {
        return std::stod(cifre);
    } catch (...) {
        return 0;
    }
}

std::int16_t Numero16(const std::string& testo) {
    double n = NumeroPagina(testo);
    if (n > 32767) n -= 65536;
    return Entro16(ArrotondaPari(n));
}

std::int16_t Frequenza16(const std::string& testo) {
    return Entro16(std::floor(NumeroPagina(testo)));
}

std::int16_t NumeroPid(const std::string& testo) {
    const double n = ArrotondaPari(NumeroPagina(testo));
    const auto v = n >= 2147483647.0    ? std::int64_t{2147483647}
                   : n <= -2147483648.0 ? std::int64_t{-2147483647 - 1}
                                        : static_cast<std::int64_t>(n);
    return static_cast<std::int16_t>(v & 0x1FFF);
}

Byte CodicePolarizzazione(const std::string& cella) {
    const std::string c = MaiuscoloTesto(cella);
    if (c == "H") return 1;
    if (c == "L") return 3;
    if (c == "R") return 2;
    return 0;
}

Byte CodiceFEC(const std::string& testo) {
    static const char* const testi[] = {"1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10"};
    for (int k = 0; k < 9; ++k)
        if (testo == testi[k]) return static_cast<Byte>((k + 1) << 4);
    return 0;
}

std::int32_t CodiciAccesso(const std::string& t) {
    auto c = [&t](const char* nome) { return t.find(nome) != std::string::npos; };
    std::int32_t cas = 0;
    for (const char* n : {"viaccess", "tpscrypt", "thalescrypt"})
        if (c(n)) cas |= CodVia;
    if (c("mediaguard")) cas |= CodSeca;
    if (c("irdeto")) cas |= CodIrdeto;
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
    return cas;
}
