#include "support/NumeriConVirgola.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/desktop/Processi.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Installati[] = {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
constexpr const char* Costruito = "it_IT.UTF-8";

// Builds the Italian locale into cartella unless a test program did already. Each program builds in a folder of
// its own and renames it into place, so that a program never reads a locale another one is still writing.
bool CostruisciLocale(const fs::path& cartella) {
    const fs::path pronta = cartella / Costruito;
    if (fs::exists(pronta / "LC_NUMERIC")) return true;
    if (!fs::exists("/usr/bin/localedef") || !fs::exists("/usr/share/i18n/locales/it_IT")) return false;
    std::error_code e;
    fs::create_directories(cartella, e);
    const fs::path propria = cartella / ("in-costruzione-" + std::to_string(getpid()));
    if (EseguiEAttendi("/usr/bin/localedef", {"-i", "it_IT", "-f", "UTF-8", propria.string()}, std::chrono::minutes(4)))
        fs::rename(propria, pronta, e); // fails harmlessly when another program got there first
    fs::remove_all(propria, e);
    return fs::exists(pronta / "LC_NUMERIC");
}

} // namespace

NumeriConVirgola::NumeriConVirgola() : prima_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (const char* p = std::getenv("LOCPATH")) locpathPrima_ = p;
    for (const char* nome : Installati)
        if (std::setlocale(LC_NUMERIC, nome)) {
            nome_ = nome;
            return;
        }
    const fs::path cartella = fs::temp_directory_path() / "vestrelle-locale";
    if (!CostruisciLocale(cartella)) return;
    setenv("LOCPATH", cartella.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, Costruito)) nome_ = Costruito;
}

NumeriConVirgola::~NumeriConVirgola() {
    std::setlocale(LC_NUMERIC, prima_.c_str());
    if (locpathPrima_)
        setenv("LOCPATH", locpathPrima_->c_str(), 1);
    else
        unsetenv("LOCPATH");
}
