/*
 * Looks for named files in one folder, the program's unless another is set. The silent check and
 * the one with a message use the same path and the same test, so they agree on what is missing.
 */
#include "exchange/FileNecessari.h"

#include "exchange/ApriLista.h"
#include "model/AiutiPercorso.h"
#include "model/Testi.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/FileBinario.h"
#include "platform/finestre/Messaggi.h"
#include "platform/programma/StatoProgramma.h"

std::string CartellaFileNecessari;

namespace {

const AzzeramentoStato azzera([] { CartellaFileNecessari.clear(); });

std::string Cartella() {
    // Read anew at each call, so a change of the folder counts from the next check.
    return CartellaFileNecessari.empty() ? CartellaProgramma() : CartellaFileNecessari;
}

std::string PercorsoIn(const std::string& nome) {
    return ConSeparatore(Cartella()) + nome;
}

bool Presente(const std::string& nome) {
    // An empty name counts as present; otherwise the test would fall on the folder itself.
    return nome.empty() || EsisteFileRegolare(PercorsoIn(nome));
}

} // namespace

std::string PercorsoNelProgramma(const std::string& nome) {
    return PercorsoIn(nome);
}

bool FileNecessariCiSono(const std::vector<std::string>& nomi) {
    for (const auto& nome : nomi)
        if (!Presente(nome)) return false;
    return true;
}

bool FileNecessariPresenti(const std::vector<std::string>& nomi) {
    for (const auto& nome : nomi) {
        if (Presente(nome)) continue;
        AvvisaMessaggio(TestoMsgConPercorso(26, PercorsoNelProgramma(nome)) +
                            "\nIl file non \xC3\xA8 fornito con il programma: va messo nella cartella del programma (" +
                            Cartella() + ").",
                        TipoMessaggio::Esclamazione);
        return false;
    }
    // An empty list of names also ends here, without a message.
    return true;
}
