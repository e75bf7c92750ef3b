#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/TestoFinoANul.h"
#include "formats/goldbox/BlocchiGoldBox.h"
#include "formats/goldbox/FormatoGoldBox.h"
#include "formats/goldbox/ListaGoldBox.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"

namespace goldbox {
namespace {

// A count that a stated data length gives: the length over the record size, rounded (halves to even).
int Conteggio(std::size_t lunghezza, std::size_t record) {
    return static_cast<int>(std::nearbyint(static_cast<double>(lunghezza) / static_cast<double>(record)));
}

struct VoceCanale {
    std::string nome; // before the first zero byte
    Byte flag = 0, numero = 0, preferiti = 0, alto = 0;
    std::uint16_t sid = 0, video = 0, audio = 0, ecmVideo = 0, ecmAudio = 0, pcr = 0;

    bool Vuota() const { return nome.empty() && sid == 0 && flag == 0; }
};

// The working satellite antenna of every record: on, universal 9750/10600.
DatiLNB LNBDiLavoro() {
    DatiLNB l;
    l.Alimentazione = 3;
    l.LNBType = 0x41;
    l.LNBFreqL = 0;
    l.LNBFreqH = 0;
    return l;
}

// A position read from text, in tenths of a degree, brought into the circle; a number far outside it (the text
// can hold an exponent) counts 0.
std::int16_t GradiDaNumero(double decimi) {
    return GradiNelCerchio(std::fabs(decimi) < 1e6 ? static_cast<int>(ArrotondaPari(decimi)) : 0);
}

// "19.2E": the first four characters as a number, east with a final "E", west otherwise.
std::int16_t GradiDaTesto(const LettoreByte& r, std::size_t p) {
    std::string numero;
    for (std::size_t i = 0; i < 4; ++i)
        numero.push_back(static_cast<char>(r.U8At(p + i)));
    const double decimi = ArrotondaPari(NumeroIniziale(numero) * 10);
    return GradiDaNumero(r.U8At(p + 4) == 'E' ? decimi : 3600 - decimi);
}

class Decodificatore {
public:
    Decodificatore(std::span<const std::uint8_t> dati, const TabellaSTAB& stab, bool mantieniLayout)
        : dati_(dati), r_(dati), stab_(stab), mantieniLayout_(mantieniLayout) {}

    ListaLettaConScarti Decodifica() {
        s_ = TrovaBlocchi(dati_);
        Richiedi(s_.tcs.trovato && s_.tpt.trovato);
        // The tables lie whole inside the file.
        for (const auto* b : {&s_.tcs, &s_.tpt, &s_.tpa})
            Richiedi(!b->trovato || b->lunghezza <= dati_.size() - std::min(b->inizio, dati_.size()));
        LeggiVoci();
        LeggiSymbolRate();
        numTransponder_ = Conteggio(s_.tpt.lunghezza, RecordTransponder);
        Richiedi(numTransponder_ <= MaxTransponder510);
        if (s_.tpa.trovato) Satelliti();
        for (int i = 0; i < numTransponder_; ++i)
            Transponder(s_.tpt.inizio + static_cast<std::size_t>(i) * RecordTransponder);
        if (s_.tpa.trovato) Gruppi();
        for (const auto& v : voci_)
            Canale(v);
        return std::move(esito_);
    }

private:
    void LeggiVoci() {
        const bool conTCN = s_.tcn.trovato;
        const int n = Conteggio(s_.tcs.lunghezza, conTCN ? RecordCanale : RecordCanaleConNome);
        Richiedi(n <= (conTCN ? MaxCanali4091 : MaxCanali1999));
        for (int k = 0; k < n; ++k) {
            VoceCanale v;
            std::size_t p;
            if (conTCN) {
                v.nome =
                    TestoFinoANul(r_, s_.tcn.inizio + static_cast<std::size_t>(k) * DimensioneNome, DimensioneNome);
                p = s_.tcs.inizio + static_cast<std::size_t>(k) * RecordCanale;
            } else {
                const auto q = s_.tcs.inizio + static_cast<std::size_t>(k) * RecordCanaleConNome;
                v.nome = TestoFinoANul(r_, q, DimensioneNome);
                p = q + DimensioneNome;
            }
            v.flag = r_.U8At(p);
            v.numero = r_.U8At(p + 1);
            v.sid = r_.U16BEAt(p + 2);
            v.video = r_.U16BEAt(p + 4);
            v.audio = r_.U16BEAt(p + 6);
            v.ecmVideo = r_.U16BEAt(p + 8);
            v.ecmAudio = r_.U16BEAt(p + 10);
            v.pcr = r_.U16BEAt(p + 12);
            if (conTCN) {
                v.preferiti = r_.U8At(p + 14);
                v.alto = r_.U8At(p + 15);
            }
            voci_.push_back(std::move(v));
        }
    }

