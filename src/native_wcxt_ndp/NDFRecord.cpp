/*
 * Reads and writes the single records of an NDF/NDP list, one function pair for each kind. The
 * fields carry no tags and the records no total length, so each reader and its writer must keep
 * the same order and the same layout conditions; one differing field would shift everything after
 * it. LayoutNDF, taken from the header, decides which optional fields are present. Links between
 * records are checked by the caller, not here.
 */
#include "native_wcxt_ndp/NDFRecord.h"

namespace {

// The count is followed by all the type bytes and then all the PIDs, not by pairs: two entries
// take 1 + 2 + 4 = 7 bytes. Resizing lets a reused record keep its memory.
template <class T> void LeggiPid(LettoreByte& r, Byte& num, std::vector<Byte>& tipi, std::vector<T>& pid) {
    num = r.U8();
    tipi.resize(num);
    pid.resize(num);
    for (auto& t : tipi)
        t = r.U8();
    for (auto& p : pid)
        p = r.I16LE();
}

template <class T>
void ScriviPid(ScrittoreByte& w, Byte num, const std::vector<Byte>& tipi, const std::vector<T>& pid) {
    // The count is stored apart from the lists, so it is checked against both before the first
    // byte is written.
    if (tipi.size() < num || pid.size() < num) throw ErroreRuntime::IndiceFuoriIntervallo();
    w.U8(num);
    for (Byte k = 0; k < num; ++k)
        w.U8(tipi[k]);
    for (Byte k = 0; k < num; ++k)
        w.U16LE(static_cast<std::uint16_t>(pid[k]));
}

} // namespace

void LeggiNomeNDF(LettoreByte& r, Byte& lenNome, std::string& nome) {
    lenNome = r.U8();
    auto b = r.Blocco(lenNome);
    nome.assign(b.begin(), b.end());
}

// The length byte comes from lenNome and not from nome.size(), so the two must be kept in step
// when a name changes.
void ScriviNomeNDF(ScrittoreByte& w, Byte lenNome, const std::string& nome) {
    w.U8(lenNome);
    if (lenNome > 0) w.Testo(nome, lenNome, ' ');
}

DatiLNB LeggiLNBNDF(LettoreByte& r) {
    DatiLNB l;
    l.Switch = r.U8();
    l.Alimentazione = r.U8();
    l.SwitchPort = r.U8();
    l.LNBType = r.U8();
    l.LNBFreqL = r.I16LE();
    l.LNBFreqH = r.I16LE();
    return l;
}

void ScriviLNBNDF(ScrittoreByte& w, const DatiLNB& l) {
    w.U8(l.Switch);
    w.U8(l.Alimentazione);
    w.U8(l.SwitchPort);
    w.U8(l.LNBType);
    w.U16LE(static_cast<std::uint16_t>(l.LNBFreqL));
    w.U16LE(static_cast<std::uint16_t>(l.LNBFreqH));
}

DatiSatellite LeggiSatelliteNDF(LettoreByte& r, const LayoutNDF& l) {
    DatiSatellite s;
    LeggiNomeNDF(r, s.LenNome, s.Nome);
    s.Gradi = r.I16LE();
    s.DiSEqCID = r.U8();
    s.Numero = r.U8();
    if (l.Skew()) {
        s.SkewControlV = r.U8();
        s.SkewControlH = r.U8();
    }
    return s;
}

void ScriviSatelliteNDF(ScrittoreByte& w, const DatiSatellite& s, const LayoutNDF& l) {
    ScriviNomeNDF(w, s.LenNome, s.Nome);
    w.U16LE(static_cast<std::uint16_t>(s.Gradi));
    w.U8(s.DiSEqCID);
    w.U8(s.Numero);
    if (l.Skew()) {
        w.U8(s.SkewControlV);
        w.U8(s.SkewControlH);
    }
}

DatiTransponder LeggiTransponderNDF(LettoreByte& r, const LayoutNDF& l) {
    DatiTransponder t;
    // These stay at -1 in NDF layouts without the network block, which store neither value.
    t.NID = -1;
    t.ONID = -1;
    if (l.NomeTransponder()) LeggiNomeNDF(r, t.LenNome, t.Nome);
    t.Frequenza = r.I16LE();
    t.SymbolRate = r.I16LE();
    t.PolModFec = r.U8();
    t.FreqDrift = r.U8();
    t.IndiceSatellite = r.U8();
    // Turns the file's index 64 into the model's own terrestrial mark, so later code has one value
    // to test.
    if (l.TerrestreComeSatellite64() && t.IndiceSatellite == SatelliteTerrestreNDF)
        t.IndiceSatellite = SatelliteTerrestre;
    // Rete() is false for NDP before version 5, so the block is never read twice; those versions
    // get these values from the branches below.
    if (l.Rete()) {
        t.NID = r.I16LE();
        t.TID = r.I16LE();
        t.ONID = r.I16LE();
        t.Riservato = r.U8();
        t.Pilot = r.U8();
    }
    if (l.ndp && l.versione == 4) {
        // The old tail order: TID before NID.
        t.GMTError = r.I32LE();
        t.TID = r.I16LE();
        t.NID = r.I16LE();
        t.ONID = r.I16LE();
        t.Riservato = r.U8();
        t.Pilot = r.U8();
        t.Spectrum = r.I16LE();
    } else if (l.ndp && l.versione < 4) {
        t.GMTError = r.I32LE();
        t.TID = r.I16LE();
        t.NID = r.I16LE();
        // NDP versions below 4 store no ONID, so the NID stands in for it.
        t.ONID = t.NID;
    } else {
        t.GMTError = r.I32LE();
        // Version 5 of NDP ends with GMTError and Spectrum, NDF with GMTError alone.
        if (l.ndp) t.Spectrum = r.I16LE();
    }
    return t;
}

