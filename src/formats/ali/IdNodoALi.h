// The key of a node of the ALi user database: satellite number in bits 20-27, transponder number in bits 10-19,
// program number in bits 0-9. Which fields are set tells the node's kind.
#pragma once

#include <cstdint>

enum class TipoNodoALi { Satellite, Transponder, Programma, Altro };

constexpr std::uint32_t UnitaSatelliteALi = 1u << 20;
constexpr std::uint32_t UnitaTransponderALi = 1u << 10;
// The largest transponder number and program number a key can hold.
constexpr int MaxNumeroNodoALi = 1023;

constexpr int NumeroSatelliteALi(std::uint32_t id) {
    return static_cast<int>((id >> 20) & 0xFF);
}
constexpr int NumeroTransponderALi(std::uint32_t id) {
    return static_cast<int>((id >> 10) & 0x3FF);
}
constexpr int NumeroProgrammaALi(std::uint32_t id) {
    return static_cast<int>(id & 0x3FF);
}

constexpr TipoNodoALi ClassificaNodoALi(std::uint32_t id) {
    const bool sat = NumeroSatelliteALi(id) != 0;
    const bool tp = NumeroTransponderALi(id) != 0;
    const bool prog = NumeroProgrammaALi(id) != 0;
    if (sat && !tp && !prog) return TipoNodoALi::Satellite;
    if (tp && !prog) return TipoNodoALi::Transponder;
    if (tp && prog) return TipoNodoALi::Programma;
    return TipoNodoALi::Altro;
}
