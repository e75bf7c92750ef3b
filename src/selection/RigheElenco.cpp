/*
 * Turns one record of the open list, found by its 0-based index, into the cell texts, colour and
 * weight of a list row. The channel row follows the channel to its transponder and from there to
 * the satellite slot; where a link names nothing, an empty transponder record or an empty cell
 * takes its place. A row can be filled again: cells without a value are emptied, except cell 0 of
 * the channel and transponder rows, which is left as it was.
 */
#include "selection/RigheElenco.h"

#include "model/Modello.h"

#include "model/Testi.h"
#include "model/TestiViste.h"
#include "selection/TestiSelezione.h"
#include <utility>

namespace {

// Stricter than the views' CanaleDati: a channel whose counted first PID is missing is not a data channel here.
bool Dati(const DatiCanale& c) {
    // Two zero counts are enough for a data channel. Otherwise both counts must be positive and
    // both first PIDs 0, so a channel with one video PID of 0 and no audio PID does not qualify.
    if (c.NumVPid == 0 && c.NumAPid == 0) return true;
    return c.NumVPid > 0 && c.NumAPid > 0 && !c.VPid.empty() && !c.APid.empty() && c.VPid[0] == 0 && c.APid[0] == 0;
}

// The first match wins: skipped, data, DVB-S2, radio, then TV. A skipped radio channel therefore
// gets COL_CANALE_SALTATO, and skipping is the one case that sets grassetto.
int ColoreCanale(const DatiCanale& c, const DatiTransponder& t, TipoRigaCanale tipo, bool& grassetto) {
    grassetto = false;
    if (c.Flag & FlagSalta) {
        grassetto = true;
        return COL_CANALE_SALTATO;
    }
    if (Dati(c)) return COL_CANALE_DATI;
    const bool codificato = CodificatoPerColore(c);
    // Tested before the radio flag, so a DVB-S2 radio channel takes the HD colours in the
    // selected-items list but the radio colours in the adding dialog.
    if (tipo == TipoRigaCanale::Selezionati && t.DVBS2()) return codificato ? COL_HD_CODIFICATO : COL_HD_LIBERO;
    if (c.Flag & FlagRadio) return codificato ? COL_RADIO_CODIFICATO : COL_RADIO_LIBERO;
    return codificato ? COL_TV_CODIFICATO : COL_TV_LIBERO;
}

// The LNB cells read as the satellite view's: a type byte with both top bits set writes nothing.
void CelleLNB(const DatiLNB& l, RigaElenco& r) {
    const TestiLNB testi = TestoLNB(l, true);
    if (!testi.scritti) return;
    r.celle[3] = testi.tipo;
    r.celle[4] = testi.freqL;
    // Cells left unwritten here read empty because CelleSatellite has emptied the whole row before
    // the call.
    if (testi.freqHValida) r.celle[5] = testi.freqH;
}

} // namespace

// indice is used as it comes and must name an existing channel; the transponder and provider
// indexes stored in the channel are checked before use.
void CelleCanale(int indice, RigaElenco& r, TipoRigaCanale tipo) {
    const auto& m = Lista();
    const auto& c = m.TabCanali[static_cast<std::size_t>(indice)];
    const auto& t = TransponderSicuro(c.IndiceTransponder);
    const auto* slot = SlotDelTransponder(t);
    // Resizing, unlike assigning, keeps a text the caller has already put in cell 0.
    r.celle.resize(12);
    r.celle[1] = NumeroConZeri(indice + 1, 4);
    r.celle[2] = c.Nome;
    r.celle[3] = std::to_string(ValoreSenzaSegno(c.SID));
    r.celle[4] = c.NumVPid > 0 && !c.VPid.empty() ? std::to_string(c.VPid[0]) : std::string();
    r.celle[5].clear();
    // The count is added only when there is more than one audio PID: three PIDs starting with 256
    // read "256 (3)", a single one reads "256".
    if (c.NumAPid > 0 && !c.APid.empty()) {
        r.celle[5] = std::to_string(c.APid[0]);
        if (c.NumAPid > 1) r.celle[5] += " (" + std::to_string(c.NumAPid) + ")";
    }
    r.celle[6] = CodificatoPerColore(c) ? TestiLabel[12] : std::string();
    const bool terrestre = t.Terrestre();
    r.celle[7] =
        terrestre && tipo == TipoRigaCanale::Selezionati ? std::string() : std::to_string(c.IndiceTransponder + 1);
    // A terrestrial transponder keeps its bandwidth in SymbolRate, so that field is written in
    // brackets here in place of the polarisation letter.
    r.celle[8] = std::to_string(t.Frequenza) +
                 (terrestre ? " (" + TestoBanda(t.SymbolRate) + ")" : " " + LetteraPolarizzazione(t.PolModFec));
    const bool conProvider = c.IndiceProvider >= 0 && c.IndiceProvider < m.NumProvider();
    r.celle[9] = conProvider ? m.TabProvider[static_cast<std::size_t>(c.IndiceProvider)].Nome : std::string();
    if (terrestre) {
        r.celle[10].clear();
        r.celle[11] = "Terrestrial";
    } else {
        r.celle[10] = std::to_string(t.IndiceSatellite + 1);
        r.celle[11] = slot ? TestoPosizione(slot->Gradi) + " - " + slot->Nome : std::string();
    }
    r.colore = ColoreCanale(c, t, tipo, r.grassetto);
}

