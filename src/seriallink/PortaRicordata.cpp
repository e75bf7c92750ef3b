#include "seriallink/PortaRicordata.h"

#include <filesystem>
#include <system_error>

#include "model/Impostazioni.h"
#include "platform/file/Ini.h"
#include "platform/seriale/ElencoPorteSeriali.h"

namespace {

// Whether the settings file reads the name back as it was written: any other name would lead to another path the
// next time.
bool ConservatoDalFileIni(const std::string& nome) {
    FileIni prova;
    prova.Scrivi("Porta", "Dispositivo", nome);
    return !nome.empty() && prova.Leggi("Porta", "Dispositivo") == nome;
}

// The name the device is kept by: the link that stays with it, else its path made absolute (a relative path would
// lead elsewhere from another working folder); empty when the settings file can keep neither as it is.
std::string NomeDaRicordare(const std::string& dispositivo) {
    if (dispositivo.empty()) return {};
    std::error_code ec;
    const std::string assoluto = std::filesystem::absolute(dispositivo, ec).string();
    if (ec) return {};
    for (const std::string& nome : {NomeStabileDelDispositivo(assoluto), assoluto})
        if (ConservatoDalFileIni(nome)) return nome;
    return {};
}

} // namespace

int PosizionePortaRicordata(const std::vector<std::string>& porte) {
    if (PortaDispositivo.empty()) return PortaCom;
    return PosizioneDelDispositivo(porte, PortaDispositivo);
}

void RicordaPorta(int posizione, const std::string& dispositivo) {
    const std::string nome = NomeDaRicordare(dispositivo);
    if (posizione < 0) {
        if (!nome.empty()) PortaDispositivo = nome;
        return;
    }
    // A listed device without a name to keep is found again by its position alone.
    PortaCom = static_cast<std::int16_t>(posizione);
    PortaDispositivo = nome;
}
