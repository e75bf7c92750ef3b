#include "model/Testi.h"

#include "model/ErroriFile.h"
#include "platform/CodePage1252.h"
#include "platform/Messaggi.h"

std::array<std::string, NumTestiLabel> TestiLabel;
std::array<std::string, NumTestiMsg> TestiMsg;
std::array<std::string, NumTestiLabel> TestiLabelPredefiniti;
std::array<std::string, NumTestiMsg> TestiMsgPredefiniti;
std::array<std::string, NumTestiMsgAggiunti> TestiMsgAggiunti;
std::array<std::string, NumTestiMsgAggiunti> TestiMsgAggiuntiPredefiniti;

std::string TestoErroreRuntime(const ErroreRuntime& errore) {
    return TestiLabel[9] + " N." + std::to_string(errore.Numero()) + ", " + errore.Descrizione() + "!";
}

void MostraErroreRuntime(const ErroreRuntime& errore) {
    if (FileSegnalatoDalComando::Tace(errore)) return;
    AvvisaMessaggio(Cp1252AUtf8(TestoErroreRuntime(errore)), TipoMessaggio::Esclamazione);
}
