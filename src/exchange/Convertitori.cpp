#include "exchange/Convertitori.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "exchange/FileNecessari.h"
#include "platform/desktop/CercaProgramma.h"
#include "platform/desktop/Processi.h"
#include "platform/finestre/Messaggi.h"

namespace {

// The names under which a Windows-program launcher is looked for on PATH, in order.
const std::vector<std::string> LanciatoriWindows = {"wine", "wine64"};

// Where the user puts the converters, in the program folder.
const char* const CartellaConvertitori = "HNFTools/";

std::string NomeNelProgramma(const std::string& programma) {
    return CartellaConvertitori + programma;
}

// A Windows program begins with "MZ"; anything else (an ELF file, a script) is started as it is.
bool ProgrammaWindows(const std::string& percorso) {
    std::array<char, 2> inizio{};
    std::ifstream f(percorso, std::ios::binary);
    return f.read(inizio.data(), inizio.size()) && inizio[0] == 'M' && inizio[1] == 'Z';
}

std::string CercaLanciatore() {
    for (const auto& nome : LanciatoriWindows)
        if (auto percorso = CercaProgramma(nome); !percorso.empty()) return percorso;
    return {};
}

// The program to start, the arguments that come before the converter's own, and whether the converter is a
// Windows program; nullopt for a Windows program without a launcher.
struct Avvio {
    std::string programma;
    std::vector<std::string> argomenti;
    bool windows = false;
};

std::optional<Avvio> AvvioDi(const std::string& percorso) {
    if (!ProgrammaWindows(percorso)) return Avvio{percorso, {}};
    const std::string lanciatore = CercaLanciatore();
    if (lanciatore.empty()) return std::nullopt;
    return Avvio{lanciatore, {percorso}, true};
}

// The launcher shows the whole file system to a Windows program as drive Z:. A Windows program may take a path
// that begins with '/' for a switch, so it gets the drive form.
std::string PercorsoPerWindows(const std::string& percorso) {
    std::string windows = "Z:" + percorso;
    for (char& c : windows)
        if (c == '/') c = '\\';
    return windows;
}

} // namespace

std::string PercorsoConvertitore(const std::string& programma) {
    return PercorsoNelProgramma(NomeNelProgramma(programma));
}

bool ConvertitoreFunzionaQui(const std::string& programma) {
    return FileNecessariCiSono({NomeNelProgramma(programma)}) && AvvioDi(PercorsoConvertitore(programma)).has_value();
}

bool ConvertitoreUtilizzabile(const std::string& programma) {
    if (!FileNecessariPresenti({NomeNelProgramma(programma)})) return false;
    if (AvvioDi(PercorsoConvertitore(programma))) return true;
    AvvisaMessaggio("Il file " + PercorsoConvertitore(programma) +
                        " \xC3\xA8 un programma per Windows: per eseguirlo serve wine (pacchetto Debian \"wine\"), "
                        "che non \xC3\xA8 installato.",
                    TipoMessaggio::Esclamazione);
    return false;
}

bool EseguiConvertitore(const std::string& programma, const std::string& sorgente, const std::string& destinazione) {
    const auto avvio = AvvioDi(PercorsoConvertitore(programma));
    if (!avvio) return false;
    std::vector<std::string> argomenti = avvio->argomenti;
    for (const std::string* percorso : {&sorgente, &destinazione})
        argomenti.push_back(avvio->windows ? PercorsoPerWindows(std::filesystem::absolute(*percorso).string())
                                           : *percorso);
    if (!EseguiEAttendi(avvio->programma, argomenti, LimiteConvertitore)) return false;
    std::error_code e;
    const auto dimensione = std::filesystem::file_size(destinazione, e);
    return !e && dimensione > 0;
}
