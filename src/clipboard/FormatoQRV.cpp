/*
 * Turns the selected rows of a view into lines of hexadecimal text for the clipboard. Copia maps
 * rows to table positions and hands them to a text builder, which walks the channel table first
 * for the per-transponder counts; Testo then collects one line per position and puts the header in
 * front once the number of lines is known. A channel line ends with the same part that makes up a
 * whole transponder line, so both kinds go through ParteTransponderQRV. The open list is read and
 * not changed.
 */
#include "clipboard/FormatoQRV.h"

#include <algorithm>
#include <utility>

#include "clipboard/CorniceAppunti.h"
#include "model/Esadecimale.h"
#include "model/Modello.h"

namespace {

// The mask keeps the field at two digits whatever comes in: 300 (0x12C) is written as 2C.
std::string Hex8(std::uint32_t v) {
    return EsadecimaleMaiuscolo(v & 0xFF, 2);
}
// Going through the unsigned type keeps a negative value at four digits: -1 becomes FFFF and not
// FFFFFFFF.
std::string Hex16(std::int16_t v) {
    return EsadecimaleMaiuscolo(static_cast<std::uint16_t>(v), 4);
}

// The intermediate frequency in Hz of a universal LNB, kept to 32 bits, and whether it is the high band.
std::uint32_t FrequenzaIntermedia(std::int16_t frequenza, bool& bandaAlta) {
    bandaAlta = frequenza > 11600;
    // bandaAlta has its value by now, so the caller can use it after this return too.
    if (frequenza <= 0) return 0;
    const std::int64_t oscillatore = bandaAlta ? 10600 : 9750;
    // The product is worked out in 64 bits because it can leave the 32-bit range. 12000 MHz gives
    // (12000 - 10600) * 1000000 = 1400000000, which fits; 3000 MHz gives -6750000000, of which the
    // cast keeps the low 32 bits.
    return static_cast<std::uint32_t>((frequenza - oscillatore) * 1000000);
}

// Looks at the upper four bits alone. Codes 1, 2, 4 and 5 become 0, 1, 3 and 4, and whatever is
// left, code 3 included, becomes 2; so 0x43 gives 3.
int IndiceFEC(Byte polModFec) {
    switch (polModFec >> 4) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 2;
    }
}

// Of the two bits kept by the mask, 0x04 decides: 0x04 and 0x0C give true, 0x00 and 0x08 give
// false.
bool MotorePosizionatore(Byte interruttore) {
    const int motore = interruttore & 0x0C;
    return motore == 0x04 || motore == 0x0C;
}

// One pass over the channels; the result is indexed by transponder position. A channel whose link
// is negative or past the table is counted nowhere.
std::vector<int> ContaCanaliPerTransponder() {
    const auto& m = Lista();
    std::vector<int> conteggi(m.TabTransponder.size(), 0);
    for (const auto& c : m.TabCanali)
        if (c.IndiceTransponder >= 0 && static_cast<std::size_t>(c.IndiceTransponder) < conteggi.size())
            ++conteggi[static_cast<std::size_t>(c.IndiceTransponder)];
    return conteggi;
}

std::string Intestazione(const char* prima, std::size_t conteggio) {
    return std::string(prima) + "\r\nTSRSec\r\n" + EsadecimaleMaiuscolo(static_cast<std::uint32_t>(conteggio), 4) +
           "\r\n";
}

// The header is built last because riga may return an empty string for an item it cannot write;
// such an item gets no line and is left out of the count.
template <class FunzioneRiga> std::string Testo(const char* prima, const std::vector<int>& indici, FunzioneRiga riga) {
    std::string righe;
    std::size_t scritte = 0;
    for (int i : indici) {
        std::string r = riga(i);
        if (r.empty()) continue;
        righe += r + "\r\n";
        ++scritte;
    }
    return Intestazione(prima, scritte) + righe;
}

// Rows count from 1 and table positions from 0, hence r - 1. Rows beyond totale stand for no item
// and are dropped; if that leaves no position, a text with a count of 0 is still written.
template <class FunzioneTesto> void Copia(Vista vista, int totale, FunzioneTesto testo) {
    auto righe = ServiziVista().RigheSelezionate(vista);
    if (righe.empty()) return;
    std::vector<int> indici;
    for (int r : righe)
        if (r <= totale) indici.push_back(r - 1);
    MettiNegliAppunti(testo(indici));
    ServiziVista().AggiornaContatori();
}

} // namespace

