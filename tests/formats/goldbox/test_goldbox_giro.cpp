#include <gtest/gtest.h>

#include "formatcore/ElementiTralasciati.h"
#include "formats/goldbox/ListaGoldBox.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "support/ListaRiccaBinaria.h"
#include "support/ModelloDiProva.h"

namespace {

class GiroGoldBox : public ::testing::WithParamInterface<std::int16_t>, public ModelloPulito {
protected:
};

// Two satellites (one with a motor and a DiSEqC port) and a list of channels with what every layout carries.
void ListaDaRileggere() {
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[0], "Astra");
    l.TabSatelliti[0].Gradi = 192;
    l.TabLNB[0].Switch = 1;
    l.TabLNB[0].SwitchPort = 1;
    ImpostaNome(l.TabSatelliti[1], "Thor");
    l.TabSatelliti[1].Gradi = 3592;
    l.TabSatelliti[1].DiSEqCID = 6;
    l.TabLNB[1].Switch = 4;
    // Both ends of each band, the high band up to the last frequency its unsigned 32 bits hold.
    const std::int16_t frequenze[] = {10744, 11600, 11601, 12750, 7603, 14894};
    for (int i = 0; i < 6; ++i) {
        auto t =
            TransponderDiProva(frequenze[i], static_cast<Byte>(i / 4), static_cast<Byte>(((i % 5 + 1) << 4) | (i % 2)));
        t.SymbolRate = static_cast<std::int16_t>(i % 2 ? 22000 : 27500);
        t.TID = static_cast<std::int16_t>(1000 + i);
        t.NID = static_cast<std::int16_t>(i % 2 ? 70 : 1);
        t.Spectrum = static_cast<std::int16_t>(i % 2);
        l.TabTransponder.push_back(t);
    }
    const std::int32_t sistemi[] = {0, CodSeca, CodIrdeto, CodVia, CodNagra2, CodBeta, CodPowerVU, CodCrypto};
    for (int c = 0; c < 24; ++c) {
        auto ch = CanaleDiProva("Canale " + std::to_string(c), static_cast<std::int16_t>(100 + c),
                                static_cast<std::int16_t>(c % 6));
        ch.NumVPid = c % 4 ? 1 : 0;
        ch.VPid = {static_cast<std::int16_t>(c % 4 ? 0x100 + c : 0)};
        ch.TipoVPid = {255};
        ch.NumAPid = 1;
        ch.APid = {static_cast<std::int16_t>(0x200 + c)};
        ch.LinguaAPid = {255};
        ch.PCR = static_cast<std::int16_t>(0x100 + c);
        ch.CAS = sistemi[c % 8];
        ch.VEcm = ch.CAS ? static_cast<std::int16_t>(0x1700 + c) : -1;
        ch.AEcm = -1;
        ch.Flag = static_cast<Byte>((ch.CAS ? FlagCodificato : 0) | (c % 3 == 0 ? FlagBloccato : 0) |
                                    (ch.NumVPid ? 0 : FlagRadio));
        l.TabCanali.push_back(ch);
    }
    // A name of 255 characters (the file keeps 16), one of Windows-1252 letters, a data channel without PIDs.
    ImpostaNome(l.TabCanali.Scrivi(5), std::string(255, 'N'));
    ImpostaNome(l.TabCanali.Scrivi(6), "Caf\xE9 \xDC"
                                       "ber");
    {
        auto& dati = l.TabCanali.Scrivi(20);
        dati.NumAPid = 0;
        dati.APid = {0};
        dati.Flag &= static_cast<Byte>(~FlagRadio);
    }
    RiempiTutteLeViste();
}

bool Strong(std::int16_t tipo) {
    return tipo != LISTA_GB_PIOPHILIPS_1999 && tipo != LISTA_GB_PIOPHILIPS_4091;
}
bool ConSatelliti(std::int16_t tipo) {
    return tipo == LISTA_GB_STRONG8000_4091 || tipo == LISTA_GB_STRONG8100_4091;
}

