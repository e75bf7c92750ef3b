#include <gtest/gtest.h>
#include <utility>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>

#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Ordinamento.h"
#include "support/ModelloDiProva.h"

namespace {

class Ordinamento : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        m().ListaAperta = true;
    }
    std::int16_t Tp(std::int16_t freq, Byte slot, Byte pol = 0) {
        auto t = TransponderDiProva(freq, slot, pol);
        t.IdTransponder = m().NuovoIdTransponder();
        t.IdSatellite = m().TabSatelliti[slot == 255 ? 0 : slot].IdSatellite;
        return m().AggiungiTransponder(t);
    }
    void Ch(const std::string& nome, std::int16_t sid, std::int16_t tp) {
        auto c = CanaleDiProva(nome, sid, tp);
        c.IdTransponder = m().TabTransponder[tp].IdTransponder;
        c.IdCanale = m().NuovoIdCanale();
        m().AggiungiCanale(c);
    }
    std::vector<int> IdCanali() const {
        std::vector<int> id;
        for (const auto& c : Lista().TabCanali)
            id.push_back(c.IdCanale);
        return id;
    }
    void Prepara() {
        viste.RiempiListaCanali();
        viste.RiempiListaTransponder();
        viste.RiempiListaSatelliti();
        viste.RiempiListaPreferiti();
    }
};

// The keys of the records named "Uguale", in the order the table holds them.
template <class Tabella, class Chiave> std::vector<int> ChiaviDegliUguali(const Tabella& tabella, Chiave chiave) {
    std::vector<int> chiavi;
    for (const auto& r : tabella)
        if (r.Nome == "Uguale") chiavi.push_back(chiave(r));
    return chiavi;
}

// Equal keys keep the order they had before the sort, in every mode of every table: sorting twice, or sorting a
// table already in order, moves nothing among them. Each table holds four records equal in every key of every
// mode, in an order that is not the order they were added in, among records of other keys.
TEST_F(Ordinamento, ChiaviUgualiTenganoLOrdineCheAvevano) {
    const std::vector<int> prima = {3, 0, 2, 1};
    auto a = Tp(12000, 3), b = Tp(11000, 5);
    for (int i = 0; i < 4; ++i)
        Ch("Uguale", 7, b); // 0 to 3
    Ch("Alfa", 9, a);       // 4
    Ch("Zeta", 2, b);       // 5
    auto& c = m().TabCanali;
    c = {c[3], c[4], c[0], c[5], c[2], c[1]};
    m().TabPreferiti.push_back({});
    Prepara();
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    for (std::int16_t k : {5, 0, 2, 3, 1, 4})
        AggiungiCanaleAPreferito(0, k); // the equal channels of keys 1, 3, 0, 2 among the other two
    viste.RiempiCanaliPreferito();
    const auto idCanale = [](const DatiCanale& ch) { return static_cast<int>(ch.IdCanale); };
    for (std::int16_t modo = ORD_CH_NOME; modo <= ORD_CH_SAT_FREQ_SID; ++modo) {
        OrdinaCanali(modo);
        EXPECT_EQ(ChiaviDegliUguali(m().TabCanali, idCanale), prima) << modo;
    }
    const std::vector<int> nelGruppo = {1, 3, 0, 2};
    for (std::int16_t modo = ORD_PRE_NOME; modo <= ORD_PRE_SAT_FREQ_SID; ++modo) {
        OrdinaCanaliPreferito(modo);
        std::vector<int> uguali;
        for (auto id : m().TabPreferiti[0].IdCanali)
            if (id < 4) uguali.push_back(id);
        EXPECT_EQ(uguali, nelGruppo) << modo;
    }

    for (int i = 0; i < 4; ++i)
        Tp(10700, 1, 2); // 2 to 5
    Tp(10600, 2, 3);
    auto& t = m().TabTransponder;
    t = {t[5], t[0], t[2], t[6], t[4], t[1], t[3]};
    RicollegaCanaliTransponder();
    Prepara();
    for (std::int16_t modo = ORD_TP_FREQ; modo <= ORD_TP_POL_SAT; ++modo) {
        OrdinaTransponder(modo);
        std::vector<int> uguali;
        for (const auto& tp : m().TabTransponder)
            if (tp.Frequenza == 10700) uguali.push_back(tp.IdTransponder - 2);
        EXPECT_EQ(uguali, prima) << modo;
    }

    for (int s : {10, 20, 30, 40}) {
        ImpostaNome(m().TabSatelliti[s], "Uguale");
        m().TabSatelliti[s].Gradi = 130;
    }
    ImpostaNome(m().TabSatelliti[15], "Altro");
    m().TabSatelliti[15].Gradi = 130;
    auto& sat = m().TabSatelliti;
    std::swap(sat[10], sat[40]);
    std::swap(sat[20], sat[40]);
    RicollegaTransponderSatelliti();
    Prepara();
    const auto idSatellite = [](const DatiSatellite& s) { return (s.IdSatellite - 10) / 10; };
    ASSERT_EQ(ChiaviDegliUguali(sat, idSatellite), prima);
    for (std::int16_t modo = ORD_SAT_GRADI; modo <= ORD_SAT_ARCO; ++modo) {
        // The empty slots are equal too: they keep their order, the slots' keys ascending.
        std::vector<int> vuoti;
        for (const auto& s : sat)
            if (s.LenNome == 0) vuoti.push_back(s.IdSatellite);
        OrdinaSatelliti(modo);
        EXPECT_EQ(ChiaviDegliUguali(sat, idSatellite), prima) << modo;
        std::vector<int> vuotiDopo;
        for (const auto& s : sat)
            if (s.LenNome == 0) vuotiDopo.push_back(s.IdSatellite);
        EXPECT_EQ(vuotiDopo, vuoti) << modo;
    }
}

