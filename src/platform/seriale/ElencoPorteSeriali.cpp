/*
 * Finds serial devices by walking a folder of device nodes, and matches names that lead to the
 * same device by following their links. The list is built one kind at a time, each sorted by
 * number, and built-in ports are also checked against the kernel's tty folder. File system errors
 * are not thrown by the folder walks: they shorten the list or leave a name as it was given.
 */
#include "platform/seriale/ElencoPorteSeriali.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The number after the prefix of a device name, or -1 when the name is not prefix and digits.
long NumeroDopo(const std::string& nome, const std::string& prefisso) {
    if (nome.size() <= prefisso.size() || nome.compare(0, prefisso.size(), prefisso) != 0) return -1;
    const std::string cifre = nome.substr(prefisso.size());
    // Six digits at most keep std::stol within range. With the prefix ttyUSB, "ttyUSB12" gives 12,
    // while "ttyUSB1a" gives -1.
    if (cifre.size() > 6 || !std::all_of(cifre.begin(), cifre.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stol(cifre);
}

std::vector<std::string> DispositiviDelTipo(const std::string& cartellaDev, const std::string& prefisso) {
    std::vector<std::pair<long, std::string>> trovati;
    std::error_code ec;
    for (fs::directory_iterator it(cartellaDev, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        const long n = NumeroDopo(nome, prefisso);
        if (n >= 0) trovati.emplace_back(n, it->path().string());
    }
    // Sorting by the number puts ttyUSB2 before ttyUSB10, which sorting by path would reverse.
    std::sort(trovati.begin(), trovati.end());
    std::vector<std::string> percorsi;
    for (auto& [n, p] : trovati)
        percorsi.push_back(std::move(p));
    return percorsi;
}

// Every ttyS node exists whether or not a port is behind it; the kernel tells the real ones by a UART type.
bool PortaIncorporataPresente(const std::string& cartellaTty, const std::string& percorso) {
    std::ifstream tipo(fs::path(cartellaTty) / fs::path(percorso).filename() / "type");
    int valore = 0;
    // A type file that is missing or holds no number counts as no port.
    return tipo >> valore && valore != 0;
}

} // namespace

std::vector<std::string> ElencaPorteSeriali(const std::string& cartellaDev, const std::string& cartellaTty,
                                            std::size_t massimo) {
    std::vector<std::string> porte;
    for (const char* prefisso : {"ttyUSB", "ttyACM"})
        for (auto& p : DispositiviDelTipo(cartellaDev, prefisso))
            porte.push_back(std::move(p));
    for (auto& p : DispositiviDelTipo(cartellaDev, "ttyS"))
        if (PortaIncorporataPresente(cartellaTty, p)) porte.push_back(std::move(p));
    // The cut comes after the kinds are joined, so built-in ports are the first to drop out.
    if (porte.size() > massimo) porte.resize(massimo);
    return porte;
}

std::vector<std::string> ElencaPorteSeriali(std::size_t massimo) {
    return ElencaPorteSeriali("/dev", "/sys/class/tty", massimo);
}

namespace {

// The file a path leads to after every link; empty when it leads nowhere.
fs::path Destinazione(const std::string& percorso) {
    std::error_code ec;
    fs::path p = fs::canonical(percorso, ec);
    return ec ? fs::path() : p;
}

} // namespace

std::string NomeStabileDelDispositivo(const std::string& dispositivo, const std::string& cartellaPerId) {
    const fs::path bersaglio = Destinazione(dispositivo);
    if (bersaglio.empty()) return dispositivo;
    std::vector<std::string> collegamenti;
    std::error_code ec;
    for (fs::directory_iterator it(cartellaPerId, ec), fine; !ec && it != fine; it.increment(ec))
        if (Destinazione(it->path().string()) == bersaglio) collegamenti.push_back(it->path().string());
    if (collegamenti.empty()) return dispositivo;
    // Several links may lead to one device; taking the first in order makes the choice independent
    // of the order the folder is read in.
    std::sort(collegamenti.begin(), collegamenti.end());
    return collegamenti.front();
}

int PosizioneDelDispositivo(const std::vector<std::string>& porte, const std::string& nome) {
    const fs::path bersaglio = Destinazione(nome);
    // An equal name matches even when the device is unplugged. Otherwise both must resolve:
    // without the check for empty, two dead paths would pass for the same device.
    for (std::size_t i = 0; i < porte.size(); ++i)
        if (porte[i] == nome || (!bersaglio.empty() && Destinazione(porte[i]) == bersaglio)) return static_cast<int>(i);
    return -1;
}
