/*
 * Fills the global list with satellites, transponders, channels and groups that strain a binary
 * format's limits, and compares a copy of it with what an import left in the list.
 * ListaRiccaBinaria builds from the bottom up, since channels name transponders by index and
 * groups name channels by index. ConfrontaGiroBinario finds each channel again by its SID, and
 * GiroBinario tells it what the format is able to keep.
 */
#include "support/ListaRiccaBinaria.h"

#include <gtest/gtest.h>
#include <utility>

#include <string>
#include <vector>

#include "model/ServiziVista.h"

namespace {

struct SatelliteRicco {
    const char* nome;
    std::int16_t gradi;
    DatiLNB lnb;
};

// Universal, single 10600, single C band, universal with custom oscillators.
const SatelliteRicco Satelliti[] = {
    {"Astra 19.2E", 192, DatiLNB{0x01, 0x03, 0x00, 0x41, 0, 0}},
    {"Thor 0.8W", 3592, DatiLNB{0x00, 0x03, 0x00, 0x05, 0, 0}},
    {"Zero", 0, DatiLNB{}},
    {"Asia 110E", 1100, DatiLNB{}},
    {"Galaxy 97W", 2630, DatiLNB{0x00, 0x03, 0x00, 0x40, 9750, 10750}},
};
constexpr int TransponderSulPrimo = 300;

void Canale(const std::string& nome, std::int16_t sid, int tp, Byte flag, bool video, bool audio) {
    auto& l = Lista();
    DatiCanale c = DatiCanale::Nuovo();
    ImpostaNome(c, nome);
    c.SID = sid;
    c.IndiceTransponder = static_cast<std::int16_t>(tp);
    c.Flag = flag;
    c.NumVPid = video ? 1 : 0;
    // The PIDs come from the number of channels already present, so they differ from channel to
    // channel: the first gets 0x100 and 0x200, the fourth 0x103 and 0x203.
    c.VPid = video ? std::vector<std::int16_t>{static_cast<std::int16_t>(0x100 + l.NumCanali())}
                   : std::vector<std::int16_t>{};
    c.TipoVPid = video ? std::vector<Byte>{255} : std::vector<Byte>{};
    c.NumAPid = audio ? 1 : 0;
    c.APid = audio ? std::vector<std::int16_t>{static_cast<std::int16_t>(0x200 + l.NumCanali())}
                   : std::vector<std::int16_t>{};
    c.LinguaAPid = audio ? std::vector<Byte>{255} : std::vector<Byte>{};
    c.PCR = video ? c.VPid[0] : 0;
    // The id equals the channel's index, and ProssimoIdCanale is moved past it.
    c.IdCanale = l.NumCanali();
    l.ProssimoIdCanale = static_cast<std::int16_t>(c.IdCanale + 1);
    l.TabCanali.push_back(c);
}

// Returns names rather than indices, so the same channel can be compared between two lists that
// number it differently.
std::vector<std::string> GruppiDi(const ModelloLista& l, int canale) {
    std::vector<std::string> nomi;
    for (const auto& p : l.TabPreferiti)
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e)
            if (p.IndiciCanali[e] == canale) nomi.push_back(p.Nome);
    return nomi;
}

// Gives the first match, so a SID must belong to one channel only; the rich list uses 101 to 108
// and 201 to 204.
int CanaleDelSid(const ModelloLista& l, std::int16_t sid) {
    for (int k = 0; k < l.NumCanali(); ++k)
        if (l.TabCanali[k].SID == sid) return k;
    return -1;
}

} // namespace

void GruppoDiProva(const std::string& nome, const std::vector<std::int16_t>& canali) {
    DatiPreferito p;
    ImpostaNome(p, nome);
    p.IndiciCanali = canali;
    // The ids are read from the list, so the channels must be in it before the group is made.
    for (auto i : canali)
        p.IdCanali.push_back(Lista().TabCanali[i].IdCanale);
    p.NumVoci = static_cast<std::int16_t>(canali.size());
    Lista().TabPreferiti.push_back(p);
}

