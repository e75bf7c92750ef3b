// The records that make up an open channel list, and the enumerations shared by the whole program.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/programma/ErroreRuntime.h"

using Byte = std::uint8_t;

// The most records of a table, and entries of a group, that a 16-bit count holds.
constexpr int MaxRecord16 = 32767;

// Channel flag bits (DatiCanale::Flag).
constexpr Byte FlagCodificato = 0x01;
constexpr Byte FlagBloccato = 0x02;
constexpr Byte FlagSalta = 0x04;
constexpr Byte FlagRadio = 0x10;
constexpr Byte FlagNonAggPID = 0x20;
constexpr Byte FlagNonAggNome = 0x40;
constexpr Byte FlagNonAggSID = 0x80;

// Stream property bits above the 13-bit PID.
constexpr std::int16_t PidDTS = 0x2000;
constexpr std::int16_t PidAC3 = 0x4000;
constexpr std::int16_t PidSub = 0x4000;
constexpr std::int16_t MascheraPid = 0x1FFF;

// Conditional-access bits (DatiCanale::CAS).
constexpr std::int32_t CodVia = 0x1;
constexpr std::int32_t CodSeca = 0x2;
constexpr std::int32_t CodIrdeto = 0x4;
constexpr std::int32_t CodNagra = 0x8;
constexpr std::int32_t CodNagra2 = 0x10;
constexpr std::int32_t CodAlpha = 0x20;
constexpr std::int32_t CodBeta = 0x40;
constexpr std::int32_t CodConax = 0x80;
constexpr std::int32_t CodCrypto = 0x100;
constexpr std::int32_t CodNDS = 0x200;
constexpr std::int32_t CodPowerVU = 0x400;
constexpr std::int32_t CodSkyCrypt = 0x800;
constexpr std::int32_t CodFireCrypt = 0x1000;
constexpr std::int32_t CodXCrypt = 0x2000;
constexpr std::int32_t CodUnknown = 0x40000000;

struct SistemaCodifica {
    std::int32_t bit;
    const char* nome;
};
// Display names of the conditional-access systems, in bit order.
extern const SistemaCodifica SistemiCodifica[15];

constexpr Byte SatelliteTerrestre = 255;
constexpr int NumSlotSatelliti = 64;
constexpr Byte LinguaNessuna = 255;

// Sets Nome and LenNome together; a name longer than 255 characters raises the overflow error.
template <class R> void ImpostaNome(R& record, const std::string& nome) {
    if (nome.size() > 255) throw ErroreRuntime::Overflow();
    record.Nome = nome;
    record.LenNome = static_cast<Byte>(nome.size());
}

// The name of a channel read without one: a single no-break space, which receivers show blank and which keeps the
// name from being empty.
inline const std::string NomeCanaleVuoto = "\xA0";
// ImpostaNome with NomeCanaleVuoto for an empty name.
template <class R> void ImpostaNomeOVuoto(R& record, const std::string& nome) {
    ImpostaNome(record, nome.empty() ? NomeCanaleVuoto : nome);
}

struct DatiCanale {
    Byte LenNome = 0;
    std::string Nome;
    std::int16_t SID = 0;
    std::int16_t PMT = 0;
    std::int16_t PCR = 0;
    Byte NumVPid = 0;
    std::vector<Byte> TipoVPid;
    std::vector<std::int16_t> VPid;
    Byte NumAPid = 0;
    std::vector<Byte> LinguaAPid;
    std::vector<std::int16_t> APid;
    Byte NumTPid = 0;
    std::vector<Byte> TipoTPid;
    std::vector<std::int16_t> TPid;
    std::int32_t CAS = 0;
    Byte Flag = 0;
    Byte Audio = 0;
    std::int16_t ExtraNDF = 0;
    std::int16_t IndiceTransponder = 0;
    std::int16_t VEcm = 0;
    std::int16_t AEcm = 0;
    std::int16_t IndiceProvider = 0;
    std::int16_t TunerVideo = 0;
    Byte Volume = 0;
    std::int16_t IdCanale = 0;
    std::int16_t IdTransponder = 0;
    std::int16_t IdProvider = 0;

    bool operator==(const DatiCanale&) const = default;
    // A channel as the channel editor creates it.
    static DatiCanale Nuovo();
};

