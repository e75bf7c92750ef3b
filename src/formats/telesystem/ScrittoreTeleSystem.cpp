/*
 * Turns the open list into the bytes of a TeleSystem list and passes them to ScriviFileCostruito.
 * Costruttore sorts the channels by transponder, then walks satellites, their transponders and
 * their channels, appending records to one buffer for each of the three kinds while running
 * counters give a record its number in the file. The section headers carry record counts, so the
 * final buffer w_ is filled after the walk is over. Carriers are patched in between, when the
 * service totals are known.
 */
#include <vector>

#include "formatcore/ElementiTralasciati.h"

#include "formatcore/MaschereGruppi.h"
#include "formatcore/ScritturaLista.h"
#include "formats/telesystem/FormatoTeleSystem.h"
#include "formats/telesystem/ListaTeleSystem.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/file/LettoreByte.h"
#include <utility>

namespace telesystem {
namespace {

// The name rule of every name field: at most 19 characters and at least one NUL.
void ScriviNome(ScrittoreByte& w, const std::string& nome) {
    w.Testo(nome.substr(0, LunghezzaNome - 1), LunghezzaNome);
}

std::string NomeSatellite(const DatiSatellite& sat, int numero) {
    if (sat.LenNome > 0) return sat.Nome;
    const std::string n = std::to_string(numero);
    return "Satellite_" + std::string(n.size() < 2 ? 1 : 0, '0') + n;
}

void ScriviSezione(ScrittoreByte& w, IndiceSezione s, int numero) {
    w.Testo(Sezioni[s].nome, 8);
    w.U16LE(Sezioni[s].dimensioneDichiarata);
    w.U16LE(0xFFFF);
    w.U16LE(static_cast<std::uint16_t>(numero));
    w.U16LE(0xFFFF);
}

void ScriviHeader(ScrittoreByte& w) {
    w.Testo("SB", 2);
    w.U16LE(0xFFFF);
    w.U32LE(4);
    w.Testo("SSS", 3);
    w.U8(255);
    w.U16LE(6);
    w.U16LE(0xFFFF);
}

// The PID sits in the low bits, bit 15 is set in any case and bit 14 follows FlagNonAggNome: a
// masked PID of 0x0100 gives 0x8100, or 0xC100 with the flag.
std::uint16_t ParolaVideo(const DatiCanale& ch) {
    std::uint16_t v = PidAssente;
    if (ch.NumVPid > 0 && !ch.VPid.empty() && ch.VPid[0] > 0) v = static_cast<std::uint16_t>(ch.VPid[0] & MascheraPid);
    v |= 0x8000;
    if (ch.Flag & FlagNonAggNome) v |= 0x4000;
    return v;
}

std::uint32_t ParolaAudio(const DatiCanale& ch) {
    std::uint32_t a = PidAssente;
    if (ch.NumAPid > 0 && !ch.APid.empty() && (ch.APid[0] & MascheraPid) != 0)
        a = static_cast<std::uint32_t>(ch.APid[0] & MascheraPid);
    // The PCR PID starts at bit 14, above the audio PID; without a PCR the same place takes the
    // absent-PID value.
    a |= ch.PCR > 0 ? static_cast<std::uint32_t>(ch.PCR) << 14 : PidAssente << 14;
    if (!(ch.Flag & FlagCodificato) && ch.CAS == 0) a |= BitChiaro;
    if (ch.Flag & FlagRadio) a |= BitRadio;
    return a;
}

// The records are made satellite by satellite and transponder by transponder, then written section by section.
class Costruttore {
public:
    explicit Costruttore(bool soloSelezionati) : solo_(soloSelezionati) {}

    // Call it once for an object: the counters and buffers carry on from their last state, and the
    // result is moved out of w_.
    std::vector<Byte> Costruisci() {
        const auto& m = Lista();
        canaliDelTransponder_.resize(m.TabTransponder.size());
        for (int i = 0; i < m.NumCanali(); ++i) {
            if (solo_ && !CanaleSelezionato(i)) continue;
            const int t = m.TabCanali[i].IndiceTransponder;
            // A channel whose transponder index is out of range enters no bucket and so is not
            // exported.
            if (t >= 0 && t < m.NumTransponder()) canaliDelTransponder_[t].push_back(i);
        }
        servizioDelCanale_.assign(m.TabCanali.size(), -1);
        preferiti_ = MaschereGruppi(GruppiPreferiti);
        for (int k = 0; k < NumSlotSatelliti; ++k)
            if (SatelliteHaTransponder(static_cast<std::int16_t>(k))) Satellite(k);

        ScriviHeader(w_);
        ScriviSezione(w_, SezLNB, static_cast<int>(LNBFissi.size()));
        for (const auto& l : LNBFissi) {
            w_.U32LE(l.flag);
            w_.U32LE(l.oscillatore1);
            w_.U32LE(l.oscillatore2);
        }
        Sezione(SezSatelliti, satelliti_, numSatelliti_);
        // Must come before the carrier section is copied into w_, or the zeros put in by Carrier
        // would reach the file.
        PrimiServizi();
        Sezione(SezCarrier, carrier_, numCarrier_);
        Sezione(SezServizi, servizi_, numServizi_);
        // Services are numbered in transponder order, while this section lists those numbers in
        // the list's channel order. With just channel 0 on a satellite's second transponder and
        // channel 1 on its first, it holds 1, 0.
        ScriviSezione(w_, SezOrdine, numServizi_);
        for (int v : servizioDelCanale_)
            if (v >= 0) w_.U16LE(static_cast<std::uint16_t>(v));
        ScriviSezione(w_, SezUserBox, 1);
        w_.Blocco(BloccoUserBox);
        return std::move(w_.Dati());
    }

private:
    void Satellite(int k) {
        const auto& m = Lista();
        // The carriers are made first because the satellite record states where its run of them
        // begins and how long it is.
        const int primo = numCarrier_;
        for (int t = 0; t < m.NumTransponder(); ++t)
            if (m.TabTransponder[t].IndiceSatellite == k) Carrier(t);
        const auto& sat = m.TabSatelliti[k];
        const auto& lnb = m.TabLNB[k];
        satelliti_.U16LE(static_cast<std::uint16_t>(primo));
        satelliti_.U16LE(static_cast<std::uint16_t>(numCarrier_ - primo));
        satelliti_.U8((lnb.Switch & 0x0C) ? sat.DiSEqCID : 0);
        satelliti_.U8(static_cast<Byte>(RecordLNBPer(lnb) * 2 + 1));
        // Tenths of a degree are doubled and the low bit marks west: 130 gives 260, 3550 gives 50
        // * 2 + 1 = 101. For 0 to 3600 the result stays below 0x2000, clear of the three bits set
        // next.
        const int posizione = sat.Gradi <= 1800 ? sat.Gradi * 2 : (3600 - sat.Gradi) * 2 + 1;
        satelliti_.U16LE(static_cast<std::uint16_t>(posizione | 0xE000));
        ScriviNome(satelliti_, NomeSatellite(sat, numSatelliti_ + 1));
        // Raised last, since Carrier writes the old value as the index of the satellite in
        // progress.
        ++numSatelliti_;
    }