// Exports the open list in the variant, empties the list and imports the file back as the import command does;
// the list as it was before.
ModelloLista EsportaERileggi(std::int16_t tipo, const std::string& nome) {
    const ModelloLista prima = Lista();
    const auto p = CartellaTemporanea() + "/" + nome;
    EXPECT_TRUE(EsportaListaGoldBox(p, false, tipo));
    SvuotaLista();
    RiempiTutteLeViste();
    Lista().ModalitaUnione = true;
    EXPECT_TRUE(ImportaListaGoldBox(p));
    return prima;
}

} // namespace

TEST_P(GiroGoldBox, EsportaEReimportaDannoLaStessaLista) {
    const auto tipo = GetParam();
    ListaDaRileggere();
    const auto prima = EsportaERileggi(tipo, "giro.bin");
    // Astra's transponders carry four channels each, Thor's its motor position 6: two codes, one per satellite.
    if (ConSatelliti(tipo)) {
        EXPECT_TRUE(messaggi.mostrati.empty());
    } else {
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.posizioni = 2})));
    }

    ASSERT_EQ(m().NumTransponder(), prima.NumTransponder());
    for (int t = 0; t < prima.NumTransponder(); ++t) {
        const auto& a = prima.TabTransponder[t];
        const auto& b = m().TabTransponder[t];
        EXPECT_EQ(b.Frequenza, a.Frequenza) << t;
        EXPECT_EQ(b.SymbolRate, a.SymbolRate) << t;
        EXPECT_EQ(b.PolModFec, a.PolModFec) << t;
        EXPECT_EQ(b.TID, a.TID) << t;
        EXPECT_EQ(b.NID, a.NID) << t;
        EXPECT_EQ(b.Spectrum, a.Spectrum) << t;
        if (ConSatelliti(tipo)) {
            EXPECT_EQ(b.IndiceSatellite, a.IndiceSatellite) << t;
        }
    }
    if (ConSatelliti(tipo)) {
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(m().TabSatelliti[s].Nome, prima.TabSatelliti[s].Nome) << s;
            EXPECT_EQ(m().TabSatelliti[s].Gradi, prima.TabSatelliti[s].Gradi) << s;
            EXPECT_EQ(m().TabSatelliti[s].DiSEqCID, prima.TabSatelliti[s].DiSEqCID) << s;
            EXPECT_EQ(m().TabLNB[s].Switch, prima.TabLNB[s].Switch) << s;
            EXPECT_EQ(m().TabLNB[s].SwitchPort, prima.TabLNB[s].SwitchPort) << s;
        }
        EXPECT_EQ(ContaSatelliti(), 2);
    }
    ASSERT_EQ(m().NumCanali(), prima.NumCanali());
    for (int c = 0; c < prima.NumCanali(); ++c) {
        const auto& a = prima.TabCanali[c];
        const auto& b = m().TabCanali[c];
        EXPECT_EQ(b.Nome, a.Nome.substr(0, 16)) << c;
        EXPECT_EQ(b.SID, a.SID) << c;
        EXPECT_EQ(b.IndiceTransponder, a.IndiceTransponder) << c;
        EXPECT_EQ(b.VPid[0], a.VPid[0]) << c;
        EXPECT_EQ(b.APid[0], a.APid[0]) << c;
        EXPECT_EQ(b.PCR, a.PCR) << c;
        EXPECT_EQ(b.VEcm, a.VEcm) << c;
        EXPECT_EQ(b.AEcm, a.AEcm) << c;
        // The flags byte of the Strong 1999-channel layouts carries no system, and a Strong file's flags byte alone
        // says whether a channel is scrambled.
        const bool senzaSistema = Strong(tipo) && !ConSatelliti(tipo);
        EXPECT_EQ(b.Flag, senzaSistema ? (a.Flag & ~FlagCodificato) : a.Flag) << c;
        // The conditional-access system goes out and back only in the Strong 4091-channel layouts.
        EXPECT_EQ(b.CAS, ConSatelliti(tipo) ? a.CAS : 0) << c;
    }
}

