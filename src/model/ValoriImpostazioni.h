// How the values of the settings file are read and written: numbers, switches and colours as texts, and the
// rules for a missing, empty or malformed value.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/programma/ErroreRuntime.h"

// The number at the start of the text, rounded to the nearest whole number (halves to even).
double NumeroImpostazione(const std::string& testo);

// The number at the start of the text as a T; the overflow error when it does not fit.
template <class T> T NumeroInteroImpostazione(const std::string& testo) {
    double v = NumeroImpostazione(testo);
    if (!(v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())) throw ErroreRuntime::Overflow();
    return static_cast<T>(v);
}

// True when the text is a switch value (a number, or True or False in any case); valore receives its reading.
bool ValoreSwitch(const std::string& testo, bool& valore);
// An empty text gives predefinito; a switch value that reads false gives false; anything else true.
bool SwitchConDefault(const std::string& testo, bool predefinito);
// An empty text or a switch value that reads false gives predefinito; anything else is read as a number.
std::int16_t NumeroConDefault(const std::string& testo, std::int16_t predefinito);
// A switch value sets impostazione; any other text leaves it as it was.
void SwitchComeLetto(const std::string& testo, bool& impostazione);
// A colour written as up to eight hexadecimal digits; the type-mismatch error for anything else.
std::int32_t ColoreEsadecimale(const std::string& testo);

// Plain decimal digits: the shortest form alone would write 100000 as "1e+05".
std::string TestoNumero(double valore);
std::string TestoSwitch(bool valore);
// Six hexadecimal digits, capital letters.
std::string TestoColore(std::int32_t colore);

// Runs one step of reading the settings: a step that fails leaves its setting as it was and reading goes on.
template <class F> void PassoImpostazioni(F passo) {
    try {
        passo();
    } catch (const ErroreRuntime&) {
    }
}
