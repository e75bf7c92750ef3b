/*
 * Normalises and range-checks the text of numeric fields and converts values for 16-bit storage.
 */
#include "editing/CampoNumerico.h"

#include <cmath>

#include "model/AiutiTesto.h"
#include "model/Formattatore.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"

// The normalised text stays in testo even when the check fails; both bounds are allowed values.
bool VerificaNumero(std::string& testo, double minimo, double massimo) {
    testo = NormalizzaNumero(testo);
    const double valore = ValoreTestoCampo(testo);
    return valore >= minimo && valore <= massimo;
}

void AvvisoIntervallo(const std::string& minimo, const std::string& massimo) {
    AvvisaMessaggio(Cp1252AUtf8(sPrintF(TestiMsg[17], {minimo, massimo})), TipoMessaggio::Esclamazione);
}

double ValoreTestoCampo(const std::string& testo) {
    return NumeroIniziale(testo);
}

// Rounds to the nearest whole number first: 40000 is stored as -25536, while 32767 stays as it is.
std::int16_t Campo16(double valore) {
    long v = std::lround(valore);
    if (v > 32767) v -= 65536;
    return static_cast<std::int16_t>(v);
}
