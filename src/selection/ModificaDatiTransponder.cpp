/*
 * Stages the controls in TmpTransponder, then copies the ticked fields from there to each chosen
 * transponder. PolModFec packs polarity in bits 0-1, transmission kind in bits 2-3 and FEC in bits
 * 4-7, so ApplicaCampi merges it piece by piece. ApplicaDatiTransponder redraws satellite rows as
 * transponders change slot, and leaves the channel rows to a single pass after the loop.
 */
#include "selection/ModificaDatiTransponder.h"

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "selection/ControlloNumero.h"
#include "selection/RigheDaModificare.h"
#include "selection/ServiziFinestra.h"

namespace {

// A value for a 16-bit field that holds 0 to 65535: above 32767 it is stored minus 65536.
std::int16_t Campo16(const std::string& testo) {
    const std::int64_t v = ValoreCampo(testo);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
}

std::int32_t CampoGMT(const std::string& testo) {
    const std::int64_t v = ValoreCampo(testo);
    // Zero, negative and too large values all become the "no error" mark. Values above 2147483647
    // are stored wrapped: 4294967295 becomes -1.
    if (v == 0 || v > 4294967295LL || v < 0) return INT32_MIN; // no GMT error
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

void ApplicaCampi(const SceltaDatiTransponder& s, const DatiTransponder& c, DatiTransponder& t) {
    if (s.polarita) t.PolModFec = static_cast<Byte>((t.PolModFec & 0xFC) | (c.PolModFec & 0x03));
    if (s.symbolRate) t.SymbolRate = c.SymbolRate;
    // Runs after polarity and symbol rate on purpose of order: a change to terrestrial overrides
    // what those two have just written.
    if (s.trasmissione) {
        if (s.voceTrasmissione != TRASM_TERRESTRE) {
            t.PolModFec = static_cast<Byte>((t.PolModFec & 0xF3) | (c.PolModFec & 0x0C));
            // A transponder that was terrestrial has no slot of its own, so it takes the staged
            // satellite even without the satellite tick; others keep theirs.
            if (t.Terrestre()) {
                t.IndiceSatellite = c.IndiceSatellite;
                t.IdSatellite = c.IdSatellite;
            }
        } else {
            t.PolModFec = 0;
            t.TID = t.NID = t.ONID = 0;
            t.Riservato = 0;
            t.Pilot = 0;
            t.IdSatellite = -1;
            t.IndiceSatellite = SatelliteTerrestre;
            // For a terrestrial transponder this field holds the band entry instead of a symbol
            // rate.
            t.SymbolRate = static_cast<std::int16_t>(s.voceBanda);
        }
    }
    if (s.fec) t.PolModFec = static_cast<Byte>((t.PolModFec & 0x0F) | (c.PolModFec & 0xF0));
    if (s.tid) t.TID = c.TID;
    if (s.nid) {
        t.NID = c.NID;
        t.ONID = c.ONID;
    }
    if (s.freqDrift) t.FreqDrift = c.FreqDrift;
    if (s.gmtError) t.GMTError = c.GMTError;
    if (s.spectrum) t.Spectrum = c.Spectrum;
    if (s.pilot) t.Pilot = c.Pilot;
    if (s.nome) {
        t.Nome = c.Nome;
        t.LenNome = c.LenNome;
    }
    if (s.satellite) {
        t.IndiceSatellite = c.IndiceSatellite;
        t.IdSatellite = c.IdSatellite;
    }
}

} // namespace

int CodiceFecVoce(int voceTrasmissione, int voceFec) {
    const bool s2 = voceTrasmissione == TRASM_S2_8PSK || voceTrasmissione == TRASM_S2_QPSK;
    // Entry 2 is code 2 for DVB-S but 3 for the S2 kinds, whose list lacks "Auto". No chosen entry
    // gives 0.
    return voceFec < 0 ? 0 : (s2 ? voceFec + 1 : voceFec);
}

void PreparaTmpTransponder(const SceltaDatiTransponder& s) {
    auto& m = Lista();
    auto& c = m.TmpTransponder;
    // For the terrestrial kind, the fields set in this block keep what the working copy held
    // before.
    if (s.voceTrasmissione != TRASM_TERRESTRE) {
        int pmf = s.vocePolarita & 0x03;
        if (s.voceTrasmissione == TRASM_S2_8PSK) pmf |= 0x0C;
        if (s.voceTrasmissione == TRASM_S2_QPSK) pmf |= 0x04;
        // Polarity 1, S2 QPSK and FEC entry 2 give 0x01 | 0x04 | 0x30 = 0x35.
        pmf |= (CodiceFecVoce(s.voceTrasmissione, s.voceFec) & 0x0F) << 4;
        c.PolModFec = static_cast<Byte>(pmf);
        c.SymbolRate = Campo16(s.testoSR);
        c.TID = Campo16(s.testoTID);
        c.NID = Campo16(s.testoNID);
        c.ONID = c.NID;
        c.Pilot = static_cast<Byte>((c.Pilot & 0xFE) | (s.valPilot ? 1 : 0));
        if (s.voceSatellite >= 0 && s.voceSatellite < NumSlotSatelliti) {
            c.IndiceSatellite = static_cast<Byte>(s.voceSatellite);
            c.IdSatellite = m.TabSatelliti[static_cast<std::size_t>(s.voceSatellite)].IdSatellite;
        }
    }
    c.FreqDrift = static_cast<Byte>(ValoreCampo(s.testoDrift) & 0xFF);
    c.GMTError = CampoGMT(s.testoGMT);
    c.Spectrum = static_cast<std::int16_t>(s.voceSpectrum);
    // Blanks are trimmed before the cut, so they do not use up any of the 255 characters.
    ImpostaNome(c, TogliBlank(s.testoNome).substr(0, 255));
}

void ApplicaDatiTransponder(const SceltaDatiTransponder& s, const std::vector<int>& righe) {
    auto& m = Lista();
    PreparaTmpTransponder(s);
    const DatiTransponder copia = m.TmpTransponder;
    auto& v = ServiziVista();
    auto ridisegnaSlot = [&v](Byte slot) {
        // The terrestrial index lies outside the slots and has no satellite row.
        if (slot < NumSlotSatelliti) v.AggiornaRigaSatellite(slot);
    };
    for (int i : IndiciDelleRighe(righe, m.NumTransponder())) {
        auto& t = m.TabTransponder.Scrivi(static_cast<std::size_t>(i));
        // Read before the fields are applied, so that the slot left behind can be redrawn as well.
        const Byte prima = t.IndiceSatellite;
        ApplicaCampi(s, copia, t);
        v.AggiornaRigaTransponder(static_cast<std::int16_t>(i));
        if (t.IndiceSatellite != prima) {
            ridisegnaSlot(t.IndiceSatellite);
            ridisegnaSlot(prima);
        }
    }
    v.AggiornaInfo();
    AggiornaTutteLeRigheCanali();
    v.AggiornaCanaliPreferito();
    m.OkTransponder = true;
    ListaModificata();
}
