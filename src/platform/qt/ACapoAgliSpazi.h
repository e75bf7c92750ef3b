// Where a message's lines may break. Qt wraps a text wherever the rules of line breaking allow, inside an address
// too ("[::" and "1]:3128", "proxy.example:" and "8080"), and the user then reads, or copies, half of it. The
// program's boxes wrap their lines at blanks only.
#pragma once

#include <QString>

// The word joiner: it keeps the characters on either side on one line and shows nothing.
inline constexpr QChar GiuntaParole{0x2060};

// The text with a word joiner wherever a line could break other than after a blank or at a line end.
QString ACapoSoloAgliSpazi(const QString& testo);

// The text without the word joiners put in by ACapoSoloAgliSpazi: what the user copies.
inline QString SenzaGiunture(QString testo) {
    return testo.remove(GiuntaParole);
}
