/*
 * Reads a writer's optional template, keeping an absent one apart from one that cannot be read.
 */
#include "formatcore/ModelloScrittore.h"

#include "formatcore/ScritturaLista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"

std::optional<std::vector<Byte>> LeggiModello(const std::string& percorso, std::size_t massimo) {
    try {
        // No template becomes an empty vector, so nullopt is left to mean a failed read.
        return LeggiInizioSePresente(percorso, massimo).value_or(std::vector<Byte>{});
    } catch (const FileIlleggibile& e) {
        AvvisaRifiuto(TestoMsgConPercorso(MsgErroreAperturaFile, e.Percorso()) + "\r\n" +
                      Cp1252AUtf8(TestoErroreRuntime(e)) + " (" + e.Motivo() + ")");
        return std::nullopt;
    }
}
