#include "formatcore/LetturaConScarti.h"

#include "platform/CodePage1252.h"
#include "platform/Messaggi.h"

std::string TestoRecordScartati(int quanti) {
    return "Record non validi ignorati durante l'importazione: " + std::to_string(quanti) + "!";
}

bool LeggiConScarti(const std::string& path,
                    const std::function<ListaLettaConScarti(std::span<const std::uint8_t>)>& decodifica) {
    int scartati = 0;
    const bool riuscita = LeggiConDecodificatore(path, [&](std::span<const std::uint8_t> dati) {
        auto letta = decodifica(dati);
        scartati = letta.scartati;
        return std::move(letta.lista);
    });
    if (riuscita && scartati > 0)
        AvvisaMessaggio(Cp1252AUtf8(TestoRecordScartati(scartati)), TipoMessaggio::Esclamazione);
    return riuscita;
}
