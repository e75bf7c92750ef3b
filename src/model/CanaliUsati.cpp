#include "model/CanaliUsati.h"

#include <utility>

#include "platform/programma/StatoProgramma.h"

namespace {

std::vector<DatiCanale>& Usati() {
    static std::vector<DatiCanale> usati;
    return usati;
}

const AzzeramentoStato azzeraUsati([] { Usati() = {}; });

// Empties a list, keeping its memory.
template <class T> T Svuotato(T&& lista) {
    lista.clear();
    return std::move(lista);
}

} // namespace

void ConservaCanaliUsati(std::vector<DatiCanale>&& canali) {
    Usati() = std::move(canali);
}

std::vector<DatiCanale> PrendiCanaliUsati() {
    return std::exchange(Usati(), {});
}

void RendiNuovo(DatiCanale& r) {
    // Every field takes its value as newly made; the name and the lists are then given back their memory, empty.
    DatiCanale nuovo;
    nuovo.Nome = Svuotato(std::move(r.Nome));
    nuovo.TipoVPid = Svuotato(std::move(r.TipoVPid));
    nuovo.VPid = Svuotato(std::move(r.VPid));
    nuovo.LinguaAPid = Svuotato(std::move(r.LinguaAPid));
    nuovo.APid = Svuotato(std::move(r.APid));
    nuovo.TipoTPid = Svuotato(std::move(r.TipoTPid));
    nuovo.TPid = Svuotato(std::move(r.TPid));
    r = std::move(nuovo);
}
