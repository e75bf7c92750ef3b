#include "platform/codici/CodePage1252.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80 to 0x9F; the unassigned bytes keep their C1 control.
constexpr char32_t Alti[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                               0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                               0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t LeggiPuntoUtf8(std::string_view testo, std::size_t& i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(testo[k]); };
    const unsigned char c = b(i);
    const int seguenti = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (seguenti <= 0) {
        ++i;
        return seguenti == 0 ? c : PuntoNonValido;
    }
    char32_t punto = c & (0x3F >> seguenti);
    for (int k = 1; k <= seguenti; ++k) {
        if (i + k >= testo.size() || (b(i + k) & 0xC0) != 0x80) {
            ++i;
            return PuntoNonValido;
        }
        punto = (punto << 6) | (b(i + k) & 0x3F);
    }
    // The longer forms of a shorter character (C0 80 for NUL, C1 81 for "A") would let a byte through that the
    // text's checks never saw; the halves of pairs and values past the last plane are no characters.
    constexpr char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
    if (punto < minimo[seguenti] || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) {
        ++i;
        return PuntoNonValido;
    }
    i += static_cast<std::size_t>(seguenti) + 1;
    return punto;
}

void AggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t UnicodeDaCp1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Alti[byte - 0x80] : byte;
}

int CodiceCp1252(char32_t punto) {
    if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF)) return static_cast<int>(punto);
    for (int k = 0; k < 32; ++k)
        if (Alti[k] == punto) return 0x80 + k;
    return -1;
}

std::string Cp1252AUtf8(const std::string& byte) {
    std::string out;
    out.reserve(byte.size() + byte.size() / 4);
    for (unsigned char c : byte)
        AggiungiUtf8(out, UnicodeDaCp1252(c));
    return out;
}

std::string Utf8ACp1252(const std::string& utf8, char sostituto) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A run of plain ASCII, most of any text, is the same in both: it is copied as it stands.
        std::size_t fine = i;
        while (fine < utf8.size() && static_cast<unsigned char>(utf8[fine]) < 0x80)
            ++fine;
        out.append(utf8, i, fine - i);
        i = fine;
        if (i == utf8.size()) break;
        int c = CodiceCp1252(LeggiPuntoUtf8(utf8, i));
        out += c < 0 ? sostituto : static_cast<char>(c);
    }
    return out;
}
