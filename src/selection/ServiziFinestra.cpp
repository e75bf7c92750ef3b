/*
 * Holds the one set of window functions that the selection code shares, and redraws channel rows
 * through it or, failing that, row by row.
 */
#include "selection/ServiziFinestra.h"

#include <numeric>

#include "model/Modello.h"

ServiziDellaFinestra& ServiziSelezione() {
    // Created at the first call and returned by reference, so what is filled in through one call
    // is seen by the later ones.
    static ServiziDellaFinestra servizi;
    return servizi;
}

void AggiornaRigheCanali(const std::vector<int>& canali) {
    if (const auto& insieme = ServiziSelezione().AggiornaRigheCanali) {
        insieme(canali);
        return;
    }
    for (int c : canali)
        ServiziVista().AggiornaRigaCanale(static_cast<std::int16_t>(c));
}

void AggiornaTutteLeRigheCanali() {
    std::vector<int> tutti(static_cast<std::size_t>(Lista().NumCanali()));
    std::iota(tutti.begin(), tutti.end(), 0);
    AggiornaRigheCanali(tutti);
}