struct DatiTransponder {
    Byte LenNome = 0;
    std::string Nome;
    std::int16_t Frequenza = 0;
    std::int16_t SymbolRate = 0;
    Byte PolModFec = 0;
    Byte FreqDrift = 0;
    Byte IndiceSatellite = 0;
    std::int16_t NID = 0;
    std::int16_t TID = 0;
    std::int16_t ONID = 0;
    Byte Riservato = 0;
    Byte Pilot = 0;
    std::int32_t GMTError = 0;
    std::int16_t IdTransponder = 0;
    std::int16_t IdSatellite = 0;
    std::int16_t Spectrum = 0;

    bool operator==(const DatiTransponder&) const = default;
    bool Terrestre() const { return IndiceSatellite == SatelliteTerrestre; }
    bool DVBS2() const { return (PolModFec & 0x0C) != 0; }
    int Polarizzazione() const { return PolModFec & 0x03; }
};

struct DatiSatellite {
    Byte LenNome = 0;
    std::string Nome;
    std::int16_t Gradi = 0;
    Byte DiSEqCID = 0;
    Byte Numero = 0;
    Byte SkewControlV = 0;
    Byte SkewControlH = 0;
    std::int16_t IdSatellite = 0;

    bool operator==(const DatiSatellite&) const = default;
};

struct DatiLNB {
    Byte Switch = 0;
    Byte Alimentazione = 3;
    Byte SwitchPort = 0;
    Byte LNBType = 0x41;
    std::int16_t LNBFreqL = 0;
    std::int16_t LNBFreqH = 0;

    bool operator==(const DatiLNB&) const = default;
};

// A new identity of a group record, never 0 and never given twice.
std::uint64_t NuovaIdentitaGruppo();

struct DatiPreferito {
    Byte LenNome = 0;
    std::string Nome;
    std::int16_t NumVoci = 0;
    std::vector<std::int16_t> IndiciCanali;
    std::vector<std::int16_t> IdCanali;
    // What makes the group the one it is, wherever its table puts it: each group record made, and each group added
    // to the list (AggiungiPreferito), takes a new one, and its copies keep it (an undo level, a list put back as it
    // was), so that what knows a group by it finds it again after any reorder. It is no part of what the group holds:
    // no file keeps it, and groups that hold the same are equal.
    std::uint64_t Identita = NuovaIdentitaGruppo();

    bool Pieno() const;
    // Appends the entry of the channel at indice with key id, dropping whatever the arrays hold past NumVoci; a
    // full group raises the overflow error.
    void AggiungiVoce(std::int16_t indice, std::int16_t id);

    bool operator==(const DatiPreferito& altro) const;

private:
    auto Contenuto() const { return std::tie(LenNome, Nome, NumVoci, IndiciCanali, IdCanali); }
};

inline bool DatiPreferito::operator==(const DatiPreferito& altro) const {
    return Contenuto() == altro.Contenuto();
}

struct DatiProvider {
    Byte LenNome = 0;
    std::string Nome;
    std::int16_t IdProvider = 0;

    bool operator==(const DatiProvider&) const = default;
};

// Header and trailer of the NDF and NDP list files.
constexpr std::uint32_t MagicNDF = 0x0046444E;
constexpr std::uint32_t MagicNDP = 0x0050444E;

struct DatiHeaderLista {
    std::uint32_t Magic = MagicNDF;
    std::int32_t Lunghezza = 0;
    Byte Versione = 1;
    Byte Anno = 0;
    Byte Mese = 0;
    Byte Giorno = 0;
    std::int32_t Flag = 4;

    bool operator==(const DatiHeaderLista&) const = default;
    bool ModoData() const { return (Anno & 0x80) != 0; }
};

struct DatiCodaLista {
    Byte Fine[3] = {'E', 'N', 'D'};
    Byte Checksum = 0;
};

