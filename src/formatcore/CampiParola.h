// The numeric fields of the text lists whose records are words on a line, and the errors met while reading them.
// A text list is read record by record: a field out of its range keeps 0, a record that names a line the file does
// not have is passed over, and the user is told once, at the end, instead of once per bad record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ErroreRuntime.h"

class ErroriLettura {
public:
    void Segna(const ErroreRuntime& errore) {
        if (!primo_) primo_ = errore;
        ++numero_;
    }
    bool Presenti() const { return numero_ > 0; }
    int Numero() const { return numero_; }
    // The runtime-error message of the first error, when there was one.
    void Riporta() const;

private:
    std::optional<ErroreRuntime> primo_;
    int numero_ = 0;
};

// The number a word begins with ("." as decimal separator, 0 when it begins with none), rounded to the nearest
// whole number with halves to the even neighbour.
double NumeroParola(const std::string& parola);

// The word's number as a 16-bit field; out of range: the overflow error is noted and the field is 0.
std::int16_t Intero16(const std::string& parola, ErroriLettura& errori);
// The same for a field that holds 0 to 65535: a number above 32767 is kept as its 16-bit pattern.
std::int16_t SenzaSegno16(const std::string& parola, ErroriLettura& errori);
// The same for a byte field, 0 to 255.
std::uint8_t ByteParola(const std::string& parola, ErroriLettura& errori);
