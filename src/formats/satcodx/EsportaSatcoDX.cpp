/*
 * Writes the open list as SatcoDX text, version 03 or 10, made of fixed-width records.
 * TestoSatcoDX walks the channels and passes each one to ScriviCanale, which has Parti build the
 * pieces common to its records and then joins them around each audio PID. Fields are found by
 * offset alone, so every helper must return exactly its width; one character more or less would
 * shift all that follows. The whole text is built in memory before its bytes are handed over for
 * writing.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "formatcore/TestoScritto.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "formats/satcodx/RecordSatcoDX.h"
#include "model/CodiciLingua.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/TestiViste.h"
#include "model/TipoCanale.h"

namespace {

// A numeric field: zero-filled decimal digits, kept within its width.
std::string Cifre(int valore, std::size_t larghezza) {
    // Becomes ten to the power of the width. For width 4 that is 10000, so 42 gives "0042", 12345
    // gives "9999" and a negative value "0000". Widths must stay below 10 for the int to hold it.
    int massimo = 1;
    for (std::size_t k = 0; k < larghezza; ++k)
        massimo *= 10;
    const std::string testo = std::to_string(std::clamp(valore, 0, massimo - 1));
    return std::string(larghezza - testo.size(), '0') + testo;
}

// A text field: left-aligned, blank-filled and cut at its width. A control character would end or shift the
// record: it is written as the substitute character.
std::string Testo(const std::string& testo, std::size_t larghezza) {
    std::string t = SenzaControllo(testo.substr(0, larghezza));
    // Pads a short text; the earlier cut counts bytes, not characters.
    t.resize(larghezza, ' ');
    return t;
}

std::string Pid(std::int16_t pid) {
    // The mask removes mark bits such as PidAC3, which would otherwise alter the number written.
    return Cifre(pid & MascheraPid, sdx::LPid);
}

char TipoServizio(const DatiCanale& ch) {
    switch (TipoDelCanale(ch)) {
    case TipoCanale::Dati:
        return 'D';
    case TipoCanale::Radio:
        return 'R';
    // Every type other than data and radio is written as television.
    default:
        return 'T';
    }
}

std::string PidPcr(const DatiCanale& ch) {
    // Outside the 13-bit PID range the PCR is taken as unknown: the first video PID stands in,
    // then the first audio PID, then 8191, the null PID.
    if (ch.PCR >= 0 && ch.PCR <= 8191) return Cifre(ch.PCR, sdx::LPid);
    if (ch.NumVPid > 0) return Pid(ch.VPid[0]);
    if (ch.NumAPid > 0) return Pid(ch.APid[0]);
    return "8191";
}

// The language field keeps its width whatever the table holds.
std::string Lingua(Byte indice) {
    // The index is tested first, so the table is never read past its end.
    if (indice < NumCodiciLingua && CodiciLingua[indice].size() == sdx::LLingua) return CodiciLingua[indice];
    return "___";
}

// The fields of a channel's records that come before and after its audio PID.
struct PartiRecord {
    std::string finoAlVideo;  // offsets 0 to 78: up to the audio PID
    std::string dopoAudio;    // offsets 83 to 101: PCR, service, network and stream IDs
    std::string finoAllaFine; // offsets 105 to 126 (version 03) or 105 to 242 (version 10): after the language
};

PartiRecord Parti(const DatiCanale& ch, const DatiTransponder& tp, bool v10) {
    const auto& m = Lista();
    // Stops the export before the satellite table is read out of range.
    if (tp.IndiceSatellite >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
    const auto& sat = m.TabSatelliti[tp.IndiceSatellite];
    // Padded to its full width because it is split in two: 8 characters go before the position and
    // the rest to offset 115, 12 in version 03 or 56 in version 10.
    const std::string nome = Testo(ch.Nome.substr(0, ch.LenNome), v10 ? 64 : 20);
    const bool mpeg4 = (ch.TunerVideo & 0x06) != 0 || tp.DVBS2();
    PartiRecord p;
    // The frequency is six digits of MHz followed by "000", so 11766 becomes "011766000"; the
    // reader divides by 1000.
    p.finoAlVideo = std::string("SATCODX1") + (v10 ? "10" : "03") + Testo(sat.Nome, sdx::LSatellite) +
                    TipoServizio(ch) + (mpeg4 ? "MPG4" : "MPG2") + Cifre(ValoreSenzaSegno(tp.Frequenza), 6) + "000" +
                    sdx::CifraPolarizzazione(tp.Polarizzazione()) + nome.substr(0, sdx::LNome1) +
                    Cifre(sat.Gradi, sdx::LPosizione) + "________" + "___" + "___" +
                    Cifre(ValoreSenzaSegno(tp.SymbolRate), sdx::LSymbolRate) + sdx::CifraFec(tp.PolModFec >> 4) +
                    (ch.NumVPid > 0 ? Pid(ch.VPid[0]) : std::string("0000"));
    // Identifiers above 32767 are held as negative 16-bit numbers: 40000 is stored as -25536,
    // which Cifre would clamp to 0 without the conversion.
    p.dopoAudio = PidPcr(ch) + Cifre(ValoreSenzaSegno(ch.SID), sdx::LId) + Cifre(ValoreSenzaSegno(tp.NID), sdx::LId) +
                  Cifre(ValoreSenzaSegno(tp.TID), sdx::LId);
    p.finoAllaFine = std::string("_") + "__" + "___" + sdx::CodiceCodifica(ch.CAS, ch.Flag & FlagCodificato) +
                     nome.substr(sdx::LNome1);
    if (v10) {
        // A channel without a valid provider index gets a blank field of the same width.
        const bool conProvider = ch.IndiceProvider >= 0 && ch.IndiceProvider < m.NumProvider();
        p.finoAllaFine += Testo(conProvider ? m.TabProvider[ch.IndiceProvider].Nome : std::string(), sdx::LProvider) +
                          Testo(tp.Nome.substr(0, tp.LenNome), sdx::LNomeTransponder) +
                          (ch.PMT >= 0 && ch.PMT <= 8191 ? Cifre(ch.PMT, sdx::LPid) : std::string("0000")) +
                          (ch.NumTPid > 0 ? Pid(ch.TPid[0]) : std::string("0000"));
    }
    return p;
}

// One record per audio PID (only the first with SDXEsportaUnPIDAudio); one with "0000" without audio.
void ScriviCanale(std::string& testo, const DatiCanale& ch, const DatiTransponder& tp, bool v10) {
    const PartiRecord p = Parti(ch, tp, v10);
    // Three audio PIDs give records 0 to 2; with none, or with the single-PID setting, only record
    // 0 is written.
    const int ultimo = ch.NumAPid > 0 && !SDXEsportaUnPIDAudio ? ch.NumAPid - 1 : 0;
    for (int k = 0; k <= ultimo; ++k) {
        // False only for a channel without audio, where the PID and language arrays must not be
        // read.
        const bool audio = k < ch.NumAPid;
        testo += p.finoAlVideo + (audio ? Pid(ch.APid[k]) : std::string("0000")) + p.dopoAudio +
                 (audio ? Lingua(ch.LinguaAPid[k]) : std::string("___")) + p.finoAllaFine;
        // The AC3 field repeats this record's audio PID only when it carries the AC3 mark.
        if (v10)
            testo += (audio && (ch.APid[k] & PidAC3) ? Pid(ch.APid[k]) : std::string("0000")) +
                     std::string(sdx::LFillerV10, ' ');
        // A lone carriage return ends the record; the importer splits lines at CR or LF.
        testo += '\r';
    }
}

std::string TestoSatcoDX(bool soloSelezionati, bool v10) {
    const auto& m = Lista();
    std::string testo;
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        const auto& ch = m.TabCanali[i];
        const auto& tp = TransponderDelCanale(ch);
        // Channels on terrestrial transponders are left out, since a record describes a satellite.
        if (tp.Terrestre()) continue;
        ScriviCanale(testo, ch, tp, v10);
    }
    return testo;
}

} // namespace

bool EsportaListaSatcoDX(const std::string& path, bool soloSelezionati, std::int16_t tipo) {
    return ScriviFileCostruito(path, soloSelezionati, CapienzaFormato{}, [&] {
        // Any type other than LISTA_SATCODX_V10 produces version 03.
        const std::string testo = TestoSatcoDX(soloSelezionati, tipo == LISTA_SATCODX_V10);
        return std::optional(std::vector<Byte>(testo.begin(), testo.end()));
    });
}
