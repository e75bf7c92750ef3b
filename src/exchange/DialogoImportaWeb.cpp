/*
 * Holds one replaceable dialog callback and, on request, runs it and passes on its file path only
 * after checking the file's size.
 */
#include "exchange/DialogoImportaWeb.h"

#include <filesystem>

#include "exchange/ScaricaPagina.h"
#include "platform/programma/StatoProgramma.h"

namespace {

DialogoImportaWeb dialogoInstallato;

const AzzeramentoStato azzera([] { dialogoInstallato = {}; });

} // namespace

void ImpostaDialogoImportaWeb(DialogoImportaWeb dialogo) {
    dialogoInstallato = std::move(dialogo);
}

std::string ScegliPagineWeb(std::int16_t& tipo) {
    namespace fs = std::filesystem;
    // Set before the early returns, so tipo has a value even when no dialog is installed.
    tipo = WEB_KOS_TV;
    if (!dialogoInstallato) return {};
    const std::string percorso = dialogoInstallato(tipo);
    if (percorso.empty()) return {};
    std::error_code errore;
    const auto dimensione = fs::file_size(percorso, errore);
    if (errore) return {};
    // Too short to hold an address.
    if (dimensione < 3) {
        // With errore passed, a failed removal does not throw; the result is "" either way.
        fs::remove(percorso, errore);
        return {};
    }
    return percorso;
}
