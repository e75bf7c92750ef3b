/*
 * Builds small channel lists in the model, exports them as a sectioned Hyundai text list and
 * compares the lines with expected text. The fixture's helpers fill the satellite, transponder,
 * provider and channel tables, Esporta writes and rereads the file, and Sezione cuts out one
 * section. Transponders refer to satellites by slot, and channels refer to transponders and
 * providers by table index, so the order in which rows are added decides what each channel points
 * to.
 */
#include <gtest/gtest.h>

#include "formats/hyundai/ListaHyundai.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

class ScrittoreHyundai : public ModelloPulito {
protected:
    std::vector<std::string> Esporta(int posti = 32, bool solo = false) {
        const std::string path = CartellaTemporanea() + "/lista.txt";
        // A failed export is recorded without stopping, so the lines are still read back and the
        // caller's own checks run too.
        EXPECT_TRUE(EsportaListaHyundai(path, solo, posti));
        return RigheCRLF(LeggiTestoDiProva(path));
    }

    // The data lines of a section: from the empty line after its headings to the next empty line.
    static std::vector<std::string> Sezione(const std::vector<std::string>& righe, const std::string& nome) {
        std::vector<std::string> dati;
        std::size_t k = 0;
        while (k < righe.size() && righe[k] != nome)
            ++k;
        while (k < righe.size() && !righe[k].empty())
            ++k;
        // Starts one past the empty line that closes the headings. If the section is missing, k is
        // already beyond the end and the result is empty, which is why callers check the size
        // before indexing.
        for (++k; k < righe.size() && !righe[k].empty(); ++k)
            dati.push_back(righe[k]);
        return dati;
    }

    void Satellite(int slot, const std::string& nome, std::int16_t gradi, Byte lnb) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
        m().TabLNB[slot].LNBType = lnb;
    }

    void Transponder(std::int16_t freq, Byte sat, Byte pol, const std::string& nome = {}) {
        DatiTransponder tp = TransponderDiProva(freq, sat, pol);
        ImpostaNome(tp, nome);
        tp.TID = 1000;
        // Stored as a signed 16-bit value, so -1 must come out as 65535 in the file.
        tp.NID = -1;
        m().AggiungiTransponder(tp);
    }

    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, std::int16_t provider = -1) {
        DatiCanale ch = CanaleDiProva(nome, sid, tp);
        ch.NumVPid = 1, ch.VPid = {512}, ch.TipoVPid = {2};
        // The AC3 mark stays in the exported number: 650 plus the 16384 of PidAC3 gives the 17034
        // expected in the audio column.
        ch.NumAPid = 1, ch.APid = {static_cast<std::int16_t>(650 | PidAC3)}, ch.LinguaAPid = {0};
        ch.PCR = -1;
        ch.IndiceProvider = provider;
        m().AggiungiCanale(ch);
        // Hands back the row just added, so a caller can set one more field, such as Flag, in the
        // same statement.
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }

    void Provider(const std::string& nome) {
        DatiProvider p;
        ImpostaNome(p, nome);
        m().AggiungiProvider(p);
    }
};

} // namespace