// A list at the model's limit, three records to every key: the channels (all on one transponder with one SID, so
// that every channel mode orders them by name), as many transponders, and a group naming every channel in table
// order. In key order, or in its reverse.
class OrdinamentoAlLimite : public Ordinamento {
protected:
    static constexpr int N = MaxRecord16;
    static int Chiave(int id) { return id / 3; }
    static std::vector<int> Identificativi(bool rovescio) {
        std::vector<int> id(N);
        std::iota(id.begin(), id.end(), 0);
        if (rovescio) std::reverse(id.begin(), id.end());
        return id;
    }
    // What a plain stable sort by key makes of the records in the order id.
    static std::vector<int> OrdineStabile(std::vector<int> id) {
        std::stable_sort(id.begin(), id.end(), [](int a, int b) { return Chiave(a) < Chiave(b); });
        return id;
    }
    void Costruisci(const std::vector<int>& id) {
        SvuotaLista();
        m().TabPreferiti.push_back({});
        auto& g = m().TabPreferiti.Scrivi(0);
        for (int i : id) {
            auto t = TransponderDiProva(static_cast<std::int16_t>(10700 + Chiave(i)), 1);
            t.IdTransponder = static_cast<std::int16_t>(i);
            m().TabTransponder.push_back(t);
            char nome[24];
            std::snprintf(nome, sizeof nome, "Canale %05d", Chiave(i));
            auto c = CanaleDiProva(nome, 7, 0);
            c.IdTransponder = m().TabTransponder[0].IdTransponder;
            c.IdCanale = static_cast<std::int16_t>(i);
            g.IndiciCanali.push_back(static_cast<std::int16_t>(m().TabCanali.size()));
            g.IdCanali.push_back(c.IdCanale);
            m().TabCanali.push_back(c);
        }
        g.NumVoci = static_cast<std::int16_t>(g.IdCanali.size());
        Prepara();
        viste.SelezionaRiga(Vista::Preferiti, 1, true);
        viste.RiempiCanaliPreferito();
    }
    template <class Tabella, class Id> static std::vector<int> Ordine(const Tabella& tabella, Id id) {
        std::vector<int> ordine;
        for (const auto& r : tabella)
            ordine.push_back(id(r));
        return ordine;
    }
};

