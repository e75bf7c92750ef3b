/*
 * Fills the shared list with a small fixed model and patches or reads single values in file
 * images. Channels come from one builder and are then altered into the odd cases. The tables refer
 * to each other by position, so the order in which they are filled fixes the indices in channels
 * and favourites, and the views are rebuilt last, from the finished model.
 */
#include "test_ndp_modello.h"

#include "model/ServiziVista.h"
#include "native_wcxt_ndp/NDFFormato.h"

namespace {

// The PIDs follow from the SID: 3401 gives PMT 3501, video 3402 and audio 3403 and 3404. Each
// count must match the length of its arrays, because the writer refuses a channel whose count is
// larger.
DatiCanale Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, std::int16_t provider) {
    DatiCanale c;
    ImpostaNome(c, nome);
    c.SID = sid;
    c.PMT = static_cast<std::int16_t>(sid + 100);
    c.PCR = -1;
    c.NumVPid = 1;
    c.TipoVPid = {2};
    c.VPid = {static_cast<std::int16_t>(sid + 1)};
    c.NumAPid = 2;
    c.LinguaAPid = {9, 255};
    c.APid = {static_cast<std::int16_t>(sid + 2), static_cast<std::int16_t>((sid + 3) | PidAC3)};
    c.NumTPid = 1;
    c.TipoTPid = {1};
    c.TPid = {static_cast<std::int16_t>(0x1FFF | PidSub)};
    c.CAS = CodSeca | CodNagra;
    c.Flag = FlagCodificato;
    c.Audio = 0x21;
    c.ExtraNDF = 0x1234;
    c.IndiceTransponder = tp;
    c.VEcm = 0x0500;
    c.AEcm = -1;
    c.IndiceProvider = provider;
    c.TunerVideo = 3;
    return c;
}

} // namespace

void RiempiListaDiProva() {
    auto& m = Lista();
    auto& s0 = m.TabSatelliti[0];
    ImpostaNome(s0, "Astra 19.2E");
    s0.Gradi = 192;
    s0.DiSEqCID = 1;
    s0.SkewControlV = 7;
    s0.SkewControlH = 9;
    auto& s1 = m.TabSatelliti[1];
    ImpostaNome(s1, "Hot Bird 13E");
    s1.Gradi = 130;
    m.TabLNB[0] = DatiLNB{0x11, 0x07, 0x21, 0x42, 9750, 10600};
    m.TabLNB[1] = DatiLNB{0x00, 0x03, 0x00, 0x41, 5150, 0};

    DatiTransponder t0;
    ImpostaNome(t0, "TP Astra");
    t0.Frequenza = 11362;
    t0.SymbolRate = 22000;
    t0.PolModFec = 0x05;
    t0.FreqDrift = 2;
    t0.IndiceSatellite = 0;
    t0.NID = 1;
    t0.TID = 1101;
    t0.ONID = 0x0085;
    t0.Riservato = 0xAB;
    t0.Pilot = 1;
    t0.GMTError = static_cast<std::int32_t>(0x80000000u);
    t0.Spectrum = 1;
    DatiTransponder t1 = t0;
    t1.LenNome = 0;
    t1.Nome.clear();
    // 52149 exceeds 32767, so the signed field holds -13387.
    t1.Frequenza = static_cast<std::int16_t>(12149 + 40000); // stored as its low 16 bits
    t1.SymbolRate = 27500;
    t1.IndiceSatellite = 1;
    t1.GMTError = 60;
    DatiTransponder t2;
    ImpostaNome(t2, "DVB-T");
    t2.Frequenza = 4740;
    t2.SymbolRate = 8;
    t2.IndiceSatellite = SatelliteTerrestre;
    t2.NID = 0x3001;
    t2.TID = 5;
    t2.ONID = 0x3001;
    t2.GMTError = 0;
    m.TabTransponder = {t0, t1, t2};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& t = m.TabTransponder.Scrivi(i);
        t.IdTransponder = static_cast<std::int16_t>(i);
        // A terrestrial transponder has no satellite slot to link to, so its key is -1; the other
        // two get 0 and 1.
        t.IdSatellite = t.Terrestre() ? std::int16_t{-1} : std::int16_t{t.IndiceSatellite};
    }

    auto c0 = Canale("Rai 1", 3401, 1, 0);
    auto c1 = Canale("Radio Uno", 3402, 0, 1);
    c1.Flag = FlagRadio;
    // The count and both arrays are emptied together to keep them in step.
    c1.NumVPid = 0;
    c1.TipoVPid.clear();
    c1.VPid.clear();
    auto c2 = Canale("", 3403, 0, -1);
    // In a file this channel still has length byte 0 and no name bytes.
    c2.Nome.assign(1, '\xA0');
    c2.NumTPid = 0;
    c2.TipoTPid.clear();
    c2.TPid.clear();
    auto c3 = Canale("La7 T", 7, 2, -1);
    m.TabCanali = {c0, c1, c2, c3};
    for (std::size_t i = 0; i < 4; ++i) {
        auto& c = m.TabCanali.Scrivi(i);
        c.IdCanale = static_cast<std::int16_t>(i);
        c.IdTransponder = c.IndiceTransponder;
        c.IdProvider = c.IndiceProvider;
    }

    DatiProvider p0, p1;
    ImpostaNome(p0, "RAI");
    ImpostaNome(p1, "Mediaset");
    p1.IdProvider = 1;
    m.TabProvider = {p0, p1};

    // TV entries first, then radio, as a file gives them back.
    DatiPreferito g0, g1;
    ImpostaNome(g0, "Preferiti");
    // The terrestrial channel 3 comes first, so a variant that drops it must renumber what
    // follows: TV 0, radio 1.
    g0.IndiciCanali = {3, 0, 1};
    g0.IdCanali = g0.IndiciCanali;
    g0.NumVoci = 3;
    ImpostaNome(g1, "Vuoto");
    m.TabPreferiti = {g0, g1};

    // One past the highest key in use: the channels hold 0 to 3.
    m.ProssimoIdCanale = 4;
    m.ProssimoIdTransponder = 3;
    m.ProssimoIdProvider = 2;
    m.HeaderLista.Anno = 0x80 + 24;
    m.HeaderLista.Mese = 6;
    m.HeaderLista.Giorno = 16;
    RiempiViste();
}

void RiempiViste() {
    auto& v = ServiziVista();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
}

// The image must not be empty, since its last byte is overwritten in place.
void CorreggiByteControllo(Bytes& file) {
    file.back() = ByteDiControlloNDF(file);
}

// An offset past the end throws instead of writing outside the image.
void Poni16(Bytes& file, std::size_t offset, std::uint16_t v) {
    file.at(offset) = static_cast<std::uint8_t>(v);
    file.at(offset + 1) = static_cast<std::uint8_t>(v >> 8);
}

// Low byte first: DD 03 reads as 989.
std::uint16_t Leggi16(const Bytes& file, std::size_t offset) {
    return static_cast<std::uint16_t>(file.at(offset) | (file.at(offset + 1) << 8));
}
