/*
 * Checks the export of a channel list to the Humax FVT text: small lists are built in memory,
 * exported to a temporary file and compared with the tab-separated lines read back. The fixture's
 * helpers fill the shared model, whose rows refer to one another by index, so the order of the
 * calls decides which row a channel or group points to. Esporta then writes and rereads the file,
 * and Sezione cuts out the part a test looks at. Further tests cover the export of selected
 * channels, the message about items left out, and the limits beyond which the export is refused.
 */
#include <gtest/gtest.h>

#include "formatcore/ElementiTralasciati.h"
#include "formats/humax/ListaHumax.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/codici/CodePage1252.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

// The exported text has to end with this record whatever the list holds: it is compared both after
// the full example and after an empty list.
const char* const Menu =
    "3\t3\t0\t3\t0\t1\t2\t1\t0\t0\t0\t3\t0\t0\t0\t0\t2\t0\t0\t64\t4\t1\t36\t0\t0\t0\t0\t0\t11200\t-"
    "16749716\t3700\t8320\t3255\t6111\t1\t1\t3\t0\t0\t0\t2801\t2802\t2800\t0";

class ScrittoreHumax : public ModelloPulito {
protected:
    // EXPECT_TRUE is used because gtest's fatal ASSERT macros need a function that returns void.
    // After a failed export the path is still read, so the caller's comparisons may fail too.
    // Calls within a test write to the same path.
    std::vector<std::string> Esporta(bool solo = false) {
        const std::string path = CartellaTemporanea() + "/lista.fvt";
        EXPECT_TRUE(EsportaListaHumaxFVT(path, solo));
        return RigheCRLF(LeggiTestoDiProva(path));
    }

    // Returns the lines between the heading and the next line that starts with '['. A heading that
    // is not found also gives an empty vector: k stops at the size, ++k steps past it and the
    // second loop does not run. An empty result therefore does not prove that the section was
    // written.
    static std::vector<std::string> Sezione(const std::vector<std::string>& righe, const std::string& nome) {
        std::vector<std::string> r;
        std::size_t k = 0;
        while (k < righe.size() && righe[k] != nome)
            ++k;
        for (++k; k < righe.size() && !righe[k].starts_with('['); ++k)
            r.push_back(righe[k]);
        return r;
    }