void ListaRiccaBinaria() {
    auto& l = Lista();
    for (int s = 0; s < 5; ++s) {
        ImpostaNome(l.TabSatelliti[s], Satelliti[s].nome);
        l.TabSatelliti[s].Gradi = Satelliti[s].gradi;
        l.TabLNB[s] = Satelliti[s].lnb;
    }
    // 300 on the first satellite, from 10700 to 14587 MHz, every third DVB-S2; then one on each other satellite.
    for (int i = 0; i < TransponderSulPrimo + 4; ++i) {
        // Indices 0 to 299 give satellite 0; 300 gives 1, and 303 gives 4.
        const int s = i < TransponderSulPrimo ? 0 : i - TransponderSulPrimo + 1;
        DatiTransponder t;
        t.Frequenza = static_cast<std::int16_t>(i < TransponderSulPrimo ? 10700 + i * 13 : 11000 + 100 * s);
        t.SymbolRate = static_cast<std::int16_t>(i % 2 ? 22000 : 27500);
        // The low bit alternates and 0x04 marks every third: i = 2 gives 0x34, i = 3 gives 0x31, i
        // = 5 gives 0x35.
        t.PolModFec = static_cast<Byte>((3 << 4) | (i % 3 == 2 ? 0x04 : 0) | (i % 2));
        t.IndiceSatellite = static_cast<Byte>(s);
        // Starting from 1 makes each TID different, which lets the comparison tell transponders
        // apart.
        t.TID = static_cast<std::int16_t>(i + 1);
        t.NID = 1;
        t.ONID = 1;
        t.IdTransponder = static_cast<std::int16_t>(i);
        l.TabTransponder.push_back(t);
    }
    l.ProssimoIdTransponder = static_cast<std::int16_t>(l.TabTransponder.size());
    // The order of these calls fixes the indices the groups use below: 0 is "Tv", 3 the name with
    // non-ASCII bytes, 8 "Sat 1".
    Canale("Tv", 101, 0, 0, true, true);
    Canale("Radio", 102, 0, FlagRadio, false, true);
    Canale("Dati", 103, 1, 0, false, false);
    // The literal is split because "b" and "e" are hexadecimal digits and would be read as part of
    // the \xDC escape.
    Canale("Caf\xE9 \xDC"
           "ber",
           104, 2, FlagBloccato, true, true);
    Canale(std::string(255, 'L'), 105, 3, FlagSalta, true, true);
    // The names count from 1, the indices from 0. 255 is the last count a byte holds, so these
    // three fall at that limit and beyond it.
    Canale("Tp 255", 106, 254, 0, true, true);
    Canale("Tp 256", 107, 255, 0, true, true);
    Canale("Tp 300", 108, 299, 0, true, true);
    for (int s = 1; s < 5; ++s)
        Canale(std::string("Sat ") + std::to_string(s), static_cast<std::int16_t>(200 + s), TransponderSulPrimo + s - 1,
               0, true, true);
    GruppoDiProva("Primo", {0, 3, 8});
    // This group holds only the radio channel.
    GruppoDiProva("Secondo", {1});
    RiempiTutteLeViste();
}

void ConfrontaGiroBinario(const ModelloLista& prima, const GiroBinario& giro) {
    const auto& dopo = Lista();
    // Counts the channels expected back, so that the last check also catches extra ones.
    int tenuti = 0;
    for (int i = 0; i < prima.NumCanali(); ++i) {
        const auto& a = prima.TabCanali[i];
        // The name is cut to 20 characters because one of them has 255.
        SCOPED_TRACE(a.Nome.substr(0, 20));
        // Looked up by SID, since a format may store the channels in another order.
        const int k = CanaleDelSid(dopo, a.SID);
        // An empty tenuto means that the file holds every channel.
        if (giro.tenuto && !giro.tenuto(i)) {
            EXPECT_EQ(k, -1) << "a channel the file does not hold came back";
            continue;
        }
        ++tenuti;
        ASSERT_GE(k, 0);
        const auto& b = dopo.TabCanali[k];
        // A format with shorter names is expected to cut them at lunghezzaNome.
        EXPECT_EQ(b.Nome, a.Nome.substr(0, giro.lunghezzaNome));
        EXPECT_EQ(b.Flag & FlagRadio, a.Flag & FlagRadio);
        const auto& ta = prima.TabTransponder[a.IndiceTransponder];
        // Both bounds are asserted before the index is used, so a bad index ends the comparison
        // instead of reading outside the table.
        ASSERT_GE(b.IndiceTransponder, 0);
        ASSERT_LT(b.IndiceTransponder, dopo.NumTransponder());
        const auto& tb = dopo.TabTransponder[b.IndiceTransponder];
        EXPECT_EQ(tb.Frequenza, ta.Frequenza);
        EXPECT_EQ(tb.TID, ta.TID);
        if (giro.posizioni) {
            ASSERT_LT(tb.IndiceSatellite, NumSlotSatelliti);
            EXPECT_EQ(dopo.TabSatelliti[tb.IndiceSatellite].Nome, prima.TabSatelliti[ta.IndiceSatellite].Nome);
            EXPECT_EQ(dopo.TabSatelliti[tb.IndiceSatellite].Gradi, prima.TabSatelliti[ta.IndiceSatellite].Gradi);
        }
        if (giro.gruppi) {
            // The group names must match in order too; a channel in no group gives an empty list
            // on both sides.
            EXPECT_EQ(GruppiDi(dopo, k), GruppiDi(prima, i));
        }
    }
    EXPECT_EQ(dopo.NumCanali(), tenuti);
}
