/*
 * Converts texts between Windows-1252 bytes and the forms used by web pages, XML and narrower
 * formats. Decoding is one pass over the text: a short token from "&" to ";" goes to Traduci,
 * which tries the two name tables before the numeric reading, while other bytes are checked for
 * known two-byte pairs. Characters that cannot be kept are replaced from CarattereSost, which is
 * read at each use, so a changed setting applies from the next replacement. The encoder, the two
 * replacing functions and the attribute reader work independently of the decoder.
 */
#include "model/AiutiFormati.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/AiutiTesto.h"
#include "model/Esadecimale.h"
#include "model/Impostazioni.h"
#include "platform/codici/CodePage1252.h"

namespace {

struct Entita {
    std::string_view nome;
    char32_t punto;
};

// Names keep their "&" and ";" because whole tokens are compared, and case matters: "&Agrave;" and
// "&agrave;" are separate entries. The numbers are Unicode points that CarattereDa turns into code
// page bytes; "&nbsp;" gives a plain space.
constexpr Entita EntitaHTML[] = {
    {"&nbsp;", 32},      {"&quot;", 34},     {"&amp;", 38},      {"&lt;", 60},       {"&gt;", 62},
    {"&acute;", 0xB4},   {"&Agrave;", 0xC0}, {"&agrave;", 0xE0}, {"&Acirc;", 0xC2},  {"&acirc;", 0xE2},
    {"&Egrave;", 0xC8},  {"&egrave;", 0xE8}, {"&Eacute;", 0xC9}, {"&eacute;", 0xE9}, {"&Ecirc;", 0xCA},
    {"&ecirc;", 0xEA},   {"&Igrave;", 0xCC}, {"&igrave;", 0xEC}, {"&Iacute;", 0xCD}, {"&iacute;", 0xED},
    {"&Icirc;", 0xCE},   {"&icirc;", 0xEE},  {"&Iuml;", 0xCF},   {"&iuml;", 0xEF},   {"&Ograve;", 0xD2},
    {"&ograve;", 0xF2},  {"&Ocirc;", 0xD4},  {"&ocirc;", 0xF4},  {"&Ugrave;", 0xD9}, {"&ugrave;", 0xF9},
    {"&Ucirc;", 0xDB},   {"&ucirc;", 0xFB},  {"&Ccedil;", 0xC7}, {"&ccedil;", 0xE7}, {"&Euml;", 0xCB},
    {"&euml;", 0xEB},    {"&ordf;", 0xAA},   {"&ordm;", 0xBA},   {"&middot;", 0xB7}, {"&Aacute;", 0xC1},
    {"&aacute;", 0xE1},  {"&Oacute;", 0xD3}, {"&oacute;", 0xF3}, {"&Uacute;", 0xDA}, {"&uacute;", 0xFA},
    {"&Yacute;", 0xDD},  {"&yacute;", 0xFD}, {"&AElig;", 0xC6},  {"&aelig;", 0xE6},  {"&Oslash;", 0xD8},
    {"&oslash;", 0xF8},  {"&Aring;", 0xC5},  {"&aring;", 0xE5},  {"&Auml;", 0xC4},   {"&auml;", 0xE4},
    {"&Ouml;", 0xD6},    {"&ouml;", 0xF6},   {"&Otilde;", 0xD5}, {"&otilde;", 0xF5}, {"&Uuml;", 0xDC},
    {"&uuml;", 0xFC},    {"&yuml;", 0xFF},   {"&OElig;", 0x152}, {"&oelig;", 0x153}, {"&szlig;", 0xDF},
    {"&ETH;", 0xD0},     {"&eth;", 0xF0},    {"&THORN;", 0xDE},  {"&thorn;", 0xFE},  {"&Atilde;", 0xC3},
    {"&atilde;", 0xE3},  {"&Ntilde;", 0xD1}, {"&ntilde;", 0xF1}, {"&iexcl;", 0xA1},  {"&iquest;", 0xBF},
    {"&euro;", 0x20AC},  {"&laquo;", 0xAB},  {"&raquo;", 0xBB},  {"&bull;", 0x2022}, {"&dagger;", 0x2020},
    {"&copy;", 0xA9},    {"&reg;", 0xAE},    {"&deg;", 0xB0},    {"&micro;", 0xB5},  {"&ndash;", 0x2013},
    {"&mdash;", 0x2014},
};

// Numeric references of letters the pages use, given as plain letters.
struct Lettera {
    std::string_view nome;
    std::string_view testo;
};
// Searched before the numeric reading, so "&#351;" gives "s" instead of reaching the code page,
// which has no such letter.
constexpr Lettera LettereSemplici[] = {
    {"&#8470;", "No"}, {"&#351;", "s"}, {"&#287;", "g"}, {"&#304;", "I"}, {"&#305;", "i"},
};

// The second bytes of the UTF-8 pairs that start with C3 and are read back as the character they encode.
constexpr std::string_view SecondiC3 = "\x81\x83\x87\x89\x8D\x90\x91\x92\x93\x94\x96\x98\x9A\x9C\x9D\x9E\x9F\xA0"
                                       "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAD\xAE\xAF\xB0\xB1\xB3\xB4\xB6"
                                       "\xB8\xB9\xBA\xBC";

struct Coppia {
    unsigned char primo, secondo;
    const char* testo;
};
// These pairs do not start with C3, so the offset used for that lead byte does not apply and each
// one carries its result.
constexpr Coppia CoppieSemplici[] = {
    {0xC5, 0x9F, "s"}, {0xC4, 0xB1, "i"}, {0xC4, 0xB0, "I"}, {0xC4, 0x9F, "g"}, {0xC2, 0xB4, "\xB4"},
};

// Gives exactly one character even when CarattereSost is empty or longer, as a caller that
// overwrites in place needs.
char Sostituto() {
    return CarattereSost.empty() ? '_' : CarattereSost[0];
}

// Point 0 counts as a character that cannot be held, so "&#0;" gives the replacement and not a
// null byte.
std::string CarattereDa(char32_t punto) {
    // References from 0x80 to 0x9F name the code page's own characters there (&#x80; is the euro sign), as web
    // pages written in this code page use them.
    int codice = punto == 0 ? -1 : (punto >= 0x80 && punto <= 0x9F) ? static_cast<int>(punto) : CodiceCp1252(punto);
    return std::string(1, codice < 0 ? Sostituto() : static_cast<char>(codice));
}

// Writes risultato only on a match, so the caller can go on to another reading after a false.
bool CercaEntita(const std::string& token, std::string& risultato) {
    for (const auto& e : EntitaHTML)
        if (token == e.nome) {
            risultato = CarattereDa(e.punto);
            return true;
        }
    for (const auto& l : LettereSemplici)
        if (token == l.nome) {
            risultato = l.testo;
            return true;
        }
    return false;
}

// "&#x...;" and "&#...;" of any length; false when the token is no numeric reference.
bool RiferimentoNumerico(const std::string& token, std::string& risultato) {
    // The shortest reference has four characters, such as "&#5;".
    if (token.size() < 4 || token.compare(0, 2, "&#") != 0 || token.back() != ';') return false;
    bool esadecimale = token[2] == 'x';
    std::size_t inizio = esadecimale ? 3 : 2;
    // Without this test "&#x;" would pass with no digits at all and be read as point 0.
    if (inizio >= token.size() - 1) return false;
    std::uint32_t punto = 0;
    for (std::size_t i = inizio; i < token.size() - 1; ++i) {
        char c = token[i];
        int cifra = -1;
        if (c >= '0' && c <= '9')
            cifra = c - '0';
        else if (esadecimale && c >= 'a' && c <= 'f')
            cifra = c - 'a' + 10;
        if (cifra < 0) return false;
        punto = punto * (esadecimale ? 16 : 10) + static_cast<std::uint32_t>(cifra);
        // Holding the value also keeps the next step within 32 bits: 0x110000 * 16 + 15 is
        // 0x110000F. A longer run of digits therefore cannot wrap round to a valid point.
        if (punto > 0x10FFFF) punto = 0x110000; // past Unicode: held there, replaced below
    }
    risultato = punto > 0x10FFFF ? std::string(1, Sostituto()) : CarattereDa(punto);
    return true;
}

// The exact spelling is tried first because case selects the letter: "&Eacute;" gives the capital.
// Only then is the token lowered, so "&EACUTE;" gives the small letter, and "&#XE9;" gets the
// small "x" and digits that RiferimentoNumerico accepts.
std::string Traduci(std::string token, bool tagliato) {
    std::string r;
    if (tagliato && CercaEntita(token, r)) return r;
    if (tagliato) token = MinuscoloTesto(token);
    if (CercaEntita(token, r)) return r;
    if (RiferimentoNumerico(token, r)) return r;
    return token;
}

} // namespace