// The six layouts, named as their export choices name them.
const std::pair<std::int16_t, const char*> Varianti[] = {
    {LISTA_GB_PIOPHILIPS_1999, "PioneerPhilips1999"}, {LISTA_GB_STRONG8000_1999, "Strong8000_1999"},
    {LISTA_GB_STRONG8100_1999, "Strong8100_1999"},    {LISTA_GB_PIOPHILIPS_4091, "PioneerPhilips4091"},
    {LISTA_GB_STRONG8000_4091, "Strong8000_4091"},    {LISTA_GB_STRONG8100_4091, "Strong8100_4091"},
};

std::string NomeVariante(const ::testing::TestParamInfo<std::int16_t>& info) {
    for (const auto& [tipo, nome] : Varianti)
        if (tipo == info.param) return nome;
    return std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(SeiVarianti, GiroGoldBox,
                         ::testing::Values(LISTA_GB_PIOPHILIPS_1999, LISTA_GB_STRONG8000_1999, LISTA_GB_STRONG8100_1999,
                                           LISTA_GB_PIOPHILIPS_4091, LISTA_GB_STRONG8000_4091,
                                           LISTA_GB_STRONG8100_4091),
                         NomeVariante);

class CodificaGoldBox : public ModelloPulito {};

// The receiver's side of these codes is unknown: the writer's and the reader's tables are kept as they are, and
// Conax, NDS and an unknown system do not come back as they went out.
TEST_F(CodificaGoldBox, ConaxENDSNonTornanoComeErano) {
    ListaDaRileggere();
    m().TabCanali.Scrivi(0).CAS = CodConax;
    m().TabCanali.Scrivi(1).CAS = CodNDS;
    m().TabCanali.Scrivi(2).CAS = CodUnknown;
    const auto p = CartellaTemporanea() + "/cas.bin";
    ASSERT_TRUE(EsportaListaGoldBox(p, false, LISTA_GB_STRONG8000_4091));
    SvuotaLista();
    RiempiTutteLeViste();
    ASSERT_TRUE(ImportaListaGoldBox(p));
    EXPECT_EQ(m().TabCanali[0].CAS, CodBeta);
    EXPECT_EQ(m().TabCanali[1].CAS, CodIrdeto);
    EXPECT_EQ(m().TabCanali[2].CAS, 0);
}

class GiroGoldBox4091 : public ::testing::WithParamInterface<std::int16_t>, public ModelloPulito {};

// 300 transponders on one satellite: the numbers past 255 go out as a number byte and a high byte, with or without
// satellite records, and come back to the same transponder. Satellites east, west, at 0.0 and past 100 degrees (to
// the degree: the position text has five characters).
TEST_P(GiroGoldBox4091, TrecentoTransponderSuUnSatellite) {
    const auto tipo = GetParam();
    auto& l = Lista();
    const char* nomi[] = {"Astra", "Thor", "Zero", "Asia"};
    const std::int16_t gradi[] = {192, 3592, 0, 1300};
    for (int s = 0; s < 4; ++s) {
        ImpostaNome(l.TabSatelliti[s], nomi[s]);
        l.TabSatelliti[s].Gradi = gradi[s];
    }
    for (int i = 0; i < 303; ++i) {
        const int s = i < 300 ? 0 : i - 299;
        auto t = TransponderDiProva(static_cast<std::int16_t>(10700 + i * 13), static_cast<Byte>(s), 0x30);
        t.TID = static_cast<std::int16_t>(i + 1);
        l.TabTransponder.push_back(t);
    }
    for (int t : {0, 43, 254, 255, 256, 299, 300, 301, 302}) {
        auto ch = CanaleDiProva("Tp " + std::to_string(t + 1), static_cast<std::int16_t>(1000 + t),
                                static_cast<std::int16_t>(t));
        l.TabCanali.push_back(ch);
    }
    RiempiTutteLeViste();
    const auto prima = EsportaERileggi(tipo, "giro300.bin");
    if (tipo == LISTA_GB_PIOPHILIPS_4091) {
        // The transponders with a channel all carry code 1, Astra's without one code 0.
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati(
                                                  {.posizioni = 4, .satellitiStessoCodice = 4, .satellitiDivisi = 1})));
    } else {
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
    ASSERT_EQ(m().NumTransponder(), 303);
    for (int t = 0; t < 303; ++t) {
        EXPECT_EQ(m().TabTransponder[t].Frequenza, prima.TabTransponder[t].Frequenza) << t;
        EXPECT_EQ(m().TabTransponder[t].TID, prima.TabTransponder[t].TID) << t;
    }
    ASSERT_EQ(m().NumCanali(), prima.NumCanali());
    for (int c = 0; c < prima.NumCanali(); ++c) {
        EXPECT_EQ(m().TabCanali[c].Nome, prima.TabCanali[c].Nome) << c;
        EXPECT_EQ(m().TabCanali[c].IndiceTransponder, prima.TabCanali[c].IndiceTransponder) << c;
    }
    if (tipo == LISTA_GB_PIOPHILIPS_4091) return; // satellites by code only
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(m().TabSatelliti[s].Nome, nomi[s]) << s;
        EXPECT_EQ(m().TabSatelliti[s].Gradi, gradi[s]) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(TreVarianti, GiroGoldBox4091,
                         ::testing::Values(LISTA_GB_PIOPHILIPS_4091, LISTA_GB_STRONG8000_4091,
                                           LISTA_GB_STRONG8100_4091),
                         NomeVariante);

class TralasciatiGoldBox : public ModelloPulito {};

// What a GoldBox file cannot hold is told once, before it is written: the terrestrial transponders with their
// channels, the favourite groups (none in the layouts without satellite records, eight in the others) and, in the
// layouts without satellite records, the satellite's name and position.
TEST_F(TralasciatiGoldBox, TerrestriEGruppiSonoContati) {
    struct Caso {
        std::int16_t tipo;
        int gruppi;
        int posizioni;
    } casi[] = {{LISTA_GB_PIOPHILIPS_1999, 10, 1}, {LISTA_GB_PIOPHILIPS_4091, 10, 1}, {LISTA_GB_STRONG8000_4091, 2, 0}};
    for (const auto& c : casi) {
        SvuotaLista();
        auto& l = Lista();
        ImpostaNome(l.TabSatelliti[0], "Astra");
        l.TabTransponder.push_back(TransponderDiProva(11778));
        auto terrestre = TransponderDiProva(4740);
        terrestre.IndiceSatellite = SatelliteTerrestre;
        l.TabTransponder.push_back(terrestre);
        l.TabCanali.push_back(CanaleDiProva("Sat", 1, 0));
        l.TabCanali.push_back(CanaleDiProva("Dtt 1", 2, 1));
        l.TabCanali.push_back(CanaleDiProva("Dtt 2", 3, 1));
        for (int g = 0; g < 10; ++g) {
            DatiPreferito p;
            ImpostaNome(p, "Gruppo " + std::to_string(g));
            l.AggiungiPreferito(p);
        }
        RiempiTutteLeViste();
        messaggi.mostrati.clear();
        ASSERT_TRUE(EsportaListaGoldBox(CartellaTemporanea() + "/tralasciati.bin", false, c.tipo)) << c.tipo;
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.tipo;
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  Cp1252AUtf8(TestoElementiTralasciati(
                      {.transponder = 1, .canali = 2, .gruppi = c.gruppi, .posizioni = c.posizioni})))
            << c.tipo;
    }
}

