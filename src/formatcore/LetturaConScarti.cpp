#include "formatcore/LetturaConScarti.h"

#include "formatcore/AvvisiLettura.h"
#include "model/Formattatore.h"
#include "model/Testi.h"
#include "platform/programma/ErroreRuntime.h"

// A language file whose text lacks its "%s" place still gets the count shown, after the text: the warning comes
// after the records went in and must not turn the read into an error.
std::string TestoRecordScartati(int quanti) {
    const std::string& modello = TestiMsg[MsgRecordScartati];
    try {
        return sPrintF(modello, {std::to_string(quanti)});
    } catch (const ErroreRuntime&) {
        return modello + " " + std::to_string(quanti);
    }
}

void AvvisaScarti(const ListaLettaConScarti& letta) {
    AvvisaRecordSaltati(letta.scartati);
    if (letta.troncata) AvvisaErroreLettura(ErroreRuntime::InputOltreFine(), 1);
}

bool LeggiConScarti(const std::string& path,
                    const std::function<ListaLettaConScarti(std::span<const std::uint8_t>)>& decodifica) {
    ListaLettaConScarti scarti;
    const bool riuscita = LeggiConDecodificatore(path, [&](std::span<const std::uint8_t> dati) {
        auto letta = decodifica(dati);
        scarti.scartati = letta.scartati;
        scarti.troncata = letta.troncata;
        return std::move(letta.lista);
    });
    if (riuscita) AvvisaScarti(scarti);
    return riuscita;
}
