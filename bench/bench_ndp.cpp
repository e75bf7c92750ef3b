// Packing and unpacking of the CNDP container for NDP lists of n channels (about 1.6 MB at the model's limit).
// Goals: packing at least 20 MB/s, unpacking at least 100 MB/s, given as times for the largest list.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Banco.h"
#include "model/Modello.h"
#include "native_wcxt_ndp/CNDFContenitore.h"
#include "native_wcxt_ndp/NDFScrittore.h"

namespace {

// A list shaped like a real one: 200 transponders over 8 satellites, channels with varied names and PIDs.
void RiempiLista(std::size_t canali) {
    // Rebuilds the shared model from empty for each size, then adds entries straight to its tables
    // with IDs equal to their positions.
    auto& m = Lista();
    m.Reimposta();
    SvuotaLista();
    // The fixed seed makes each run produce the same list, so times and packed sizes can be
    // compared between runs. Adding or moving a call to g() changes everything generated after it.
    std::mt19937 g(42);
    const char* satelliti[] = {"Astra 19.2E",  "Hot Bird 13E", "Astra 28.2E", "Eutelsat 5W",
                               "Hispasat 30W", "Turksat 42E",  "Badr 26E",    "Amos 4W"};
    for (int s = 0; s < 8; ++s) {
        ImpostaNome(m.TabSatelliti[s], satelliti[s]);
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(50 + s * 37);
    }
    for (int t = 0; t < 200; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + g() % 2050);
        tp.SymbolRate = static_cast<std::int16_t>(g() % 2 ? 27500 : 22000);
        tp.PolModFec = static_cast<Byte>(g() % 16);
        tp.IndiceSatellite = static_cast<Byte>(t % 8);
        tp.NID = static_cast<std::int16_t>(g() % 100);
        // Keeps the low 16 bits of the random number, so the stored value can be negative.
        tp.TID = static_cast<std::int16_t>(g());
        tp.ONID = static_cast<std::int16_t>(g() % 200);
        tp.IdTransponder = static_cast<std::int16_t>(t);
        m.TabTransponder.push_back(tp);
    }
    // The word count must stay in step with the g() % 20 used to pick from it.
    const char* parole[] = {"Rai",     "Canale", "Sport", "News", "HD", "Cinema", "Music",  "Kids",  "TV",   "Radio",
                            "Premium", "Uno",    "Due",   "Tre",  "24", "Plus",   "Italia", "World", "Docs", "Live"};
    for (std::size_t i = 0; i < canali; ++i) {
        DatiCanale c = DatiCanale::Nuovo();
        std::string nome = parole[g() % 20];
        nome += ' ';
        nome += parole[g() % 20];
        if (g() % 3 == 0) {
            nome += ' ';
            nome += std::to_string(g() % 100);
        }
        ImpostaNome(c, nome);
        c.SID = static_cast<std::int16_t>(g());
        // PIDs run from 0 to 8190, which leaves out 8191, the null packet PID.
        c.PMT = static_cast<std::int16_t>(g() % 8191);
        c.PCR = static_cast<std::int16_t>(g() % 8191);
        c.NumVPid = 1;
        c.TipoVPid = {2};
        c.VPid = {static_cast<std::int16_t>(g() % 8191)};
        // One to three audio tracks; the loop adds one language and one PID for each, so both
        // vectors match the count.
        c.NumAPid = static_cast<Byte>(1 + g() % 3);
        for (int a = 0; a < c.NumAPid; ++a) {
            c.LinguaAPid.push_back(static_cast<Byte>(g() % 24));
            c.APid.push_back(static_cast<std::int16_t>(g() % 8191));
        }
        // About one channel in four gets a random value; the others get 0.
        c.CAS = static_cast<std::int32_t>(g() % 4 == 0 ? g() % 0x3FFF : 0);
        // Must match the 200 transponders created above, or the index would point outside the
        // table.
        c.IndiceTransponder = static_cast<std::int16_t>(g() % 200);
        c.IdCanale = static_cast<std::int16_t>(i);
        m.TabCanali.push_back(c);
    }
}

} // namespace

int main() {
    MessaggiMuti muti;
    Punti pacco{DimensioniBanco, {}}, spacco{DimensioniBanco, {}};
    // Declared outside the loop because the title, the ratio and the goals are worked out
    // afterwards from the buffers of the last size.
    std::vector<std::uint8_t> piano, compresso, di_nuovo;
    bool uguale = true;
    for (int n : DimensioniBanco) {
        RiempiLista(static_cast<std::size_t>(n));
        // The image is built from the model outside the timed calls, so only the container work is
        // measured.
        piano = ImmagineListaNDF(false, LISTA_NDP);
        // Packing has to come first, since its result is the input of the unpacking below.
        pacco.ms.push_back(MiglioreDi(
            5, [] {}, [&] { compresso = ImpacchettaCNDF(piano); }));
        spacco.ms.push_back(MiglioreDi(
            10, [] {}, [&] { di_nuovo = SpacchettaCNDF(compresso); }));
        // Checks the round trip byte for byte at each size, outside the timing; one mismatch keeps
        // the flag false to the end.
        uguale = uguale && di_nuovo == piano;
    }
    // Megabytes of 1,000,000 bytes, measured before packing. A 1.6 MB image gives goals of 1.6 /
    // 20 * 1000 = 80 ms for packing and 16 ms for unpacking.
    const double mb = static_cast<double>(piano.size()) / 1e6;
    char titolo[160];
    std::snprintf(titolo, sizeof titolo,
                  "CNDP container: NDP lists of n channels (%.2f MB, packed to %.0f%%, at the limit)", mb,
                  100.0 * static_cast<double>(compresso.size()) / static_cast<double>(piano.size()));
    TabellaBanco tabella(titolo);
    tabella.Riga("packing (at least 20 MB/s)", pacco, mb / 20 * 1000);
    tabella.Riga("unpacking (at least 100 MB/s), the list unpacked as it was packed", spacco, mb / 100 * 1000, uguale);
    return 0;
}