// List types; the same numbering names the import and export formats.
enum TipoLista : std::int16_t {
    LISTA_DVB2000 = 1,
    LISTA_LYNGSAT = 2,
    LISTA_HUMAX = 3,
    LISTA_GOLDBOX = 4,
    LISTA_SATCODX = 5,
    LISTA_TOPFIELD = 6,
    LISTA_NOKIA9701 = 7,
    LISTA_HYUNDAI = 8,
    LISTA_KOS_TV = 9,
    LISTA_KOS_RADIO = 10,
    LISTA_KOS_BOUQUET = 11,
    LISTA_SAMSUNG9500 = 12,
    LISTA_ECHOSTAR2200 = 13,
    LISTA_TELESYSTEM = 14,
    LISTA_DL4700 = 15,
    LISTA_RECZ47 = 16,
    LISTA_DL9200 = 17,
    LISTA_RECT7 = 18,
    LISTA_RECQB8 = 19,
    LISTA_WEB = 20,
    LISTA_VANTAGE = 22,
    LISTA_COSHIP2500 = 23,
    LISTA_SATCODX_V10 = 24,
    LISTA_SMARTENIGMA = 25,
    LISTA_IOTRONIC7121 = 26,
    LISTA_ZODIAC = 27,
    LISTA_MVISION_ST5 = 29,
    LISTA_MVISION200HD = 30,
    LISTA_DLT6 = 31,
    LISTA_CLARKETECH = 32,
    LISTA_CLARKETECH_PLUS = 33,
    LISTA_CT5000HDS = 34,
    LISTA_CT5000HDC = 35,
    LISTA_NDP = 36,
    LISTA_MEDIABOX = 40,
    LISTA_MVISION300HD = 41,
    LISTA_RECT5 = 42,
    LISTA_ALI_GENERIC_CAS = 43,
    LISTA_ALI_GENERIC_NOCAS = 44,
    LISTA_ALI_TRS82 = 45,
    LISTA_ALI_MVISION400HD = 46,
    LISTA_ALI_EDISIONMINI = 47,
    LISTA_ALI_GOLDENMEDIA9080 = 48,
    LISTA_ALI_NEXPRO2012HDMI = 49,
    LISTA_ALI_NEXPRO2012USB = 50,
    LISTA_ALI_NEXPRO2012FTA = 51,
    LISTA_ALI_NEXPRO2500HDMI = 52,
    // Export-only codes.
    LISTA_GB_PIOPHILIPS_1999 = 103,
    LISTA_GB_STRONG8000_1999 = 104,
    LISTA_GB_STRONG8100_1999 = 105,
    LISTA_GB_PIOPHILIPS_4091 = 106,
    LISTA_GB_STRONG8000_4091 = 107,
    LISTA_GB_STRONG8100_4091 = 108,
    LISTA_HYUNDAI32 = 115,
    LISTA_HYUNDAI40 = 116,
    LISTA_HTML = 120,
    LISTA_TESTO = 121,
    LISTA_CSV = 122,
    LISTA_ENIGMA1 = 123,
    LISTA_ENIGMA2 = 124,
    LISTA_ENIGMA2_V4 = 125,
    LISTA_NEUTRINO2 = 126,
    LISTA_NEUTRINO3 = 127,
    LISTA_MEDIABOX_STHD = 128,
    LISTA_MEDIABOX_DLT7 = 129,
};

// The 0x55AA55AA family: DL9200, REC-T7 and REC-QB8.
inline bool FamigliaDL9200(int tipo) {
    return tipo == LISTA_DL9200 || tipo == LISTA_RECT7 || tipo == LISTA_RECQB8;
}

// The focused view of the main window.
enum : std::int16_t { VIS_CANALI = 1, VIS_TRANSPONDER = 2, VIS_SATELLITI = 3, VIS_PREFERITI = 4 };

// The mode in which an item dialog opens.
enum : std::int16_t { MODO_INSERISCI = -1, MODO_MODIFICA = 0 };

// Element-colour indexes.
enum ElementoColore : int {
    COL_TV_LIBERO = 0,
    COL_TV_CODIFICATO = 1,
    COL_RADIO_LIBERO = 2,
    COL_RADIO_CODIFICATO = 3,
    COL_HD_LIBERO = 4,
    COL_HD_CODIFICATO = 5,
    COL_CANALE_SALTATO = 6,
    COL_CANALE_DATI = 7,
    COL_TP_CON_CANALI = 8,
    COL_TP_SENZA_CANALI = 9,
    COL_TP_S2_CON_CANALI = 10,
    COL_TP_S2_SENZA_CANALI = 11,
    COL_SAT_CON_TP = 12,
    COL_SAT_SENZA_TP = 13,
    COL_PREFERITO_CON_VOCI = 14,
    COL_PREFERITO_VUOTO = 15,
};
constexpr int NumElementiColore = 16;

// A 16-bit field that holds an unsigned receiver value, shown as that value.
inline int ValoreSenzaSegno(std::int16_t v) {
    return v < 0 ? v + 65536 : v;
}
inline std::string NumeroSenzaSegno(std::int16_t v) {
    return std::to_string(ValoreSenzaSegno(v));
}
// A terrestrial transponder's bandwidth code as text: 0 "8 MHz" … 3 "5 MHz", any other code "8 MHz".
inline std::string TestoBanda(std::int16_t codice) {
    static const char* const testi[] = {"8 MHz", "7 MHz", "6 MHz", "5 MHz"};
    return codice >= 0 && codice <= 3 ? testi[codice] : "8 MHz";
}
