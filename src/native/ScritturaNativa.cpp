/*
 * Numbers the satellite transponders of the open list and picks the value of a channel's single
 * video or audio PID field.
 */
#include "native/ScritturaNativa.h"

#include "model/Modello.h"
#include "platform/programma/ErroreRuntime.h"

std::vector<int> NumeraTransponderSatellitari(int& scritti) {
    const auto& tab = Lista().TabTransponder;
    std::vector<int> numero(tab.size(), -1);
    scritti = 0;
    for (std::size_t i = 0; i < tab.size(); ++i) {
        if (tab[i].Terrestre()) continue;
        // Refused here because writers go on to use this index on their tables of satellite slots.
        if (tab[i].IndiceSatellite >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
        numero[i] = scritti++;
    }
    return numero;
}

std::uint16_t CampoPid(const std::vector<std::int16_t>& pid, Byte numero, std::uint16_t nessuno) {
    // The list is tested as well as numero, since front() needs an element.
    if (numero == 0 || pid.empty() || pid.front() < 0 || (pid.front() & MascheraPid) == 0) return nessuno;
    return static_cast<std::uint16_t>(pid.front());
}
