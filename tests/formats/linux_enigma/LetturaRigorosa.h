// A strict reader of the Enigma service database (versions 2 to 4) and of the bouquet files, written from the
// rules the receivers' loaders hold to: whole section lines compared exactly, LF line ends only, every line shorter
// than 255 bytes (the loaders read lines into 256 bytes), every field counted and its hexadecimal or decimal digits
// checked, the data line split at every comma as the loaders split it, the namespace's upper 16 bits the orbital
// position on the circle (0 to 3599) of its transponder, every transponder key (namespace, TSID, ONID) once, every
// service on a transponder the file holds. It throws std::runtime_error naming the first breach.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

struct TransponderLamedb {
    std::uint32_t ns = 0, tsid = 0, onid = 0;
    std::vector<std::string> campi; // of the "s" line
    int posizione = 0;              // 0 to 3599, as the loaders keep it
    bool dvbs2 = false;
};

struct ServizioLamedb {
    std::uint32_t sid = 0, ns = 0, tsid = 0, onid = 0;
    int tipo = 0, numero = 0;
    std::string nome;
    std::vector<std::string> dati; // the items of the data line
};

struct Lamedb {
    int versione = 0;
    std::vector<TransponderLamedb> transponder;
    std::vector<ServizioLamedb> servizi;
    std::string ultimaRiga;
};

struct VoceBouquet {
    bool marcatore = false; // a label line with its description
    std::uint32_t tipo = 0, sid = 0, tsid = 0, onid = 0, ns = 0;
    std::string descrizione;
};

struct BouquetLetto {
    std::string nome;
    std::vector<VoceBouquet> voci;
};

// A provider bouquet of the Enigma 1 "bouquets" file; its references carry the type in decimal.
struct BouquetEnigma1 {
    int id = 0;
    std::string nome;
    std::vector<VoceBouquet> voci;
};

// Valid UTF-8 without the control characters below blank.
bool TestoValido(const std::string& testo);
// The lines of a text that must end every line with LF alone.
std::vector<std::string> RigheLF(const std::string& testo);

Lamedb LeggiLamedbRigoroso(const std::string& testo);
// The file names an Enigma 2 index file ("bouquets.tv", "bouquets.radio") registers, in order.
std::vector<std::string> LeggiIndiceBouquetRigoroso(const std::string& testo, const std::string& estensione);
BouquetLetto LeggiBouquetRigoroso(const std::string& testo);
// "services.locked": the references after its heading.
std::vector<VoceBouquet> LeggiBloccatiRigoroso(const std::string& testo);
// The Enigma 1 "bouquets" file.
std::vector<BouquetEnigma1> LeggiBouquetEnigma1Rigoroso(const std::string& testo);

// The key by which the receivers look a referenced service up: type, SID, namespace, TSID, ONID.
std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>
ChiaveServizio(const ServizioLamedb& s);
std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>
ChiaveServizio(const VoceBouquet& v);