    // The satellite and LNB tables run in parallel, so both are written at the same slot; no row
    // is appended, and the slot is the number that Transponder takes as sat.
    void Satellite(int slot, const std::string& nome, std::int16_t gradi, DatiLNB lnb, Byte diseqc = 0) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
        m().TabSatelliti[slot].DiSEqCID = diseqc;
        m().TabLNB[slot] = lnb;
    }

    // Rows are appended, so a transponder's index is the number of those added before it, and
    // Canale takes that index as tp. Numbers above 32767 are passed as their signed 16-bit
    // pattern: 40000 goes in as 40000 - 65536 = -25536 and is expected back as 40000.
    void Transponder(std::int16_t freq, Byte sat, Byte polModFec, std::int16_t sr = 27500, std::int16_t nid = 318,
                     std::int16_t tid = 1000) {
        DatiTransponder tp = TransponderDiProva(freq, sat, polModFec);
        tp.SymbolRate = sr, tp.NID = nid, tp.TID = tid;
        m().AggiungiTransponder(tp);
    }

    // The PMT of -1 shows up in the file as 65535 unless a test changes it or sets FlagNonAggNome.
    // The reference is to the row just appended, and callers finish with it before adding the next
    // channel.
    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, Byte flag = 0) {
        DatiCanale ch = CanaleDiProva(nome, sid, tp);
        ch.Flag = flag;
        ch.PMT = -1;
        m().AggiungiCanale(ch);
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }

    // Takes channel indices counted from 0 and copies each IdCanale out of the table, so the
    // channels must have been added first.
    void Gruppo(const std::string& nome, std::vector<std::int16_t> canali) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        for (auto c : canali) {
            p.IndiciCanali.push_back(c);
            p.IdCanali.push_back(m().TabCanali[c].IdCanale);
        }
        p.NumVoci = static_cast<std::int16_t>(canali.size());
        m().AggiungiPreferito(p);
    }

    void Provider(const std::string& nome) {
        DatiProvider p;
        ImpostaNome(p, nome);
        m().AggiungiProvider(p);
    }

    // Slots 0 to 30 with channels, slot 31 with a transponder only, slots 40 and 50 with channels.
    void SatellitiOltreIl32() {
        for (int s = 0; s < 31; ++s) {
            Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s + 1), {});
            Transponder(11000, static_cast<Byte>(s), 0);
            Canale("C" + std::to_string(s), static_cast<std::int16_t>(s), static_cast<std::int16_t>(s));
        }
        Satellite(31, "Solo tp", 500, {});
        Transponder(11000, 31, 0);
        Satellite(40, "Quaranta", 400, {});
        Transponder(12000, 40, 0);
        // The index is taken while the transponder of slot 40 is the last of 33, which gives C40
        // the index 32. Adding the transponder of slot 50 before this line would move the channel
        // to that satellite.
        Canale("C40", 40, static_cast<std::int16_t>(m().NumTransponder() - 1));
        Satellite(50, "Cinquanta", 600, {});
        // This satellite gets a transponder but no channel, which keeps the satellites with
        // channels at 32, slots 0 to 30 and 40. One more would have the export refused, as
        // LimitiRifiutati shows.
        Transponder(12100, 50, 0);
    }

    // The list of the worked example: three satellites, four transponders (one terrestrial), five channels.
    void Esempio() {
        Satellite(0, "Astra 19.2E", 192, {.Switch = 1, .Alimentazione = 3 | 4, .SwitchPort = 1, .LNBType = 0x41});
        Satellite(1, "Hot Bird", 130, {.Switch = 4, .Alimentazione = 3 | 8, .SwitchPort = 0, .LNBType = 0x42}, 5);
        Satellite(2, "[Custom", 300, {.Switch = 0, .Alimentazione = 3, .LNBType = 0, .LNBFreqL = 9750});
        Transponder(11747, 0, 0x31);
        Transponder(650, SatelliteTerrestre, 0);
        Transponder(12000, 1, 0x00, static_cast<std::int16_t>(40000 - 65536), -1, -1);
        Transponder(11000, 2, 0x53);
        // FlagNonAggNome flips the top bit of the PMT column: 100 becomes 32868 here, and the -1
        // of the nameless channel, 65535 unsigned, becomes 32767.
        auto& rai = Canale("Rai 1", static_cast<std::int16_t>(40000 - 65536), 0, FlagNonAggNome | FlagBloccato);
        rai.PMT = 100, rai.NumVPid = 1, rai.VPid = {512}, rai.TipoVPid = {2};
        rai.NumAPid = 1, rai.APid = {static_cast<std::int16_t>(650 | PidAC3)}, rai.LinguaAPid = {0};
        rai.PCR = 513, rai.CAS = CodSeca, rai.IndiceProvider = 1;
        // A PCR of 10000 is not written: the expected row has the video PID in its place, which is
        // 0 for this channel. The nameless channel below, with a PCR of -5, gets its video PID
        // 300.
        auto& radio = Canale("Radio", 2, 2, FlagRadio | FlagSalta);
        radio.NumAPid = 1, radio.APid = {700}, radio.LinguaAPid = {0}, radio.PCR = 10000;
        Canale("Terra", 3, 1);
        auto& vuoto = Canale("", 4, 2, FlagNonAggNome | FlagCodificato);
        vuoto.NumVPid = 1, vuoto.VPid = {300}, vuoto.TipoVPid = {2}, vuoto.PCR = -5;
        Canale("Tab\tName", 5, 0);
        Provider("Sky");
        Provider("[Rai");
        // Terra, index 2, is terrestrial and is not written, so this group yields two rows: Rai 1
        // as service 0 and Radio as service 1. The first column of a favourite row is 1 for radio
        // and 0 for TV, the second is the group.
        Gruppo("A", {0, 2, 1});
        // B and C have no rows of their own but still count as groups: D keeps the number 3 and
        // "Mio" is the fifth, the first one beyond those that [FAVORITE] holds.
        Gruppo("B", {});
        Gruppo("C", {});
        Gruppo("D", {4});
        Gruppo("Mio", {0});
        Gruppo("movie", {0, 3});
    }
};

} // namespace

