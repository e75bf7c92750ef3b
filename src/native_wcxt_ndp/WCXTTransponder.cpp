/*
 * Converts transponders between the model and the two record layouts, 16 or 8 bytes as
 * dimTransponder says. Reading goes in two steps, because whether a record is terrestrial depends
 * on the satellite record it names: LeggiTransponderWCXT takes the raw fields,
 * DecodificaTransponderWCXT interprets them once that is known. Writing takes a packed word that
 * ParolaTransponderWCXT has prepared for satellite transponders.
 */
#include "native_wcxt_ndp/WCXTTransponder.h"

#include "formatcore/CampiImportati.h"
#include "formatcore/CodiciFec.h"

namespace {

// Terrestrial transponders of the DLT-6 carry this in their fourth Long.
constexpr std::uint32_t MarcaTerrestreWCXT = 0x00012202;
constexpr int SogliaUHF = 4700; // 470.0 MHz in units of 100 kHz

// Bandwidth index of the model: 0 8 MHz, 1 7 MHz, 2 6 MHz.
std::int16_t Banda(std::uint32_t codice, std::int64_t frequenza) {
    switch (codice) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    // Terrestrial records are written with word 0, so their code is 0 and the frequency decides:
    // 1775 gives 7 MHz, 4740 gives 8 MHz.
    default:
        return frequenza < SogliaUHF ? 1 : 0;
    }
}

Byte FecDaCodice(std::uint32_t codice) {
    switch (codice) {
    case 1:
        return 0x10; // 1/2
    case 2:
        return 0x20; // 2/3
    case 3:
        return 0x30; // 3/4
    case 4:
        return 0x80; // 4/5
    case 5:
        return 0x40; // 5/6
    case 7:
        return 0x50; // 7/8
    // Every result keeps its low nibble clear, leaving room for the polarisation.
    default:
        return 0; // automatic
    }
}

} // namespace

TransponderWCXT LeggiTransponderWCXT(LettoreByte& r, const LayoutWCXT& l) {
    TransponderWCXT t;
    if (l.dimTransponder == 8) {
        // Satellite in the low 12 bits, frequency above: 0x02DCF003 is satellite 3, frequency
        // 11727.
        std::uint32_t l0 = r.U32LE();
        t.satellite = l0 & 0xFFF;
        t.frequenza = l0 >> 12;
        t.parola = r.U32LE();
    } else {
        t.satellite = r.U32LE();
        t.frequenza = r.I32LE();
        t.parola = r.U32LE();
        r.Salta(4);
    }
    return t;
}

DatiTransponder DecodificaTransponderWCXT(const TransponderWCXT& t, bool terrestre) {
    DatiTransponder tp;
    tp.FreqDrift = 0;
    tp.ONID = -1;
    tp.Spectrum = 0;
    tp.Riservato = 0;
    tp.Pilot = 0;
    tp.GMTError = GMTErrorAssente;
    if (t.frequenza < -32768 || t.frequenza > 32767) throw ErroreRuntime::Overflow();
    tp.Frequenza = static_cast<std::int16_t>(t.frequenza);
    if (terrestre) {
        // For a terrestrial transponder this field holds the bandwidth index.
        tp.SymbolRate = Banda(t.parola >> 28, t.frequenza);
    } else {
        // The model keeps symbol rates up to 65535 as unsigned 16-bit values.
        std::uint32_t sr = t.parola & 0xFFFFF;
        // The field has 20 bits, the model 16: 45000 passes and is kept as -20536.
        if (sr > 0xFFFF) throw ErroreRuntime::Overflow();
        tp.SymbolRate = static_cast<std::int16_t>(static_cast<std::uint16_t>(sr));
    }
    tp.PolModFec = static_cast<Byte>((((t.parola >> 20) & 0xF) == 2 ? 1 : 0) | FecDaCodice((t.parola >> 24) & 0xF));
    tp.TID = 0;
    tp.NID = -1;
    tp.IndiceSatellite = terrestre ? SatelliteTerrestre : 0;
    return tp;
}

std::uint32_t ParolaTransponderWCXT(const DatiTransponder& tp) {
    int pol = tp.PolModFec & 0x03;
    std::uint32_t p = (pol == 1 || pol == 2) ? 2 : 1; // H and R horizontal, V and L vertical
    // The unsigned cast brings 45000 back from -20536; sign extension would overwrite the
    // polarisation and FEC bits.
    return static_cast<std::uint16_t>(tp.SymbolRate) | (p << 20) |
           (static_cast<std::uint32_t>(NumeroFec(tp.PolModFec, NumerazioneFec::FrontendDVBS)) << 24);
}

void ScriviTransponderWCXT(ScrittoreByte& w, const LayoutWCXT& l, std::uint32_t satellite, std::int16_t frequenza,
                           std::uint32_t parola, bool terrestre) {
    auto f = static_cast<std::uint32_t>(static_cast<std::int32_t>(frequenza));
    if (l.dimTransponder == 8) {
        w.U32LE((satellite & 0xFFF) | (f << 12));
        w.U32LE(parola);
        return;
    }
    w.U32LE(satellite);
    w.U32LE(f);
    w.U32LE(parola);
    w.U32LE(terrestre ? MarcaTerrestreWCXT : 0);
}