TEST_F(ScrittoreHyundai, SezioniERighe) {
    Satellite(0, "Astra 19.2E", 192, 0x41);
    // Has a transponder but no channel, so it gets no place in the satellite sections, and its
    // transponder is written with satellite 0. The satellite in slot 2 therefore becomes number 2
    // in the file.
    Satellite(1, "Senza canali", 130, 0x41);
    Satellite(2, "Un nome piuttosto lungo", 3550, 0x02);
    m().TabSatelliti[2].DiSEqCID = 7;
    Transponder(650, SatelliteTerrestre, 0); // ahead of every satellite transponder
    Transponder(11747, 0, 1, "Mux");
    Transponder(12000, 1, 0);
    Transponder(11000, 2, 3);
    Transponder(11100, 2, 2);
    Provider("Sky");
    // A transponder without a name of its own takes the provider of a channel on it, cut to 13
    // characters. With no channel either, as at 12000, the name is two dashes.
    Provider("Un provider di venti");
    Canale("Rai 1", static_cast<std::int16_t>(0x8000), 1, 0).Flag = FlagRadio;
    Canale("Un nome di venti car", 2, 3, 1);
    // Sits on the terrestrial transponder, so it is left out, and the next channel takes number 3.
    Canale("Terra", 3, 0);
    Canale("Doppio \"&\xE9", 4, 4, 0);
    DatiPreferito g;
    for (const char* nome : {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"}) {
        ImpostaNome(g, nome);
        m().AggiungiPreferito(g);
    }
    // The favourites column is a bit mask. The second channel is in groups 0, 2 and 5 and shows 1
    // + 4 = 5, so the sixth group leaves no trace.
    for (int gruppo : {0, 2, 5}) {
        auto& p = m().TabPreferiti.Scrivi(gruppo);
        p.IndiciCanali = {1}, p.IdCanali = {m().TabCanali[1].IdCanale}, p.NumVoci = 1;
    }

    const auto righe = Esporta();
    const std::vector<std::string> nomi = Sezione(righe, "[SATELLITE_NAME_LIST]");
    ASSERT_EQ(nomi.size(), 32u);
    EXPECT_EQ(nomi[0], "1      \"Astra 19.2E\"  ");
    EXPECT_EQ(nomi[1], "2      \"Un nome piutt\"");
    EXPECT_EQ(nomi[2], "3      \"USER3\"        ");
    EXPECT_EQ(nomi[31], "32     \"USER32\"       ");
    const auto satelliti = Sezione(righe, "[SATELLITE]");
    ASSERT_EQ(satelliti.size(), 32u);
    EXPECT_EQ(satelliti[0], "1      \"Astra 19.2E\"     N   10600    9750     0     192   ");
    // Position 3550 is counted eastwards in tenths of a degree, so west of zero it is 3550 - 3600
    // = -50.
    EXPECT_EQ(satelliti[1], "2      \"Un nome piutt\"   N   0000     9750     7     -50   ");
    EXPECT_EQ(satelliti[2], "3      \"USER3\"           Y   0000     0000     0     0");
    const auto tp = Sezione(righe, "[DIGITAL TP]");
    ASSERT_EQ(tp.size(), 4u);
    EXPECT_EQ(tp[0], "1      1      11747    27500    H   \"Mux\"               1000      65535");
    EXPECT_EQ(tp[1], "2      0      12000    27500    V   \"--\"                1000      65535");
    EXPECT_EQ(tp[2], "3      2      11000    27500    H   \"Un provider d\"     1000      65535");
    EXPECT_EQ(tp[3], "4      2      11100    27500    V   \"Sky\"               1000      65535");
    const auto canali = Sezione(righe, "[DIGITAL CHANNEL]");
    ASSERT_EQ(canali.size(), 3u);
    // The service id is written in hexadecimal, hence 8000 for the stored 0x8000.
    EXPECT_EQ(canali[0], "1      1      1      8000     RADIO    \"Rai 1\"          1      N       0       512        "
                         "17034      65535       ");
    EXPECT_EQ(canali[1], "2      3      2      2        TV       \"Un nome di ve\"  1      N       5       512        "
                         "17034      65535       ");
    EXPECT_EQ(canali[2].substr(0, 56), "3      4      2      4        TV       \"Doppio ___\"     ");
    EXPECT_EQ(righe.back(), "[END]");
    // Both satellite sections are padded to 32 lines; the other terms are the four transponders
    // and three channels.
    EXPECT_EQ(righe.size(), 46u - 4 + 32 + 32 + 4 + 3);

    const auto quaranta = Esporta(40);
    // With 40 places the same western position is written unsigned: 65536 - 50 = 65486.
    EXPECT_EQ(Sezione(quaranta, "[SATELLITE]")[1].substr(53), "65486 ");
    EXPECT_EQ(Sezione(quaranta, "[SATELLITE]").size(), 40u);
}

TEST_F(ScrittoreHyundai, OscillatoriPerTipoDiLNB) {
    struct Caso {
        Byte tipo;
        std::int16_t basso, alto;
        const char* colonne;
    };
    // The columns hold the high oscillator first, then the low one, each with at least four
    // digits, so 975 becomes 0975. The first four types give their frequencies although none are
    // stored; the last four use the stored ones.
    const Caso casi[] = {
        {0x01, 0, 0, "0000     5150     "},    {0x08, 0, 0, "0000     11475    "},
        {0x41, 0, 0, "10600    9750     "},    {0x42, 0, 0, "10750    9750     "},
        {0x00, 9750, 0, "0000     9750     "}, {0x43, 9750, 10600, "10600    9750     "},
        {0x80, 5150, 0, "0000     5150     "}, {0xC1, 975, 10750, "10750    0975     "},
    };
    // The satellite needs a transponder with a channel on it, or its line would be the USER1
    // filler and show no oscillators.
    Satellite(0, "S", 192, 0);
    Transponder(11747, 0, 0);
    Canale("C", 1, 0);
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        m().TabLNB[0].LNBType = c.tipo;
        m().TabLNB[0].LNBFreqL = c.basso;
        m().TabLNB[0].LNBFreqH = c.alto;
        EXPECT_EQ(Sezione(Esporta(), "[SATELLITE]")[0].substr(29, 18), c.colonne);
    }
}

