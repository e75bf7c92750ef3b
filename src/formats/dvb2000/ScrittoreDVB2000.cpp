/*
 * Builds the exported list in memory as a run of fixed-size records, one for each channel written.
 * EsportaListaDVB2000 hands ScriviFileCostruito a builder that walks the channels in list order,
 * looks up the transponder of each and the LNB entry of its satellite, and lets ScriviRecord add
 * the record to one shared writer. Terrestrial channels get no record.
 */
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"

#include "formats/dvb2000/ListaDVB2000.h"
#include "formats/dvb2000/RecordDVB2000.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"
#include <utility>

namespace dvb2000 {
namespace {

// The first audio PID marked AC3, 0 when there is none.
std::uint16_t PidAC3(const DatiCanale& ch) {
    // The stated count and the vector's size both bound the loop, so a count larger than the
    // vector reads nothing past its end.
    for (int i = 0; i < ch.NumAPid && i < static_cast<int>(ch.APid.size()); ++i)
        if (ch.APid[i] & ::PidAC3) return static_cast<std::uint16_t>(ch.APid[i] & MascheraPid);
    return 0;
}

Byte FlagCodifica(const DatiCanale& ch) {
    Byte f = 0;
    // Either sign is enough: a positive CAS marks the channel encrypted even when its own flag is
    // clear.
    if (ch.CAS > 0 || (ch.Flag & FlagCodificato)) f |= BitCodificato;
    // The receiver's own bit, set for every channel whose flags are not all set (bit 5 aside).
    if ((~ch.Flag & 0xDF) != 0) f |= 0x02;
    return f;
}

void ScriviRecord(ScrittoreByte& w, const DatiCanale& ch, const DatiTransponder& tp, const DatiLNB& lnb) {
    // Field offsets count from this record's start, so the position is taken before anything is
    // written. Riempi comes before the fields, which are then written over the filled record.
    const auto inizio = w.Posizione();
    auto a = [&](std::size_t campo) { w.Vai(inizio + campo); };
    w.Riempi(DimensioneRecord);
    a(Tag);
    w.Testo("DVSO", 4);
    a(SID);
    // The fields from here to the AC3 PID follow one another without a seek: adding, dropping or
    // resizing one write shifts those after it.
    w.U16BE(static_cast<std::uint16_t>(ch.SID));
    w.U16BE(static_cast<std::uint16_t>(ch.PMT));
    w.U16BE(static_cast<std::uint16_t>(tp.Frequenza));
    w.U16BE(static_cast<std::uint16_t>(tp.SymbolRate));
    w.U8(CodiceDaFec(static_cast<Byte>(tp.PolModFec >> 4)));
    w.U8(ValoreFisso13);
    w.U8(ByteDaPolarizzazione(static_cast<Byte>(tp.Polarizzazione())));
    w.U8(lnb.SwitchPort);
    w.U16BE(ch.NumVPid > 0 && !ch.VPid.empty() ? static_cast<std::uint16_t>(ch.VPid[0]) : 0);
    // The entry can hold the AC3 mark above the PID bits, so it is masked.
    w.U16BE(ch.NumAPid > 0 && !ch.APid.empty() ? static_cast<std::uint16_t>(ch.APid[0] & MascheraPid) : 0);
    w.U16BE(static_cast<std::uint16_t>(ch.PCR));
    w.U16BE(PidAC3(ch));
    a(Tensione);
    w.U8((lnb.Alimentazione & 0x08) ? 0x10 : 0);
    w.U8((ch.Flag & FlagRadio) ? ServizioRadio : ServizioTV);
    w.U16BE(ch.NumTPid > 0 && !ch.TPid.empty() ? static_cast<std::uint16_t>(ch.TPid[0]) : 0);
    w.U16BE(static_cast<std::uint16_t>(tp.TID));
    w.Testo(CampoDaNome(ch), LunghezzaNome);
    w.U8(FlagCodifica(ch));
    a(Blocco);
    w.U8((ch.Flag & FlagBloccato) ? 1 : 0);
    a(NID);
    w.U16BE(static_cast<std::uint16_t>(tp.NID));
}

} // namespace
} // namespace dvb2000

bool EsportaListaDVB2000(const std::string& path, bool soloSelezionati) {
    // The file names no satellite: each channel carries its tuning, without the position it is found at.
    const CapienzaFormato capienza{.posizioni = false};
    return ScriviFileCostruito(path, soloSelezionati, capienza, [&]() -> std::optional<std::vector<Byte>> {
        const auto& m = Lista();
        ScrittoreByte w;
        for (int i = 0; i < m.NumCanali(); ++i) {
            if (soloSelezionati && !CanaleSelezionato(i)) continue;
            const auto& ch = m.TabCanali[i];
            const auto& tp = TransponderDelCanale(ch);
            // Tested before the satellite index, which is therefore neither checked nor used for a
            // terrestrial transponder.
            if (tp.Terrestre()) continue;
            if (tp.IndiceSatellite >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
            dvb2000::ScriviRecord(w, ch, tp, m.TabLNB[tp.IndiceSatellite]);
        }
        return std::move(w.Dati());
    });
}