    void Carrier(int t) {
        const auto& m = Lista();
        const auto& tp = m.TabTransponder[t];
        const int c = numCarrier_++;
        carrier_.U32LE(static_cast<std::uint32_t>(ValoreSenzaSegno(tp.SymbolRate)));
        carrier_.U16LE(0); // first service: set once every carrier is made
        const int primoServizio = numServizi_;
        carrier_.U16LE(0);
        carrier_.U8(static_cast<Byte>(numSatelliti_));
        const unsigned flag = (CodiceDaPolarizzazione(static_cast<Byte>(tp.Polarizzazione())) << 2) |
                              (CodiceDaFec(static_cast<Byte>(tp.PolModFec >> 4)) << 6) | 0xFC00;
        carrier_.U16LE(static_cast<std::uint16_t>(flag));
        carrier_.U8(255);
        ScriviNome(carrier_, tp.Nome);
        carrier_.U32LE(static_cast<std::uint32_t>(static_cast<std::int32_t>(tp.Frequenza)));
        for (int i : canaliDelTransponder_[t])
            Servizio(c, i);
        serviziDelCarrier_.push_back(numServizi_ - primoServizio);
    }

    void Servizio(int c, int i) {
        const auto& ch = Lista().TabCanali[i];
        servizi_.U16LE(static_cast<std::uint16_t>(c));
        servizi_.U16LE(ParolaVideo(ch));
        servizi_.U32LE(preferiti_[i]);
        ScriviNome(servizi_, ch.Nome);
        servizi_.U32LE(ParolaAudio(ch));
        servizioDelCanale_[i] = numServizi_++;
    }

    // Each carrier's first service and service count, now that every service is made.
    void PrimiServizi() {
        // Services of a carrier are contiguous, so a running sum gives the starts: counts 3, 0, 2
        // give 0, 3, 3.
        int primo = 0;
        for (std::size_t c = 0; c < serviziDelCarrier_.size(); ++c) {
            // Offset 4 skips the symbol rate and lands on the two words Carrier left at zero;
            // dimensioneRecord has to match the bytes Carrier writes.
            carrier_.Vai(c * Sezioni[SezCarrier].dimensioneRecord + 4);
            carrier_.U16LE(static_cast<std::uint16_t>(primo));
            carrier_.U16LE(static_cast<std::uint16_t>(serviziDelCarrier_[c]));
            primo += serviziDelCarrier_[c];
        }
    }

    void Sezione(IndiceSezione s, const ScrittoreByte& record, int numero) {
        ScriviSezione(w_, s, numero);
        w_.Blocco(record.Dati());
    }

    bool solo_;
    std::vector<std::vector<int>> canaliDelTransponder_;
    std::vector<int> servizioDelCanale_;
    std::vector<std::uint32_t> preferiti_; // the first four groups' bits of each channel
    std::vector<int> serviziDelCarrier_;
    ScrittoreByte w_, satelliti_, carrier_, servizi_;
    int numSatelliti_ = 0, numCarrier_ = 0, numServizi_ = 0;
};

} // namespace
} // namespace telesystem

bool EsportaListaTeleSystem(const std::string& path, bool soloSelezionati) {
    const CapienzaFormato capienza{.gruppi = telesystem::GruppiPreferiti};
    return ScriviFileCostruito(path, soloSelezionati, capienza, [&]() -> std::optional<std::vector<Byte>> {
        const int numero = soloSelezionati ? ServiziVista().ContaSelezionati(Vista::Canali) : Lista().NumCanali();
        // The limit is tested before building, on the number of channels asked for; an empty
        // optional gives no content to write.
        if (numero > telesystem::MaxCanali) {
            AvvisaLimite(45, telesystem::MaxCanali);
            return std::nullopt;
        }
        return telesystem::Costruttore(soloSelezionati).Costruisci();
    });
}
