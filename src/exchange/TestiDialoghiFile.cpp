/*
 * Composes filters and titles from language texts that are stored in code page 1252 and converted
 * to UTF-8 on each call. The index is not checked, so callers must pass one that exists.
 */
#include "exchange/TestiDialoghiFile.h"

#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

std::string EtichettaUtf8(int indice) {
    return Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]);
}

std::string MessaggioUtf8(int indice) {
    return Cp1252AUtf8(TestiMsg[static_cast<std::size_t>(indice)]);
}

std::string ConVoceTuttiIFile(const std::string& voci) {
    // No separator is added here, so voci must be empty or end with "|".
    return voci + EtichettaUtf8(83) + " (*.*)|*.*";
}

std::string FiltroDelFormato(const FiltroDialogo& filtro, const std::string& nome, const std::string& modelli) {
    // For nome "X" and modelli "*.abc" the built entry ends in "X (*.abc)|*.abc|". A filter the
    // format composes itself needs the same closing "|".
    return ConVoceTuttiIFile(filtro ? filtro()
                                    : EtichettaUtf8(17) + " " + nome + " (" + modelli + ")|" + modelli + "|");
}

std::string TitoloDelFormato(int etichettaAzione, const std::string& formato) {
    return EtichettaUtf8(etichettaAzione) + " " + EtichettaUtf8(7) + " " + formato;
}
