/*
 * Decodes the fixed tables of a TopField list into a ListaLettaConScarti, which LeggiConScarti
 * takes over on import. The order matters: satellites are read first, because a service names its
 * transponder by satellite record and entry, and the favourites last, because they name services
 * by their place in the TV or radio table. transponder_, canaliTV_ and canaliRadio_ translate
 * those file positions into list indexes and keep a place for records left out, so that later
 * positions do not shift.
 */
#include <algorithm>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/TabellaCodici.h"
#include "formatcore/TestoFinoANul.h"
#include "formats/topfield/FormatoTopField.h"
#include "formats/topfield/ListaTopField.h"
#include "model/AiutiTesto.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"

namespace topfield {
namespace {

// Bits 2 to 4 are matched as one value: 8 and 24 give port 1, 12 gives 2 and 16 gives 3.
Byte PortaDaFlag(int flag) {
    return CodiceTradotto<Byte>({{8, 1}, {24, 1}, {12, 2}, {16, 3}}, flag & 0x1C);
}

class Decodificatore {
public:
    explicit Decodificatore(std::span<const std::uint8_t> dati) : r_(dati) {}

    ListaLettaConScarti Decodifica() {
        // The size is tested first so that the tag and the version byte exist before they are
        // compared.
        Richiedi(r_.Dimensione() > OffsetVersione &&
                 std::equal(Tag, Tag + LunghezzaTag, r_.Blocco(LunghezzaTag).begin()) &&
                 r_.U8At(OffsetVersione) == Versione);
        // One check of the full layout covers the fixed offsets read below, as InUso holds the
        // counts within the tables.
        Richiedi(r_.Dimensione() >= DimensioneFile);
        for (int s = 0; s < NumSatelliti; ++s)
            Satellite(InizioSatelliti + static_cast<std::size_t>(s) * RecordSatellite);
        const int tv = InUso(r_.U16LEAt(OffsetNumTV), MaxTV);
        for (int i = 0; i < tv; ++i)
            canaliTV_.push_back(Servizio(InizioTV + static_cast<std::size_t>(i) * RecordTV, false));
        const int radio = InUso(r_.U16LEAt(OffsetNumRadio), MaxRadio);
        for (int i = 0; i < radio; ++i)
            canaliRadio_.push_back(Servizio(InizioRadio + static_cast<std::size_t>(i) * RecordRadio, true));
        const int preferiti = InUso(r_.U8At(OffsetNumPreferiti), MaxPreferiti);
        for (int f = 0; f < preferiti; ++f)
            Preferito(InizioPreferiti + static_cast<std::size_t>(f) * RecordPreferito);
        return std::move(esito_);
    }

private:
    // A count of records in use, stopped at the table's capacity; the records it claims beyond are left out.
    int InUso(int numero, int capacita) {
        if (numero <= capacita) return numero;
        // A TV count of 3510 reads 3500 records and adds 10 here.
        esito_.scartati += numero - capacita;
        return capacita;
    }

    void Satellite(std::size_t p) {
        const int transponder = InUso(r_.U16LEAt(p), MaxTransponderSatellite);
        SatelliteLetto s;
        ImpostaNome(s.sat, TogliBlankDestra(TestoFinoANul(r_, p + 2, 16)));
        s.sat.Gradi = GradiNelCerchio(r_.U16LEAt(p + 1412));
        const int flag = r_.U16LEAt(p + 18);
        const int basso = r_.U16LEAt(p + 20);
        const int alto = r_.U16LEAt(p + 22);
        const bool motore = r_.U16LEAt(p + 24) == 1;
        s.sat.DiSEqCID = motore ? r_.U8At(p + 1402) : Byte{0};
        auto& lnb = s.lnb;
        lnb.Alimentazione = (flag & 1) ? 3 : 0;
        if (flag & 2) lnb.Alimentazione |= 0x08;
        if (basso & 2) lnb.Alimentazione |= 0x04;
        // The word packs the oscillator above two flag bits: 39001 is 9750 * 4 + 1, so bit 0 is
        // set and the oscillator is 9750.
        const int oscillatore = basso >> 2;
        lnb.LNBFreqL = static_cast<std::int16_t>(oscillatore);
        lnb.LNBFreqH = static_cast<std::int16_t>(alto);
        // Bit 0 tells a two-oscillator LNB, whose known pairs have types of their own; otherwise
        // the type comes from the single oscillator.
        if (basso & 1)
            lnb.LNBType = oscillatore == 9750 && alto == 10600   ? 0x41
                          : oscillatore == 9750 && alto == 10750 ? 0x42
                                                                 : 0x40;
        else
            lnb.LNBType = CodiceLNBSingolo(oscillatore);
        lnb.Switch = motore ? 1 | 4 : 1;
        lnb.SwitchPort = PortaDaFlag(flag);

        std::vector<int> tp;
        // An empty record (no name, no position, no transponder) holds no satellite.
        if (s.sat.LenNome > 0 || s.sat.Gradi != 0 || transponder > 0) {
            const int indice = static_cast<int>(esito_.lista.satelliti.size());
            esito_.lista.satelliti.push_back(std::move(s));
            for (int j = 0; j < transponder; ++j)
                tp.push_back(
                    Transponder(p + InizioTransponder + static_cast<std::size_t>(j) * RecordTransponder, indice));
        }
        // Added even for an empty record, so that the row number stays the satellite record number
        // that services use.
        transponder_.push_back(std::move(tp));
    }

