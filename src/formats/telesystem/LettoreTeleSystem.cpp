/*
 * Decodes a TeleSystem file held in memory into a list, leaving out and counting the entries that
 * cannot be resolved. Decodifica checks the header and walks the section records in file order to
 * find each table. It then reads satellites, carriers and services in that order, because each
 * step needs the map the one before it filled. The maps turn a record's index in the file into its
 * index in the list, with -1 for a record left out.
 */
#include <optional>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/TestoFinoANul.h"
#include "formats/telesystem/FormatoTeleSystem.h"
#include "formats/telesystem/ListaTeleSystem.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"

namespace telesystem {
namespace {

// A section's records: where they start and how many there are. The whole table must lie inside the file.
struct Tabella {
    std::size_t inizio = 0;
    int numero = 0;
};

// Reads a 16-byte section record, whose count is at offset 12, and leaves the reader at the next
// one, so the calls must follow the file order. The step uses the size on disk and not the stated
// one: 3 satellites take 84 bytes, not 120.
Tabella LeggiSezione(LettoreByte& r, IndiceSezione s) {
    r.Salta(12);
    Tabella t;
    t.numero = r.U16LE();
    r.Salta(2);
    t.inizio = r.Posizione();
    r.Salta(static_cast<std::size_t>(t.numero) * Sezioni[s].dimensioneRecord);
    return t;
}

std::string Nome(const LettoreByte& r, std::size_t inizio) {
    return TestoFinoANul(r, inizio, LunghezzaNome);
}

// A 32-bit frequency as the model's 16-bit field, which holds values up to 65535 (negative ones as a
// sign-extended 16-bit value); none when it does not fit.
std::optional<std::int16_t> Campo16(std::uint32_t v) {
    // 40000 comes back as -25536, the same 16 bits, while 70000 gives none.
    const auto s = static_cast<std::int32_t>(v);
    if (s < -32768 || s > 65535) return std::nullopt;
    return static_cast<std::int16_t>(s & 0xFFFF);
}

class Decodificatore {
public:
    explicit Decodificatore(std::span<const std::uint8_t> dati) : r_(dati) {}

    ListaLettaConScarti Decodifica() {
        Richiedi(r_.Dimensione() >= DimensioneHeader && r_.U8At(0) == 'S' && r_.U8At(1) == 'B' &&
                 r_.U16LEAt(2) == 0xFFFF);
        r_.Vai(DimensioneHeader);
        lnb_ = LeggiSezione(r_, SezLNB);
        satelliti_ = LeggiSezione(r_, SezSatelliti);
        carrier_ = LeggiSezione(r_, SezCarrier);
        servizi_ = LeggiSezione(r_, SezServizi);
        ordine_ = LeggiSezione(r_, SezOrdine);
        Satelliti();
        Carrier();
        Servizi();
        // A member is not moved by a plain return, hence the explicit move. It empties the result,
        // so a decoder serves for one call.
        return std::move(esito_);
    }

private:
    std::size_t Record(const Tabella& t, IndiceSezione s, int i) const {
        return t.inizio + static_cast<std::size_t>(i) * Sezioni[s].dimensioneRecord;
    }

    void Satelliti() {
        for (int s = 0; s < satelliti_.numero; ++s) {
            const auto p = Record(satelliti_, SezSatelliti, s);
            const int l = r_.U8At(p + 5) >> 1;
            // The index is tested first, since the offsets computed from it would otherwise lie
            // outside the LNB table. Both oscillators are tested here because Satellite
            // dereferences them unchecked.
            if (l >= lnb_.numero || !Campo16(r_.U32LEAt(Record(lnb_, SezLNB, l) + 4)) ||
                !Campo16(r_.U32LEAt(Record(lnb_, SezLNB, l) + 8))) {
                Scarta(mappaSatelliti_);
                continue;
            }
            // The size before the push is the index the new satellite will have.
            mappaSatelliti_.push_back(static_cast<int>(esito_.lista.satelliti.size()));
            esito_.lista.satelliti.push_back(Satellite(p, Record(lnb_, SezLNB, l)));
        }
    }

    SatelliteLetto Satellite(std::size_t p, std::size_t q) const {
        SatelliteLetto s;
        ImpostaNome(s.sat, TogliBlankDestra(Nome(r_, p + 8)));
        const int parola = r_.U16LEAt(p + 6);
        // Bits 1-12 hold tenths of a degree and bit 0 the direction: 0x0180 gives 192, or 19.2
        // degrees, and 0x0181 gives 3600 - 192 = 3408 before GradiNelCerchio.
        const int posizione = (parola >> 1) & 0xFFF;
        if (posizione != 0) s.sat.Gradi = GradiNelCerchio((parola & 1) ? 3600 - posizione : posizione);
        const Byte motore = r_.U8At(p + 4);
        s.sat.DiSEqCID = motore;

        const auto flag = r_.U32LEAt(q);
        const auto o1 = *Campo16(r_.U32LEAt(q + 4));
        const auto o2 = *Campo16(r_.U32LEAt(q + 8));
        auto& lnb = s.lnb;
        lnb.Alimentazione = (flag & 0x10) ? 3 : 0;
        lnb.LNBFreqL = 0;
        lnb.LNBFreqH = 0;
        // These two oscillator pairs have a type of their own and leave the frequencies at 0.
        // Other pairs, and any LNB whose flag word is 0, take type 0x40 with the frequencies
        // spelled out.
        if (flag != 0 && o1 == 9750 && o2 == 10600) {
            lnb.LNBType = 0x41;
        } else if (flag != 0 && o1 == 9750 && o2 == 10750) {
            lnb.LNBType = 0x42;
        } else {
            lnb.LNBType = 0x40;
            lnb.LNBFreqL = o1;
            lnb.LNBFreqH = o2;
        }
        lnb.Switch = 0;
        if (motore > 0) lnb.Switch |= 4;
        if (posizione > 0) lnb.Switch |= 8;
        if (flag != 0) lnb.Switch |= 1;
        lnb.SwitchPort = PortaDaFlagLNB(flag);
        return s;
    }

