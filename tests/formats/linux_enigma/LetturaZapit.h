// Strict readers of the XML files the Linux receivers read besides the Enigma database: zapit's services.xml and
// its bouquet files (bouquets.xml, ubouquets.xml), and satellites.xml as zapit and Enigma read it. Every file is
// read element by element, one element a line as the exports write them, attributes decoded as an XML parser
// decodes them; every number is checked in the base the receiver reads it in (zapit reads service types and PIDs
// in hexadecimal) and within the width it keeps it in. A breach throws std::runtime_error naming it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ServizioZapit {
    std::uint32_t sid = 0, tipo = 0;
    std::string nome;
    std::map<std::string, std::uint32_t> pid; // v, a, p, pmt, tx when present
};

struct TransponderZapit {
    std::uint32_t tsid = 0, onid = 0, frequenza = 0, symbolRate = 0;
    int fec = 0, polarizzazione = 0, modulazione = 0, sistema = 0;
    std::vector<ServizioZapit> servizi;
};

struct SatelliteZapit {
    std::string nome;
    int posizione = 0; // tenths of a degree, west negative
    std::vector<TransponderZapit> transponder;
};

struct ServiziZapit {
    int api = 0;
    std::vector<SatelliteZapit> satelliti;
};

struct VoceZapit {
    std::uint32_t sid = 0, tsid = 0, onid = 0, frequenza = 0; // frequency in MHz
    int posizione = 0;
    std::string nome;
};

struct BouquetZapit {
    std::string nome;
    std::vector<VoceZapit> voci;
};

struct TransponderXml {
    std::uint32_t frequenza = 0, symbolRate = 0;
    int polarizzazione = 0, fec = 0, sistema = 0, modulazione = 0;
};

struct SatelliteXml {
    std::string nome;
    int posizione = 0;
    std::vector<TransponderXml> transponder;
};

ServiziZapit LeggiServiziZapitRigoroso(const std::string& testo);
std::vector<BouquetZapit> LeggiBouquetZapitRigoroso(const std::string& testo);
std::vector<SatelliteXml> LeggiSatellitesXmlRigoroso(const std::string& testo);

// The service of services.xml a bouquet entry names, found as zapit finds it (SID, TSID, ONID, the satellite's
// position, the frequency within 2 MHz); nullptr when there is none.
const ServizioZapit* ServizioDellaVoce(const ServiziZapit& servizi, const VoceZapit& voce);
