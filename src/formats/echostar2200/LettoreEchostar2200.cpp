/*
 * Decodes the receiver's tables into satellites, transponders, favourite groups and channels,
 * counting the records it has to leave out. Decodifica checks signature, size and channel count
 * before it reads a table. Satellites must come before transponders and transponders before
 * channels, because each table refers to the previous one by file index, which satellite_ and
 * transponder_ translate into list indices. A Decodificatore serves one decoding, since the result
 * is moved out at the end.
 */
#include <cmath>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/TestoFinoANul.h"
#include "formats/echostar2200/FormatoEchostar2200.h"
#include "formats/echostar2200/ListaEchostar2200.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"

namespace echostar2200 {
namespace {

bool FirmaValida(const LettoreByte& r) {
    // Six letters and 23 spaces make the 29 bytes of LunghezzaFirma; the loop indexes this string
    // by that constant, so the two must change together.
    const std::string attesa = "HANDAN" + std::string(23, ' ');
    if (r.Dimensione() < OffsetFirma + LunghezzaFirma) return false;
    for (std::size_t i = 0; i < LunghezzaFirma; ++i)
        if (r.U8At(OffsetFirma + i) != static_cast<std::uint8_t>(attesa[i])) return false;
    return true;
}

// Gives a port counted from 0. A result of 0 does not tell port 0 from no switch, so Satellite
// sets bit 0 of Switch from the raw byte instead.
Byte Porta(int interruttore) {
    switch (interruttore) {
    case 2:
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    default:
        return 0;
    }
}

// Codes 0 to 4 become 1 to 5, the values kept in the high half of PolModFec; others give 0.
Byte Fec(int codice) {
    return codice >= 0 && codice <= 4 ? static_cast<Byte>(codice + 1) : Byte{0};
}

class Decodificatore {
public:
    explicit Decodificatore(std::span<const std::uint8_t> dati) : r_(dati) {}

    ListaLettaConScarti Decodifica() {
        Richiedi(FirmaValida(r_));
        // The antenna table is the last one, so this size covers all the fixed tables and the
        // reads below stay inside the file.
        Richiedi(r_.Dimensione() >= DimensioneMinima);
        // MaxCanali is 6151: (262448 - 65600) / 32 gives 6151.5, cut to a whole number.
        const int canali = r_.U16BEAt(OffsetNumCanali);
        // The channel records end where the antenna records begin.
        Richiedi(canali <= MaxCanali);
        for (int s = 0; s < NumSatelliti; ++s)
            Satellite(s);
        for (int t = 0; t < NumTransponder; ++t)
            Transponder(InizioTransponder + static_cast<std::size_t>(t) * RecordTransponder);
        // Group 0 joins names 0 and 8, group 7 names 7 and 15. All eight are added, even when
        // empty, so a group's number is also its index in the list.
        for (int g = 0; g < GruppiPreferiti; ++g)
            esito_.lista.gruppi.push_back(NomeGruppo(g) + " - " + NomeGruppo(g + GruppiPreferiti));
        for (int i = 0; i < canali; ++i)
            Canale(InizioCanali + static_cast<std::size_t>(i) * RecordCanale);
        return std::move(esito_);
    }

private:
    // Every path adds exactly one entry to satellite_; skipping one would shift the satellites of
    // all later records.
    void Satellite(int s) {
        const std::size_t p = InizioSatelliti + static_cast<std::size_t>(s) * RecordSatellite;
        if (r_.U8At(p + 4) == 0) {
            satellite_.push_back(-1); // not in use: no satellite
            return;
        }
        // The model has 64 slots: the 65th and later satellites in use are left out with their transponders.
        if (++usati_ > MaxSatellitiUsati) {
            satellite_.push_back(-1);
            ++esito_.scartati;
            return;
        }
        // The antenna record is found by the satellite's file index, not by its place among those
        // in use.
        const std::size_t a = InizioAntenne + static_cast<std::size_t>(s) * RecordAntenna;
        SatelliteLetto sat;
        ImpostaNome(sat.sat, TogliBlankDestra(TestoFinoANul(r_, p + 5, 11)));
        auto& lnb = sat.lnb;
        const auto posizione = static_cast<std::int16_t>(r_.U16BEAt(p));
        lnb.Switch = 0;
        // A zero or negative position leaves the degrees unset and bit 8 of Switch clear.
        if (posizione > 0) {
            // The model's own convention: east up to 1800, west beyond.
            sat.sat.Gradi = GradiNelCerchio(posizione);
            lnb.Switch = 8;
        }
        const int interruttore = r_.U8At(a + 15);
        lnb.Alimentazione = 3;
        // Neither bit gives 3, 0x10 alone 2, 0x20 alone 7, and both give 6.
        if (interruttore & 0x10) lnb.Alimentazione = 2;
        if (interruttore & 0x20) lnb.Alimentazione |= 0x04;
        const int tipo = r_.U8At(a + 5);
        lnb.LNBType = (tipo == 11 || tipo == 12 || tipo == 13) ? 1 : 0x41;
        lnb.LNBFreqL = 0;
        lnb.LNBFreqH = 0;
        // A motor position the model's byte cannot hold is no position.
        const auto motore = static_cast<std::int16_t>(r_.U16BEAt(p + 2));
        if (motore > 0 && motore <= 255) {
            sat.sat.DiSEqCID = static_cast<Byte>(motore);
            lnb.Switch |= 4;
        }
        if (interruttore != 0) lnb.Switch |= 1;
        lnb.SwitchPort = Porta(interruttore);
        // The size before the insertion is the index the new satellite will have.
        satellite_.push_back(static_cast<int>(esito_.lista.satelliti.size()));
        esito_.lista.satelliti.push_back(std::move(sat));
    }

