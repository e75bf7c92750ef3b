/*
 * Decides whether the clipboard text can be pasted into the current list, checking first the
 * instance number written in it and then the marker that belongs to the list's type.
 */
#include "model/AiutiAppunti.h"

#include <string>

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/Appunti.h"
#include "platform/Istanza.h"

namespace {

// Null for a list type without a marker; the caller must test for it before joining the result to
// a std::string.
const char* Marcatore(int lista) {
    switch (lista) {
    case VIS_CANALI:
        return " - ChList_Clipboard";
    case VIS_TRANSPONDER:
        return " - TrList_Clipboard";
    case VIS_SATELLITI:
        return " - SatList_Clipboard";
    case VIS_PREFERITI:
        return " - ChPreList_Clipboard";
    default:
        return nullptr;
    }
}

} // namespace

bool VerificaClipboard() {
    auto& appunti = Appunti();
    if (!appunti.HaTesto()) return false;
    const std::string testo = appunti.Testo();
    auto p = testo.find("HWND=");
    if (p == std::string::npos) return false;
    // The number runs to the next carriage return, or to the end of the text when none follows.
    auto fine = testo.find('\r', p + 5);
    // The 5 is the length of "HWND=": in "HWND=1234" followed by a carriage return, the four
    // characters after the "=" are read.
    double numero = ArrotondaPari(
        NumeroIniziale(testo.substr(p + 5, fine == std::string::npos ? std::string::npos : fine - p - 5)));
    if (numero == static_cast<double>(IdIstanza())) return false;
    const char* marcatore = Marcatore(Lista().ListaCorrente);
    if (!marcatore) return false;
    return testo.find(std::string(TitoloApplicazione) + marcatore) != std::string::npos;
}