TEST_F(OrdinamentoAlLimite, InOrdineOAlRovescioComeUnOrdinamentoStabile) {
    const auto idCanale = [](const DatiCanale& c) { return static_cast<int>(c.IdCanale); };
    const auto idTransponder = [](const DatiTransponder& t) { return static_cast<int>(t.IdTransponder); };
    const std::int16_t modi[] = {ORD_CH_NOME,
                                 ORD_CH_TP_FREQ,
                                 ORD_CH_TP_NUM,
                                 ORD_CH_SAT_NOME,
                                 ORD_CH_SAT_FREQ_NOME,
                                 ORD_CH_SAT_FREQ_SID,
                                 ORD_TP_FREQ,
                                 ORD_TP_SAT,
                                 ORD_TP_POL_FREQ,
                                 ORD_TP_POL_SAT,
                                 31,
                                 32,
                                 33,
                                 34,
                                 35,
                                 36};
    for (bool rovescio : {false, true}) {
        const auto id = Identificativi(rovescio);
        const auto atteso = OrdineStabile(id);
        for (auto modo : modi) {
            SCOPED_TRACE(std::to_string(modo) + (rovescio ? " reversed" : " in order"));
            Costruisci(id);
            if (modo <= ORD_CH_SAT_FREQ_SID) {
                OrdinaCanali(modo);
                ASSERT_EQ(Ordine(m().TabCanali, idCanale), atteso);
                // The group's entries follow their channels.
                const auto& g = m().TabPreferiti[0];
                for (std::size_t k = 0; k < g.IdCanali.size(); ++k)
                    ASSERT_EQ(m().TabCanali[static_cast<std::size_t>(g.IndiciCanali[k])].IdCanale, g.IdCanali[k]);
            } else if (modo <= ORD_TP_POL_SAT) {
                OrdinaTransponder(modo);
                ASSERT_EQ(Ordine(m().TabTransponder, idTransponder), atteso);
                // No channel moved, and each names its transponder again by key.
                ASSERT_EQ(Ordine(m().TabCanali, idCanale), id);
                for (const auto& c : m().TabCanali)
                    ASSERT_EQ(m().TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].IdTransponder,
                              c.IdTransponder);
            } else {
                OrdinaCanaliPreferito(modo);
                const auto& g = m().TabPreferiti[0];
                ASSERT_EQ(std::vector<int>(g.IdCanali.begin(), g.IdCanali.end()), atteso);
                for (std::size_t k = 0; k < g.IdCanali.size(); ++k)
                    ASSERT_EQ(m().TabCanali[static_cast<std::size_t>(g.IndiciCanali[k])].IdCanale, g.IdCanali[k]);
                ASSERT_EQ(Ordine(m().TabCanali, idCanale), id); // the channels stay
            }
        }
    }
}

TEST_F(Ordinamento, ChiaviDeiModiCanale) {
    auto a = Tp(12000, 3), b = Tp(11000, 5), t = Tp(500, 255);
    Ch("beta", 100, a);     // 0
    Ch("Alpha", 5, b);      // 1
    Ch("ALPHA", 3, a);      // 2
    Ch("Zeta", 2, t);       // 3
    Ch("alpha", -25536, a); // 4: SID 40000
    Ch("\xC9lan", 9, b);    // 5: accented letter beside its base letter
    Prepara();
    const struct {
        std::int16_t modo;
        std::vector<int> atteso;
    } casi[] = {
        // name (case ignored), then slot, then SID (as shown: 3 before 40000)
        {ORD_CH_NOME, {2, 4, 1, 0, 5, 3}},          {ORD_CH_TP_FREQ, {3, 1, 5, 2, 4, 0}},
        {ORD_CH_TP_NUM, {2, 4, 0, 1, 5, 3}},        {ORD_CH_SAT_NOME, {2, 4, 0, 1, 5, 3}},
        {ORD_CH_SAT_FREQ_NOME, {2, 4, 0, 1, 5, 3}}, {ORD_CH_SAT_FREQ_SID, {2, 0, 4, 1, 5, 3}},
    };
    for (const auto& c : casi) {
        OrdinaCanali(c.modo);
        EXPECT_EQ(IdCanali(), c.atteso) << c.modo;
        // Favourite entries follow their channels' keys.
        for (const auto& ch : m().TabCanali)
            EXPECT_EQ(m().TabTransponder[ch.IndiceTransponder].IdTransponder, ch.IdTransponder);
    }
}