TEST_F(ScrittoreHumax, EsempioRigaPerRiga) {
    Esempio();
    const auto righe = Esporta();
    std::vector<std::string> attese = {
        "[FORMULA V3 FILE]", "[ANTENNA]", "0\t4294967295\t0\t0\t17\t66\t0\t0\tAstra 19.2E",
        "1\t10750\t5\t0\t17\t168\t0\t0\tHot Bird", "2\t9750\t0\t0\t17\t8\t0\t0\t[Custom"};
    // The antenna section has 32 records even when fewer satellites exist; the free slots are
    // filled with the name "Sat".
    for (int a = 3; a < 32; ++a)
        attese.push_back(std::to_string(a) + "\t4294967295\t0\t0\t17\t8\t0\t0\tSat");
    // Leaving out the terrestrial transponder renumbers the rest, so list indices 0, 2 and 3
    // become 0, 1 and 2, and the services use the new numbers. After the PCR a service row holds
    // encrypted, locked, skipped and the FlagNonAggNome mark, then transponder, provider, name and
    // a number counted apart for V and A rows. Text that would break the format is changed: a tab
    // becomes "_", an empty name becomes a space, and a provider starting with '[' gets a space in
    // front.
    const std::vector<std::string> resto = {"[TS]",
                                            "0\t0\t11747\t27500\t0\t2\t318\t1000",
                                            "1\t1\t12000\t40000\t1\t5\t65535\t65535",
                                            "2\t0\t11000\t27500\t0\t4\t318\t1000",
                                            "[NETWORK]",
                                            "Astra 19.2E",
                                            "Hot Bird",
                                            "[PROVIDER]",
                                            "Sky",
                                            " [Rai",
                                            "[FAVORITE]",
                                            "0\t0\t0",
                                            "1\t0\t1",
                                            "0\t3\t3",
                                            "[SERVICE]",
                                            "V\t40000\t32868\t512\t650\t513\t1\tTRUE\tFALSE\tTRUE\t0\t1\tRai 1\t1",
                                            "A\t2\t65535\t0\t700\t0\t0\tFALSE\tTRUE\tFALSE\t1\t0\tRadio\t1",
                                            "V\t4\t32767\t300\t0\t300\t1\tFALSE\tFALSE\tTRUE\t1\t0\t \t2",
                                            "V\t5\t65535\t0\t0\t0\t0\tFALSE\tFALSE\tFALSE\t0\t0\tTab_Name\t3",
                                            "[MENU]",
                                            Menu};
    attese.insert(attese.end(), resto.begin(), resto.end());
    EXPECT_EQ(righe, attese);
}

TEST_F(ScrittoreHumax, SoloSelezionati) {
    Esempio();
    // View rows count from 1, so row 2 is the channel with index 1.
    viste.SelezionaRiga(Vista::Canali, 2, true); // Radio
    viste.SelezionaRiga(Vista::Canali, 5, true); // Tab_Name
    const auto righe = Esporta(true);
    // Service numbers restart among the channels written: Radio becomes service 0 and Tab_Name
    // service 1.
    EXPECT_EQ(Sezione(righe, "[FAVORITE]"), (std::vector<std::string>{"1\t0\t0", "0\t3\t1"}));
    const auto servizi = Sezione(righe, "[SERVICE]");
    ASSERT_EQ(servizi.size(), 2u);
    EXPECT_TRUE(servizi[1].ends_with("Tab_Name\t1"));
    // Antennas, transponders and providers do not depend on the selection.
    EXPECT_EQ(Sezione(righe, "[TS]").size(), 3u);
}

