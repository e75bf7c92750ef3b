/*
 * Checks the SatcoDX exporter by writing small lists to disk and comparing the text at fixed
 * columns. The fixture fills a clean model with one satellite, one transponder and one provider;
 * Canale then adds channels and Esporta writes the file and reads it back, so a test must finish
 * its changes to the model before it exports. A record takes 128 characters in the LISTA_SATCODX
 * format and 328 in LISTA_SATCODX_V10.
 */
#include <gtest/gtest.h>

#include "formats/satcodx/ListaSatcoDX.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

class ScrittoreSatcoDX : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        ImpostaNome(m().TabSatelliti[0], "Astra 19.2E");
        m().TabSatelliti[0].Gradi = 3550;
        DatiTransponder tp = TransponderDiProva(11747, 0, 0x22); // right circular, 2/3
        tp.SymbolRate = 27500;
        tp.NID = 1;
        // Stored as -1 but written as an unsigned 16-bit number, so the record shows 65535.
        tp.TID = -1;
        ImpostaNome(tp, "Mux 1");
        m().AggiungiTransponder(tp);
        DatiProvider p;
        ImpostaNome(p, "Sky");
        m().AggiungiProvider(p);
    }

    // Appends a channel and returns the table's own entry, not the local copy, so later edits
    // reach the export. NumAPid and LinguaAPid are sized from audio to keep the count and the two
    // vectors in step.
    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::vector<std::int16_t> audio = {}) {
        DatiCanale ch = CanaleDiProva(nome, sid, 0);
        ch.NumVPid = 1, ch.VPid = {512}, ch.TipoVPid = {2};
        ch.NumAPid = static_cast<Byte>(audio.size()), ch.APid = audio, ch.LinguaAPid.assign(audio.size(), 9);
        ch.PCR = 513;
        ch.PMT = 100;
        m().AggiungiCanale(ch);
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }

    std::string Esporta(std::int16_t tipo, bool solo = false) {
        const std::string path = CartellaTemporanea() + "/lista.sdx";
        EXPECT_TRUE(EsportaListaSatcoDX(path, solo, tipo));
        return LeggiTestoDiProva(path);
    }
};

} // namespace

TEST_F(ScrittoreSatcoDX, RecordV03EV10) {
    // The SID is a signed 16-bit field: 40000 - 65536 = -25536 is stored, and 40000 comes out.
    auto& ch = Canale("Rai Uno Nome Lungo Oltre", 40000 - 65536, {650});
    ch.NumTPid = 1, ch.TPid = {static_cast<std::int16_t>(575 | PidSub)}, ch.TipoTPid = {1};
    ch.CAS = CodCrypto | CodSeca;
    ch.IndiceProvider = 0;
    // The name is split, 8 characters at column 43 and 12 more at column 115, so this one stops
    // after 20 of its 24 characters. The frequency 11747 becomes 011747000, and although two CAS
    // bits are set, a single four-letter code is written.
    const std::string v03 = "SATCODX103Astra 19.2E       TMPG2011747000"
                            "3"
                            "Rai Uno "
                            "3550"
                            "________"
                            "___"
                            "___"
                            "27500"
                            "2"
                            "0512"
                            "0650"
                            "0513"
                            "40000"
                            "00001"
                            "65535"
                            "ITA"
                            "_"
                            "__"
                            "___"
                            "MGRD"
                            "Nome Lungo O"
                            "\r";
    EXPECT_EQ(Esporta(LISTA_SATCODX), v03);
    const std::string testa = v03.substr(0, 115);
    // After the 115 shared characters come the rest of the name, the provider, the transponder
    // name, three PIDs (PMT, teletext, AC3), 80 blanks and the carriage return: 115 + 56 + 32 + 32
    // + 12 + 80 + 1 = 328.
    std::string v10 = "SATCODX110" + testa.substr(10) + "Nome Lungo Oltre" + std::string(56 - 16, ' ') + "Sky" +
                      std::string(29, ' ') + "Mux 1" + std::string(27, ' ') +
                      "0100"
                      "0575"
                      "0000" +
                      std::string(80, ' ') + "\r";
    ASSERT_EQ(v10.size(), 328u);
    EXPECT_EQ(Esporta(LISTA_SATCODX_V10), v10);
}