// Frequencies and transponder indexes are signed numbers (40000 MHz is stored negative and comes first); a channel
// whose transponder is missing has the last slot and frequency, and its index, negative or past the table, decides
// by number.
TEST_F(Ordinamento, FrequenzeConSegnoETransponderMancante) {
    const struct {
        std::int16_t modo;
        std::vector<int> atteso;
    } casi[] = {
        {ORD_CH_NOME, {3, 0, 1, 2, 4}},
        {ORD_CH_TP_FREQ, {0, 3, 1, 2, 4}},
        {ORD_CH_TP_NUM, {2, 0, 3, 1, 4}},
        {ORD_CH_SAT_FREQ_SID, {0, 1, 3, 2, 4}},
    };
    for (const auto& c : casi) {
        SvuotaLista();
        auto alta = Tp(-25536, 1), bassa = Tp(11000, 255);
        Ch("Beta", 1, alta);  // 0
        Ch("Beta", 1, bassa); // 1
        Ch("Beta", 1, bassa); // 2: its transponder goes missing below
        Ch("Alfa", 2, bassa); // 3
        Ch("Beta", 1, bassa); // 4: likewise
        m().TabCanali.Scrivi(2).IndiceTransponder = -1;
        m().TabCanali.Scrivi(4).IndiceTransponder = 99;
        Prepara();
        OrdinaCanali(c.modo);
        EXPECT_EQ(IdCanali(), c.atteso) << c.modo;
    }

    SvuotaLista();
    Tp(11000, 1);
    Tp(-25536, 1);
    Tp(12000, 0);
    Prepara();
    OrdinaTransponder(ORD_TP_FREQ);
    std::vector<int> id;
    for (const auto& t : m().TabTransponder)
        id.push_back(t.IdTransponder);
    EXPECT_EQ(id, (std::vector<int>{1, 0, 2}));
}

// Names at the edges of what a sort key copies of them (the head of 7 letters, the short name of 16 bytes): two names
// that agree up to there and differ after it are still told apart by their whole text, case aside; only equal
// names leave the order to the SID.
TEST_F(Ordinamento, NomiOltreLaParteCopiataNellaChiave) {
    const std::string sedici = "ABCDEFGHIJKLMNOP";
    const struct {
        const char* caso;
        std::vector<std::pair<std::string, std::int16_t>> canali; // name, SID
        std::vector<int> atteso;
    } casi[] = {
        {"the 17th byte differs", {{sedici + "z", 1}, {sedici + "a", 3}, {sedici, 4}, {sedici + "b", 2}}, {2, 1, 3, 0}},
        {"the 17th byte differs in case only", {{sedici + "Q", 9}, {sedici + "q", 8}}, {1, 0}},
        {"long names differ far on", {{sedici + "xxxxxxxx2", 1}, {sedici + "xxxxxxxx1", 2}}, {1, 0}},
        {"the 8th byte differs", {{"ABCDEFGz", 1}, {"ABCDEFGa", 2}, {"ABCDEFG", 3}}, {2, 1, 0}},
        {"16 and 17 bytes equal up to the shorter", {{sedici + " ", 1}, {sedici, 2}}, {1, 0}},
    };
    for (const auto& c : casi) {
        for (const std::int16_t modo : {ORD_CH_NOME, ORD_CH_SAT_NOME, ORD_CH_SAT_FREQ_NOME}) {
            SCOPED_TRACE(std::string(c.caso) + ", mode " + std::to_string(modo));
            SvuotaLista();
            Tp(11000, 0);
            for (const auto& [nome, sid] : c.canali)
                Ch(nome, sid, 0);
            Prepara();
            OrdinaCanali(modo);
            EXPECT_EQ(IdCanali(), c.atteso);
        }
    }
}

