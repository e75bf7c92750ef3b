// The names the Linux receivers' files give channels, providers and favourite groups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

// The record's name as the list holds it.
template <class R> std::string NomeDi(const R& r) {
    return r.Nome.substr(0, r.LenNome);
}

// True for the name a reader gives a channel without one: the single no-break space.
inline bool NomeVuotoLetto(const DatiCanale& ch) {
    return NomeDi(ch) == NomeCanaleVuoto;
}

// The first PID of a stream list; 0 for a list that holds none although its count says otherwise.
inline std::int16_t PrimoPid(const std::vector<std::int16_t>& pid) {
    return pid.empty() ? std::int16_t{0} : pid.front();
}

// A number with at least cifre digits: 1 gives "001" with three.
std::string NumeroCifre(int numero, int cifre);
