#include "formatcore/NomeTrasmesso.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/CodePage1252.h"
#include "platform/CodiciIso8859.h"

namespace {

struct Selettore {
    std::size_t lunghezza = 0; // 0: the name opens with a character
    TabellaNome tabella = TabellaNome::Windows1252;
    bool conosciuta = false; // the selector names one of our tables
};

// ISO 8859-12 was never published; its selector stays reserved.
bool ParteEsistente(int parte) {
    return parte >= 1 && parte <= 15 && parte != 12;
}

// A first byte below 0x20 selects the table: 0x01 to 0x0B one of ISO 8859-5 to 8859-15, 0x10 an ISO 8859 table
// by the number in the two bytes after it, 0x11 the two-byte table, 0x15 UTF-8, 0x1F an encoding by the byte
// after it; the others are tables we do not read or kept for later use.
Selettore LeggiSelettore(std::string_view byte) {
    if (byte.empty()) return {};
    const auto primo = static_cast<unsigned char>(byte[0]);
    if (primo >= 0x20) return {};
    if (primo <= 0x0B) {
        const int parte = primo + 4;
        return {1, Iso8859(parte), ParteEsistente(parte)};
    }
    if (primo == 0x10) {
        const bool numerata = byte.size() >= 3 && byte[1] == 0 && ParteEsistente(byte[2]);
        return {std::min<std::size_t>(3, byte.size()), numerata ? Iso8859(byte[2]) : TabellaNome::Windows1252,
                numerata};
    }
    if (primo == 0x11) return {1, TabellaNome::Ucs2, true};
    if (primo == 0x15) return {1, TabellaNome::Utf8, true};
    if (primo == 0x1F) return {std::min<std::size_t>(2, byte.size())};
    return {1};
}

// The control codes of the tables (0x80 to 0x9F; in the two-byte table 0xE080 to 0xE09F) mark emphasis and line
// breaks: they are no characters of the name.
bool CodiceDiControllo(char32_t punto) {
    return (punto >= 0x80 && punto <= 0x9F) || (punto >= 0xE080 && punto <= 0xE09F);
}

void Aggiungi(std::string& utf8, char32_t punto) {
    if (!CodiceDiControllo(punto)) AggiungiUtf8(utf8, punto);
}

std::string Utf8DaIso8859(std::string_view byte, int parte) {
    std::string utf8;
    for (const char c : byte.substr(0, byte.find('\0')))
        Aggiungi(utf8, UnicodeDaIso8859(parte, static_cast<unsigned char>(c)));
    return utf8;
}

// Two bytes a character, the high byte first, up to a NUL character; a last odd byte is left out.
std::string Utf8DaUcs2(std::string_view byte) {
    std::string utf8;
    for (std::size_t i = 0; i + 1 < byte.size(); i += 2) {
        const char32_t punto =
            static_cast<char32_t>(static_cast<unsigned char>(byte[i]) << 8 | static_cast<unsigned char>(byte[i + 1]));
        if (punto == 0) break;
        // A half of a pair stands for no character of its own.
        Aggiungi(utf8, punto >= 0xD800 && punto <= 0xDFFF ? char32_t{0xFFFD} : punto);
    }
    return utf8;
}

// The Turkish letters Windows-1252 has no place for, in UTF-8, and their base letters.
const std::pair<const char*, char> LettereTurcheUtf8[] = {{"\xC4\x9E", 'G'}, {"\xC4\xB0", 'I'}, {"\xC5\x9E", 'S'},
                                                          {"\xC4\x9F", 'g'}, {"\xC4\xB1", 'i'}, {"\xC5\x9F", 's'}};

std::string DaUtf8(std::string testo) {
    for (auto [sequenza, base] : LettereTurcheUtf8)
        for (std::size_t p = testo.find(sequenza); p != std::string::npos; p = testo.find(sequenza, p + 1))
            testo.replace(p, 2, 1, base);
    return Utf8ACp1252(testo);
}

std::string FinoANul(std::string_view byte) {
    return std::string(byte.substr(0, byte.find('\0')));
}

} // namespace

TabellaNome TabellaDelSelettore(std::string_view byte, TabellaNome predefinita) {
    const Selettore s = LeggiSelettore(byte);
    return s.conosciuta ? s.tabella : predefinita;
}

std::string NomeDaTrasmissione(std::string_view byte, TabellaNome predefinita) {
    const Selettore selettore = LeggiSelettore(byte);
    byte.remove_prefix(selettore.lunghezza);
    const TabellaNome tabella = selettore.conosciuta ? selettore.tabella : predefinita;
    if (EIso8859(tabella)) return DaUtf8(Utf8DaIso8859(byte, static_cast<int>(tabella)));
    switch (tabella) {
    case TabellaNome::Ucs2:
        return DaUtf8(Utf8DaUcs2(byte));
    case TabellaNome::Utf8:
        return DaUtf8(FinoANul(byte));
    default:
        return FinoANul(byte);
    }
}
