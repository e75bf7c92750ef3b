// Names as receivers store them from the broadcast: the bytes of the service description, which may open with a
// byte that selects their character table, and which newer receivers keep in UTF-8. The list holds names in
// Windows-1252; this is where such a name becomes one.
#pragma once

#include <string>
#include <string_view>

// The tables a name of a receiver's list may be written in: Windows-1252, a part of ISO/IEC 8859 (its number is
// the value: see Iso8859), two-byte ISO/IEC 10646 (big-endian) and UTF-8.
enum class TabellaNome : int {
    Windows1252 = 0,
    Ucs2 = 100,
    Utf8 = 101,
};
constexpr TabellaNome Iso8859(int parte) {
    return static_cast<TabellaNome>(parte);
}
constexpr bool EIso8859(TabellaNome t) {
    return static_cast<int>(t) >= 1 && static_cast<int>(t) <= 16;
}

// The name in Windows-1252, without the leading bytes that select a character table, up to its end (a NUL
// character: one byte, or two in the two-byte table; what follows is left over from a longer name). Each name is
// read in the table its own selector names, else in predefinita. The selectors: 0x01 to 0x0B ISO 8859-5 to
// 8859-15, 0x10 and two bytes ISO 8859 by their number, 0x11 the two-byte table, 0x15 UTF-8; the Korean and Chinese
// tables (0x12 to 0x14), whose letters Windows-1252 has no place for, and the reserved selectors leave the name in
// predefinita. A field that opens with a NUL holds no name. The blanks that fill a field after a two-byte name are
// no part of it. The six Turkish letters Windows-1252 has no place for become their base letters (Ğ G, İ I, Ş S
// and their small forms), the tables' control codes (emphasis, line break) are left out in every table, and any
// other character it cannot hold, and each byte of UTF-8 that starts no well-formed character, becomes "?".
std::string NomeDaTrasmissione(std::string_view byte, TabellaNome predefinita = TabellaNome::Windows1252);

// The table the selector at the start of a name names; predefinita when the name has none or names another.
TabellaNome TabellaDelSelettore(std::string_view byte, TabellaNome predefinita);
