#include "clipboard/AvvisiAppunti.h"

#include "formatcore/ElementiTralasciati.h"
#include "model/Formattatore.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"

namespace {
// "Importazione non riuscita!": what a paste from outside that brings nothing in reports.
constexpr int MsgImportazioneNonRiuscita = 35;
} // namespace

void AvvisaTestoNonValido() {
    AvvisaMessaggio(Cp1252AUtf8(TestiMsg[MsgImportazioneNonRiuscita]), TipoMessaggio::Esclamazione);
}

void AvvisaNonIncollati(const ElementiTralasciati& esclusi) {
    const std::string elenco = ElencoElementi(esclusi);
    if (!elenco.empty())
        AvvisaMessaggio(Cp1252AUtf8(sPrintF(TestiMsg[MsgNonIncollati], {elenco})), TipoMessaggio::Esclamazione);
}