// SIDs sort as the views show them, 0 to 65535, in every mode where the SID orders (as its key or to break a tie):
// those from 32768 on, stored negative, come after 32767. Channels and a group's entries equal in every other key;
// the compare the sort offers agrees.
TEST_F(Ordinamento, SidComeNumeroSenzaSegno) {
    const std::vector<int> inTabella = {65535, 32768, 5, 40000, 0, 32767};
    const std::vector<int> ordinati = {0, 5, 32767, 32768, 40000, 65535};
    const auto sid = [](const DatiCanale& c) { return ValoreSenzaSegno(c.SID); };
    for (std::int16_t modo : {1, 2, 3, 4, 5, 6, 31, 32, 33, 34, 35, 36}) {
        SCOPED_TRACE("mode " + std::to_string(modo));
        SvuotaLista();
        Tp(11000, 0);
        for (int s : inTabella)
            Ch("X", static_cast<std::int16_t>(s), 0);
        m().TabPreferiti.push_back({});
        Prepara();
        viste.SelezionaRiga(Vista::Preferiti, 1, true);
        for (std::int16_t c = 0; c < static_cast<std::int16_t>(inTabella.size()); ++c)
            AggiungiCanaleAPreferito(0, c);
        viste.RiempiCanaliPreferito();
        std::vector<int> risultato;
        if (modo < ORD_PRE_NOME) {
            OrdinaCanali(modo);
            for (const auto& c : m().TabCanali)
                risultato.push_back(sid(c));
        } else {
            OrdinaCanaliPreferito(modo);
            for (auto c : m().TabPreferiti[0].IndiciCanali)
                risultato.push_back(sid(m().TabCanali[static_cast<std::size_t>(c)]));
        }
        EXPECT_EQ(risultato, ordinati);

        // The pairs of SIDs on which the compare says otherwise.
        std::vector<std::pair<int, int>> discordi;
        for (const auto& a : m().TabCanali)
            for (const auto& b : m().TabCanali)
                if (ConfrontaCanali(a, b, true, modo) != (sid(a) >= sid(b))) discordi.emplace_back(sid(a), sid(b));
        EXPECT_EQ(discordi, (std::vector<std::pair<int, int>>{}));
    }
}

