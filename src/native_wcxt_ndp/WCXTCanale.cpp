/*
 * Converts one channel between its WCXT record and DatiCanale. Both directions go through the
 * fields in record order, because reader and writer are sequential. Flags and conditional access
 * share one word, while skip, audio mode, volume and favourite groups share the closing 32-bit
 * word. The transponder index and the group mask travel beside the channel, since their meaning
 * depends on the whole image.
 */
#include "native_wcxt_ndp/WCXTCanale.h"

#include <algorithm>
#include <vector>

namespace {

// Bit j of the 12-bit conditional-access code: the model bits written as it, and the one it reads back as.
struct CodificaCAS {
    std::int32_t scritti;
    std::int32_t letto;
};
// Writing and reading are not mirror images: CodNagra goes out as bit 3 and comes back as
// CodNagra2. Bit 7 is never written; when read it gives CodUnknown, which the next save writes as
// bit 11.
constexpr CodificaCAS TabellaCAS[12] = {
    {CodVia, CodVia},       {CodIrdeto, CodIrdeto},
    {CodBeta, CodBeta},     {CodNagra | CodNagra2, CodNagra2},
    {CodSeca, CodSeca},     {CodConax, CodConax},
    {CodCrypto, CodCrypto}, {0, CodUnknown},
    {CodXCrypt, CodXCrypt}, {CodAlpha, CodAlpha},
    {CodNDS, CodNDS},       {CodUnknown | CodPowerVU | CodSkyCrypt | CodFireCrypt, CodUnknown},
};
// Bit 11, the table's last entry, which reads back as CodUnknown.
constexpr std::uint16_t CasSconosciuto = 0x800;

constexpr std::uint16_t BitTeletext = 0x2000;
constexpr std::uint16_t BitSottotitoli = 0x4000;
constexpr std::uint16_t BitAudioAC3 = 0x0002;
constexpr int VolumeMassimo = 48;

// Checked access: a count field may promise more elements than the array holds.
template <class T> T Elemento(const std::vector<T>& v, std::size_t k) {
    if (k >= v.size()) throw ErroreRuntime::IndiceFuoriIntervallo();
    return v[k];
}

std::uint16_t U16(std::int16_t v) {
    return static_cast<std::uint16_t>(v);
}

// The 12-bit conditional-access code of a scrambled channel. A CAS without any system the code names (none at all,
// or only bits no system uses, as a damaged file may give) is the unknown system: it reads back as such, so the
// first save already gives what every later one does.
unsigned CodiceCAS(std::int32_t casCanale) {
    unsigned cas = 0;
    if (casCanale > 0)
        for (unsigned j = 0; j < 12; ++j)
            if (casCanale & TabellaCAS[j].scritti) cas |= 1u << j;
    return cas != 0 ? cas : CasSconosciuto;
}

// Bits 0 to 2 are flags, bit 3 means scrambled and bits 4 to 15 hold the CAS code. A channel with
// FlagCodificato and CAS 0 gives 0x8 | 0x800 << 4 = 0x8008.
std::uint16_t ParolaFlag(const DatiCanale& c) {
    unsigned f = 0;
    if (c.Flag & FlagBloccato) f |= 0x1;
    if (c.Flag & FlagNonAggNome) f |= 0x2;
    if (c.Flag & FlagNonAggPID) f |= 0x4;
    if (c.CAS > 0 || (c.Flag & FlagCodificato)) f |= 0x8 | (CodiceCAS(c.CAS) << 4);
    return static_cast<std::uint16_t>(f);
}

// Flags are only ORed in, so the caller must set c.Flag beforehand. Skip comes from the closing
// word, not from the flag word, and the CAS bits are decoded even when bit 3 is clear.
void DecodificaFlag(std::uint16_t parola, std::uint32_t l40, DatiCanale& c) {
    if (parola & 0x1) c.Flag |= FlagBloccato;
    if (parola & 0x2) c.Flag |= FlagNonAggNome;
    if (parola & 0x4) c.Flag |= FlagNonAggPID;
    if (l40 & 0x10) c.Flag |= FlagSalta;
    if (parola & 0x8) c.Flag |= FlagCodificato;
    c.CAS = 0;
    unsigned cas = parola >> 4;
    for (unsigned j = 0; j < 12; ++j)
        if (cas & (1u << j)) c.CAS |= TabellaCAS[j].letto;
}

} // namespace

