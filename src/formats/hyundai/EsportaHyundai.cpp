/*
 * Builds the complete Hyundai text in memory and passes it to the file writer as one block.
 * TestoHyundai numbers the satellites and transponders first, then gives both tables to the
 * section writers, which append to one string. These numbers link the sections: channel lines name
 * a transponder, transponder lines a satellite, and the reader resolves both by line position. The
 * lines therefore have to come out in the order in which the numbers were given.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "formats/hyundai/ListaHyundai.h"
#include "model/AiutiFormati.h"
#include "model/Esadecimale.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"

namespace {

const char* const FineRigaHyundai = "\r\n";
constexpr std::size_t MaxNome = 13;

// A column: the value, then blanks up to the width.
std::string Colonna(const std::string& valore, std::size_t larghezza) {
    // A value as long as the column is neither cut nor followed by a blank, so the width has to
    // exceed the longest value wherever another column follows.
    return valore.size() >= larghezza ? valore : valore + std::string(larghezza - valore.size(), ' ');
}

std::string Colonna(int valore, std::size_t larghezza) {
    return Colonna(std::to_string(valore), larghezza);
}

// A name column: the name in double quotes, cut to 13 characters. A cut name is followed by dopoTagliato blanks,
// any other is filled to the column's width.
std::string NomeColonna(const std::string& nome, std::size_t larghezza, std::size_t dopoTagliato) {
    std::string colonna(1, '"');
    colonna.append(nome, 0, MaxNome).push_back('"');
    // With its quotes a cut name is 15 characters: 3 blanks give the 18 of a satellite line, 5 the
    // 20 of a transponder comment, 2 the 17 of a channel name.
    if (nome.size() > MaxNome) return colonna.append(dopoTagliato, ' ');
    return Colonna(colonna, larghezza);
}

// An oscillator frequency with at least four digits.
std::string Oscillatore(std::int16_t mhz) {
    char testo[16];
    // 0 becomes "0000" and 9750 stays as it is; the unsigned value keeps a minus sign out of the
    // column.
    std::snprintf(testo, sizeof testo, "%04d", ValoreSenzaSegno(mhz));
    return testo;
}

// The high oscillator comes first, then the low one, as the reader takes them. Type 0x41 splits
// into group 0x40 and code 1 and gives 10600 and 9750, which the reader turns back into 0x41.
std::string ColonneLNB(const DatiLNB& lnb) {
    const int gruppo = lnb.LNBType & 0xC0, codice = lnb.LNBType & 0x3F;
    // A single oscillator goes into the low column; with 0000 as the high one and a low one other
    // than 0, the reader stores one frequency only.
    if (gruppo == 0x00 && codice >= 1 && codice <= 8)
        return Colonna("0000", 9) + Colonna(OscillatoreLNBSingolo(codice), 9);
    if (gruppo == 0x40 && codice == 1) return Colonna("10600", 9) + Colonna("9750", 9);
    if (gruppo == 0x40 && codice == 2) return Colonna("10750", 9) + Colonna("9750", 9);
    // Every other type, those with both top bits set included, keeps its own frequencies.
    return Colonna(Oscillatore(lnb.LNBFreqH), 9) + Colonna(Oscillatore(lnb.LNBFreqL), 9);
}

// Values up to 1800 are east and stay as they are, larger ones are west. 3470 is 130 tenths west:
// "-130" for 32 places, otherwise 65406, the 16-bit pattern of -130. The reader takes both forms.
std::string Posizione(std::int16_t gradi, int posti) {
    if (gradi <= 1800) return std::to_string(gradi);
    const int ovest = 3600 - gradi;
    if (posti != 32) return std::to_string(65536 - ovest);
    std::string testo(1, '-');
    return testo.append(std::to_string(ovest));
}

// The numbers of the satellites that carry channels, 1 on in slot order; 0 for the others.
std::array<int, NumSlotSatelliti> NumeriSatelliti() {
    std::array<int, NumSlotSatelliti> numeri{};
    int prossimo = 0;
    // A satellite without channels uses up no number: if only slots 2 and 5 have channels, they
    // get 1 and 2.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (SatelliteHaCanali(static_cast<std::int16_t>(s))) numeri[s] = ++prossimo;
    return numeri;
}

void ScriviRighe(std::string& testo, std::initializer_list<const char*> righe) {
    for (const char* r : righe)
        testo += std::string(r) + FineRigaHyundai;
}

// Writes the name list and the antenna lines, each filled up to posti lines: first the numbered
// satellites, then placeholders. TestoHyundai has already made sure that there are no more than
// posti satellites.
void ScriviSatelliti(std::string& testo, const std::array<int, NumSlotSatelliti>& numeri, int posti) {
    const auto& m = Lista();
    std::vector<int> slot;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (numeri[s] > 0) slot.push_back(s);
    ScriviRighe(testo, {"[SATELLITE_NAME_LIST]", "##-------------------------+", "# Index  Satellite_Name   |",
                        "#-------------------------+", ""});
    for (std::size_t k = 0; k < slot.size(); ++k)
        testo += Colonna(numeri[slot[k]], 7) +
                 NomeColonna(SostituisciCaratteriSpeciali(m.TabSatelliti[slot[k]].Nome), 15, 0) + FineRigaHyundai;
    // With 3 satellites and 32 places this adds USER4 to USER32; with all places taken it adds
    // nothing.
    for (int n = static_cast<int>(slot.size()) + 1; n <= posti; ++n)
        testo += Colonna(n, 7) + Colonna("\"USER" + std::to_string(n) + "\"", 15) + FineRigaHyundai;
    ScriviRighe(testo, {"", "[SATELLITE]", "#----------------------------------------------------------------------+",
                        "#  Index    Name          Blank  LNB_LO   LNB_LO Position Posotioner   |",
                        "#                                 HIGH     LOW                         |",
                        "#----------------------------------------------------------------------+", ""});
    for (int s : slot) {
        const auto& sat = m.TabSatelliti[s];
        testo += Colonna(numeri[s], 7) + NomeColonna(SostituisciCaratteriSpeciali(sat.Nome), 18, 3) + Colonna("N", 4) +
                 ColonneLNB(m.TabLNB[s]) + Colonna(sat.DiSEqCID, 6) + Colonna(Posizione(sat.Gradi, posti), 6) +
                 FineRigaHyundai;
    }
    for (int n = static_cast<int>(slot.size()) + 1; n <= posti; ++n)
        testo += Colonna(n, 7) + Colonna("\"USER" + std::to_string(n) + "\"", 18) + "Y   0000     0000     0     0" +
                 FineRigaHyundai;
}

// The first channel of the table on each transponder, -1 for none.
std::vector<int> PrimoCanale() {
    const auto& m = Lista();
    std::vector<int> primo(m.TabTransponder.size(), -1);
    // Runs backwards so that the lowest channel index is stored last and stays: with channels 2
    // and 7 on one transponder, 2 replaces 7.
    for (int c = m.NumCanali() - 1; c >= 0; --c) {
        const int t = m.TabCanali[c].IndiceTransponder;
        if (t >= 0 && t < m.NumTransponder()) primo[t] = c;
    }
    return primo;
}

// The transponder's own name comes first, then the provider of its first channel, then "--", which
// the reader takes as no provider.
std::string Commento(const DatiTransponder& tp, int primo) {
    const auto& m = Lista();
    if (!tp.Nome.empty()) return NomeColonna(SostituisciCaratteriSpeciali(tp.Nome), 20, 5);
    if (primo >= 0) {
        const int p = m.TabCanali[primo].IndiceProvider;
        if (p >= 0 && p < m.NumProvider())
            return NomeColonna(SostituisciCaratteriSpeciali(m.TabProvider[p].Nome), 20, 5);
    }
    return Colonna("\"--\"", 20);
}

// The transponder numbers, as the reader counts the transponder lines: 1 on among the satellite transponders in
// table order; 0 for terrestrial ones, which are not written.
std::vector<int> NumeriTransponder() {
    const auto& m = Lista();
    std::vector<int> numeri(m.TabTransponder.size(), 0);
    int prossimo = 0;
    // Terrestrial entries use up no number: satellite, terrestrial, satellite gives 1, 0, 2.
    for (std::size_t t = 0; t < numeri.size(); ++t)
        if (!m.TabTransponder[t].Terrestre()) numeri[t] = ++prossimo;
    return numeri;
}

int NumeroSatellite(const DatiTransponder& tp, const std::array<int, NumSlotSatelliti>& numeri) {
    return tp.IndiceSatellite < NumSlotSatelliti ? numeri[tp.IndiceSatellite] : 0;
}

void ScriviTransponder(std::string& testo, const std::array<int, NumSlotSatelliti>& numeri,
                       const std::vector<int>& numeriTp) {
    const auto& m = Lista();
    const auto primo = PrimoCanale();
    ScriviRighe(testo, {"", "[DIGITAL TP]", "#---------------------------------------------------------+",
                        "# D_TP   SAT   Frequency  Symbol    Polari-    Comment    |",
                        "# Index  Index   (MHz)    R. (KHz)   zation               |",
                        "#---------------------------------------------------------+", ""});
    // A satellite transponder gets its line even without channels or with satellite number 0. The
    // reader counts these lines, so leaving one out would shift the numbers of those after it.
    for (int t = 0; t < m.NumTransponder(); ++t) {
        const auto& tp = m.TabTransponder[t];
        if (tp.Terrestre()) continue;
        const int pol = tp.Polarizzazione();
        // A symbol rate of 0 goes out as 27500; polarisations 1 and 3 become H, the others V.
        testo += Colonna(numeriTp[t], 7) + Colonna(NumeroSatellite(tp, numeri), 7) + Colonna(tp.Frequenza, 9) +
                 Colonna(tp.SymbolRate == 0 ? std::string("27500") : NumeroSenzaSegno(tp.SymbolRate), 9) +
                 Colonna(pol == 1 || pol == 3 ? "H" : "V", 4) + Commento(tp, primo[t]) +
                 Colonna(NumeroSenzaSegno(tp.TID), 10) + NumeroSenzaSegno(tp.NID) + FineRigaHyundai;
    }
}

// Made unsigned first: -1 gives FFFF, while widening it with its sign would give FFFFFFFF.
std::string Esadecimale(std::int16_t valore) {
    return EsadecimaleMaiuscolo(static_cast<std::uint32_t>(ValoreSenzaSegno(valore)));
}

// Keeps the favourite bits within 0 to 31, and is also the group count given to
// ScriviFileCostruito, so that both change together.
constexpr int GruppiHyundai = 5;

// For each channel, bit g set when it is in favourite group g, for the first five groups.
std::vector<int> BitPreferiti() {
    const auto& m = Lista();
    std::vector<int> bit(m.TabCanali.size(), 0);
    const int gruppi = std::min<int>(GruppiHyundai, m.NumPreferiti());
    for (int g = 0; g < gruppi; ++g) {
        const auto& p = m.TabPreferiti[g];
        // Bounded by the stored count and by the list's real length. A channel in groups 0 and 2
        // gets 1 + 4 = 5; a repeated entry sets the same bit again.
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int c = p.IndiciCanali[e];
            if (c >= 0 && c < m.NumCanali()) bit[c] |= 1 << g;
        }
    }
    return bit;
}

void ScriviCanali(std::string& testo, const std::array<int, NumSlotSatelliti>& numeri, const std::vector<int>& numeriTp,
                  bool soloSelezionati) {
    const auto& m = Lista();
    ScriviRighe(testo, {"", "[DIGITAL CHANNEL]", "#-----------------------------------------------------------------+",
                        "# SVC   D_TP  SAT   SVC     SVC       SVC         Active  Blank   |",
                        "# Index Index Index ID(hex) Type      Name        Audio           |",
                        "#-----------------------------------------------------------------+", ""});
    const auto preferiti = BitPreferiti();
    int riga = 0;
    for (int c = 0; c < m.NumCanali(); ++c) {
        if (soloSelezionati && !CanaleSelezionato(c)) continue;
        const auto& ch = m.TabCanali[c];
        const auto& tp = TransponderDelCanale(ch);
        // Such a channel has no transponder line to point to; its transponder's number is 0.
        if (tp.Terrestre()) continue;
        // The line number grows only with lines written, so a selection leaves no gaps. Only the
        // first video and the first audio PID go out, 0 where there is none. The reader skips the
        // fixed 1 and N and the favourite bits.
        testo += Colonna(++riga, 7) + Colonna(numeriTp[ch.IndiceTransponder], 7) +
                 Colonna(NumeroSatellite(tp, numeri), 7) + Colonna(Esadecimale(ch.SID), 9) +
                 Colonna((ch.Flag & FlagRadio) ? "RADIO" : "TV", 9) +
                 NomeColonna(SostituisciCaratteriSpeciali(ch.Nome), 17, 2) + "1      N       " +
                 Colonna(preferiti[c], 8) + Colonna(ch.NumVPid > 0 ? ch.VPid[0] : 0, 11) +
                 Colonna(ch.NumAPid > 0 ? ch.APid[0] : 0, 11) + Colonna(NumeroSenzaSegno(ch.PCR), 12) + FineRigaHyundai;
    }
}

// Two section headings without rows, then the end mark; they do not depend on the list.
void ScriviChiusura(std::string& testo) {
    ScriviRighe(
        testo,
        {"", "[DIGITAL PID CHANNEL]", "#----------------------------------------------------------------------------+",
         "# SVC   D_TP  SAT   SVC       SVC           Video Audio  PCR  Active  Blank  |",
         "# Index Index Index Type      Name          PID   PID    PID  Audio          |",
         "#----------------------------------------------------------------------------+", "", "", "[ANALOG TP]",
         "#--------------------------------------------------------------------------------------------------------"
         "------------------+",
         "# A_TP  SAT   Freq.  Name          Video Pol Thr Con-  Decoder  Audio  A_Freq  A_Freq  Band   Panda  De-  "
         "     TV/   Blank |",
         "# Index Index (MHz)                Band          trast Output   Mode   L (MHz) R (MHz) W.(KHz)       "
         "emphasis  RADIO       |",
         "#--------------------------------------------------------------------------------------------------------"
         "------------------+",
         "", "", "[END]"});
}

std::optional<std::vector<Byte>> TestoHyundai(bool soloSelezionati, int posti) {
    int satelliti = 0;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (SatelliteHaCanali(static_cast<std::int16_t>(s))) ++satelliti;
    // Checked before any text is made. The selection plays no part here: 33 satellites with
    // channels are refused for 32 places even if the selected channels use fewer.
    if (satelliti > posti) {
        AvvisaLimite(43, posti);
        return std::nullopt;
    }
    const auto numeri = NumeriSatelliti();
    const auto numeriTp = NumeriTransponder();
    std::string testo;
    ScriviSatelliti(testo, numeri, posti);
    ScriviTransponder(testo, numeri, numeriTp);
    ScriviCanali(testo, numeri, numeriTp, soloSelezionati);
    ScriviChiusura(testo);
    return std::vector<Byte>(testo.begin(), testo.end());
}

} // namespace

bool EsportaListaHyundai(const std::string& path, bool soloSelezionati, int posti) {
    // The function object refers to this call's parameters, so it must not be kept after the call;
    // its empty result stands for the refusal.
    return ScriviFileCostruito(path, soloSelezionati, {.gruppi = GruppiHyundai},
                               [&] { return TestoHyundai(soloSelezionati, posti); });
}