std::string DecodificaHTML(const std::string& testo) {
    std::string risultato;
    const std::size_t L = testo.size();
    for (std::size_t i = 0; i < L; ++i) {
        unsigned char c = static_cast<unsigned char>(testo[i]);
        if (c == '&') {
            // A reference ends within ten characters: looking no further keeps a text full of "&" without ";"
            // linear in its length.
            const auto pv = std::string_view(testo).substr(0, std::min(L, i + 10)).find(';', i + 1);
            if (pv != std::string_view::npos) {
                risultato += Traduci(testo.substr(i, pv - i + 1), true);
                // Stops on the ";" itself; the loop's own step then moves past it.
                i = pv;
                continue;
            }
        }
        if (c == '\r') continue;
        // A pair needs a following byte, so the last byte of the text is copied alone.
        if (i + 1 < L) {
            unsigned char d = static_cast<unsigned char>(testo[i + 1]);
            if (c == 0xC3 && SecondiC3.find(static_cast<char>(d)) != std::string_view::npos) {
                // In hexadecimal, the pair C3 A9 gives A9 + 40 = E9, the code page's byte for the
                // same letter.
                risultato += static_cast<char>(d + 0x40);
                ++i;
                continue;
            }
            bool coppia = false;
            for (const auto& p : CoppieSemplici)
                if (p.primo == c && p.secondo == d) {
                    risultato += p.testo;
                    coppia = true;
                    break;
                }
            if (coppia) {
                ++i;
                continue;
            }
        }
        risultato += static_cast<char>(c);
    }
    return risultato;
}