// The satellite byte is written as passed and t.IndiceSatellite is ignored. The reader's
// conversion of 64 is not reversed here, so the caller must supply the value the file should hold.
void ScriviTransponderNDF(ScrittoreByte& w, const DatiTransponder& t, const LayoutNDF& l, Byte satellite) {
    if (l.NomeTransponder()) ScriviNomeNDF(w, t.LenNome, t.Nome);
    w.U16LE(static_cast<std::uint16_t>(t.Frequenza));
    w.U16LE(static_cast<std::uint16_t>(t.SymbolRate));
    w.U8(t.PolModFec);
    w.U8(t.FreqDrift);
    w.U8(satellite);
    if (l.Rete()) {
        w.U16LE(static_cast<std::uint16_t>(t.NID));
        w.U16LE(static_cast<std::uint16_t>(t.TID));
        w.U16LE(static_cast<std::uint16_t>(t.ONID));
        w.U8(t.Riservato);
        w.U8(t.Pilot);
    }
    // GMTError opens the tail in every layout, so it is written once before the cases part.
    w.U32LE(static_cast<std::uint32_t>(t.GMTError));
    if (l.ndp && l.versione == 4) {
        w.U16LE(static_cast<std::uint16_t>(t.TID));
        w.U16LE(static_cast<std::uint16_t>(t.NID));
        w.U16LE(static_cast<std::uint16_t>(t.ONID));
        w.U8(t.Riservato);
        w.U8(t.Pilot);
        w.U16LE(static_cast<std::uint16_t>(t.Spectrum));
    } else if (l.ndp && l.versione < 4) {
        w.U16LE(static_cast<std::uint16_t>(t.TID));
        w.U16LE(static_cast<std::uint16_t>(t.NID));
    } else if (l.ndp) {
        w.U16LE(static_cast<std::uint16_t>(t.Spectrum));
    }
}

// Fields the layout lacks, such as CAS and TunerVideo, are left as they were, so c must arrive new
// or reset; LeggiCanali does this for recycled records.
void LeggiCanaleNDF(LettoreByte& r, const LayoutNDF& l, DatiCanale& c) {
    LeggiNomeNDF(r, c.LenNome, c.Nome);
    // LenNome stays 0, so the substitute name is not written back to a file.
    if (c.LenNome == 0) c.Nome = NomeCanaleVuoto;
    c.SID = r.I16LE();
    c.PMT = r.I16LE();
    c.PCR = r.I16LE();
    LeggiPid(r, c.NumVPid, c.TipoVPid, c.VPid);
    LeggiPid(r, c.NumAPid, c.LinguaAPid, c.APid);
    LeggiPid(r, c.NumTPid, c.TipoTPid, c.TPid);
    if (l.CAS()) c.CAS = r.I32LE();
    c.Flag = r.U8();
    c.Audio = r.U8();
    c.ExtraNDF = l.ExtraNDF() ? r.I16LE() : std::int16_t{-1};
    c.IndiceTransponder = r.I16LE();
    // An IndiceProvider of -1 means no provider and passes the check in LeggiProvider. NDP version
    // 1 reads only the two ECM fields, version 2 adds the provider and version 3 TunerVideo.
    c.VEcm = c.AEcm = c.IndiceProvider = -1;
    if (l.CampiNDP()) {
        c.VEcm = r.I16LE();
        c.AEcm = r.I16LE();
    }
    if (l.Provider()) c.IndiceProvider = r.I16LE();
    if (l.TunerVideo()) c.TunerVideo = r.I16LE();
}

// The transponder index is passed in because it must be the position in the file being written,
// which may differ from c.IndiceTransponder.
void ScriviCanaleNDF(ScrittoreByte& w, const DatiCanale& c, const LayoutNDF& l, std::int16_t transponder) {
    ScriviNomeNDF(w, c.LenNome, c.Nome);
    w.U16LE(static_cast<std::uint16_t>(c.SID));
    w.U16LE(static_cast<std::uint16_t>(c.PMT));
    w.U16LE(static_cast<std::uint16_t>(c.PCR));
    ScriviPid(w, c.NumVPid, c.TipoVPid, c.VPid);
    ScriviPid(w, c.NumAPid, c.LinguaAPid, c.APid);
    ScriviPid(w, c.NumTPid, c.TipoTPid, c.TPid);
    if (l.CAS()) w.U32LE(static_cast<std::uint32_t>(c.CAS));
    w.U8(c.Flag);
    w.U8(c.Audio);
    if (l.ExtraNDF()) w.U16LE(static_cast<std::uint16_t>(c.ExtraNDF));
    w.U16LE(static_cast<std::uint16_t>(transponder));
    if (l.CampiNDP()) {
        w.U16LE(static_cast<std::uint16_t>(c.VEcm));
        w.U16LE(static_cast<std::uint16_t>(c.AEcm));
    }
    if (l.Provider()) w.U16LE(static_cast<std::uint16_t>(c.IndiceProvider));
    if (l.TunerVideo()) w.U16LE(static_cast<std::uint16_t>(c.TunerVideo));
}