TEST_F(ScrittoreHyundai, ListaSenzaCanaliESoloSelezionati) {
    Satellite(0, "S", 192, 0x41);
    Transponder(11747, 0, 0);
    auto righe = Esporta();
    EXPECT_EQ(Sezione(righe, "[SATELLITE_NAME_LIST]")[0], "1      \"USER1\"        ");
    EXPECT_EQ(Sezione(righe, "[DIGITAL TP]")[0].substr(0, 14), "1      0      ");
    EXPECT_TRUE(Sezione(righe, "[DIGITAL CHANNEL]").empty());
    for (int k = 0; k < 4; ++k)
        Canale("C" + std::to_string(k), static_cast<std::int16_t>(k), 0);
    // View rows count from 1, so rows 2 and 4 are C1 and C3. The export numbers them afresh as 1
    // and 2.
    viste.SelezionaRiga(Vista::Canali, 2, true);
    viste.SelezionaRiga(Vista::Canali, 4, true);
    righe = Esporta(32, true);
    const auto canali = Sezione(righe, "[DIGITAL CHANNEL]");
    ASSERT_EQ(canali.size(), 2u);
    EXPECT_EQ(canali[0].substr(0, 7), "1      ");
    EXPECT_NE(canali[0].find("\"C1\""), std::string::npos);
    EXPECT_EQ(canali[1].substr(0, 7), "2      ");
    EXPECT_NE(canali[1].find("\"C3\""), std::string::npos);
}

TEST_F(ScrittoreHyundai, TroppiSatelliti) {
    // Each satellite needs its own transponder and channel to count towards the limit, so 33 are
    // in use against 32 places.
    for (int s = 0; s < 33; ++s) {
        Satellite(s, "S" + std::to_string(s), static_cast<std::int16_t>(s * 10), 0x41);
        Transponder(11000, static_cast<Byte>(s), 0);
        Canale("C", static_cast<std::int16_t>(s), static_cast<std::int16_t>(s));
    }
    const std::string path = ScriviTestoDiProva("vecchia.txt", "vecchia");
    EXPECT_FALSE(EsportaListaHyundai(path, false, 32));
    // The refusal comes before the target is touched, so an earlier file at that path survives.
    EXPECT_EQ(LeggiTestoDiProva(path), "vecchia");
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo.substr(messaggi.mostrati[0].testo.size() - 5), " (32)");
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_TRUE(EsportaListaHyundai(path, false, 40));
    EXPECT_FALSE(EsportaListaHyundai(PercorsoNonScrivibile(), false, 40));
}