// Astra 19.2E with two transponders (one channel, two channels), Hot Bird 13.0E with one (one channel) and
// Eutelsat 5W with one (two channels); with a motor, each at its own position number.
void TreSatelliti(bool motore) {
    auto& l = Lista();
    const struct {
        const char* nome;
        std::int16_t gradi;
    } satelliti[] = {{"Astra", 192}, {"Hot Bird", 130}, {"Eutelsat 5W", 3550}};
    for (int s = 0; s < 3; ++s) {
        ImpostaNome(l.TabSatelliti[s], satelliti[s].nome);
        l.TabSatelliti[s].Gradi = satelliti[s].gradi;
        l.TabSatelliti[s].DiSEqCID = static_cast<Byte>(motore ? s + 1 : 0);
        l.TabLNB[s].Switch = motore ? 4 : 0;
    }
    const struct {
        std::int16_t frequenza;
        Byte slot;
        int canali;
    } transponder[] = {{11778, 0, 1}, {12188, 0, 2}, {11034, 1, 1}, {11220, 2, 2}};
    for (const auto& t : transponder) {
        l.TabTransponder.push_back(TransponderDiProva(t.frequenza, t.slot));
        for (int c = 0; c < t.canali; ++c)
            l.TabCanali.push_back(CanaleDiProva("C" + std::to_string(l.NumCanali()),
                                                static_cast<std::int16_t>(100 + l.NumCanali()),
                                                static_cast<std::int16_t>(l.NumTransponder() - 1)));
    }
    RiempiTutteLeViste();
}