CanaleWCXT DecodificaCanaleWCXT(LettoreByte& r, bool radio) {
    CanaleWCXT k;
    DatiCanale& c = k.ch;
    c.ExtraNDF = -1;
    c.VEcm = -1;
    c.AEcm = -1;
    c.IndiceProvider = -1;
    c.TunerVideo = 0;

    k.transponder = r.U16LE();
    c.SID = r.I16LE();
    c.PMT = r.I16LE();
    c.PCR = r.I16LE();
    std::uint16_t video = r.U16LE(), teletext = r.U16LE();
    // Braced initialisers are evaluated left to right, which keeps these reads in record order.
    std::uint16_t audio[2] = {r.U16LE(), r.U16LE()};
    Byte lingua[2] = {r.U8(), r.U8()};
    std::string nome = r.Testo(14);
    r.Salta(4);
    std::uint16_t flag = r.U16LE(), parolaAudio = r.U16LE();
    std::uint32_t l40 = r.U32LE();

    // An empty name would vanish from the views: it becomes a no-break space.
    ImpostaNomeOVuoto(c, nome);
    c.NumVPid = 1;
    c.TipoVPid = {255};
    c.VPid = {static_cast<std::int16_t>(video & MascheraPid)};
    c.NumAPid = 0;
    for (int j = 0; j < 2; ++j) {
        // Missing tracks are closed up, so a lone second track becomes track 0. A stored default
        // of 1 is then past the count and falls back to 0, the same track.
        if (audio[j] == NessunaTracciaWCXT) continue;
        c.LinguaAPid.push_back(IndiceLinguaAudioWCXT(lingua[j]));
        c.APid.push_back(static_cast<std::int16_t>(audio[j]));
        ++c.NumAPid;
    }
    Byte predefinita = (parolaAudio >> 3) & 0x1F;
    c.Audio = predefinita < c.NumAPid ? predefinita : 0;
    if ((l40 & 0xF) == 1)
        c.Audio |= 0x20;
    else if ((l40 & 0xF) == 2)
        c.Audio |= 0x40;
    c.Volume = static_cast<Byte>((l40 >> 5) & 0x7F);
    c.NumTPid = 1;
    c.TipoTPid = {255};
    // Only the teletext mark is removed; the subtitle bit stays in the model's PID, where the
    // encoder looks for it.
    c.TPid = {static_cast<std::int16_t>(teletext & ~BitTeletext)};
    // This assignment must precede DecodificaFlag, which adds to it.
    c.Flag = radio ? FlagRadio : 0;
    DecodificaFlag(flag, l40, c);
    // The cast keeps bits 12 to 27, one for each of the 16 groups.
    k.gruppi = static_cast<std::uint16_t>(l40 >> 12);
    return k;
}

void CodificaCanaleWCXT(ScrittoreByte& w, const DatiCanale& c, std::uint16_t transponder, std::uint16_t gruppi,
                        std::uint16_t parolaAudio) {
    w.U16LE(transponder);
    w.U16LE(U16(c.SID));
    w.U16LE(U16(c.PMT));
    w.U16LE(U16(c.PCR));
    w.U16LE(c.NumVPid > 0 ? U16(Elemento(c.VPid, 0)) & MascheraPid : NessunaTracciaWCXT);

    std::uint16_t teletext = NessunaTracciaWCXT;
    if (c.NumTPid > 0) teletext = U16(Elemento(c.TPid, 0)) & MascheraPid;
    // A present PID gets exactly one mark: 0x100 becomes 0x2100 as teletext or 0x4100 as
    // subtitles. The no-track value stays unmarked.
    if (teletext != NessunaTracciaWCXT)
        teletext |= (U16(Elemento(c.TPid, 0)) & BitSottotitoli) ? BitSottotitoli : BitTeletext;
    w.U16LE(teletext);

    // The record has two audio places; further tracks are not written.
    int tracce = std::min<int>(c.NumAPid, 2);
    std::uint16_t audio[2] = {NessunaTracciaWCXT, NessunaTracciaWCXT};
    Byte lingua[2] = {NessunaLinguaWCXT, NessunaLinguaWCXT};
    for (int k = 0; k < tracce; ++k) {
        audio[k] = U16(Elemento(c.APid, k));
        lingua[k] = CodiceLinguaAudioWCXT(Elemento(c.LinguaAPid, k));
    }
    w.U16LE(audio[0]);
    w.U16LE(audio[1]);
    w.U8(lingua[0]);
    w.U8(lingua[1]);
    ScriviNomeWCXT(w, c.Nome, c.LenNome, 14);
    w.U32LE(0);
    w.U16LE(ParolaFlag(c));

    if (tracce > 0) {
        // A default track the record cannot hold falls back to the first, as the reader takes it.
        int d = c.Audio & 0x1F;
        if (d >= tracce) d = 0;
        // Starting from 0xFF00, default track 1 gives 0xFF08, and 0xFF0A if that track is AC3.
        // Without tracks the caller's word goes out unchanged.
        parolaAudio |= static_cast<std::uint16_t>(d << 3);
        if (audio[d] & PidAC3) parolaAudio |= BitAudioAC3;
    }
    w.U16LE(parolaAudio);

    // Volume starts at bit 5 and is capped, so at most 48 << 5 = 0x600 is set, clear of the group
    // mask at bit 12.
    std::uint32_t l40 = static_cast<std::uint32_t>(std::min<int>(c.Volume, VolumeMassimo)) << 5;
    if ((c.Audio & 0x60) == 0x20)
        l40 += 1;
    else if ((c.Audio & 0x60) == 0x40)
        l40 += 2;
    if (c.Flag & FlagSalta) l40 |= 0x10;
    l40 |= static_cast<std::uint32_t>(gruppi) << 12;
    w.U32LE(l40);
}
