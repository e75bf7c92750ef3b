#include "formatcore/NomeTrasmesso.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/CodePage1252.h"
#include "platform/VoceDesktop.h"

namespace {

struct Selettore {
    std::size_t lunghezza = 0; // 0: the name opens with a character
    TabellaNome tabella = TabellaNome::Windows1252;
    bool conosciuta = false; // the selector names one of our tables
};

// A first byte below 0x20 selects the table: 0x01 to 0x0B one of the ISO 8859 tables (0x05 is 8859-9), 0x10 an
// ISO 8859 table by the number in the two bytes after it, 0x15 UTF-8, 0x1F an encoding by the byte after it; the
// others are a table of their own or kept for later use.
Selettore LeggiSelettore(std::string_view byte) {
    if (byte.empty()) return {};
    const auto primo = static_cast<unsigned char>(byte[0]);
    if (primo >= 0x20) return {};
    if (primo == 0x05) return {1, TabellaNome::Turca, true};
    if (primo == 0x15) return {1, TabellaNome::Utf8, true};
    if (primo == 0x10) {
        const bool turca = byte.size() >= 3 && byte[1] == 0 && byte[2] == 0x09;
        return {std::min<std::size_t>(3, byte.size()), TabellaNome::Turca, turca};
    }
    if (primo == 0x1F) return {std::min<std::size_t>(2, byte.size())};
    return {1};
}

bool HaLettereOltreASCII(std::string_view testo) {
    return std::any_of(testo.begin(), testo.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The six letters of ISO 8859-9 where it differs from Latin-1, and Windows-1252's stand-ins for them.
const std::pair<unsigned char, char> LettereTurche[] = {{0xD0, 'G'}, {0xDD, 'I'}, {0xDE, 'S'},
                                                        {0xF0, 'g'}, {0xFD, 'i'}, {0xFE, 's'}};
// The same letters in UTF-8.
const std::pair<const char*, char> LettereTurcheUtf8[] = {{"\xC4\x9E", 'G'}, {"\xC4\xB0", 'I'}, {"\xC5\x9E", 'S'},
                                                          {"\xC4\x9F", 'g'}, {"\xC4\xB1", 'i'}, {"\xC5\x9F", 's'}};

std::string DaTurca(std::string testo) {
    for (char& c : testo)
        for (auto [lettera, base] : LettereTurche)
            if (static_cast<unsigned char>(c) == lettera) c = base;
    return testo;
}

std::string DaUtf8(std::string testo) {
    for (auto [sequenza, base] : LettereTurcheUtf8)
        for (std::size_t p = testo.find(sequenza); p != std::string::npos; p = testo.find(sequenza, p + 1))
            testo.replace(p, 2, 1, base);
    return Utf8ACp1252(testo);
}

} // namespace

TabellaNome TabellaDelSelettore(std::string_view byte, TabellaNome predefinita) {
    const Selettore s = LeggiSelettore(byte);
    return s.conosciuta ? s.tabella : predefinita;
}

std::string NomeDaTrasmissione(std::string_view byte, TabellaNome predefinita) {
    const Selettore selettore = LeggiSelettore(byte);
    byte.remove_prefix(selettore.lunghezza);
    const std::string testo(byte.substr(0, byte.find('\0')));
    TabellaNome tabella = selettore.conosciuta ? selettore.tabella : predefinita;
    if (!selettore.conosciuta && HaLettereOltreASCII(testo) && TestoUtf8Valido(testo)) tabella = TabellaNome::Utf8;
    switch (tabella) {
    case TabellaNome::Turca:
        return DaTurca(testo);
    case TabellaNome::Utf8:
        return DaUtf8(testo);
    default:
        return testo;
    }
}