// Astra 19.2E alone, its four transponders carrying 1, 2, 2 and 3 channels; with a motor, at position number 9.
void UnSatelliteConTransponderDiversi(bool motore) {
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[0], "Astra");
    l.TabSatelliti[0].Gradi = 192;
    l.TabSatelliti[0].DiSEqCID = motore ? 9 : 0;
    l.TabLNB[0].Switch = motore ? 4 : 0;
    const std::int16_t frequenze[] = {10744, 11778, 12188, 12604};
    const int canali[] = {1, 2, 2, 3};
    for (int t = 0; t < 4; ++t) {
        l.TabTransponder.push_back(TransponderDiProva(frequenze[t]));
        for (int k = 0; k < canali[t]; ++k)
            l.TabCanali.push_back(CanaleDiProva("C" + std::to_string(l.NumCanali()),
                                                static_cast<std::int16_t>(100 + l.NumCanali()),
                                                static_cast<std::int16_t>(t)));
    }
    RiempiTutteLeViste();
}

// The layouts without satellite records name no satellite and give it no position: each transponder carries a
// code, its channel count where the satellite has no motor, which is all a reader has to tell satellites apart.
// Both are told before the file is written; the layouts with satellite records keep names and positions. Mended:
// a satellite whose transponders carry different numbers of channels comes back as one satellite per number, and
// the export did not say so; it is told once, with the satellites it concerns.
TEST_F(TralasciatiGoldBox, SatellitiSenzaNomeNePosizioneESatellitiConLoStessoCodice) {
    const struct {
        void (*lista)(bool motore);
        std::int16_t tipo;
        bool motore;
        ElementiTralasciati atteso;
        int satellitiRiletti;
    } casi[] = {
        // Astra's transponders go under codes 1 and 2, shared with Hot Bird and Eutelsat 5W: read back, two
        // satellites, "Sat 01" and "Sat 02", each with transponders of different satellites, and Astra's split
        // between them.
        {TreSatelliti,
         LISTA_GB_PIOPHILIPS_1999,
         false,
         {.posizioni = 3, .satellitiStessoCodice = 3, .satellitiDivisi = 1},
         2},
        {TreSatelliti,
         LISTA_GB_STRONG8000_1999,
         false,
         {.posizioni = 3, .satellitiStessoCodice = 3, .satellitiDivisi = 1},
         2},
        {TreSatelliti,
         LISTA_GB_STRONG8100_1999,
         false,
         {.posizioni = 3, .satellitiStessoCodice = 3, .satellitiDivisi = 1},
         2},
        {TreSatelliti,
         LISTA_GB_PIOPHILIPS_4091,
         false,
         {.posizioni = 3, .satellitiStessoCodice = 3, .satellitiDivisi = 1},
         2},
        // A motor's position number is the code: one per satellite.
        {TreSatelliti, LISTA_GB_PIOPHILIPS_1999, true, {.posizioni = 3}, 3},
        {TreSatelliti, LISTA_GB_PIOPHILIPS_4091, true, {.posizioni = 3}, 3},
        {TreSatelliti, LISTA_GB_STRONG8000_4091, false, {}, 3},
        {TreSatelliti, LISTA_GB_STRONG8100_4091, true, {}, 3},
        // One satellite, three channel counts: three satellites read back.
        {UnSatelliteConTransponderDiversi, LISTA_GB_PIOPHILIPS_1999, false, {.posizioni = 1, .satellitiDivisi = 1}, 3},
        {UnSatelliteConTransponderDiversi, LISTA_GB_STRONG8000_1999, false, {.posizioni = 1, .satellitiDivisi = 1}, 3},
        {UnSatelliteConTransponderDiversi, LISTA_GB_STRONG8100_1999, false, {.posizioni = 1, .satellitiDivisi = 1}, 3},
        {UnSatelliteConTransponderDiversi, LISTA_GB_PIOPHILIPS_4091, false, {.posizioni = 1, .satellitiDivisi = 1}, 3},
        {UnSatelliteConTransponderDiversi, LISTA_GB_PIOPHILIPS_1999, true, {.posizioni = 1}, 1},
        {UnSatelliteConTransponderDiversi, LISTA_GB_STRONG8000_4091, false, {}, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << (c.motore ? " motore" : ""));
        SvuotaLista();
        c.lista(c.motore);
        const int transponder = m().NumTransponder(), canali = m().NumCanali();
        messaggi.mostrati.clear();
        EsportaERileggi(c.tipo, "codici.bin");
        std::vector<std::string> attesi;
        if (!c.atteso.Nessuno()) attesi.push_back(Cp1252AUtf8(TestoElementiTralasciati(c.atteso)));
        EXPECT_EQ(messaggi.Testi(), attesi);
        EXPECT_EQ(ContaSatelliti(), c.satellitiRiletti);
        EXPECT_EQ(m().NumTransponder(), transponder);
        EXPECT_EQ(m().NumCanali(), canali);
    }
}

