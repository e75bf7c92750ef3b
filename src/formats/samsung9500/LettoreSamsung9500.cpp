/*
 * Decodes a Samsung 9500 database image into an intermediate list. The header and the counts are
 * checked first; then the tables are read in order of dependency, satellites before transponders,
 * transponders and providers before channels, channels before favourites. Each step records where
 * its file entries ended up in the list, and the next one resolves its references through that
 * record. Entries whose reference leads nowhere are counted as left out and do not fail the file.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/TabellaCodici.h"
#include "formatcore/TestoFinoANul.h"
#include "formats/samsung9500/FormatoSamsung9500.h"
#include "formats/samsung9500/ListaSamsung9500.h"
#include "model/AiutiTesto.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"

namespace samsung9500 {
namespace {

bool HeaderValido(const LettoreByte& r) {
    static constexpr char firma[8] = {'S', 'E', 'M', 'C', 'O', 'D', 'B', '\0'};
    // The signature ends at byte 23, so this size covers every read below.
    if (r.Dimensione() < 24) return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (r.U8At(16 + i) != static_cast<std::uint8_t>(firma[i])) return false;
    return r.U16LEAt(0) == 0x0903 && r.U32LEAt(2) == 0xF4970200u && r.U32LEAt(6) == 0x0000FA7Fu &&
           r.U32LEAt(12) == 0x06100120u;
}

Byte Polarizzazione(int codice) {
    // Swaps the codes within each pair: 0 and 1 change places, and so do 2 and 3. A code outside
    // the table becomes 0.
    static constexpr Byte tabella[] = {1, 0, 3, 2};
    return codice >= 0 && codice <= 3 ? tabella[codice] : Byte{0};
}

Byte Fec(int codice) {
    return CodiceTradotto<Byte>({{1, 1}, {2, 2}, {3, 3}, {5, 4}, {7, 5}}, codice);
}

Byte Porta(int codice) {
    // Codes 2 and 6 both mean port 1; codes 3 and 4 become ports 2 and 3.
    return CodiceTradotto<Byte>({{2, 1}, {6, 1}, {3, 2}, {4, 3}}, codice);
}

class Decodificatore {
public:
    explicit Decodificatore(std::span<const std::uint8_t> dati) : r_(dati) {}

    ListaLettaConScarti Decodifica() {
        Richiedi(HeaderValido(r_));
        // Five consecutive 16-bit counts: satellites, channels, TV channels, transponders,
        // providers.
        const int satelliti = r_.U16LEAt(OffsetConteggi);
        canali_ = r_.U16LEAt(OffsetConteggi + 2);
        tv_ = r_.U16LEAt(OffsetConteggi + 4);
        const int transponder = r_.U16LEAt(OffsetConteggi + 6);
        const int provider = r_.U16LEAt(OffsetConteggi + 8);
        // Each table has its room before the next one; a count past it would read the next table as records.
        Richiedi(satelliti <= MaxSatelliti && canali_ <= MaxCanali && transponder <= MaxTransponder);
        // Preferiti loops up to these counts without a test of its own, so they are bounded here.
        for (int g = 0; g < GruppiPreferiti; ++g)
            Richiedi(r_.U16LEAt(InizioPreferiti + static_cast<std::size_t>(g) * BloccoPreferito + 402) <=
                     MaxVociPreferito);
        // The provider table comes last and has no fixed maximum, so its end is checked against
        // the file size; that also covers the tables before it. Ten providers need 163588 + 160 =
        // 163748 bytes.
        Richiedi(r_.Dimensione() >= InizioProvider + static_cast<std::size_t>(provider) * LunghezzaProvider);

        for (int s = 0; s < satelliti; ++s)
            Satellite(InizioSatelliti + static_cast<std::size_t>(s) * RecordSatellite);
        for (int t = 0; t < transponder; ++t)
            Transponder(InizioTransponder + static_cast<std::size_t>(t) * RecordTransponder);
        for (int p = 0; p < provider; ++p)
            esito_.lista.provider.push_back(
                TestoFinoANul(r_, InizioProvider + static_cast<std::size_t>(p) * LunghezzaProvider, LunghezzaProvider));
        // Needs the complete provider table, because each provider number is compared with its
        // size.
        for (int i = 0; i < canali_; ++i)
            Canale(i);
        Preferiti();
        return std::move(esito_);
    }

private:
    void Satellite(std::size_t p) {
        SatelliteLetto s;
        ImpostaNome(s.sat, TogliBlankDestra(TestoFinoANul(r_, p + 4, 16)));
        const auto posizione = static_cast<std::int16_t>(r_.U16LEAt(p + 2));
        // Positions count tenths of a degree; one not marked 'E' is turned into its eastward
        // value, so 300 becomes 3600 - 300 = 3300. A zero or negative position leaves Gradi as it
        // was.
        if (posizione > 0) s.sat.Gradi = GradiNelCerchio(r_.U8At(p + 31) == 'E' ? posizione : 3600 - posizione);
        const auto basso = static_cast<std::int16_t>(r_.U16LEAt(p + 22));
        const auto alto = static_cast<std::int16_t>(r_.U16LEAt(p + 24));
        auto& lnb = s.lnb;
        // Gives 7 when the byte is 1, otherwise 3.
        lnb.Alimentazione = r_.U8At(p + 27) == 1 ? 3 | 4 : 3;
        lnb.LNBFreqL = 0;
        lnb.LNBFreqH = 0;
        // The two known oscillator pairs are expressed by the type alone, with both frequencies
        // left at 0.
        if (basso == 9750 && alto == 10600) {
            lnb.LNBType = 0x41;
        } else if (basso == 9750 && alto == 10750) {
            lnb.LNBType = 0x42;
        } else if (basso > 0 && alto == 0) {
            lnb.LNBType = CodiceLNBSingolo(basso);
            // Code 0 means the single oscillator has no type of its own, so its frequency is kept
            // instead.
            if (lnb.LNBType == 0) lnb.LNBFreqL = basso;
        } else {
            lnb.LNBType = 0x40;
            lnb.LNBFreqL = basso;
            lnb.LNBFreqH = alto;
        }
        const int porta = r_.U8At(p + 26);
        // The bits are independent: 4 from byte 28, 8 for a positive position, 1 for a non-zero
        // port code.
        lnb.Switch = 0;
        if (r_.U8At(p + 28) == 1) lnb.Switch |= 4;
        if (posizione > 0) lnb.Switch |= 8;
        if (porta != 0) lnb.Switch |= 1;
        lnb.SwitchPort = Porta(porta);
        // Transponders name their satellite by its key; the first record of a key counts.
        chiavi_.try_emplace(r_.U16LEAt(p), static_cast<int>(esito_.lista.satelliti.size()));
        esito_.lista.satelliti.push_back(std::move(s));
    }

    void Transponder(std::size_t p) {
        const auto chiave = chiavi_.find(r_.U16LEAt(p));
        if (chiave == chiavi_.end()) {
            // The placeholder keeps transponder_ aligned with the file's numbering; without it,
            // every later channel would be tied to the wrong transponder.
            transponder_.push_back(-1);
            ++esito_.scartati;
            return;
        }
        DatiTransponder tp;
        // FEC goes in the high four bits and polarisation in the low ones: file FEC 5 becomes 4
        // and polarisation 0 becomes 1, giving 0x41.
        tp.PolModFec = static_cast<Byte>((Fec(r_.U8At(p + 3)) << 4) | Polarizzazione(r_.U8At(p + 2)));
        tp.TID = static_cast<std::int16_t>(r_.U16LEAt(p + 4));
        tp.NID = static_cast<std::int16_t>(r_.U16LEAt(p + 8));
        tp.ONID = tp.NID;
        tp.Frequenza = static_cast<std::int16_t>(r_.U16LEAt(p + 10));
        tp.SymbolRate = static_cast<std::int16_t>(r_.U16LEAt(p + 12));
        tp.GMTError = GMTErrorAssente;
        // The size before the push is the index the new transponder will get.
        transponder_.push_back(static_cast<int>(esito_.lista.transponder.size()));
        esito_.lista.transponder.push_back({tp, chiave->second});
    }

    void Canale(int i) {
        const std::size_t p = InizioCanali + static_cast<std::size_t>(i) * RecordCanale;
        const int t = r_.U16LEAt(p + 4);
        // Tests the range before indexing, then refuses a transponder that was itself left out.
        if (t >= static_cast<int>(transponder_.size()) || transponder_[t] < 0) {
            // Keeps canale_ aligned with the file's channel numbers, which the favourites use.
            canale_.push_back(-1);
            ++esito_.scartati;
            return;
        }
        DatiCanale ch = DatiCanale::Nuovo();
        ch.PMT = -1;
        const auto nome = TogliBlankDestra(TestoFinoANul(r_, p + 14, 18));
        ImpostaNomeOVuoto(ch, nome);
        ch.SID = static_cast<std::int16_t>(r_.U16LEAt(p));
        const int flag = r_.U16LEAt(p + 12);
        const bool pid = flag & FlagPidValidi;
        // With the valid-PID flag clear, the stored numbers are ignored and PCR, video and audio
        // all take MascheraPid.
        ch.PCR = static_cast<std::int16_t>(pid ? r_.U16LEAt(p + 10) : MascheraPid);
        UnPidVideo(ch, static_cast<std::int16_t>(pid ? r_.U16LEAt(p + 6) : MascheraPid));
        UnPidAudio(ch, static_cast<std::int16_t>(pid ? r_.U16LEAt(p + 8) : MascheraPid));
        ch.Flag = 0;
        // TV channels come first in the table: with a TV count of 300, channel 299 is TV and
        // channel 300 is radio.
        if (i >= tv_) ch.Flag |= FlagRadio;
        if (flag & FlagCodificatoS) ch.Flag |= FlagCodificato;
        if (flag & FlagNonAggNomeS) ch.Flag |= FlagNonAggNome;
        // A provider number outside the table (the receiver's "none") leaves the channel without provider.
        const int provider = r_.U16LEAt(p + 2);
        const int indiceProvider = provider < static_cast<int>(esito_.lista.provider.size()) ? provider : -1;
        canale_.push_back(static_cast<int>(esito_.lista.canali.size()));
        esito_.lista.canali.push_back({std::move(ch), transponder_[t], indiceProvider});
    }

    void Preferiti() {
        auto& l = esito_.lista;
        for (int g = 0; g < GruppiPreferiti; ++g) {
            // A group is added even when it has no entries, so g remains its index in the list.
            l.gruppi.push_back("Pref. " + std::to_string(g + 1));
            const std::size_t p = InizioPreferiti + static_cast<std::size_t>(g) * BloccoPreferito;
            const int voci = r_.U16LEAt(p + 402);
            for (int k = 0; k < voci; ++k) {
                const int c = r_.U16LEAt(p + 2 * static_cast<std::size_t>(k));
                // canale_ has one entry for each of the canali_ file channels, so this test also
                // keeps the lookup below in range.
                if (c >= canali_) {
                    ++esito_.scartati;
                    continue;
                }
                // A channel left out for its transponder was reported already.
                if (canale_[c] >= 0) l.voci.push_back({g, canale_[c]});
            }
        }
    }

    LettoreByte r_;
    // Total channels and, of these, the leading TV ones, as the file's counts give them.
    int canali_ = 0, tv_ = 0;
    std::map<int, int> chiavi_;    // satellite key -> satellite of the list
    std::vector<int> transponder_; // file transponder -> transponder of the list, -1 when left out
    std::vector<int> canale_;      // file channel -> channel of the list, -1 when left out
    // Filled step by step and moved out at the end of Decodifica, so a decoder serves for one run.
    ListaLettaConScarti esito_;
};

} // namespace
} // namespace samsung9500

ListaLettaConScarti DecodificaSamsung9500(std::span<const std::uint8_t> dati) {
    // A new decoder for each call, since its maps and result start empty only once.
    return samsung9500::Decodificatore(dati).Decodifica();
}

bool ImportaListaSamsung9500(const std::string& path) {
    AzzeraContatoriImportazione(true);
    return LeggiConScarti(path, DecodificaSamsung9500);
}
