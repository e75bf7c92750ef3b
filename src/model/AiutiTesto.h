// Text helpers shared by the whole program. Texts are Windows-1252 bytes, like the names in the list files.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// Upper and lower case in the code page (accented letters included), as the program compares names.
std::string MaiuscoloTesto(const std::string& testo);
std::string MinuscoloTesto(const std::string& testo);
// MinuscoloTesto(a) == MinuscoloTesto(b) and MaiuscoloTesto(a) == MaiuscoloTesto(b), without building either text:
// what a search over a whole table asks once per record.
bool UgualiMinuscolo(const std::string& a, const std::string& b);
bool UgualiMaiuscolo(std::string_view a, std::string_view b);
// Strips trailing (or leading, or both) blanks; only the blank character counts.
std::string TogliBlankDestra(const std::string& testo);
std::string TogliBlankSinistra(const std::string& testo);
std::string TogliBlank(const std::string& testo);

// Every "&" written twice, so that a caption shows it instead of taking it as the mark of an access key.
std::string RaddoppiaAmpersand(const std::string& testo);

// The numeric-text rule of every numeric field: testo is trimmed in place, then rewritten as a whole decimal
// number ("0x" hexadecimal, else the leading number rounded down); the empty text for an empty testo.
std::string NormalizzaNumero(std::string& testo);

// The leading number of a text: an optional sign, digits with at most one decimal point and an optional exponent
// (E or D); blanks, tabs and line feeds inside are skipped; "&H" and "&O" read hexadecimal and octal digits.
// A text without one reads as 0.
double NumeroIniziale(const std::string& testo);
// The leading number rounded to the nearest whole number, halves to the even neighbour (the rounding of
// settings and handles).
double ArrotondaPari(double valore);

// Selects the whole text of an edit field when it gets the focus: selection start 0, length 65000. Works on any
// field with setSelection(start, length), such as a line edit.
template <class Campo> void SelezionaTesto(Campo& campo) {
    campo.setSelection(0, 65000);
}

// Orders two names as the user reads them: letter case ignored, accented letters next to their base letter
// (an accent only decides between names otherwise equal), blanks and signs before digits before letters.
// Negative, 0 or positive; 0 only for names equal but for letter case.
int ConfrontaNomi(const std::string& a, const std::string& b);

// The first 16 bytes of a name's sort key, packed so that comparing two heads as numbers orders them as
// ConfrontaNomi orders their names; equal heads leave the order to ConfrontaNomi. A sort builds it once per row
// instead of weighing every letter at every compare.
struct TestaNome {
    std::uint64_t alta = 0;
    std::uint64_t bassa = 0;
    auto operator<=>(const TestaNome&) const = default;
};
TestaNome TestaChiaveNome(const std::string& nome);
// A name of at most this many characters has all of its key in its head: two such names with equal heads are
// equal for ConfrontaNomi, and a name whose head equals theirs is as short.
constexpr std::size_t LettereInTesta = 7;
