// TeleSystem TS4.0F files built in the test from the format's layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

using Bytes = std::vector<std::uint8_t>;

struct LNBDiProva {
    std::uint32_t flag = 0xFFF0401C, o1 = 9750, o2 = 10600;
};
struct SatelliteDiProva {
    std::uint16_t primoCarrier = 0, numCarrier = 0;
    Byte motore = 0, lnb = 0;
    // The low bits hold twice the tenths of a degree: 0x180 is 384, read back as 192, or 19.2E. An
    // odd value counts westwards.
    std::uint16_t posizione = 0xE180;
    std::string nome = "Astra";
};
struct CarrierDiProva {
    std::uint32_t sr = 27500;
    std::uint16_t primoServizio = 0, numServizi = 0;
    Byte satellite = 0;
    // Polarisation code in bits 2-3, FEC code from bit 6 up: 0xCC gives 3 for both.
    std::uint16_t flag = 0xFCCC;
    std::string nome;
    std::uint32_t frequenza = 11778;
};
struct ServizioDiProva {
    std::uint16_t carrier = 0, video = 0x8000 | 0x1FF;
    std::uint32_t preferiti = 0;
    std::string nome = "Das Erste";
    // Audio PID in the low 14 bits and PCR in the 14 bits above them, here 0x200 and 0x1FF. A
    // service without the 0x10000000 bit is read as scrambled.
    std::uint32_t audio = 0x10000000 | (0x1FFu << 14) | 0x200;
};

struct FileTeleSystemDiProva {
    std::string firma = "SB";
    std::uint16_t parola2 = 0xFFFF;
    std::vector<LNBDiProva> lnb{LNBDiProva{}};
    std::vector<SatelliteDiProva> satelliti;
    std::vector<CarrierDiProva> carrier;
    std::vector<ServizioDiProva> servizi;
    std::vector<std::uint16_t> ordine; // empty: the services in record order
    std::vector<std::string> nomiSezioni{"lnb", "Satelli", "Carrier", "Service", "OSL"};

    Bytes Costruisci() const;
};
