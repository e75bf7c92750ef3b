/*
 * Turns the open list into the tagged text of a Nokia 9701s list: channel slots, then
 * transponders, then symbol rates. Channels name transponders and transponders name symbol rates
 * by 1-based position, so both numberings are worked out before the first line is written. The
 * transponder and rate lines must then come out in the same order as those tables, or the
 * references would point to the wrong entries. The finished text is passed on as bytes.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formatcore/CodiciFec.h"
#include "formatcore/ScritturaLista.h"
#include "formatcore/TestoScritto.h"
#include "formats/nokia9701/FileNokia9701.h"
#include "formats/nokia9701/ListaNokia9701.h"
#include "model/AiutiFormati.h"
#include "model/Modello.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::size_t MaxSymbolRate = 256;
const char* const FineRigaNokia = "\r\n";
const char* const SlotVuoto = "  <VOID/>";

std::string Attributo(const char* nome, const std::string& valore) {
    return std::string(" ") + nome + "=\"" + valore + "\"";
}

// The symbol rates of the satellite transponders, each once: a rate within 1 kS/s of an entry shares it.
class TabellaSymbolRate {
public:
    TabellaSymbolRate() {
        for (const auto& tp : Lista().TabTransponder)
            if (!tp.Terrestre() && Posizione(tp.SymbolRate) < 0) {
                // A 257th distinct rate raises the index error, and no text is produced.
                if (voci_.size() == MaxSymbolRate) throw ErroreRuntime::IndiceFuoriIntervallo();
                voci_.push_back(tp.SymbolRate);
            }
    }

    // 0-based; -1 when no entry covers the rate.
    int Posizione(std::int16_t sr) const {
        // The first entry that fits wins. With 27500 in the table, 27501 shares it while 27502
        // gets an entry of its own; a later 27501 still finds 27500. The sums are made in int, so
        // the ends of the 16-bit range do not wrap.
        for (std::size_t k = 0; k < voci_.size(); ++k)
            if (voci_[k] - 1 <= sr && sr <= voci_[k] + 1) return static_cast<int>(k);
        return -1;
    }

    const std::vector<std::int16_t>& Voci() const { return voci_; }

private:
    std::vector<std::int16_t> voci_;
};

// The file tunes satellites only: a terrestrial transponder gets no line (it would read back as a satellite's), and
// the others are numbered among themselves, from 1.
class NumeriTransponder {
public:
    NumeriTransponder() {
        // 0 marks a terrestrial transponder and uses up no number: satellite, terrestrial,
        // satellite gives 1, 0, 2.
        for (const auto& tp : Lista().TabTransponder)
            numeri_.push_back(tp.Terrestre() ? 0 : ++scritti_);
    }

    // An index outside the table does not count as terrestrial, so such a channel still gets its
    // line.
    bool Terrestre(int indice) const { return Valido(indice) && numeri_[static_cast<std::size_t>(indice)] == 0; }
    // An index outside the table keeps the number it names.
    int Numero(int indice) const { return Valido(indice) ? numeri_[static_cast<std::size_t>(indice)] : indice + 1; }
    int Scritti() const { return scritti_; }

private:
    bool Valido(int indice) const { return indice >= 0 && indice < static_cast<int>(numeri_.size()); }

    std::vector<int> numeri_;
    int scritti_ = 0;
};

bool CanaleSegnaposto(const DatiCanale& ch) {
    // All three must match before the channel is written as an empty slot; a real channel that
    // only shares the name keeps its line.
    return ch.Nome == NomeCanaleVuoto && ch.PCR == 0 && ch.SID == 0;
}

// A scrambled channel declares its ECM PIDs, 0 standing for one that is not known.
std::optional<std::string> Ecm(const DatiCanale& ch, std::int16_t ecm) {
    // No value means the attribute is left out. The import marks a channel as scrambled when
    // either ECM differs from -1, so the "0" for an unknown PID is what carries that mark through
    // the file.
    if (ecm != -1) return NumeroSenzaSegno(ecm);
    if (ch.CAS > 0 || (ch.Flag & FlagCodificato)) return "0";
    return std::nullopt;
}

std::string RigaCanale(const DatiCanale& ch, int numeroTransponder, bool tv, bool preferito) {
    std::string r =
        "  <CH" + Attributo("Name", CodificaXML(SenzaControllo(ch.Nome))) + Attributo("Sid", NumeroSenzaSegno(ch.SID));
    // A skipped channel has 0 in place of its transponder number; the import takes 0 as the first
    // entry.
    r += Attributo("TP", (ch.Flag & FlagSalta) ? std::string("0") : std::to_string(numeroTransponder));
    if (tv) {
        // A TV line carries the attribute even without a video PID, since the import treats 0 as
        // none. A radio line omits it and reads back with the default of -1, also none.
        r += Attributo("VideoPid", ch.NumVPid > 0 ? std::to_string(ch.VPid[0]) : std::string("0"));
        if (ch.NumVPid > 0)
            if (auto ecm = Ecm(ch, ch.VEcm)) r += Attributo("VideoEcm", *ecm);
    }
    if (ch.NumAPid > 0) {
        r += Attributo("AudioPid", std::to_string(ch.APid[0] & MascheraPid));
        if (auto ecm = Ecm(ch, ch.AEcm)) r += Attributo("AudioEcm", *ecm);
    }
    if (ch.NumTPid > 0) r += Attributo("TeletextPid", std::to_string(ch.TPid[0] & MascheraPid));
    r += Attributo("PcrPid", NumeroSenzaSegno(ch.PCR));
    // -1 is the value a slot starts with when read, so leaving the attribute out brings the same
    // value back.
    if (ch.PMT != -1) r += Attributo("PmtPid", NumeroSenzaSegno(ch.PMT));
    if (ch.Flag & FlagBloccato) r += Attributo("Locked", "True");
    if (preferito) r += Attributo("Favorite", "True");
    return r + "/>";
}

// One pass over the channels of one kind; returns the number of slots written.
int ScriviCanali(std::string& testo, bool radio, bool soloSelezionati, const NumeriTransponder& numeri) {
    const auto& m = Lista();
    const auto preferiti = CanaliNeiPreferiti();
    int slot = 0;
    for (int k = 0; k < m.NumCanali(); ++k) {
        const auto& ch = m.TabCanali[k];
        if (((ch.Flag & FlagRadio) != 0) != radio) continue;
        if (soloSelezionati && !CanaleSelezionato(k)) continue;
        if (numeri.Terrestre(ch.IndiceTransponder)) continue;
        testo += CanaleSegnaposto(ch) ? std::string(SlotVuoto)
                                      : RigaCanale(ch, numeri.Numero(ch.IndiceTransponder), !radio, preferiti[k]);
        testo += FineRigaNokia;
        ++slot;
    }
    return slot;
}

// The antenna input of a satellite behind a DiSEqC 1.0 switch on port 1 to 3.
std::optional<std::string> Ingresso(const DatiTransponder& tp) {
    if (tp.IndiceSatellite >= NumSlotSatelliti) return std::nullopt;
    const auto& antenna = Lista().TabLNB[tp.IndiceSatellite];
    const int porta = antenna.SwitchPort & 0x0F;
    // Port 0 needs no attribute, because a slot read without one starts as input "A". Ports 1 to 3
    // become "B" to "D", which the import turns back into the same ports.
    if ((antenna.Switch & 0x03) == 0 || porta < 1 || porta > 3) return std::nullopt;
    return std::string(1, static_cast<char>('A' + porta));
}

std::string RigaTransponder(const DatiTransponder& tp, const TabellaSymbolRate& sr, int canali) {
    const int polarizzazione = tp.Polarizzazione();
    std::string r = "  <TP" + Attributo("Frequency", NumeroSenzaSegno(tp.Frequenza) + ".00");
    r += Attributo("Polarity", polarizzazione == 1 || polarizzazione == 3 ? "H" : "V");
    // Turns the 0-based position into the 1-based one the file uses: the first rate is written as
    // 1.
    r += Attributo("SR", std::to_string(std::max(sr.Posizione(tp.SymbolRate), 0) + 1));
    // The FEC code sits in the upper four bits of PolModFec, where the import puts it by
    // multiplying by 16.
    r += Attributo("Fec", FrazioneFec(tp.PolModFec >> 4, UltimoFecDVBS, "3/4"));
    r += Attributo("Band", "Low");
    if (auto lnb = Ingresso(tp)) r += Attributo("Lnb", *lnb);
    r += Attributo("Tid", NumeroSenzaSegno(tp.TID));
    r += Attributo("Nid", NumeroSenzaSegno(tp.NID));
    r += Attributo("Channels", std::to_string(canali));
    r += Attributo("Spectrum", (tp.Spectrum & 3) == 1 ? "Inverse" : "Direct");
    return r + "/>";
}

// Rounds up to the next thousand, so 1001 gives "2000"; anything above 3000 gives "4000". A
// declared size over 1000 makes the reader drop the transponder slots it has gathered so far.
const char* DimensioneTabella(int transponder) {
    if (transponder <= 1000) return "1000";
    if (transponder <= 2000) return "2000";
    if (transponder <= 3000) return "3000";
    return "4000";
}

// Indexed like TabTransponder. It counts the channels of the whole list, whatever the selection;
// those whose index is out of range are counted nowhere.
std::vector<int> CanaliPerTransponder() {
    const auto& m = Lista();
    std::vector<int> conteggio(m.TabTransponder.size(), 0);
    for (const auto& ch : m.TabCanali)
        if (ch.IndiceTransponder >= 0 && ch.IndiceTransponder < m.NumTransponder()) ++conteggio[ch.IndiceTransponder];
    return conteggio;
}

std::string TestoNokia9701(bool soloSelezionati) {
    const auto& m = Lista();
    const TabellaSymbolRate sr;
    const NumeriTransponder numeri;
    std::string t = "<TCS" + Attributo("Size", "5997") + ">" + FineRigaNokia;
    // Empty slots fill the TV part up to slot 3998, from which the import, when it keeps the
    // layout, takes channels as radio. After 100 TV slots, 3898 empty lines follow; with 3998 or
    // more there are none.
    for (int slot = ScriviCanali(t, false, soloSelezionati, numeri); slot < PrimoSlotRadioNokia; ++slot)
        t += std::string(SlotVuoto) + FineRigaNokia;
    ScriviCanali(t, true, soloSelezionati, numeri);
    t += std::string("</TCS>") + FineRigaNokia + FineRigaNokia;
    t += "<TPT" + Attributo("Size", DimensioneTabella(numeri.Scritti())) + ">" + FineRigaNokia;
    const auto canali = CanaliPerTransponder();
    // Goes through the table in the order in which NumeriTransponder numbered it, so the position
    // of each line is the number the channels carry.
    for (int k = 0; k < m.NumTransponder(); ++k)
        if (!numeri.Terrestre(k)) t += RigaTransponder(m.TabTransponder[k], sr, canali[k]) + FineRigaNokia;
    t += std::string("</TPT>") + FineRigaNokia + FineRigaNokia + "<TSR>" + FineRigaNokia;
    for (auto v : sr.Voci())
        t += "  <SR" + Attributo("Value", NumeroSenzaSegno(v)) + "/>" + FineRigaNokia;
    return t + "</TSR>" + FineRigaNokia;
}

} // namespace

bool EsportaListaNokia9701(const std::string& path, bool soloSelezionati) {
    // Its favourite mark is no group, and its transponders name no satellite.
    const CapienzaFormato capienza{.posizioni = false};
    return ScriviFileCostruito(path, soloSelezionati, capienza, [&] {
        const std::string testo = TestoNokia9701(soloSelezionati);
        return std::optional(std::vector<Byte>(testo.begin(), testo.end()));
    });
}