    // The files with satellite records carry each channel's membership of eight favourite groups, without names:
    // the groups that hold a channel are read, named by their number.
    void Gruppi() {
        Byte usati = 0;
        for (const auto& v : voci_)
            usati |= v.preferiti;
        for (int g = 0; g < 8; ++g) {
            if (!(usati & (1u << g))) continue;
            gruppo_[g] = static_cast<int>(esito_.lista.gruppi.size());
            esito_.lista.gruppi.push_back("Preferiti " + std::to_string(g + 1));
        }
    }

    void LeggiSymbolRate() {
        if (!s_.tsr.trovato) {
            symbolRate_.assign(SymbolRatePredefiniti.begin(), SymbolRatePredefiniti.end());
            return;
        }
        const auto n = static_cast<std::int32_t>(r_.U32BEAt(s_.tsr.inizio));
        Richiedi(n >= 0 && n <= VociSymbolRate);
        for (int k = 0; k < n; ++k)
            symbolRate_.push_back(
                static_cast<std::int32_t>(r_.U32BEAt(s_.tsr.inizio + 4 + 4 * static_cast<std::size_t>(k))));
    }

    void Satelliti() {
        const int n = s_.strong ? SatellitiTPA : Conteggio(s_.tpa.lunghezza, 48);
        Richiedi(n <= SatellitiTPA);
        for (int k = 0; k < n; ++k) {
            const auto p = s_.tpa.inizio + static_cast<std::size_t>(k) * RecordSatellite;
            // The filler records up to 32 hold no satellite.
            if (r_.U8At(p + 13) == 1) {
                satelliteTPA_.push_back(-1);
                continue;
            }
            SatelliteLetto s{{}, LNBDiLavoro()};
            ImpostaNome(s.sat, TestoFinoANul(r_, p, 13));
            s.sat.Gradi = GradiDaTesto(r_, p + 25);
            if (const Byte porta = r_.U8At(p + 14); porta != 0) {
                s.lnb.Switch = 1;
                s.lnb.SwitchPort = static_cast<Byte>(porta - 1);
            } else {
                s.lnb.Switch = 0;
                s.lnb.SwitchPort = 0;
            }
            if (const Byte motore = r_.U8At(p + 15); motore != 0) {
                s.lnb.Switch += 4;
                s.sat.DiSEqCID = motore;
            }
            satelliteTPA_.push_back(static_cast<int>(esito_.lista.satelliti.size()));
            esito_.lista.satelliti.push_back(std::move(s));
        }
    }

    // The satellite of a file without satellite records, by its code: named by the table, else "Sat" and the code.
    int SatelliteDaCodice(Byte codice, Byte porta) {
        if (auto it = satelliteCodice_.find(codice); it != satelliteCodice_.end()) return it->second;
        SatelliteLetto s;
        if (auto voce = stab_.find(codice); voce != stab_.end()) {
            s.lnb = LNBDiLavoro();
            ImpostaNome(s.sat, voce->second.nome.empty() ? "No Name" : voce->second.nome);
            s.sat.Gradi = GradiDaNumero(voce->second.posizione);
        } else {
            const int slot = (codice == 0 || codice > NumSlotSatelliti) ? 0 : codice - 1;
            s.sat = Lista().TabSatelliti[slot];
            s.lnb = Lista().TabLNB[slot];
            const std::string numero = std::to_string(slot + 1);
            ImpostaNome(s.sat, "Sat " + std::string(numero.size() < 2 ? 1 : 0, '0') + numero);
            s.sat.Gradi = static_cast<std::int16_t>((slot + 1) * 10);
        }
        s.sat.DiSEqCID = codice;
        s.lnb.Switch = 5;
        s.lnb.SwitchPort = porta;
        const int indice = static_cast<int>(esito_.lista.satelliti.size());
        esito_.lista.satelliti.push_back(std::move(s));
        satelliteCodice_.emplace(codice, indice);
        return indice;
    }

