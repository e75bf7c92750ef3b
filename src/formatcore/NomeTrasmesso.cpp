#include "formatcore/NomeTrasmesso.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/codici/CodePage1252.h"
#include "platform/codici/CodiciIso8859.h"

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
// after it; the others are tables we do not read or kept for later use. A NUL selects nothing: it ends the name
// where it stands, so a field that opens with one holds no name, whatever was left behind it.
Selettore LeggiSelettore(std::string_view byte) {
    if (byte.empty()) return {};
    const auto primo = static_cast<unsigned char>(byte[0]);
    if (primo == 0 || primo >= 0x20) return {};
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

std::string_view FinoANul(std::string_view byte) {
    return byte.substr(0, byte.find('\0'));
}

std::u32string PuntiDaIso8859(std::string_view byte, int parte) {
    std::u32string punti;
    for (const char c : FinoANul(byte))
        punti += UnicodeDaIso8859(parte, static_cast<unsigned char>(c));
    return punti;
}

// The blanks that fill a field after a two-byte name pair into U+2020 (a last odd one stands alone): they are no
// characters of the name, and a name does not end in that sign.
std::string_view SenzaRiempimentoUcs2(std::string_view byte) {
    std::size_t fine = byte.size() - byte.size() % 2;
    while (fine >= 2 && byte[fine - 2] == ' ' && byte[fine - 1] == ' ')
        fine -= 2;
    return byte.substr(0, fine);
}

// Two bytes a character, the high byte first, up to a NUL character; a last odd byte is left out.
std::u32string PuntiDaUcs2(std::string_view byte) {
    byte = SenzaRiempimentoUcs2(byte);
    std::u32string punti;
    for (std::size_t i = 0; i + 1 < byte.size(); i += 2) {
        const char32_t punto =
            static_cast<char32_t>(static_cast<unsigned char>(byte[i]) << 8 | static_cast<unsigned char>(byte[i + 1]));
        if (punto == 0) break;
        // A half of a pair stands for no character of its own.
        punti += punto >= 0xD800 && punto <= 0xDFFF ? PuntoNonValido : punto;
    }
    return punti;
}

std::u32string PuntiDaUtf8(std::string_view byte) {
    byte = FinoANul(byte);
    std::u32string punti;
    for (std::size_t i = 0; i < byte.size();)
        punti += LeggiPuntoUtf8(byte, i);
    return punti;
}

// The control codes of the tables (0x80 to 0x9F, which the two-byte table and UTF-8 also carry as 0xE080 to
// 0xE09F) mark emphasis and line breaks: they are no characters of the name.
bool CodiceDiControllo(char32_t punto) {
    return (punto >= 0x80 && punto <= 0x9F) || (punto >= 0xE080 && punto <= 0xE09F);
}

// The Turkish letters Windows-1252 has no place for, and their base letters.
const std::pair<char32_t, char> LettereTurche[] = {{U'\u011E', 'G'}, {U'\u0130', 'I'}, {U'\u015E', 'S'},
                                                   {U'\u011F', 'g'}, {U'\u0131', 'i'}, {U'\u015F', 's'}};

char Carattere1252(char32_t punto) {
    for (auto [lettera, base] : LettereTurche)
        if (punto == lettera) return base;
    const int codice = CodiceCp1252(punto);
    return codice < 0 ? '?' : static_cast<char>(codice);
}

std::string Nome1252(const std::u32string& punti) {
    std::string nome;
    for (const char32_t punto : punti)
        if (!CodiceDiControllo(punto)) nome += Carattere1252(punto);
    return nome;
}

std::u32string Punti(std::string_view byte, TabellaNome tabella) {
    if (EIso8859(tabella)) return PuntiDaIso8859(byte, static_cast<int>(tabella));
    return tabella == TabellaNome::Ucs2 ? PuntiDaUcs2(byte) : PuntiDaUtf8(byte);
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
    if (tabella == TabellaNome::Windows1252) return std::string(FinoANul(byte));
    return Nome1252(Punti(byte, tabella));
}
