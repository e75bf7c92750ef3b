// Reading and writing the settings file, and the recent files with their menu.
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/CatalogoTipi.h"
#include "model/Impostazioni.h"
#include "model/ServiziVista.h"
#include "model/TabellaImpostazioni.h"
#include "platform/desktop/ArchivioSegreti.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/Ini.h"

const char* const NomeSegretoProxy = "ProxyPassword";

namespace {

void RicostruisciMenuRecenti() {
    auto& vista = ServiziVista();
    for (int n = 1; n <= NumFileRecenti; ++n) {
        const auto& voce = FileRecente[n - 1];
        std::string caption = '&' + std::to_string(n);
        if (!voce.empty()) {
            vista.ImpostaVoceFileRecente(n, caption + " " + RaddoppiaAmpersand(NomeFileDaPercorso(voce)), true);
            vista.MostraSeparatoreFileRecenti();
        } else {
            vista.ImpostaVoceFileRecente(n, caption, false);
        }
    }
}

} // namespace

void CaricaImpostazioni() {
    if (FileINI.empty()) FileINI = PercorsoFileImpostazioni();
    const FileIni ini = FileIni::Carica(FileINI);
    for (const auto& voce : TabellaImpostazioni())
        if (voce.leggi) voce.leggi(ini);
}

void SalvaImpostazioni() {
    if (FileINI.empty()) FileINI = PercorsoFileImpostazioni();
    FileIni ini;
    if (!FileIni::CaricaPerModifica(FileINI, ini)) return;
    for (const auto& voce : TabellaImpostazioni())
        voce.scrivi(ini);
    ini.Salva(FileINI);
}

void AggiungiFileRecente(const std::string& percorso) {
    // Paths are file-system text on a case-sensitive file system: two paths name the same file only when they are
    // the same bytes.
    if (!percorso.empty()) {
        int trovato = NumFileRecenti - 1;
        for (int i = 0; i < NumFileRecenti; ++i)
            if (FileRecente[i] == percorso) {
                trovato = i;
                break;
            }
        // The entries above the one found (or all but the last) move down by one.
        for (int i = trovato; i > 0; --i)
            FileRecente[i] = FileRecente[i - 1];
        FileRecente[0] = percorso;
    }
    RicostruisciMenuRecenti();
}

void TogliFileRecente(const std::string& percorso) {
    std::array<std::string, NumFileRecenti> restanti;
    int n = 0;
    for (const auto& voce : FileRecente)
        if (voce != percorso) restanti[n++] = voce;
    FileRecente = restanti;
    AggiungiFileRecente("");
}