// t is used unchecked as a table position, so the caller must pass a valid one; RigaCanaleQRV
// tests the channel's link before it calls.
std::string ParteTransponderQRV(int t, const std::vector<int>& canaliPerTransponder) {
    const auto& m = Lista();
    const auto& tp = m.TabTransponder[static_cast<std::size_t>(t)];
    // A terrestrial transponder has no antenna record: its positioner byte is the channel count, its port bits 0.
    const bool conAntenna = !tp.Terrestre() && tp.IndiceSatellite < NumSlotSatelliti;
    // TabLNB is indexed only after conAntenna has proved the slot in range; otherwise a default
    // record takes its place.
    const DatiLNB lnb = conAntenna ? m.TabLNB[tp.IndiceSatellite] : DatiLNB{};
    bool bandaAlta = false;
    const std::uint32_t fi = FrequenzaIntermedia(tp.Frequenza, bandaAlta);
    const int canali = static_cast<std::size_t>(t) < canaliPerTransponder.size()
                           ? canaliPerTransponder[static_cast<std::size_t>(t)]
                           : 0;
    // With a motor the byte is the satellite's DiSEqC ID, otherwise the channel count. The count
    // is capped at 255 because Hex8 would cut it: 300 channels give FF, where the mask alone would
    // give 2C.
    const int posizionatore = conAntenna && MotorePosizionatore(lnb.Switch)
                                  ? m.TabSatelliti[tp.IndiceSatellite].DiSEqCID
                                  : std::min(canali, 0xFF);
    // Bit 0 is the high band, bit 1 polarisation 1 or 3, bit 2 the spectrum, bits 3 and 4 the
    // port. 12000 MHz with polarisation 1, spectrum 0 and port 2 gives 0x01 + 0x02 + 0x10 = 0x13;
    // a port outside 1 to 3 leaves its bits clear.
    int flag = bandaAlta ? 0x01 : 0;
    if (tp.Polarizzazione() == 1 || tp.Polarizzazione() == 3) flag |= 0x02;
    if (tp.Spectrum == 1) flag |= 0x04;
    if (lnb.SwitchPort >= 1 && lnb.SwitchPort <= 3) flag |= lnb.SwitchPort << 3;
    return EsadecimaleMaiuscolo(fi, 8) + Hex16(tp.TID) + Hex16(tp.NID) +
           Hex8(static_cast<std::uint32_t>(posizionatore)) + "00" +
           Hex8(static_cast<std::uint32_t>(IndiceFEC(tp.PolModFec))) + Hex8(static_cast<std::uint32_t>(flag)) + "_" +
           Hex16(tp.SymbolRate);
}

std::string RigaCanaleQRV(int c, const std::vector<int>& canaliPerTransponder, const std::vector<bool>& neiPreferiti) {
    const auto& m = Lista();
    const auto& ch = m.TabCanali[static_cast<std::size_t>(c)];
    // The empty line makes Testo skip the channel, and the test also protects the table access in
    // ParteTransponderQRV.
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= m.NumTransponder()) return {};
    // Sixteen characters of the name as its length gives it, filled with code 0.
    std::string nome = ch.Nome.substr(0, std::min<std::size_t>(ch.LenNome, 16));
    nome.resize(16, '\0');
    std::string riga;
    for (char carattere : nome)
        riga += Hex8(static_cast<unsigned char>(carattere));
    int flag = 0x04;
    if (ch.Flag & FlagBloccato) flag |= 0x01;
    if (ch.Flag & FlagSalta) flag |= 0x82;
    // A channel beyond the end of neiPreferiti counts as being in no group.
    if (static_cast<std::size_t>(c) < neiPreferiti.size() && neiPreferiti[static_cast<std::size_t>(c)]) flag |= 0x80;
    if (ch.CAS & CodVia) flag |= 0x10;
    // A PID is written only when the count, the vector and the first value all say there is one;
    // otherwise its field is FFFF. The audio PID is also masked with MascheraPid, the video PID is
    // not.
    const bool video = ch.NumVPid != 0 && !ch.VPid.empty() && ch.VPid[0] != 0;
    const bool audio = ch.NumAPid != 0 && !ch.APid.empty() && ch.APid[0] != 0;
    riga += Hex8(static_cast<std::uint32_t>(flag)) + Hex8(static_cast<std::uint32_t>(ch.IndiceTransponder)) +
            Hex16(ch.SID) + (video ? Hex16(ch.VPid[0]) : "FFFF") +
            (audio ? Hex16(static_cast<std::int16_t>(ch.APid[0] & MascheraPid)) : "FFFF") + Hex16(ch.VEcm) +
            Hex16(ch.AEcm) + Hex16(ch.PCR) + "00_";
    // The line so far has 63 characters, 32 of them for the name; the 29 of the transponder part
    // make 92.
    return riga + ParteTransponderQRV(ch.IndiceTransponder, canaliPerTransponder);
}

std::string TestoCanaliQRV(const std::vector<int>& indici) {
    // Both tables are built once per text, so the lines do not walk the whole list again for each
    // channel.
    const auto conteggi = ContaCanaliPerTransponder();
    const auto preferiti = CanaliNeiPreferiti();
    return Testo("Quorvane - ChList_Clipboard v1.7", indici,
                 [&](int c) { return RigaCanaleQRV(c, conteggi, preferiti); });
}

std::string TestoTransponderQRV(const std::vector<int>& indici) {
    const auto conteggi = ContaCanaliPerTransponder();
    return Testo("Quorvane - TpList_Clipboard v1.6", indici, [&](int t) { return ParteTransponderQRV(t, conteggi); });
}

void CopiaCanaliQRV() {
    Copia(Vista::Canali, Lista().NumCanali(), TestoCanaliQRV);
}

void CopiaTransponderQRV() {
    Copia(Vista::Transponder, Lista().NumTransponder(), TestoTransponderQRV);
}