    // The table is written whole: the records after the last transponder are zero bytes and hold none.
    bool RecordTransponderVuoto(std::size_t p) const {
        for (std::size_t i = 0; i < RecordTransponder; ++i)
            if (r_.U8At(p + i) != 0) return false;
        return true;
    }

    void Transponder(std::size_t p) {
        if (RecordTransponderVuoto(p)) {
            transponder_.push_back(-1);
            return;
        }
        const Byte b11 = r_.U8At(p + 11);
        int satellite = -1;
        if (s_.tpa.trovato) {
            const int k = b11 >> 3;
            if (k < static_cast<int>(satelliteTPA_.size())) satellite = satelliteTPA_[k];
        } else {
            satellite = SatelliteDaCodice(r_.U8At(p + 8), static_cast<Byte>((b11 >> 3) & 3));
        }
        const auto symbolRate = SymbolRate(r_.U8At(p + 9));
        if (satellite < 0 || !symbolRate) {
            transponder_.push_back(-1);
            ++esito_.scartati;
            return;
        }
        DatiTransponder tp;
        const bool alta = b11 & 1;
        // A high-band frequency lies above its oscillator, and the writer stores it unsigned up to 4294 MHz over
        // it; only the low band can lie below its oscillator, as a negative value.
        const std::uint32_t hertz = r_.U32BEAt(p);
        const double intermedia =
            (alta ? static_cast<double>(hertz) : static_cast<double>(static_cast<std::int32_t>(hertz))) / 1e6;
        tp.Frequenza =
            static_cast<std::int16_t>(ArrotondaPari(intermedia) + (alta ? OscillatoreAlto : OscillatoreBasso));
        tp.SymbolRate = *symbolRate;
        tp.PolModFec = static_cast<Byte>((FecDaCodice(r_.U8At(p + 10)) << 4) | ((b11 & 2) ? 1 : 0));
        tp.TID = static_cast<std::int16_t>(r_.U16BEAt(p + 4));
        tp.NID = static_cast<std::int16_t>(r_.U16BEAt(p + 6));
        tp.ONID = tp.NID;
        tp.Spectrum = (b11 & 4) ? 1 : 0;
        tp.GMTError = GMTErrorAssente;
        transponder_.push_back(static_cast<int>(esito_.lista.transponder.size()));
        esito_.lista.transponder.push_back({tp, satellite});
    }

    // Entry k of the table, the first when k lies past it; none for a value the model's field cannot hold.
    std::optional<std::int16_t> SymbolRate(Byte k) const {
        if (symbolRate_.empty()) return std::int16_t{0};
        const std::int32_t v = symbolRate_[k < symbolRate_.size() ? k : 0];
        if (v < 0 || v > 65535) return std::nullopt;
        return static_cast<std::int16_t>(v);
    }

    // The file transponder (1-based number) a channel names; -1 when the file has no such transponder.
    int IndiceTransponderDellaVoce(const VoceCanale& v) const {
        int j = v.numero;
        // The 16-byte records carry the number's ninth bit in their last byte, with or without satellite records.
        if (numTransponder_ > MaxTransponder254 && (v.alto & 1))
            j += 256;
        else if (!s_.tpa.trovato && j == 0)
            j = numTransponder_; // number 0 stands for the last transponder
        if (j < 1 || j > numTransponder_) return -1;
        return transponder_[j - 1];
    }

