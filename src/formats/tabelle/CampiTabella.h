// The field texts that the channel tables (CSV, tab-separated text, HTML) share.
#pragma once

#include <cstdint>
#include <string>

#include "model/Record.h"

// " V", " H", " R" or " L" from bits 0-1 of PolModFec.
std::string SuffissoPolarizzazione(Byte polModFec);
// "Auto", "1/2" … "9/10" from the FEC nibble; codes 10 to 15 give no text.
std::string TestoFEC(Byte polModFec);
// "19.2E", "30.0W", always with a point.
std::string TestoPosizioneTabella(std::int16_t gradi);
// The namespace of the channel's transponder as a signed decimal number.
std::string NumeroNamespace(const DatiSatellite& sat, const DatiTransponder& tp);

// What a table row shows of a channel, resolved once: its transponder, satellite slot (nullptr when terrestrial)
// and provider (nullptr when none). An index outside its table raises the subscript error.
struct CanaleRisolto {
    const DatiCanale& ch;
    const DatiTransponder& tp;
    const DatiSatellite* sat;
    const DatiProvider* provider;
};
CanaleRisolto RisolviCanale(const DatiCanale& ch);

// The open list's file name without its folder, in the code page of the tables like every other text of them (a
// character the code page lacks becomes "?", a control character the substitute character, as in a name); empty
// for a list never saved.
std::string NomeFileTabella();

// A spreadsheet runs a cell that begins with "=", "+", "-", "@", TAB or CR as a formula, some after the blanks they
// trim; names come from web pages and other people's lists, so such a text cell goes out behind an apostrophe, which
// the spreadsheet shows as text.
std::string CellaDiTesto(std::string testo);

// A field that holds the separator, a quote or a line end goes out between quotes with its quotes doubled, so that
// a spreadsheet reads it as the one cell it is; any other field as it is.
std::string CampoTabella(const std::string& testo, char separatore);

// A text cell of a table whose fields separatore divides: guarded as the spreadsheet will read it, then written as
// a field.
std::string CellaTestoTabella(const std::string& testo, char separatore);

// The first n characters of a name, or the whole name when shorter; a control character, which would split a line
// or a row, is written as the substitute character.
std::string NomeFinoA(const std::string& nome, Byte lenNome, std::size_t n);