class RiccaGoldBox : public ::testing::WithParamInterface<std::int16_t>, public ModelloPulito {};

// The rich list through the layouts that hold more than 255 transponders: every channel comes back with what the
// layout keeps; the favourite groups go out and back as numbered groups where the file has satellite records, and
// are told as left out where it has none.
TEST_P(RiccaGoldBox, ListaRiccaAndataERitorno) {
    const auto tipo = GetParam();
    ListaRiccaBinaria();
    const auto prima = EsportaERileggi(tipo, "ricca.bin");
    const bool conSatelliti = ConSatelliti(tipo);
    if (conSatelliti) {
        EXPECT_TRUE(messaggi.mostrati.empty());
    } else {
        // Nor do they name the five satellites; the transponders' codes are their channel counts, shared by all, and
        // one satellite's transponders carry different counts.
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  Cp1252AUtf8(TestoElementiTralasciati(
                      {.gruppi = 2, .voci = 4, .posizioni = 5, .satellitiStessoCodice = 5, .satellitiDivisi = 1})));
    }
    ConfrontaGiroBinario(prima, {.lunghezzaNome = 16, .posizioni = conSatelliti, .gruppi = false});
    if (!conSatelliti) {
        EXPECT_EQ(m().NumPreferiti(), 0);
        EXPECT_EQ(m().NumPreferitiImportati, -1);
        return;
    }
    ASSERT_EQ(m().NumPreferiti(), 2);
    EXPECT_EQ(m().NumPreferitiImportati, 2);
    const std::vector<std::vector<std::int16_t>> sid = {{101, 104, 201}, {102}};
    for (int g = 0; g < 2; ++g) {
        const auto& p = m().TabPreferiti[g];
        EXPECT_EQ(p.Nome, "Preferiti " + std::to_string(g + 1));
        std::vector<std::int16_t> membri;
        for (int e = 0; e < p.NumVoci; ++e)
            membri.push_back(m().TabCanali[p.IndiciCanali[e]].SID);
        EXPECT_EQ(membri, sid[g]) << g;
    }
}

INSTANTIATE_TEST_SUITE_P(TreVarianti, RiccaGoldBox,
                         ::testing::Values(LISTA_GB_PIOPHILIPS_4091, LISTA_GB_STRONG8000_4091,
                                           LISTA_GB_STRONG8100_4091),
                         NomeVariante);
