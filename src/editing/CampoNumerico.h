// The check of a numeric field, run when the field loses the focus and again by the dialog's Ok: the text is
// normalised (trimmed, "0x" hexadecimal made decimal, else its leading number rounded down) and its value must lie
// within the field's bounds; an empty text counts as 0.
#pragma once

#include <cstdint>
#include <string>

// Rewrites testo in place; true when its value is within [minimo, massimo].
bool VerificaNumero(std::string& testo, double minimo, double massimo);
// A beep and TestiMsg 17 "Il valore deve essere compreso tra %s e %s!" with the two bounds, exclamation icon.
void AvvisoIntervallo(const std::string& minimo, const std::string& massimo);
// The value of a field's text as Ok reads it: its leading decimal number, 0 when it has none.
double ValoreTestoCampo(const std::string& testo);
// A value 0 to 65535 as a 16-bit field stores it: above 32767, minus 65536.
std::int16_t Campo16(double valore);