    void Canale(const VoceCanale& v) {
        if (v.Vuota()) {
            if (mantieniLayout_) AggiungiSegnaposto();
            return;
        }
        const int tp = IndiceTransponderDellaVoce(v);
        if (tp < 0) {
            ++esito_.scartati;
            return;
        }
        DatiCanale ch = DatiCanale::Nuovo();
        ch.PMT = -1;
        std::string nome = v.nome;
        if (!nome.empty() && static_cast<unsigned char>(nome[0]) < 21) nome.erase(0, 1);
        nome = TogliBlankDestra(nome);
        ImpostaNomeOVuoto(ch, nome);
        ch.SID = static_cast<std::int16_t>(v.sid);
        ch.PCR = Pid(v.pcr);
        UnPidVideo(ch, Pid(v.video));
        UnPidAudio(ch, Pid(v.audio));
        ch.VEcm = static_cast<std::int16_t>(v.ecmVideo);
        ch.AEcm = static_cast<std::int16_t>(v.ecmAudio);
        ch.Flag = 0;
        if (v.flag & FlagBloccatoGB) ch.Flag |= FlagBloccato;
        if (ch.VPid[0] == 0 && ch.APid[0] != 0 && ch.SID != 0 && ch.SID != -1) ch.Flag |= FlagRadio;
        if ((ch.VEcm != 0 && ch.VEcm != -1) || (ch.AEcm != 0 && ch.AEcm != -1)) ch.Flag |= FlagCodificato;
        if (s_.strong) Codifica(ch, v.flag);
        if (ch.SID == 0 || ch.SID == -1) ch.Flag |= FlagSalta;
        const int indice = static_cast<int>(esito_.lista.canali.size());
        esito_.lista.canali.push_back({std::move(ch), tp, -1});
        for (int g = 0; g < 8; ++g)
            if (gruppo_[g] >= 0 && (v.preferiti & (1u << g))) esito_.lista.voci.push_back({gruppo_[g], indice});
    }

    static std::int16_t Pid(std::uint16_t v) {
        return v <= MascheraPid ? static_cast<std::int16_t>(v) : std::int16_t{0};
    }

    // Strong files carry the conditional-access system in the flags byte's top bits.
    static void Codifica(DatiCanale& ch, Byte f) {
        const int sistema = f & 0xE0;
        if (f & 0x02) {
            ch.CAS = sistema == 0x60 ? CodConax : sistema == 0x80 ? CodNDS : CodUnknown;
        } else {
            static constexpr std::int32_t sistemi[] = {0,         CodSeca, CodNagra2,  CodBeta,
                                                       CodIrdeto, CodVia,  CodPowerVU, CodCrypto};
            ch.CAS = sistemi[sistema >> 5];
        }
        if (sistema != 0 || (f & 0x02))
            ch.Flag |= FlagCodificato;
        else
            ch.Flag &= static_cast<Byte>(~FlagCodificato);
    }

    // An empty entry kept as a blank channel on the file's first transponder, so that the layout survives.
    void AggiungiSegnaposto() {
        int tp = -1;
        for (int t : transponder_)
            if (t >= 0) {
                tp = t;
                break;
            }
        if (tp < 0) {
            ++esito_.scartati;
            return;
        }
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, NomeCanaleVuoto);
        ch.PMT = -1;
        esito_.lista.canali.push_back({std::move(ch), tp, -1});
    }

    std::span<const std::uint8_t> dati_;
    LettoreByte r_;
    const TabellaSTAB& stab_;
    bool mantieniLayout_;
    StrutturaFile s_;
    std::vector<VoceCanale> voci_;
    std::vector<std::int32_t> symbolRate_;
    int numTransponder_ = 0;
    std::vector<int> satelliteTPA_;       // TPA record -> satellite of the list, -1 for a filler
    std::map<Byte, int> satelliteCodice_; // satellite code -> satellite of the list
    std::vector<int> transponder_;        // file transponder -> transponder of the list, -1 when left out
    std::array<int, 8> gruppo_{-1, -1, -1, -1, -1, -1, -1, -1}; // favourites bit -> group read, -1 for none
    ListaLettaConScarti esito_;
};

} // namespace
} // namespace goldbox

ListaLettaConScarti DecodificaGoldBox(std::span<const std::uint8_t> dati, const goldbox::TabellaSTAB& stab,
                                      bool mantieniLayout) {
    return goldbox::Decodificatore(dati, stab, mantieniLayout).Decodifica();
}

bool ImportaListaGoldBox(const std::string& path) {
    AzzeraContatoriImportazione(false);
    const auto stab = goldbox::TabellaSTABDelProgramma();
    return LeggiConScarti(path, [&](std::span<const std::uint8_t> dati) {
        auto letta = DecodificaGoldBox(dati, stab, MantieniLayoutGB);
        // Only the files with satellite records bring favourite groups.
        if (!letta.lista.gruppi.empty()) Lista().NumPreferitiImportati = 0;
        return letta;
    });
}