TEST_F(ScrittoreHumax, TestiDelLNB) {
    struct Caso {
        Byte tipo;
        std::int16_t basso, alto;
        const char* testo;
    };
    // Some types stand for a fixed frequency, written even though both stored values are 0; others
    // write the low value. Type 0x41 gives 4294967295, and for 0xC0 the column is expected to be
    // empty.
    const Caso casi[] = {{0x01, 0, 0, "5150"},       {0x05, 0, 0, "10600"},       {0x08, 0, 0, "11475"},
                         {0x41, 0, 0, "4294967295"}, {0x42, 0, 0, "10750"},       {0x00, 9750, 0, "9750"},
                         {0x09, 5150, 0, "5150"},    {0x43, 9750, 10600, "9750"}, {0x80, 5150, 0, "5150"},
                         {0xC0, 9750, 10600, ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        m().TabLNB[0] = {.LNBType = c.tipo, .LNBFreqL = c.basso, .LNBFreqH = c.alto};
        const auto antenne = Sezione(Esporta(), "[ANTENNA]");
        EXPECT_EQ(antenne[0], std::string("0\t") + c.testo + "\t0\t0\t17\t8\t0\t0\tSat");
    }
}

TEST_F(ScrittoreHumax, ListaVuotaESatellitiOltreIl32) {
    auto righe = Esporta();
    EXPECT_EQ(Sezione(righe, "[ANTENNA]").size(), 32u);
    EXPECT_TRUE(Sezione(righe, "[TS]").empty());
    // Without providers the section still gets one line, the word PROVIDER itself.
    EXPECT_EQ(Sezione(righe, "[PROVIDER]"), (std::vector<std::string>{"PROVIDER"}));
    EXPECT_TRUE(Sezione(righe, "[SERVICE]").empty());
    EXPECT_EQ(righe.back(), Menu);

    SatellitiOltreIl32();
    righe = Esporta();
    const auto antenne = Sezione(righe, "[ANTENNA]");
    // Slot 40 takes the record of slot 31, whose transponder carries no channel and is left out; slot 50 finds
    // no record left.
    EXPECT_EQ(antenne[31], "31\t4294967295\t0\t0\t17\t8\t0\t0\tQuaranta");
    const auto ts = Sezione(righe, "[TS]");
    ASSERT_EQ(ts.size(), 32u);
    EXPECT_TRUE(ts[31].starts_with("31\t31\t12000\t"));
    const auto servizi = Sezione(righe, "[SERVICE]");
    ASSERT_EQ(servizi.size(), 32u);
    EXPECT_EQ(servizi[31], "V\t40\t65535\t0\t0\t0\t0\tFALSE\tFALSE\tFALSE\t31\t0\tC40\t32");
    EXPECT_EQ(Sezione(righe, "[NETWORK]").back(), "Quaranta");
}

// What the file does not hold is told before it is written: the terrestrial channels with their transponder, the
// groups from the fifth on that no genre stands for with the entries that go out, and, for the whole list, the
// satellites that find no antenna record with their transponders.
TEST_F(ScrittoreHumax, CioCheIlFileNonContieneEDetto) {
    // For "esempio" the counts are the 650 transponder, the channel Terra, the group "Mio" and its
    // one entry. "movie" is not counted although it comes sixth, because a genre stands for it.
    // With slots beyond the 32nd, the satellites in slots 31 and 50 are counted with one
    // transponder each.
    const struct {
        const char* nome;
        bool oltreIl32;
        std::vector<int> selezionati;
        ElementiTralasciati atteso;
    } casi[] = {
        {"esempio", false, {}, {.transponder = 1, .canali = 1, .gruppi = 1, .voci = 1}},
        // Rai 1, the only entry of "Mio", is not selected.
        {"esempio, selezionati", false, {2, 5}, {.gruppi = 1}},
        {"satelliti oltre il 32", true, {}, {.satelliti = 2, .transponder = 2}},
        {"satelliti oltre il 32, selezionati", true, {1}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        if (c.oltreIl32) {
            SatellitiOltreIl32();
        } else {
            Esempio();
        }
        RiempiTutteLeViste();
        viste.DeselezionaTutto(Vista::Canali);
        for (int riga : c.selezionati)
            viste.SelezionaRiga(Vista::Canali, riga, true);
        // Cleared just before the export, so the comparison sees its messages alone; where nothing
        // is left out, no message at all is expected.
        messaggi.mostrati.clear();
        Esporta(!c.selezionati.empty());
        std::vector<std::string> attesi;
        if (!c.atteso.Nessuno()) attesi.push_back(Cp1252AUtf8(TestoElementiTralasciati(c.atteso)));
        EXPECT_EQ(messaggi.Testi(), attesi);
    }
}

TEST_F(ScrittoreHumax, LimitiRifiutati) {
    for (int s = 0; s < 33; ++s) {
        Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s + 1), {});
        Transponder(11000, static_cast<Byte>(s), 0);
        Canale("C", static_cast<std::int16_t>(s), static_cast<std::int16_t>(s));
    }
    // The old content lets the test show that a refused export does not touch the file already
    // there.
    const std::string path = ScriviTestoDiProva("vecchia.fvt", "vecchia");
    EXPECT_FALSE(EsportaListaHumaxFVT(path, false));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("32"), std::string::npos);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    // Only a few channels selected: the satellites still count whole.
    viste.SelezionaRiga(Vista::Canali, 1, true);
    EXPECT_FALSE(EsportaListaHumaxFVT(path, true));
    EXPECT_EQ(LeggiTestoDiProva(path), "vecchia");

    // With one transponder left, a single satellite carries channels, so the satellite limit no
    // longer applies and the 4001 channels meet their own limit.
    m().TabTransponder.resize(1);
    m().TabCanali.clear();
    for (int c = 0; c < 4001; ++c)
        Canale("C", static_cast<std::int16_t>(c), 0);
    messaggi.mostrati.clear();
    EXPECT_FALSE(EsportaListaHumaxFVT(path, false));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(messaggi.mostrati[0].testo.ends_with(" (4000)"));
    // Exactly 4000 channels are still accepted, which fixes the limit as inclusive.
    m().TabCanali.pop_back();
    EXPECT_TRUE(EsportaListaHumaxFVT(path, false));
    EXPECT_FALSE(EsportaListaHumaxFVT(PercorsoNonScrivibile(), false));
}