TEST_F(Ordinamento, SoloLeRigheSelezionateSeSiRispondeSi) {
    Tp(11000, 0);
    for (int i = 0; i < 10; ++i)
        Ch(std::string(1, static_cast<char>('J' - i)), 1, 0);
    Prepara();
    for (int r : {2, 5, 9})
        viste.SelezionaRiga(Vista::Canali, r, true);
    messaggi.Rispondi(Risposta::Si);
    OrdinaCanali(ORD_CH_NOME);
    // Indexes 1, 4 and 8 (names I, F, B) are permuted among themselves; the other seven stay.
    EXPECT_EQ(IdCanali(), (std::vector<int>{0, 8, 2, 3, 4, 5, 6, 7, 1, 9}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Domanda);
    EXPECT_EQ(messaggi.mostrati[0].pulsanti, PulsantiMessaggio::SiNo);
    EXPECT_EQ(messaggi.mostrati[0].predefinita, Risposta::Si);
    EXPECT_EQ(messaggi.beep, 1);
    // The selection stays on the same rows.
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), (std::vector<int>{2, 5, 9}));

    messaggi.Rispondi(Risposta::No);
    OrdinaCanali(ORD_CH_NOME);
    auto id = IdCanali();
    EXPECT_EQ(id, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(Ordinamento, UnaSolaRigaSelezionataOrdinaTuttoSenzaDomanda) {
    Tp(11000, 0);
    for (const char* n : {"C", "A", "B"})
        Ch(n, 1, 0);
    Prepara();
    viste.SelezionaRiga(Vista::Canali, 2, true);
    OrdinaCanali(ORD_CH_NOME);
    EXPECT_EQ(IdCanali(), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Ordinamento, MenoDiDueElementiNonCambiaNulla) {
    Tp(11000, 0);
    Ch("A", 1, 0);
    Prepara();
    OrdinaCanali(ORD_CH_NOME);
    OrdinaTransponder(ORD_TP_FREQ);
    OrdinaCanaliPreferito(31);
    EXPECT_FALSE(m().FlagModificata);
    // The satellite sort always runs, even over 64 empty slots.
    OrdinaSatelliti(ORD_SAT_GRADI);
    EXPECT_TRUE(m().FlagModificata);
}

TEST_F(Ordinamento, PosizioniDeiSatelliti) {
    const std::int16_t gradi[] = {192, 3550, 130, 1800, 3599};
    const struct {
        std::int16_t modo;
        std::vector<int> atteso;
    } casi[] = {{ORD_SAT_GRADI, {130, 192, 1800, 3599, 3550}}, {ORD_SAT_ARCO, {192, 130, 1800, 3599, 3550}}};
    for (const auto& c : casi) {
        SvuotaLista();
        for (int i = 0; i < 5; ++i) {
            ImpostaNome(m().TabSatelliti[i], "S" + std::to_string(i));
            m().TabSatelliti[i].Gradi = gradi[i];
            m().TabLNB[i].LNBFreqL = gradi[i];
        }
        ImpostaNome(m().TabSatelliti[5], "Zero");
        Tp(11000, 1);
        Prepara();
        OrdinaSatelliti(c.modo);
        std::vector<int> usati;
        for (const auto& s : m().TabSatelliti)
            if (s.LenNome > 0 && s.Nome != "Zero") usati.push_back(s.Gradi);
        EXPECT_EQ(usati, c.atteso) << c.modo;
        // Antenna records move with their slots, and the transponder follows its satellite's key.
        for (int i = 0; i < NumSlotSatelliti; ++i)
            if (m().TabSatelliti[i].LenNome && m().TabSatelliti[i].Nome != "Zero") {
                EXPECT_EQ(m().TabLNB[i].LNBFreqL, m().TabSatelliti[i].Gradi);
            }
        EXPECT_EQ(m().TabSatelliti[m().TabTransponder[0].IndiceSatellite].Nome, "S1");
        if (c.modo == ORD_SAT_GRADI) {
            // Empty slots (position 0, no name) come first, then the named one at 0.0 E.
            EXPECT_EQ(m().TabSatelliti[0].LenNome, 0);
            EXPECT_EQ(m().TabSatelliti[58].Nome, "Zero");
        } else {
            // Along the arc: after every east position above 0, the empty slots, then the named one at 0.0 E.
            EXPECT_EQ(m().TabSatelliti[2].LenNome, 0);
            EXPECT_EQ(m().TabSatelliti[60].Nome, "Zero");
        }
    }
}

TEST_F(Ordinamento, TranspondersEPolarizzazione) {
    Tp(11000, 2, 1);
    Tp(11000, 2, 0);
    Tp(10000, 3, 1);
    Tp(12000, 1, 0);
    Ch("A", 1, 0);
    Ch("B", 2, 2);
    Prepara();
    OrdinaTransponder(ORD_TP_POL_FREQ);
    std::vector<int> id;
    for (const auto& t : m().TabTransponder)
        id.push_back(t.IdTransponder);
    EXPECT_EQ(id, (std::vector<int>{1, 3, 2, 0}));
    // No channel moved; each names its transponder again by key.
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 3);
    EXPECT_EQ(m().TabCanali[1].IndiceTransponder, 2);
}

TEST_F(Ordinamento, VociDiUnPreferito) {
    Tp(11000, 0);
    for (const char* n : {"C", "A", "B", "D"})
        Ch(n, 1, 0);
    m().TabPreferiti.push_back({});
    Prepara();
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    for (std::int16_t c : {0, 1, 2})
        AggiungiCanaleAPreferito(0, c);
    viste.RiempiCanaliPreferito();
    ASSERT_EQ(viste.NumeroRighe(Vista::CanaliPre), 3);
    OrdinaCanaliPreferito(ORD_PRE_NOME);
    const auto& g = m().TabPreferiti[0];
    EXPECT_EQ(g.IndiciCanali, (std::vector<std::int16_t>{1, 2, 0}));
    EXPECT_EQ(g.IdCanali, (std::vector<std::int16_t>{1, 2, 0}));
    EXPECT_EQ(IdCanali(), (std::vector<int>{0, 1, 2, 3})); // channels stay

    // An entry whose channel is gone is the subscript error, which a handler can report.
    m().TabPreferiti.Scrivi(0).IndiciCanali[1] = 99;
    m().ListaCorrente = VIS_PREFERITI;
    EXPECT_THROW(OrdinaIndici({0, 1, 2}, ORD_PRE_NOME), ErroreRuntime);
}

TEST_F(Ordinamento, GrandeListaCasualeOrdinataEIntera) {
    for (int t = 0; t < 50; ++t)
        Tp(static_cast<std::int16_t>(10000 + t), static_cast<Byte>(t % 7));
    std::mt19937 g(7);
    for (int i = 0; i < 3000; ++i)
        Ch(std::string(1, static_cast<char>('A' + g() % 5)), static_cast<std::int16_t>(g() % 40),
           static_cast<std::int16_t>(g() % 50));
    Prepara();
    for (std::int16_t modo = 1; modo <= 6; ++modo) {
        OrdinaCanali(modo);
        for (int i = 1; i < m().NumCanali(); ++i)
            ASSERT_TRUE(ConfrontaCanali(m().TabCanali[i], m().TabCanali[i - 1], true, modo)) << modo << " " << i;
        auto id = IdCanali();
        std::sort(id.begin(), id.end());
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ(id[i], i);
    }
}

} // namespace