void CelleTransponder(int indice, bool conCanali, RigaElenco& r) {
    const auto& t = TransponderSicuro(indice);
    const auto* slot = SlotDelTransponder(t);
    r.celle.resize(8);
    r.celle[1] = NumeroConZeri(indice + 1, 4);
    r.celle[2] = std::to_string(t.Frequenza);
    if (t.Terrestre()) {
        r.celle[3].clear();
        r.celle[4] = TestoBanda(t.SymbolRate);
        r.celle[5].clear();
        r.celle[6].clear();
        r.celle[7] = "Terrestrial";
    } else {
        r.celle[3] = LetteraPolarizzazione(t.PolModFec);
        r.celle[4] = std::to_string(ValoreSenzaSegno(t.SymbolRate));
        r.celle[5] = TestoFec(t.PolModFec);
        r.celle[6] = std::to_string(t.IndiceSatellite + 1);
        r.celle[7] = slot ? TestoPosizione(slot->Gradi) + " - " + slot->Nome : std::string();
    }
    // The colour combines two facts, DVB-S2 or not and used by a channel or not. The second comes
    // from the caller, since nothing here looks through the channels.
    r.colore = t.DVBS2() ? (conCanali ? COL_TP_S2_CON_CANALI : COL_TP_S2_SENZA_CANALI)
                         : (conCanali ? COL_TP_CON_CANALI : COL_TP_SENZA_CANALI);
    r.grassetto = false;
}

void CelleSatellite(int slot, RigaElenco& r) {
    // The satellite and its LNB settings lie in two tables that share the slot number, which must
    // be valid in both.
    const auto& m = Lista();
    const auto& s = m.TabSatelliti[static_cast<std::size_t>(slot)];
    const auto& l = m.TabLNB[static_cast<std::size_t>(slot)];
    // All twelve cells are emptied first, because cells 3 to 5 and cell 10 are written only under
    // conditions and would otherwise keep the texts of an earlier slot.
    r.celle.assign(12, {});
    r.celle[0] = NumeroConZeri(slot + 1, 4);
    r.celle[1] = s.Nome;
    r.celle[2] = TestoPosizione(s.Gradi);
    CelleLNB(l, r);
    r.celle[6] = TestoAlimentazione(l.Alimentazione);
    r.celle[7] = TestoSwitch(l.Switch);
    r.celle[8] = TestoPortaSwitch(l.Switch, l.SwitchPort);
    r.celle[9] = TestoMotore(l.Switch, false);
    // A DiSEqC 1.2 motor (alone or beside USALS) is driven by the satellite's DiSEqC number.
    if (l.Switch & 0x04) r.celle[10] = std::to_string(s.DiSEqCID);
    r.celle[11] = (l.Switch & 0x80) ? TestiLabel[12] : std::string();
    r.colore = SatelliteHaTransponder(static_cast<std::int16_t>(slot)) ? COL_SAT_CON_TP : COL_SAT_SENZA_TP;
    r.grassetto = false;
}
