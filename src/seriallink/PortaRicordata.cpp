#include "seriallink/PortaRicordata.h"

#include "model/Impostazioni.h"
#include "platform/ElencoPorteSeriali.h"

int PosizionePortaRicordata(const std::vector<std::string>& porte) {
    if (PortaDispositivo.empty()) return PortaCom;
    return PosizioneDelDispositivo(porte, PortaDispositivo);
}

void RicordaPorta(int posizione, const std::string& dispositivo) {
    if (posizione < 0) return;
    PortaCom = static_cast<std::int16_t>(posizione);
    PortaDispositivo = NomeStabileDelDispositivo(dispositivo);
}