    void Carrier() {
        for (int c = 0; c < carrier_.numero; ++c) {
            const auto p = Record(carrier_, SezCarrier, c);
            const int s = r_.U8At(p + 8);
            const auto frequenza = Campo16(r_.U32LEAt(p + 32));
            const auto symbolRate = r_.U32LEAt(p);
            // The range test must come before the map lookup. A carrier falls with its satellite,
            // and also when its frequency or symbol rate does not fit 16 bits.
            if (s >= satelliti_.numero || mappaSatelliti_[s] < 0 || !frequenza || symbolRate > 65535) {
                Scarta(mappaCarrier_);
                continue;
            }
            auto tp = TransponderImportato();
            tp.Frequenza = *frequenza;
            tp.SymbolRate = static_cast<std::int16_t>(symbolRate);
            // The word starts at an odd offset and the FEC code straddles its two bytes. A flag of
            // 0x00C4 gives FEC code 3 and polarisation code 1.
            const unsigned flag = r_.U16LEAt(p + 9);
            tp.PolModFec =
                static_cast<Byte>((FecDaCodice((flag >> 6) & 7) << 4) | PolarizzazioneDaCodice((flag >> 2) & 3));
            ImpostaNome(tp, Nome(r_, p + 12));
            mappaCarrier_.push_back(static_cast<int>(esito_.lista.transponder.size()));
            esito_.lista.transponder.push_back({tp, mappaSatelliti_[s]});
        }
    }

    // In the order of the receiver's channel list; each order entry names a service record.
    void Servizi() {
        auto& l = esito_.lista;
        for (int i = 0; i < ordine_.numero; ++i) {
            const int v = r_.U16LEAt(Record(ordine_, SezOrdine, i));
            // The order table decides what is imported: a service it does not name is left out
            // without being counted, and one named twice becomes two channels.
            if (v >= servizi_.numero) {
                ++esito_.scartati;
                continue;
            }
            const auto p = Record(servizi_, SezServizi, v);
            const int c = r_.U16LEAt(p);
            if (c >= carrier_.numero || mappaCarrier_[c] < 0) {
                ++esito_.scartati;
                continue;
            }
            // Taken before the push, so that the favourites below point at this channel.
            const auto canale = static_cast<int>(l.canali.size());
            l.canali.push_back({Canale(p), mappaCarrier_[c], -1});
            const auto preferiti = r_.U32LEAt(p + 4);
            // Bit k stands for group k: a value of 5 puts the channel into groups 0 and 2.
            for (int k = 0; k < GruppiPreferiti; ++k)
                if (preferiti & (1u << k)) l.voci.push_back({k, canale});
        }
        // The groups come in only with new channels (the frame's rule), empty ones included.
        for (int k = 0; k < GruppiPreferiti; ++k)
            l.gruppi.push_back("Pref. " + std::to_string(k + 1));
    }

    DatiCanale Canale(std::size_t p) const {
        DatiCanale ch = DatiCanale::Nuovo();
        ch.ExtraNDF = 0;
        // SID and PMT are not taken from the record; both stay at -1.
        ch.SID = -1;
        ch.PMT = -1;
        const auto nome = TogliBlankDestra(Nome(r_, p + 8));
        ImpostaNomeOVuoto(ch, nome);
        const unsigned video = r_.U16LEAt(p + 2);
        UnPidVideo(ch, (video & 0x3FFF) == PidAssente ? std::int16_t{0} : static_cast<std::int16_t>(video & 0x1FFF));
        // One word packs the audio PID in bits 0-13, the PCR in bits 14-27 and the service flags
        // above them.
        const auto audio = r_.U32LEAt(p + 28);
        UnPidAudio(ch, (audio & 0x3FFF) == PidAssente ? std::int16_t{0} : static_cast<std::int16_t>(audio & 0x1FFF));
        const auto pcr = (audio >> 14) & 0x3FFF;
        ch.PCR = pcr == PidAssente ? std::int16_t{0} : static_cast<std::int16_t>(pcr);
        ch.Flag = 0;
        if (audio & BitRadio) ch.Flag |= FlagRadio;
        if (!(audio & BitChiaro)) ch.Flag |= FlagCodificato;
        return ch;
    }

    // A record whose reference does not resolve is left out, and so is whatever names it.
    void Scarta(std::vector<int>& mappa) {
        // The placeholder keeps one map entry per file record; without it the later indexes would
        // shift.
        mappa.push_back(-1);
        ++esito_.scartati;
    }

    LettoreByte r_;
    Tabella lnb_, satelliti_, carrier_, servizi_, ordine_;
    std::vector<int> mappaSatelliti_, mappaCarrier_;
    ListaLettaConScarti esito_;
};

} // namespace
} // namespace telesystem

ListaLettaConScarti DecodificaTeleSystem(std::span<const std::uint8_t> dati) {
    return telesystem::Decodificatore(dati).Decodifica();
}

bool ImportaListaTeleSystem(const std::string& path) {
    // Runs before the read, so the counters start afresh for this import.
    AzzeraContatoriImportazione(true);
    return LeggiConScarti(path, DecodificaTeleSystem);
}