// The reference holds the byte's own value, not its Unicode point: byte 0x80 is written as 80 in
// hexadecimal, which DecodificaHTML reads back as the same byte. The ">" and the apostrophe pass
// unchanged.
std::string CodificaXML(const std::string& testo) {
    std::string r;
    r.reserve(testo.size());
    for (char ch : testo) {
        // Where char is signed, accented letters are negative and would fail the comparison with
        // 127 without this cast.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"')
            r += "&quot;";
        else if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c >= 127)
            r += "&#x" + EsadecimaleMaiuscolo(c) + ";";
        else
            r += ch;
    }
    return r;
}

// The whole of CarattereSost is inserted, so the length can change; when it is empty the
// characters are dropped.
std::string SostituisciNonASCII(const std::string& testo) {
    std::string r;
    r.reserve(testo.size());
    for (char ch : testo) {
        if (static_cast<unsigned char>(ch) >= 129)
            r += CarattereSost;
        else
            r += ch;
    }
    return r;
}

std::string SostituisciCaratteriSpeciali(const std::string& testo) {
    std::string r = testo;
    for (char& ch : r) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '&' || c < 32 || c > 126) ch = Sostituto();
    }
    return r;
}

// The quote must follow chiave directly, so chiave has to include the "=". In Name="Abc" with the
// key Name=, q is 5 and fine is 9, so three characters from position 6 are returned. References
// inside the value are not decoded.
std::string EstraiValoreAttributo(const std::string& chiave, const std::string& riga) {
    auto p = riga.find(chiave);
    if (p == std::string::npos) return {};
    auto q = p + chiave.size();
    if (q >= riga.size() || riga[q] != '"') return {};
    auto fine = riga.find('"', q + 1);
    if (fine == std::string::npos) return {};
    return riga.substr(q + 1, fine - q - 1);
}