TEST_F(ScrittoreSatcoDX, UnRecordPerAudio) {
    Canale("Tre audio", 1, {100, static_cast<std::int16_t>(101 | PidAC3), static_cast<std::int16_t>(102 | PidDTS)});
    m().TabCanali.Scrivi(0).LinguaAPid = {0, 23, 255};
    auto testo = Esporta(LISTA_SATCODX);
    ASSERT_EQ(testo.size(), 3u * 128);
    EXPECT_EQ(testo.substr(79, 4), "0100");
    EXPECT_EQ(testo.substr(102, 3), "ENG");
    EXPECT_EQ(testo.substr(128 + 79, 4), "0101");
    EXPECT_EQ(testo.substr(128 + 102, 3), "CHI");
    EXPECT_EQ(testo.substr(256 + 79, 4), "0102");
    EXPECT_EQ(testo.substr(256 + 102, 3), "___");
    testo = Esporta(LISTA_SATCODX_V10);
    ASSERT_EQ(testo.size(), 3u * 328);
    EXPECT_EQ(testo.substr(243, 4), "0000");
    EXPECT_EQ(testo.substr(328 + 243, 4), "0101");
    SDXEsportaUnPIDAudio = true;
    EXPECT_EQ(Esporta(LISTA_SATCODX).size(), 128u);
}

TEST_F(ScrittoreSatcoDX, CampiParticolari) {
    auto& senzaAudio = Canale("Senza audio", 2);
    senzaAudio.PCR = -1;
    auto& dati = Canale("Dati", 3);
    dati.NumVPid = 0, dati.PCR = -1;
    // The radio flag alone is not enough for an R: with audio PID 0 this record is marked D, while
    // the last channel, on 700, gets the R.
    auto& codificato = Canale(std::string(70, 'n'), 4, {0});
    codificato.VPid = {0};
    codificato.Flag = FlagCodificato | FlagRadio;
    codificato.TunerVideo = 2;
    auto& radio = Canale("Radio", 5, {700});
    radio.NumVPid = 0;
    radio.Flag = FlagRadio;
    // PIDs have 13 bits, so 9000 is beyond 8191 and the audio PID is written in its place. A PCR
    // of -1 falls back to the video PID, or to 8191 when the channel has neither video nor audio.
    radio.PCR = 9000;
    const auto testo = Esporta(LISTA_SATCODX);
    ASSERT_EQ(testo.size(), 4u * 128);
    auto campo = [&](int record, std::size_t inizio, std::size_t n) { return testo.substr(record * 128 + inizio, n); };
    EXPECT_EQ(campo(0, 79, 4), "0000");
    EXPECT_EQ(campo(0, 102, 3), "___");
    EXPECT_EQ(campo(0, 83, 4), "0512");
    EXPECT_EQ(campo(1, 28, 1), "D");
    EXPECT_EQ(campo(1, 83, 4), "8191");
    EXPECT_EQ(campo(2, 28, 1), "D");
    EXPECT_EQ(campo(2, 29, 4), "MPG4");
    EXPECT_EQ(campo(2, 111, 4), "____");
    EXPECT_EQ(campo(2, 43, 8) + campo(2, 115, 12), std::string(20, 'n'));
    EXPECT_EQ(campo(3, 28, 1), "R");
    EXPECT_EQ(campo(3, 75, 4), "0000");
    EXPECT_EQ(campo(3, 83, 4), "0700");
    EXPECT_EQ(Esporta(LISTA_SATCODX_V10).substr(2 * 328 + 43, 8), "nnnnnnnn");
    EXPECT_EQ(Esporta(LISTA_SATCODX_V10).substr(2 * 328 + 115, 56), std::string(56, 'n'));
}

TEST_F(ScrittoreSatcoDX, TerrestriSelezioneEFileSostituito) {
    DatiTransponder terra = TransponderDiProva(650, SatelliteTerrestre, 0);
    m().AggiungiTransponder(terra);
    Canale("Terra", 1, {100}).IndiceTransponder = 1;
    Canale("Sat", 2, {100});
    const std::string path = ScriviTestoDiProva("vecchia.sdx", std::string(1000, 'x'));
    ASSERT_TRUE(EsportaListaSatcoDX(path, false, LISTA_SATCODX));
    EXPECT_EQ(LeggiTestoDiProva(path).size(), 128u);
    // View rows count from 1, so row 1 is the terrestrial channel at index 0. With it alone
    // selected the export succeeds but the file is empty.
    viste.SelezionaRiga(Vista::Canali, 1, true);
    EXPECT_EQ(Esporta(LISTA_SATCODX, true), "");
    EXPECT_FALSE(EsportaListaSatcoDX(PercorsoNonScrivibile(), false, LISTA_SATCODX));
    // Each export tells of the terrestrial channel it leaves out; the failed one then reports its error.
    ASSERT_EQ(messaggi.mostrati.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(messaggi.mostrati[i].testo.find("1 transponder e 1 canale"), std::string::npos)
            << messaggi.mostrati[i].testo;
}
