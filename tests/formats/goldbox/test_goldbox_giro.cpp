#include <gtest/gtest.h>

#include "formats/goldbox/ListaGoldBox.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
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
    const std::int16_t frequenze[] = {10744, 11600, 11601, 12749 - 2, 10714, 12015};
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
    RiempiTutteLeViste();
}

bool Strong(std::int16_t tipo) {
    return tipo != LISTA_GB_PIOPHILIPS_1999 && tipo != LISTA_GB_PIOPHILIPS_4091;
}
bool ConSatelliti(std::int16_t tipo) {
    return tipo == LISTA_GB_STRONG8000_4091 || tipo == LISTA_GB_STRONG8100_4091;
}

} // namespace

TEST_P(GiroGoldBox, EsportaEReimportaDannoLaStessaLista) {
    const auto tipo = GetParam();
    ListaDaRileggere();
    const auto prima = m();
    const auto p = CartellaTemporanea() + "/giro.bin";
    ASSERT_TRUE(EsportaListaGoldBox(p, false, tipo));
    SvuotaLista();
    RiempiTutteLeViste();
    m().ModalitaUnione = true;
    ASSERT_TRUE(ImportaListaGoldBox(p));
    EXPECT_TRUE(messaggi.mostrati.empty());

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
        EXPECT_EQ(b.Nome, a.Nome) << c;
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

INSTANTIATE_TEST_SUITE_P(SeiVarianti, GiroGoldBox,
                         ::testing::Values(LISTA_GB_PIOPHILIPS_1999, LISTA_GB_STRONG8000_1999, LISTA_GB_STRONG8100_1999,
                                           LISTA_GB_PIOPHILIPS_4091, LISTA_GB_STRONG8000_4091,
                                           LISTA_GB_STRONG8100_4091),
                         [](const auto& info) {
                             for (const auto& [tipo, nome] : Varianti)
                                 if (tipo == info.param) return std::string(nome);
                             return std::to_string(info.param);
                         });

class CodificaGoldBox : public ModelloPulito {};

// The receiver's side of these codes is unknown: the writer's and the reader's tables are kept as they are, and
// Conax, NDS and an unknown system do not come back as they went out.
TEST_F(CodificaGoldBox, ConaxENDSNonTornanoComeErano) {
    ListaDaRileggere();
    m().TabCanali[0].CAS = CodConax;
    m().TabCanali[1].CAS = CodNDS;
    m().TabCanali[2].CAS = CodUnknown;
    const auto p = CartellaTemporanea() + "/cas.bin";
    ASSERT_TRUE(EsportaListaGoldBox(p, false, LISTA_GB_STRONG8000_4091));
    SvuotaLista();
    RiempiTutteLeViste();
    ASSERT_TRUE(ImportaListaGoldBox(p));
    EXPECT_EQ(m().TabCanali[0].CAS, CodBeta);
    EXPECT_EQ(m().TabCanali[1].CAS, CodIrdeto);
    EXPECT_EQ(m().TabCanali[2].CAS, 0);
}
