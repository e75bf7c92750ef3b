// Numbers in the text formats: the leading decimal number of a field (blanks ignored, 0 when there is none),
// rounded to the nearest whole number with halves to the even one, and stored in the width of its model field.
// A number that does not fit its field raises the overflow error: a reader never stores a cut-off value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Record.h"

// The field's leading number as it stands, and rounded.
double NumeroInizialeTesto(std::string_view testo);
double NumeroTesto(std::string_view testo);

// A rounded value into a field: signed 16-bit; a byte; signed 32-bit.
std::int16_t Intero16(double valore);
Byte InteroByte(double valore);
std::int32_t Intero32(double valore);
// A 16-bit field that holds receiver values from 0 to 65535: a value above 32767 is kept minus 65536; a negative
// value down to -32768 is kept as it is, anything beyond 65535 does not fit.
std::int16_t Intero16SenzaSegno(double valore);

// The same, read from a field's text.
inline std::int16_t Campo16(const std::string& testo) {
    return Intero16(NumeroTesto(testo));
}
inline Byte CampoByte(const std::string& testo) {
    return InteroByte(NumeroTesto(testo));
}
inline std::int32_t Campo32(const std::string& testo) {
    return Intero32(NumeroTesto(testo));
}
inline std::int16_t Campo16SenzaSegno(const std::string& testo) {
    return Intero16SenzaSegno(NumeroTesto(testo));
}