    void Transponder(std::size_t p) {
        const int s = r_.U8At(p + 11);
        // An unused slot is no loss and is not counted as left out, but it still needs its -1 so
        // that channel references keep their place.
        if (s == SatelliteDelTransponderVuoto) {
            transponder_.push_back(-1);
            return;
        }
        // The stored value is in thousandths of a MHz: 11727480 becomes 11727.
        const double mhz = std::nearbyint(static_cast<double>(r_.U32BEAt(p + 4)) / 1000.0);
        // The range test on s must stay ahead of the lookup it protects. The frequency limit is
        // what 16 bits hold.
        if (s >= NumSatelliti || satellite_[s] < 0 || mhz > 65535) {
            transponder_.push_back(-1);
            ++esito_.scartati;
            return;
        }
        auto tp = TransponderImportato();
        tp.Frequenza = static_cast<std::int16_t>(static_cast<int>(mhz));
        tp.SymbolRate = static_cast<std::int16_t>(r_.U16BEAt(p));
        // FEC goes in the high half, and bit 0 is set when byte 8 is 1: code 2 with byte 8 at 1
        // gives 0x31.
        tp.PolModFec = static_cast<Byte>((Fec(r_.U8At(p + 9)) << 4) | (r_.U8At(p + 8) == 1 ? 1 : 0));
        transponder_.push_back(static_cast<int>(esito_.lista.transponder.size()));
        esito_.lista.transponder.push_back({tp, satellite_[s]});
    }

    std::string NomeGruppo(int n) const {
        // Records are 19 bytes apart, but at most 16 are read as the name.
        return TestoFinoANul(r_, InizioNomiGruppi + static_cast<std::size_t>(n) * RecordNomeGruppo, 16);
    }

    void Canale(std::size_t p) {
        const int flag = r_.U8At(p + 10);
        if (!(flag & FlagInUso)) return;
        const int t = r_.U16BEAt(p);
        // The slot must be in range before transponder_ is read. A channel whose transponder was
        // left out is left out and counted too.
        if (t >= NumTransponder || transponder_[t] < 0) {
            ++esito_.scartati;
            return;
        }
        DatiCanale ch = DatiCanale::Nuovo();
        ch.PMT = -1;
        std::string nome = TestoFinoANul(r_, p + 15, 16);
        // A low first byte is a control code rather than text, as in DVB names, and is dropped
        // unless it is the whole name. The unsigned cast keeps characters from 0x80 up from
        // comparing as negative and being dropped as well.
        if (nome.size() > 1 && static_cast<unsigned char>(nome[0]) < 21) nome.erase(0, 1);
        nome = TogliBlankDestra(nome);
        ImpostaNomeOVuoto(ch, nome);
        ch.SID = static_cast<std::int16_t>(r_.U16BEAt(p + 2));
        ch.PCR = static_cast<std::int16_t>(r_.U8At(p + 31) * 128 + r_.U8At(p + 8));
        UnPidVideo(ch, static_cast<std::int16_t>(r_.U16BEAt(p + 4) & MascheraPid));
        UnPidAudio(ch, static_cast<std::int16_t>(r_.U16BEAt(p + 6) & MascheraPid));
        ch.Flag = 0;
        if (flag & FlagRadioE) ch.Flag |= FlagRadio;
        if (flag & FlagCodificatoE) ch.Flag |= FlagCodificato;
        if (flag & FlagBloccatoE) ch.Flag |= FlagBloccato;
        auto& l = esito_.lista;
        // Taken before the insertion, as the favourites below refer to the channel by this index.
        const int indice = static_cast<int>(l.canali.size());
        l.canali.push_back({std::move(ch), transponder_[t], -1});
        // Bit g puts the channel in group g: 0x05 means groups 0 and 2.
        const int preferiti = r_.U8At(p + 12);
        for (int g = 0; g < GruppiPreferiti; ++g)
            if (preferiti & (1 << g)) l.voci.push_back({g, indice});
    }

    LettoreByte r_;
    // Counts satellites in use, including those beyond the 64 kept.
    int usati_ = 0;
    std::vector<int> satellite_;   // satellite record -> satellite of the list, -1 for none
    std::vector<int> transponder_; // transponder slot -> transponder of the list, -1 for none
    ListaLettaConScarti esito_;
};

} // namespace
} // namespace echostar2200

ListaLettaConScarti DecodificaEchostar2200(std::span<const std::uint8_t> dati) {
    return echostar2200::Decodificatore(dati).Decodifica();
}

bool ImportaListaEchostar2200(const std::string& path) {
    AzzeraContatoriImportazione(true);
    return LeggiConScarti(path, DecodificaEchostar2200);
}
