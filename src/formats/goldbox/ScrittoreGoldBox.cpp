/*
 * Builds a complete GoldBox file in memory from the open list and hands the bytes to
 * ScriviFileCostruito. Costruttore works in two phases: it first numbers transponders and
 * satellites, collects the symbol rates and refuses whatever the layout cannot hold, then writes
 * the blocks in a fixed order. The records refer to one another by position, so the numbers given
 * in the first phase must match the order in which the second phase writes. Both phases share the
 * member vectors, and the byte buffer is moved out at the end, so one object builds one file.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formatcore/MaschereGruppi.h"
#include "formatcore/ModelloScrittore.h"
#include "formatcore/ScritturaLista.h"
#include "formats/goldbox/FormatoGoldBox.h"
#include "formats/goldbox/ListaGoldBox.h"
#include "formats/goldbox/RecordGoldBox.h"
#include "formats/goldbox/VariantiGoldBox.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/LettoreByte.h"

namespace goldbox {
namespace {

constexpr int VoceSegnaposto = -1; // a written entry that stands for a placeholder channel
constexpr int GruppiTPA = 8;       // the groups of the layouts with satellite records

void AvvisaLimiteGB(int indiceMsg, int limite) {
    AvvisaRifiuto(Cp1252AUtf8(sPrintF(TestiMsg[indiceMsg], {std::int64_t{limite}})));
}

class Costruttore {
public:
    Costruttore(const VarianteGoldBox& v, bool solo) : v_(v), solo_(solo) {}

    // Nullopt means refused, and every refusal comes before Scrivi puts the first byte in the
    // buffer. The steps depend on each other: the satellite limit and both checks after it need
    // Numerazioni, and CodiceSatellite needs canali_.
    std::optional<std::vector<Byte>> Costruisci() {
        const int numero = solo_ ? ServiziVista().ContaSelezionati(Vista::Canali) : Lista().NumCanali();
        // Voci can only leave channels out of this number, so the channel table has room for all
        // its entries. The count includes terrestrial and empty channels, which may cause a
        // refusal though fewer would be written.
        if (numero > v_.canali) return Rifiuta(21, v_.canali);
        Numerazioni();
        if (Lista().NumTransponder() > v_.transponder) return Rifiuta(23, v_.transponder);
        if (v_.tpa && static_cast<int>(satelliti_.size()) > SatellitiTPA) return Rifiuta(25, SatellitiTPA);
        if (!TabellaSymbolRate() || !FrequenzeScrivibili()) return std::nullopt;
        Voci();
        // Must be filled before the warning below, whose two counts call CodiceSatellite, and
        // before the transponder records are written.
        canali_ = CanaliPerTransponder();
        if (!v_.tpa)
            AvvisaElementiTralasciati(
                {.satellitiStessoCodice = SatellitiConCodiceComune(), .satellitiDivisi = SatellitiConPiuCodici()});
        const auto modello = ModelloStrong();
        if (!modello) return std::nullopt;
        Scrivi(*modello);
        return std::move(w_.Dati());
    }

private:
    std::nullopt_t Rifiuta(int indiceMsg, int limite) const {
        AvvisaLimiteGB(indiceMsg, limite);
        return std::nullopt;
    }

    // Satellite transponders are numbered in table order; for the layouts with satellite records, the slots that
    // have transponders in slot order.
    void Numerazioni() {
        const auto& m = Lista();
        // Terrestrial entries keep -1 and take no number: a table of satellite, terrestrial,
        // satellite gives 0, -1, 1. BloccoTPT writes in the order of transponder_, so these
        // numbers are also the record positions.
        numeroTransponder_.assign(m.TabTransponder.size(), -1);
        for (std::size_t t = 0; t < m.TabTransponder.size(); ++t) {
            if (m.TabTransponder[t].Terrestre()) continue;
            numeroTransponder_[t] = static_cast<int>(transponder_.size());
            transponder_.push_back(static_cast<int>(t));
        }
        numeroSatellite_.assign(NumSlotSatelliti, -1);
        if (!v_.tpa) return;
        for (int k = 0; k < NumSlotSatelliti; ++k)
            if (SatelliteHaTransponder(static_cast<std::int16_t>(k))) {
                // The number is the position of the satellite's record in the TPA block, since
                // BloccoTPA walks satelliti_ in this same order.
                numeroSatellite_[k] = static_cast<int>(satelliti_.size());
                satelliti_.push_back(k);
            }
    }

    static int SymbolRate(const DatiTransponder& tp) { return ValoreSenzaSegno(tp.SymbolRate); }

    // Rates within 1 kS/s of each other share an entry; the table has 256.
    bool TabellaSymbolRate() {
        // Fills symbolRate_ in order of first use. Since it covers every entry of transponder_,
        // later lookups for those transponders cannot give -1, and with at most 256 entries the
        // index fits in one byte.
        for (int t : transponder_) {
            const int sr = SymbolRate(Lista().TabTransponder[t]);
            if (IndiceSymbolRate(sr) >= 0) continue;
            if (static_cast<int>(symbolRate_.size()) == VociSymbolRate) {
                AvvisaRifiuto(Cp1252AUtf8(sPrintF(TestiMsg[MsgSymbolRateOltreLimite], {std::int64_t{VociSymbolRate}})));
                return false;
            }
            symbolRate_.push_back(sr);
        }
        return true;
    }

    // The first entry within 1 wins, and the comparison is with the stored rate, so closeness does
    // not chain: after 27500, a rate of 27501 shares entry 0 and is written as 27500, while 27502
    // gets an entry of its own.
    int IndiceSymbolRate(int sr) const {
        for (std::size_t k = 0; k < symbolRate_.size(); ++k)
            if (std::abs(symbolRate_[k] - sr) <= 1) return static_cast<int>(k);
        return -1;
    }

    // Stops at the first frequency that does not fit and names it with its satellite in the
    // message, so that Intermedia later receives only values its 32 bits can hold.
    bool FrequenzeScrivibili() const {
        const auto& m = Lista();
        for (int t : transponder_) {
            const auto& tp = m.TabTransponder[t];
            if (FrequenzaScrivibile(tp.Frequenza)) continue;
            // The remainder keeps the name lookup inside the table for a slot number past its end;
            // CodiceSatellite rejects such a slot later.
            const auto& sat = m.TabSatelliti[tp.IndiceSatellite % NumSlotSatelliti];
            AvvisaRifiuto(
                Cp1252AUtf8(sPrintF(TestiMsg[MsgFrequenzaGoldBox], {std::to_string(tp.Frequenza), sat.Nome})));
            return false;
        }
        return true;
    }

    // The entries written, in list order: real channels on satellite transponders, and placeholders where the
    // layout is kept.
    void Voci() {
        const auto& m = Lista();
        for (int i = 0; i < m.NumCanali(); ++i) {
            if (solo_ && !CanaleSelezionato(i)) continue;
            const auto& ch = m.TabCanali[i];
            // A terrestrial transponder has number -1, so its channels could not point to any
            // transponder record.
            if (TransponderDelCanale(ch).Terrestre()) continue;
            // A channel counts as empty only when it has the empty name and both PCR and SID are
            // 0; one with the empty name but a SID of 5 is still written as real.
            const bool reale = ch.Nome != NomeCanaleVuoto || ch.PCR != 0 || ch.SID != 0;
            if (reale)
                voci_.push_back(i);
            else if (MantieniLayoutGB)
                voci_.push_back(VoceSegnaposto);
        }
    }

    // Counts over the whole list, also when only selected channels are exported, so a
    // transponder's code does not change with the selection. Channels whose transponder index is
    // out of range are skipped.
    static std::vector<int> CanaliPerTransponder() {
        const auto& m = Lista();
        std::vector<int> canali(m.TabTransponder.size(), 0);
        for (const auto& ch : m.TabCanali)
            if (ch.IndiceTransponder >= 0 && ch.IndiceTransponder < m.NumTransponder()) ++canali[ch.IndiceTransponder];
        return canali;
    }

    // A transponder record's satellite code: a motor's position number, else the channels of the list on the
    // transponder. In the layouts without satellite records it is all a reader has to tell satellites apart.
    Byte CodiceSatellite(int t) const {
        const auto& m = Lista();
        const int slot = m.TabTransponder[t].IndiceSatellite;
        // Guards the two table lookups below, and also the callers that use the same slot after
        // this call.
        if (slot >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
        // Values 4 and 12 of these bits take the stored position number. Otherwise the count is
        // used, capped to fit the byte: 12 channels give 12, 300 give 255.
        const int motore = m.TabLNB[slot].Switch & 0x0C;
        return (motore == 4 || motore == 12) ? m.TabSatelliti[slot].DiSEqCID
                                             : static_cast<Byte>(std::min(canali_[t], 255));
    }

    // The satellites whose transponders are written under a code that a transponder of another satellite carries
    // too.
    int SatellitiConCodiceComune() const {
        // Groups slots by code, then gathers the slots of each code used by more than one. Two
        // satellites without a motor that each have a transponder with 12 channels share code 12,
        // and both are counted; the set counts a satellite once even if several of its codes
        // clash.
        std::map<Byte, std::set<int>> slotDelCodice;
        for (int t : transponder_)
            slotDelCodice[CodiceSatellite(t)].insert(Lista().TabTransponder[t].IndiceSatellite);
        std::set<int> comuni;
        for (const auto& [codice, slot] : slotDelCodice)
            if (slot.size() > 1) comuni.insert(slot.begin(), slot.end());
        return static_cast<int>(comuni.size());
    }

    // The satellites whose transponders are written under more than one code: a satellite without a motor whose
    // transponders carry different numbers of channels.
    int SatellitiConPiuCodici() const {
        // A satellite whose transponders carry 3 and 7 channels gets codes 3 and 7 and counts
        // once. One with a motor position has a single code and never counts.
        std::map<int, std::set<Byte>> codiciDelloSlot;
        for (int t : transponder_)
            codiciDelloSlot[Lista().TabTransponder[t].IndiceSatellite].insert(CodiceSatellite(t));
        return static_cast<int>(std::count_if(codiciDelloSlot.begin(), codiciDelloSlot.end(),
                                              [](const auto& voce) { return voce.second.size() > 1; }));
    }

    // Block-level words follow the receiver's byte order.
    void Parola16(std::uint16_t x) { v_.strong ? w_.U16BE(x) : w_.U16LE(x); }
    void Parola32(std::uint32_t x) { v_.strong ? w_.U32BE(x) : w_.U32LE(x); }

    // The header that stands in front of a block in a Strong file, outside the block's own size.
    // It reads v_.strong without a test, so callers must know that the variant has it;
    // chiusuraConTesta therefore requires a Strong variant.
    void Testa(Byte codice) {
        w_.Blocco(FirmaStrong);
        w_.U8(v_.strong->modello);
        w_.U8(codice);
        w_.U16BE(0);
    }

    void ApriBlocco(Byte codiceStrong, const char* tag, std::uint32_t lunghezza) {
        if (v_.strong) Testa(codiceStrong);
        // Taken after the Strong header, so that ChiudiBlocco pads the block itself to full size
        // and the header comes on top.
        inizioBlocco_ = w_.Posizione();
        // The first word gives the distance from the block's start to the tag; the word's own 2
        // bytes are taken off the filler that follows.
        Parola16(OffsetTag);
        w_.Riempi(OffsetTag - 2);
        w_.Testo(tag, 10);
        // The 24 covers what stands between this word and the content: 4 bytes for the 1, 12 for
        // the second tag, 4 for the 24 and 4 for the length.
        Parola16(static_cast<std::uint16_t>(lunghezza + 24));
        Parola32(1);
        w_.Testo(tag, 12);
        Parola32(24);
        Parola32(lunghezza);
    }

    // Content must not be longer than DimensioneBlocco: the sizes are unsigned, and a negative
    // remainder would become a huge count.
    void ChiudiBlocco() {
        w_.Riempi(inizioBlocco_ + DimensioneBlocco - w_.Posizione());
        ++blocchi_;
    }

    // A Strong file starts with the first 65536 bytes of the receiver's template, beside the program; none for the
    // others. Nullopt when the template is there and cannot be read: told, nothing is written.
    std::optional<std::vector<Byte>> ModelloStrong() const {
        // An empty template is a success, not a refusal; AreaIniziale then fills the whole area
        // with zero bytes.
        if (!v_.strong) return std::vector<Byte>{};
        return LeggiModello(CartellaProgramma() + "/" + v_.modello, DimensioneBlocco);
    }

    void Scrivi(std::vector<Byte> modello) {
        AreaIniziale(std::move(modello));
        if (v_.emu) {
            ApriBlocco(0, "EMU", 4096);
            ChiudiBlocco();
        }
        if (v_.tcn) BloccoTCN();
        BloccoTCS();
        BloccoTPT();
        BloccoTSR();
        if (v_.tpa) BloccoTPA();
        // Blocks are counted from 0, the lead area being block 0, and ultimoBlocco is included.
        // With four blocks written and a last block of 6, three fillers follow, for 4, 5 and 6;
        // none if the last block is already there.
        for (int b = blocchi_; b <= v_.ultimoBlocco; ++b) {
            if (v_.chiusuraConTesta) Testa(0x1F);
            w_.Riempi(DimensioneBlocco);
        }
        if (v_.strong) w_.Blocco(CodaStrong);
    }

    // The lead area: the template's bytes, zero bytes where it has none.
    void AreaIniziale(std::vector<Byte> modello) {
        if (v_.strong) Testa(v_.strong->testa);
        // Brings a short or empty template to exactly one block, on which the position of
        // everything after it depends.
        modello.resize(DimensioneBlocco, 0);
        w_.Blocco(modello);
        blocchi_ = 1;
    }

    // Picks one block code through a member pointer, so that variants without Strong data are not
    // dereferenced. The 0 they get is never written, because ApriBlocco uses the code for Strong
    // only.
    Byte CodiceBlocco(Byte CodiciStrong::*campo) const { return v_.strong ? v_.strong->*campo : Byte{0}; }

    void Nome(const std::string& nome) { w_.Testo(nome.substr(0, DimensioneNome), DimensioneNome); }

    // Names have no index of their own: the nth name belongs to the nth TCS record. Both blocks
    // therefore walk voci_ alike, and a placeholder writes an empty name to hold its place.
    void BloccoTCN() {
        ApriBlocco(CodiceBlocco(&CodiciStrong::tcn), "TCN", MaxCanali4091 * DimensioneNome);
        const auto& m = Lista();
        for (int i : voci_)
            Nome(i == VoceSegnaposto ? std::string() : m.TabCanali[i].Nome);
        ChiudiBlocco();
    }

    void BloccoTCS() {
        const std::size_t dimensione = v_.tcn ? RecordCanale : RecordCanaleConNome;
        ApriBlocco(CodiceBlocco(&CodiciStrong::tcs), "TCS", static_cast<std::uint32_t>(v_.canali * dimensione));
        // Both tables are indexed by the channel's place in the list, not by its place in voci_,
        // and must be ready before the first record is written.
        preferiti_ = MaschereGruppi(GruppiTPA);
        inPreferiti_ = CanaliNeiPreferiti();
        for (int i : voci_)
            i == VoceSegnaposto ? ScriviRecordVuoto() : RecordCanaleScritto(i);
        // The unused rest gets explicit empty records instead of block padding, since an empty
        // Strong record holds 255 and 0xFFFF in its fields.
        for (int k = static_cast<int>(voci_.size()); k < v_.canali; ++k)
            ScriviRecordVuoto();
        ChiudiBlocco();
    }

    // Must stay as long as RecordCanaleScritto: 14 bytes of fields, with the name before them or,
    // when names have their own block, 2 more bytes after them.
    void ScriviRecordVuoto() {
        if (!v_.tcn) w_.Riempi(DimensioneNome);
        w_.U8(0);
        w_.U8(v_.strong ? 255 : 0);
        w_.U16BE(0);
        for (int k = 0; k < 5; ++k)
            w_.U16BE(v_.strong ? 0xFFFF : 0);
        if (v_.tcn) w_.U16BE(0);
    }

    void RecordCanaleScritto(int i) {
        const auto& ch = Lista().TabCanali[i];
        if (!v_.tcn) Nome(ch.Nome);
        w_.U8(FlagCanale(v_, ch, inPreferiti_[i]));
        // Channel records count transponders from 1. The number is split over two bytes: 300 is
        // written here as 44 with a 1 in the record's last byte, and 256 as 0 with a 1. Only
        // records without an inline name have that last byte.
        const int n = numeroTransponder_[ch.IndiceTransponder] + 1;
        w_.U8(static_cast<Byte>(n > 255 ? n - 256 : n));
        w_.U16BE(ch.SID == -1 ? 0 : static_cast<std::uint16_t>(ch.SID));
        // A missing PID and a PID of 0 are both written as 0xFFFF, the value an empty Strong
        // record has there.
        const bool video = ch.NumVPid != 0 && !ch.VPid.empty() && ch.VPid[0] != 0;
        w_.U16BE(video ? static_cast<std::uint16_t>(ch.VPid[0]) : 0xFFFF);
        const bool audio = ch.NumAPid != 0 && !ch.APid.empty() && ch.APid[0] != 0;
        // Only the bits of MascheraPid reach the file; the others are dropped from the stored
        // audio value.
        w_.U16BE(audio ? static_cast<std::uint16_t>(ch.APid[0] & MascheraPid) : 0xFFFF);
        w_.U16BE(static_cast<std::uint16_t>(ch.VEcm));
        w_.U16BE(static_cast<std::uint16_t>(ch.AEcm));
        w_.U16BE(static_cast<std::uint16_t>(ch.PCR));
        if (!v_.tcn) return;
        // One bit for each of the eight groups; layouts without satellite records write 0.
        w_.U8(v_.tpa ? static_cast<Byte>(preferiti_[i] & 0xFF) : 0);
        w_.U8(n > 255 ? 1 : 0);
    }

    void BloccoTPT() {
        ApriBlocco(CodiceBlocco(&CodiciStrong::tpt), "TPT",
                   static_cast<std::uint32_t>(v_.transponder * RecordTransponder));
        for (int t : transponder_)
            RecordTransponderScritto(t);
        ChiudiBlocco();
    }

    void RecordTransponderScritto(int t) {
        const auto& m = Lista();
        const auto& tp = m.TabTransponder[t];
        // Called before the slot is used below, because it throws when the slot is outside the
        // tables.
        const Byte codice = CodiceSatellite(t);
        const int slot = tp.IndiceSatellite;
        const auto& lnb = m.TabLNB[slot];
        const auto fi = Intermedia(tp.Frequenza);
        w_.U32BE(fi.hertz);
        w_.U16BE(static_cast<std::uint16_t>(tp.TID));
        w_.U16BE(static_cast<std::uint16_t>(tp.NID));
        w_.U8(codice);
        w_.U8(static_cast<Byte>(IndiceSymbolRate(SymbolRate(tp))));
        w_.U8(CodiceDaFec(static_cast<Byte>(tp.PolModFec >> 4)));
        // Bit 0 is the high band, bit 1 polarization 1 or 3, bit 2 the lowest Spectrum bit, and
        // the bits from 3 up a number. High band, polarization 1 and satellite number 2 give 1 + 2
        // + 16 = 19.
        Byte b = fi.alta ? 1 : 0;
        if (tp.Polarizzazione() == 1 || tp.Polarizzazione() == 3) b |= 2;
        // With satellite records the upper bits point to the satellite's TPA record; without them
        // they carry the switch port, and ports outside 1 to 3 leave them 0.
        if (v_.tpa)
            b |= static_cast<Byte>(numeroSatellite_[slot] * 8);
        else if (lnb.SwitchPort >= 1 && lnb.SwitchPort <= 3)
            b |= static_cast<Byte>(lnb.SwitchPort * 8);
        if (tp.Spectrum & 1) b |= 4;
        w_.U8(b);
    }

    void BloccoTSR() {
        ApriBlocco(CodiceBlocco(&CodiciStrong::tsr), "TSR", 4 + VociSymbolRate * 4);
        // The number of rates in use comes first, then always 256 entries, with 0 in the unused
        // ones. That makes the declared length 4 + 256 * 4 = 1028 bytes.
        w_.U32BE(static_cast<std::uint32_t>(symbolRate_.size()));
        for (int k = 0; k < VociSymbolRate; ++k)
            w_.U32BE(k < static_cast<int>(symbolRate_.size()) ? static_cast<std::uint32_t>(symbolRate_[k]) : 0u);
        ChiudiBlocco();
    }

    void BloccoTPA() {
        ApriBlocco(CodiceBlocco(&CodiciStrong::tpa), "TPA", 9236);
        for (int k : satelliti_)
            RecordSatelliteScritto(k);
        for (int k = static_cast<int>(satelliti_.size()); k < SatellitiTPA; ++k) {
            w_.Riempi(13);
            // Byte 13 tells the two kinds of record apart: 1 in an unused one, 0 in a satellite's
            // record.
            w_.U8(1);
            w_.Riempi(RecordSatellite - 14);
        }
        ChiudiBlocco();
    }

    void RecordSatelliteScritto(int slot) {
        const auto& m = Lista();
        const auto& sat = m.TabSatelliti[slot];
        const auto& lnb = m.TabLNB[slot];
        // At most 12 characters go into the 13-byte field, so the last byte never holds part of
        // the name.
        w_.Testo(sat.Nome.substr(0, 12), 13);
        w_.U8(0);
        w_.U8(PortaSatellite(lnb));
        w_.U8(MotoreSatellite(sat, lnb));
        // The tuning data come from the satellite's first transponder in table order. Without one
        // the pointer stays null, and the frequency, oscillator and rate fields are written as 0.
        const DatiTransponder* primo = nullptr;
        for (int t : transponder_)
            if (m.TabTransponder[t].IndiceSatellite == slot) {
                primo = &m.TabTransponder[t];
                break;
            }
        const int sr = primo ? IndiceSymbolRate(SymbolRate(*primo)) : -1;
        const bool alta = primo && primo->Frequenza > LimiteBandaAlta;
        w_.U16BE(primo ? static_cast<std::uint16_t>(primo->Frequenza) : 0);
        w_.U16BE(primo ? static_cast<std::uint16_t>(alta ? OscillatoreAlto : OscillatoreBasso) : 0);
        w_.U8(primo && (primo->Polarizzazione() == 1 || primo->Polarizzazione() == 3) ? 1 : 0);
        w_.U8(alta ? 1 : 0);
        w_.U8(primo ? static_cast<Byte>(sr) : 0);
        w_.U8(primo ? CodiceDaFec(static_cast<Byte>(primo->PolModFec >> 4)) : 0);
        w_.U8(0);
        const auto posizione = TestoPosizione(sat.Gradi);
        for (char c : posizione)
            w_.U8(static_cast<Byte>(c));
        // The test on primo also protects the index: sr is -1 exactly when there is no
        // transponder.
        w_.U16BE(primo ? static_cast<std::uint16_t>(symbolRate_[sr]) : 0);
    }

    // A reference, so the variant must outlive the builder.
    const VarianteGoldBox& v_;
    bool solo_;
    std::vector<int> transponder_;       // the satellite transponders, in table order
    std::vector<int> numeroTransponder_; // table index -> number among them, -1 for terrestrial
    std::vector<int> satelliti_;         // the slots with transponders (layouts with satellite records)
    std::vector<int> numeroSatellite_;   // slot -> number among them
    // An entry's position here is the index that transponder and satellite records store, so
    // entries must not be reordered or removed.
    std::vector<int> symbolRate_;
    std::vector<int> canali_; // table index -> channels of the list on the transponder
    // Indices into TabCanali, or VoceSegnaposto, which must be tested before indexing.
    std::vector<int> voci_;
    std::vector<std::uint32_t> preferiti_;
    std::vector<bool> inPreferiti_;
    ScrittoreByte w_;
    std::size_t inizioBlocco_ = 0;
    // Blocks completed so far, lead area included; Scrivi works out the number of closing fillers
    // from it.
    int blocchi_ = 0;
};

} // namespace
} // namespace goldbox

// An unknown export code returns false before anything is built or shown. The builder is created
// inside the callback, so each call starts with empty numbering and an empty buffer.
bool EsportaListaGoldBox(const std::string& path, bool soloSelezionati, std::int16_t tipo) {
    const auto* variante = goldbox::VarianteDi(tipo);
    if (!variante) return false;
    // The layouts without satellite records hold no group, and give a satellite neither name nor position; the
    // others hold eight groups.
    const CapienzaFormato capienza{.gruppi = variante->tpa ? goldbox::GruppiTPA : 0, .posizioni = variante->tpa};
    return ScriviFileCostruito(path, soloSelezionati, capienza,
                               [&] { return goldbox::Costruttore(*variante, soloSelezionati).Costruisci(); });
}
