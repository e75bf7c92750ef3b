/*
 * Looks up language texts by index, converts them from code page 1252 to UTF-8 and fills in a
 * number, path or device through Riempi, whose fallback keeps the value visible.
 */
#include "seriallink/TestiCollegamento.h"

#include "model/Formattatore.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/programma/ErroreRuntime.h"

std::string TestoLabel(int indice) {
    return Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]);
}

std::string TestoMsg(int indice) {
    return Cp1252AUtf8(TestiMsg[static_cast<std::size_t>(indice)]);
}

namespace {

std::string Riempi(const std::string& modello, const ValoreFormato& valore, const std::string& testoValore) {
    try {
        return sPrintF(modello, {valore});
    } catch (const ErroreRuntime&) {
        // sPrintF reports a pattern it can't fill by throwing; the message then still carries the
        // value at its end.
        return modello + " " + testoValore;
    }
}

} // namespace

std::string TestoLabelCon(int indice, const std::string& valore) {
    return Riempi(TestoLabel(indice), valore, valore);
}

// The port's number as the list shows it, followed by its device, as "COM 1 (/dev/ttyS0)" in the list's entry.
std::string TestoPortaNonAperta(int numeroPorta, const std::string& dispositivo) {
    if (numeroPorta <= 0) return Riempi(TestoMsg(37), dispositivo, dispositivo);
    const std::string modello = TestoMsg(37);
    const auto segnaposto = modello.find("%d");
    const std::string numero = std::to_string(numeroPorta);
    if (segnaposto == std::string::npos) return Riempi(modello, std::int64_t{numeroPorta}, numero);
    // The pattern is cut right after "%d": port 1 on /dev/ttyS0 turns that place into "1
    // (/dev/ttyS0)". The device and the rest are appended unformatted, so a percent sign in a path
    // is not read as a place.
    return Riempi(modello.substr(0, segnaposto + 2), std::int64_t{numeroPorta}, numero) + " (" + dispositivo + ")" +
           modello.substr(segnaposto + 2);
}

std::string TestoSalvataggioFallito(const std::string& percorso) {
    return Riempi(TestoMsg(7), percorso, percorso);
}
