/*
 * Holds the language tables and turns runtime errors and numbered messages into text. The tables
 * are read as Windows-1252, and text is converted to UTF-8 on its way to the user.
 */
#include "model/Testi.h"

#include "model/AvvisiDelComando.h"
#include "model/ErroriFile.h"
#include "model/Formattatore.h"
#include "platform/codici/CodePage1252.h"

std::array<std::string, NumTestiLabel> TestiLabel;
std::array<std::string, NumTestiMsg> TestiMsg;
std::array<std::string, NumTestiLabel> TestiLabelPredefiniti;
std::array<std::string, NumTestiMsg> TestiMsgPredefiniti;

// The result is still Windows-1252; MostraErroreRuntime converts the whole line at once,
// description included.
std::string TestoErroreRuntime(const ErroreRuntime& errore) {
    return TestiLabel[9] + " N." + std::to_string(errore.Numero()) + ", " + errore.Descrizione() + "!";
}

void MostraErroreRuntime(const ErroreRuntime& errore) {
    if (FileSegnalatoDalComando::Tace(errore)) return;
    AvvisaNelComando(Cp1252AUtf8(TestoErroreRuntime(errore)));
}

// A language file whose text lacks its "%s" place still gets the path shown, after the text.
std::string TestoMsgConPercorso(int msg, const std::string& percorso) {
    // Only the model is converted: percorso goes in as it is, so it must already be UTF-8.
    const std::string modello = Cp1252AUtf8(TestiMsg[msg]);
    try {
        return sPrintF(modello, {percorso});
    } catch (const ErroreRuntime&) {
        return modello + " " + percorso;
    }
}
