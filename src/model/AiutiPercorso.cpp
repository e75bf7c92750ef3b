/*
 * Splits and joins paths purely as text, except for EsisteFile, which asks the file system.
 */
#include "model/AiutiPercorso.h"

#include <filesystem>
#include <system_error>

namespace {
constexpr char Separatore = '/';
}

bool EsisteFile(const std::string& percorso) {
    if (percorso.empty()) return false;
    // With an error code the call reports a failure, such as a folder that cannot be read, without
    // throwing.
    std::error_code ec;
    return std::filesystem::exists(percorso, ec) && !ec;
}

namespace {

// The last "." of the file name, the path's last component (folder names often hold dots); npos without one.
std::size_t PuntoEstensione(const std::string& percorso) {
    const auto punto = percorso.rfind('.');
    const auto separatore = percorso.rfind(Separatore);
    // In "/a.b/file" the dot comes before the last separator, so it belongs to a folder and the
    // file has no extension.
    if (punto == std::string::npos || (separatore != std::string::npos && punto < separatore)) return std::string::npos;
    return punto;
}

} // namespace

std::string EstensioneFile(const std::string& percorso) {
    auto p = PuntoEstensione(percorso);
    return p == std::string::npos ? std::string() : percorso.substr(p + 1);
}

std::string TogliEstensione(const std::string& percorso) {
    auto p = PuntoEstensione(percorso);
    return p == std::string::npos ? percorso : percorso.substr(0, p);
}

// Together with CartellaDaPercorso this divides a path without loss: "/a/b.txt" gives "/a/" and
// "b.txt".
std::string NomeFileDaPercorso(const std::string& percorso) {
    auto p = percorso.rfind(Separatore);
    return p == std::string::npos ? percorso : percorso.substr(p + 1);
}

std::string CartellaDaPercorso(const std::string& percorso) {
    auto p = percorso.rfind(Separatore);
    return p == std::string::npos ? std::string() : percorso.substr(0, p + 1);
}

// Only the last character is checked, so separators already there are kept as they are; the empty
// text gives "/".
std::string ConSeparatore(const std::string& cartella) {
    if (!cartella.empty() && cartella.back() == Separatore) return cartella;
    return cartella + Separatore;
}