    int Transponder(std::size_t p, int satellite) {
        auto tp = TransponderImportato();
        tp.PolModFec = r_.U8At(p + 1) == 1 ? 1 : 0;
        tp.Frequenza = static_cast<std::int16_t>(r_.U16LEAt(p + 2));
        // The 16 bits are kept as they are in a signed field: a symbol rate of 40000 becomes
        // -25536.
        tp.SymbolRate = static_cast<std::int16_t>(r_.U16LEAt(p + 4));
        tp.TID = static_cast<std::int16_t>(r_.U16LEAt(p + 6));
        const int indice = static_cast<int>(esito_.lista.transponder.size());
        esito_.lista.transponder.push_back({tp, satellite});
        return indice;
    }

    // The channel a service record makes, as its index among the list's channels; -1 when it names a transponder
    // the file does not have.
    int Servizio(std::size_t p, bool radio) {
        const int satellite = r_.U16LEAt(p);
        const int entrata = r_.U8At(p + 2);
        // The satellite is tested first because it then indexes transponder_, which has one row
        // for each of the 70 records.
        if (satellite >= NumSatelliti || entrata >= static_cast<int>(transponder_[satellite].size())) {
            ++esito_.scartati;
            return -1;
        }
        DatiCanale ch = DatiCanale::Nuovo();
        // A radio record has no video PID, so its name begins two bytes earlier.
        const std::size_t nome = radio ? 12 : 14;
        std::string testo = TestoFinoANul(r_, p + nome, LunghezzaNomeServizio);
        // A leading byte below 21 is a control code, not text; it is dropped unless it is the
        // whole name.
        if (testo.size() > 1 && static_cast<unsigned char>(testo[0]) < 21) testo.erase(0, 1);
        testo = TogliBlankDestra(testo);
        ImpostaNome(ch, !testo.empty() ? testo : radio ? std::string(" ") : NomeCanaleVuoto);
        ch.SID = static_cast<std::int16_t>(r_.U16LEAt(p + 4));
        ch.PMT = static_cast<std::int16_t>(r_.U16LEAt(p + 6));
        ch.PCR = static_cast<std::int16_t>(r_.U16LEAt(p + 8));
        if (radio) {
            ch.NumVPid = 0;
            UnPidAudio(ch, static_cast<std::int16_t>(r_.U16LEAt(p + 10)));
        } else {
            UnPidVideo(ch, static_cast<std::int16_t>(r_.U16LEAt(p + 10)));
            UnPidAudio(ch, static_cast<std::int16_t>(r_.U16LEAt(p + 12)));
        }
        const int flag = r_.U8At(p + 3);
        ch.Flag = radio ? FlagRadio : 0;
        if (flag & FlagSaltaTF) ch.Flag |= FlagSalta;
        if (flag & FlagBloccatoTF) ch.Flag |= FlagBloccato;
        if (flag & FlagCodificatoTF) ch.Flag |= FlagCodificato;
        const int indice = static_cast<int>(esito_.lista.canali.size());
        esito_.lista.canali.push_back({std::move(ch), transponder_[satellite][entrata], -1});
        return indice;
    }

    // A group record holds a 12-byte name, 50 service numbers of 16 bits, 50 kind bytes from
    // offset 112 and the count at 162.
    void Preferito(std::size_t p) {
        auto& l = esito_.lista;
        const int gruppo = static_cast<int>(l.gruppi.size());
        l.gruppi.push_back(TogliBlankDestra(TestoFinoANul(r_, p, 12)));
        const int voci = InUso(r_.U8At(p + 162), MaxVociPreferito);
        for (int k = 0; k < voci; ++k) {
            const int servizio = r_.U16LEAt(p + 12 + 2 * static_cast<std::size_t>(k));
            // A kind byte of 0 points into the TV table, other values into the radio table.
            const auto& canali = r_.U8At(p + 112 + static_cast<std::size_t>(k)) == 0 ? canaliTV_ : canaliRadio_;
            if (servizio >= static_cast<int>(canali.size())) {
                ++esito_.scartati;
                continue;
            }
            // A service left out for its transponder was reported already.
            if (canali[servizio] >= 0) l.voci.push_back({gruppo, canali[servizio]});
        }
    }

    LettoreByte r_;
    std::vector<std::vector<int>> transponder_; // satellite record -> its entries' transponders in the list
    std::vector<int> canaliTV_, canaliRadio_;   // service record -> channel, -1 when left out
    ListaLettaConScarti esito_;
};

} // namespace
} // namespace topfield

// A new decoder serves each call, as Decodifica moves its result out.
ListaLettaConScarti DecodificaTopField(std::span<const std::uint8_t> dati) {
    return topfield::Decodificatore(dati).Decodifica();
}

bool ImportaListaTopField(const std::string& path) {
    AzzeraContatoriImportazione(true);
    return LeggiConScarti(path, DecodificaTopField);
}
