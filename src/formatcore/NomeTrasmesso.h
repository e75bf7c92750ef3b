// Names as receivers store them from the broadcast: the bytes of the service description, which may open with a
// byte that selects their character table, and which newer receivers keep in UTF-8. The list holds names in
// Windows-1252; this is where such a name becomes one.
#pragma once

#include <string>
#include <string_view>

// The tables a name of a receiver's list may be written in.
enum class TabellaNome {
    Windows1252,
    Turca, // ISO 8859-9: Latin-1 but for six Turkish letters
    Utf8,
};

// The name up to its first NUL byte (what follows is left over from a longer name), without the leading byte that
// selects a character table, in Windows-1252. A name in well-formed UTF-8 with letters beyond ASCII is read as
// UTF-8; any other name in the table its selector names, else in predefinita. The six Turkish letters Windows-1252
// has no place for become their base letters (Ğ G, İ I, Ş S and their small forms); any other character it
// cannot hold becomes "?".
std::string NomeDaTrasmissione(std::string_view byte, TabellaNome predefinita = TabellaNome::Windows1252);

// The table the selector at the start of a name names; predefinita when the name has none or names another.
TabellaNome TabellaDelSelettore(std::string_view byte, TabellaNome predefinita);
