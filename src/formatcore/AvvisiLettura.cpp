#include "formatcore/AvvisiLettura.h"

#include "formatcore/LetturaConScarti.h"
#include "model/ErroriFile.h"
#include "model/Testi.h"
#include "platform/CodePage1252.h"

namespace {

std::string TestoTabellaPiena(int indiceMsg, int limite) {
    return Cp1252AUtf8(TestiMsg[indiceMsg] + " (" + std::to_string(limite) + ")");
}

} // namespace

AvvisiRaccolti* AvvisiRaccolti::InCorso() {
    return dynamic_cast<AvvisiRaccolti*>(PiuInterno());
}

void AvvisiRaccolti::TieniSaltati(int quanti) {
    recordPersi_ += quanti;
    saltati_ += quanti;
    // One text for every record left out, where the first of them came.
    if (posizioneSaltati_ < 0) {
        posizioneSaltati_ = static_cast<int>(testi_.size());
        testi_.emplace_back();
    }
    testi_[static_cast<std::size_t>(posizioneSaltati_)] = Cp1252AUtf8(TestoRecordScartati(saltati_));
}

void AvvisiRaccolti::TieniErrore(const ErroreRuntime& errore, int problemi) {
    // A file's own error that the command names the file for stays with that message.
    if (FileSegnalatoDalComando::Tace(errore)) return;
    recordPersi_ += problemi;
    testi_.push_back(Cp1252AUtf8(TestoErroreRuntime(errore)));
}

void AvvisaRecordSaltati(int quanti) {
    if (quanti <= 0) return;
    if (auto* lettura = AvvisiRaccolti::InCorso())
        lettura->TieniSaltati(quanti);
    else
        AvvisaNelComando(Cp1252AUtf8(TestoRecordScartati(quanti)));
}

void AvvisaErroreLettura(const ErroreRuntime& errore, int problemi) {
    if (auto* lettura = AvvisiRaccolti::InCorso())
        lettura->TieniErrore(errore, problemi);
    else
        MostraErroreRuntime(errore);
}

void AvvisaTabellaPiena(int indiceMsg, int limite) {
    AvvisaNelComando(TestoTabellaPiena(indiceMsg, limite));
}

void AvvisaMotivoLettura(const std::string& testo) {
    AvvisaNelComando(testo);
}
