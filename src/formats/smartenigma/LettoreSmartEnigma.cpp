#include <map>

#include "formatcore/AvvisiLettura.h"
#include "formatcore/CampiImportati.h"
#include "formatcore/CampiTesto.h"
#include "formatcore/ConfineErrori.h"
#include "formats/smartenigma/CodiciSmartEnigma.h"
#include "formats/smartenigma/HeaderSmartEnigma.h"
#include "formats/smartenigma/InfoSmartEnigma.h"
#include "formats/smartenigma/ListaSmartEnigma.h"
#include "formats/smartenigma/PackerSmartEnigma.h"
#include "model/AiutiTesto.h"

namespace {

constexpr std::size_t DimNomeSatellite = 16;
constexpr std::size_t DimVoceExtra = 12;
constexpr int MaxAudio = 32;
constexpr int MaxExtra = 8;
constexpr std::uint32_t MaxProviderTransponder = 4;
constexpr int MaxGruppi = 8;
constexpr int MaxSatellitiScelti = 64;
// Files whose group records are shorter than this code the LNB power the older way.
constexpr std::uint16_t DimGruppoCodificaNuova = 809;
constexpr std::uint16_t PidNessuno = 0x1FFF;

const char* const TestoCompressioneNonSupportata =
    "La compressione di questo file Smart Enigma non è supportata: si possono importare solo le liste Smart Enigma "
    "esportate da questo programma.";

std::size_t Arrotonda4(std::size_t n) {
    return (n + 3) & ~std::size_t{3};
}

// A name of `lunghezza` bytes padded to a multiple of 4.
std::string NomeAllineato(LettoreByte& r, std::size_t lunghezza) {
    return TestoConLunghezza(r, lunghezza, Arrotonda4(lunghezza));
}

struct TransponderSmart {
    DatiTransponder tp;
    std::uint32_t satellite = 0; // position in the satellite section
    std::vector<std::string> provider;
};

struct CanaleSmart {
    DatiCanale ch;
    std::uint16_t transponder = 0; // position in the transponder section
    std::uint32_t slotProvider = 0;
    Byte preferiti = 0;
};

SatelliteLetto LeggiSatellite(LettoreByte& r, bool codificaVecchia) {
    SatelliteLetto s;
    ImpostaNome(s.sat, r.Testo(DimNomeSatellite));
    OscillatoriSmart o;
    o.bassa = r.U16LE();
    o.alta = r.U16LE();
    const std::uint32_t posizione = r.U32LE();
    const std::uint32_t opzioni = r.U32LE();
    o.doppio = (opzioni & 1u) != 0;
    const int gradi = static_cast<int>(posizione & 0x7FFu);
    s.sat.Gradi = static_cast<std::int16_t>((opzioni >> 18) & 1u ? 3600 - gradi : gradi);
    s.sat.DiSEqCID = static_cast<Byte>((posizione >> 11) & 0x7Fu);
    auto& lnb = s.lnb;
    lnb.Alimentazione = AlimentazioneDaCodiceSmart((opzioni >> 19) & 7u, codificaVecchia);
    if ((opzioni >> 1) & 3u) lnb.Alimentazione |= 0x04;
    if (opzioni & 0x08u) lnb.Alimentazione |= 0x08;
    LNBDaOscillatoriSmart(o, lnb);
    SwitchDaOpzioniSmart(opzioni, lnb);
    return s;
}

TransponderSmart LeggiTransponder(LettoreByte& r) {
    TransponderSmart t;
    t.tp = TransponderImportato();
    r.Salta(2); // the marker, which nothing relies on
    const std::uint16_t lunghezze = r.U16LE();
    t.tp.Frequenza = r.I16LE();
    t.tp.SymbolRate = r.I16LE();
    const std::uint32_t opzioni = r.U32LE();
    t.tp.PolModFec =
        static_cast<Byte>(PolarizzazioneSmart(opzioni & 3u) | (FecDaCodiceSmart((opzioni >> 2) & 7u) << 4));
    t.tp.Spectrum = static_cast<std::int16_t>((opzioni >> 5) & 1u);
    t.satellite = (opzioni >> 6) & 0xFFu;
    const std::uint32_t nomi = (opzioni >> 14) & 0x1Fu;
    Richiedi(nomi <= MaxProviderTransponder);
    for (std::uint32_t k = 0; k < nomi; ++k) {
        const std::size_t lunghezza = (lunghezze >> (4 * k)) & 0xFu;
        t.provider.push_back(lunghezza == 0 ? std::string() : NomeAllineato(r, lunghezza));
    }
    for (const auto& nome : t.provider) {
        if (nome.empty()) continue;
        ImpostaNome(t.tp, nome);
        break;
    }
    return t;
}

// A PID field as one entry of its list: none when it holds 0 or the "no PID" value.
void PidSingolo(std::uint16_t campo, Byte& num, std::vector<Byte>& tipi, std::vector<std::int16_t>& pid) {
    const std::uint16_t valore = campo & 0x1FFFu;
    if (valore == PidNessuno || valore == 0) return;
    num = 1;
    tipi = {255};
    pid = {static_cast<std::int16_t>(valore)};
}

void LeggiAudio(LettoreByte& r, Byte numAudio, std::uint32_t predefinito, DatiCanale& ch) {
    std::vector<std::uint32_t> voci(numAudio);
    for (auto& v : voci)
        v = r.U32LE();
    // The default entry goes first; a default past the entries names none and leaves the order as it is.
    if (predefinito != 0 && predefinito < voci.size()) std::swap(voci[0], voci[predefinito]);
    ch.NumAPid = numAudio;
    for (auto v : voci) {
        ch.LinguaAPid.push_back(IndiceLinguaAudioSmartEnigma(static_cast<Byte>((v >> 19) & 0xFFu)));
        ch.APid.push_back(static_cast<std::int16_t>((v & 0x1FFFu) | ((v >> 14) & 1u ? PidAC3 : 0)));
    }
}

Byte FlagDaOpzioni(std::uint32_t opzioni, bool radio) {
    Byte flag = 0;
    if (opzioni & (1u << 6)) flag |= FlagBloccato;
    if (opzioni & (1u << 8)) flag |= FlagSalta;
    if ((opzioni >> 9) & 0xFFFFu) flag |= FlagCodificato;
    if (radio) flag |= FlagRadio;
    return flag;
}

CanaleSmart LeggiCanale(LettoreByte& r, bool radio) {
    CanaleSmart c;
    auto& ch = c.ch = DatiCanale::Nuovo();
    r.Salta(4); // the marker, which nothing relies on
    const Byte lunghezzaNome = r.U8();
    const Byte numAudio = r.U8();
    const Byte numExtra = r.U8();
    c.preferiti = r.U8();
    const std::uint16_t video = r.U16LE();
    ch.PCR = r.I16LE();
    ch.PMT = r.I16LE();
    const std::uint16_t televideo = r.U16LE();
    ch.SID = r.I16LE();
    c.transponder = r.U16LE();
    const std::uint32_t opzioni = r.U32LE();
    Richiedi(numAudio <= MaxAudio && numExtra <= MaxExtra);
    // An empty name is shown as a no-break space, so that the channel has something to show.
    ImpostaNome(ch, lunghezzaNome == 0 ? NomeCanaleVuoto : NomeAllineato(r, lunghezzaNome));
    LeggiAudio(r, numAudio, opzioni & 0x3Fu, ch);
    r.Salta(DimVoceExtra * numExtra);
    PidSingolo(video, ch.NumVPid, ch.TipoVPid, ch.VPid);
    PidSingolo(televideo, ch.NumTPid, ch.TipoTPid, ch.TPid);
    ch.Flag = FlagDaOpzioni(opzioni, radio);
    ch.CAS = CasDaMascheraSmart((opzioni >> 9) & 0xFFFFu);
    ch.Audio = 0;
    c.slotProvider = (opzioni >> 25) & 7u;
    return c;
}

struct FileSmart {
    std::vector<SatelliteLetto> satelliti;
    std::vector<TransponderSmart> transponder;
    std::vector<CanaleSmart> canali; // TV first, then radio
    std::vector<std::string> gruppi;
};

std::string NomeGruppo(std::span<const std::uint8_t> header, int g) {
    LettoreByte r(header);
    r.Vai(InizioNomiGruppiSmart + DimNomeGruppoSmart * static_cast<std::size_t>(g));
    return r.Testo(DimNomeGruppoSmart);
}

FileSmart LeggiSpacchettato(const InfoSmartEnigma& info, std::span<const std::uint8_t> dati) {
    Richiedi(info.NumGruppi <= MaxGruppi && info.DimGruppo >= 8);
    const bool codificaVecchia = info.DimGruppo < DimGruppoCodificaNuova;
    LettoreByte r(dati);
    FileSmart f;
    for (int i = 0; i < info.TotSatelliti; ++i)
        f.satelliti.push_back(LeggiSatellite(r, codificaVecchia));
    for (int i = 0; i < info.TotTransponder; ++i)
        f.transponder.push_back(LeggiTransponder(r));
    for (int i = 0; i < info.TotCanaliTV; ++i)
        f.canali.push_back(LeggiCanale(r, false));
    for (int i = 0; i < info.TotCanaliRadio; ++i)
        f.canali.push_back(LeggiCanale(r, true));
    const auto header = r.Blocco(DimHeaderSmartEnigma);
    r.Salta(4);
    // The group records repeat what the channels' masks say; they are passed over.
    const std::size_t voci = (info.DimGruppo - 8u) / 4u;
    for (int g = 0; g < info.NumGruppi; ++g)
        r.Salta(4 * voci + 8);
    for (int g = 0; g < info.NumGruppi; ++g)
        f.gruppi.push_back(NomeGruppo(header, g));
    return f;
}

// Which satellite records are taken: all of them up to 64, else those that some channel's transponder names.
std::vector<bool> SatellitiScelti(const FileSmart& f) {
    const std::size_t n = f.satelliti.size();
    std::vector<bool> scelto(n, n <= MaxSatellitiScelti);
    if (n <= MaxSatellitiScelti) return scelto;
    for (const auto& c : f.canali) {
        if (c.transponder >= f.transponder.size()) continue;
        const auto sat = f.transponder[c.transponder].satellite;
        if (sat < n) scelto[sat] = true;
    }
    return scelto;
}

// The provider of a channel: the name in its slot of the transponder's names, without surrounding blanks.
int ProviderDelCanale(const CanaleSmart& c, const TransponderSmart& t, std::map<std::string, int>& indici,
                      ListaLetta& l) {
    if (c.slotProvider >= t.provider.size()) return -1;
    const std::string nome = TogliBlank(t.provider[c.slotProvider]);
    if (nome.empty()) return -1;
    auto [it, nuovo] = indici.try_emplace(nome, static_cast<int>(l.provider.size()));
    if (nuovo) l.provider.push_back(nome);
    return it->second;
}

// The file's records as the reading frame takes them. A transponder whose satellite was not taken, and a channel
// whose transponder was not, are left out; a favourite mark follows its channel.
ListaLetta ComeListaLetta(const FileSmart& f) {
    ListaLetta l;
    // A file of more satellites than the slots merges its equal satellites and transponders even into an empty list.
    if (f.satelliti.size() > MaxSatellitiScelti) l.unione = RegolaUnione::ComeImpostata;
    const auto scelto = SatellitiScelti(f);
    std::vector<int> satellite(f.satelliti.size(), -1);
    for (std::size_t i = 0; i < f.satelliti.size(); ++i) {
        if (!scelto[i]) continue;
        satellite[i] = static_cast<int>(l.satelliti.size());
        l.satelliti.push_back(f.satelliti[i]);
    }
    std::vector<int> transponder(f.transponder.size(), -1);
    for (std::size_t i = 0; i < f.transponder.size(); ++i) {
        const auto sat = f.transponder[i].satellite;
        if (sat >= satellite.size() || satellite[sat] < 0) continue;
        transponder[i] = static_cast<int>(l.transponder.size());
        l.transponder.push_back({f.transponder[i].tp, satellite[sat]});
    }
    std::map<std::string, int> provider;
    l.gruppi = f.gruppi;
    for (const auto& c : f.canali) {
        if (c.transponder >= transponder.size() || transponder[c.transponder] < 0) continue;
        const int indice = static_cast<int>(l.canali.size());
        l.canali.push_back(
            {c.ch, transponder[c.transponder], ProviderDelCanale(c, f.transponder[c.transponder], provider, l)});
        for (int g = 0; g < static_cast<int>(f.gruppi.size()); ++g)
            if (c.preferiti & (1u << g)) l.voci.push_back({g, indice});
    }
    return l;
}

} // namespace

ListaLetta DecodificaSmartEnigma(std::span<const std::uint8_t> file) {
    LettoreByte r(file);
    const auto info = LeggiInfoSmartEnigma(r);
    Richiedi(InfoSmartEnigmaValida(info));
    const auto lista = SMARTDeCompressList(file);
    if (lista.esito == EsitoSpacchettamento::NonSupportato) {
        AvvisaMotivoLettura(TestoCompressioneNonSupportata);
        throw FileNonValido{};
    }
    Richiedi(lista.esito == EsitoSpacchettamento::Riuscito);
    return ComeListaLetta(LeggiSpacchettato(info, lista.dati));
}

bool ImportaListaSmartEnigma(const std::string& path) {
    AzzeraContatoriImportazione(true);
    return LeggiConDecodificatore(path, DecodificaSmartEnigma);
}
