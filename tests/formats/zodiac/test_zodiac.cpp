/*
 * Checks the text export that writes one fixed-width line per channel, with fields separated by
 * "*". The fixture holds one satellite, one transponder and one channel. The row tests alter these
 * and call RigaZodiac directly, while the file tests copy them into the model through Canali,
 * export to percorso and read the bytes back. The tests refill the views after changing the tables
 * and before exporting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "exchange/TabellaFormati.h"
#include "formats/zodiac/RigaZodiac.h"
#include "model/CodiciLingua.h"
#include "model/Testi.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

class Zodiac : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaCodiciLingua();
        ImpostaNome(sat, "Hot Bird");
        sat.Gradi = 130;
        tp = TransponderDiProva(11766, 0, 0x30); // V, 3/4
        tp.TID = 12400;
        // 40000 does not fit a signed 16-bit field, so it is stored as -25536; the row must print
        // it as 40000 again.
        ch = CanaleDiProva("Rai 1", static_cast<std::int16_t>(40000 - 65536));
        ch.NumVPid = 1;
        ch.VPid = {0x0200};
        ch.NumAPid = 2;
        // The flag sends the second PID to the ac3 field: 0x0101 prints as apid:00257 and 0x0102
        // as ac3:00258.
        ch.APid = {0x0101, PidAC3 | 0x0102};
        ch.LinguaAPid = {9, 0};
        ch.PCR = 512;
        ch.PMT = -1;
        ch.NumTPid = 1;
        ch.TPid = {0x0203};
    }

    bool Esporta(bool solo = false) { return FormatoDi(LISTA_ZODIAC)->esporta->scrivi(percorso, solo); }
    // Binary mode keeps the CR of each line end, which the size and content checks count.
    std::string File() {
        std::ifstream f(percorso, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // n channels on one satellite transponder, and one on a terrestrial one when terrestre.
    void Canali(int n) {
        m().TabSatelliti[0] = sat;
        m().TabTransponder = {tp};
        // The channels are identical copies, so the expected file is the same row n times.
        m().TabCanali.assign(static_cast<std::size_t>(n), ch);
        RiempiTutteLeViste();
    }

    DatiSatellite sat;
    DatiTransponder tp;
    DatiCanale ch;
    std::string percorso = CartellaTemporanea() + "/lista.txt";
};

} // namespace

TEST_F(Zodiac, LaRigaDi166Caratteri) {
    const std::string riga = RigaZodiac(ch, tp, sat);
    // The 16-bit fields print unsigned: the PMT of -1 becomes 65535.
    EXPECT_EQ(riga, "Rai 1          *Hot Bird       \x14\x14\x14\x14\x14*poz:00130*E*frec:11766*V*SR:27500"
                    "*vpid:00512*apid:00257*sid:40000*pcr:00512*pmt:65535*ttext:00515*ac3:00258*FEC:03"
                    "*TID:12400*ITA?");
    EXPECT_EQ(riga.size(), 166u);
}

TEST_F(Zodiac, CampiAiLoroBordi) {
    ImpostaNome(ch, "ab*cdef");
    // Both names are padded or cut to 15 characters, so the first "*" sits at offset 15 and the
    // satellite name starts at 16.
    EXPECT_EQ(RigaZodiac(ch, tp, sat).substr(0, 16), "ab_cdef        *");
    ImpostaNome(ch, "12345678901234567890");
    EXPECT_EQ(RigaZodiac(ch, tp, sat).substr(0, 16), "123456789012345*");
    // The satellite piece is cleaned as the channel name is: a "*" would end the field, a control character
    // would end or split the line.
    ImpostaNome(sat, "Sat*\rX");
    EXPECT_EQ(RigaZodiac(ch, tp, sat).substr(16, 15), "Sat__X         ");
    ImpostaNome(ch, "Rai\nUno\t\x01");
    ImpostaNome(sat, "Hot\nBird");
    EXPECT_EQ(RigaZodiac(ch, tp, sat).substr(0, 31), "Rai_Uno__      *Hot_Bird       ");
    ImpostaNome(sat, "Hot Bird");
    DatiSatellite senzaNome;
    // Positions are tenths of a degree eastward. Above 1800 they turn west: 3600 - 3550 = 50,
    // while 1800 itself stays east.
    senzaNome.Gradi = 3550;
    auto riga = RigaZodiac(ch, tp, senzaNome);
    EXPECT_EQ(riga.substr(16, 15), std::string(15, ' '));
    EXPECT_NE(riga.find("*poz:00050*W*frec:"), std::string::npos);
    senzaNome.Gradi = 1800;
    EXPECT_NE(RigaZodiac(ch, tp, senzaNome).find("*poz:01800*E*frec:"), std::string::npos);
    // A four-digit frequency is padded with a space, unlike the zero-padded fields.
    tp.Frequenza = 3900;
    EXPECT_NE(RigaZodiac(ch, tp, sat).find("*frec: 3900*V"), std::string::npos);

    // APid still holds two values; the count alone must silence both audio fields.
    ch.NumAPid = 0;
    // Only the low 13 bits are the PID: 0xE200 still prints as 00512.
    ch.VPid = {static_cast<std::int16_t>(0xE000 | 0x0200)};
    riga = RigaZodiac(ch, tp, sat);
    EXPECT_NE(riga.find("*vpid:00512*apid:00000"), std::string::npos);
    EXPECT_NE(riga.find("*ac3:00000"), std::string::npos);
    EXPECT_TRUE(riga.ends_with("*   ?"));
    ch.NumAPid = 1;
    ch.LinguaAPid = {LinguaNessuna};
    EXPECT_TRUE(RigaZodiac(ch, tp, sat).ends_with("*   ?"));
    ch.LinguaAPid = {24};
    EXPECT_TRUE(RigaZodiac(ch, tp, sat).ends_with("*   ?"));

    for (Byte fec : {0x00, 0x60, 0x70, 0x80, 0x90, 0xF0}) {
        // The high nibble is the FEC, the low bits the polarization: 3 gives L whatever the FEC.
        tp.PolModFec = static_cast<Byte>(fec | 3);
        riga = RigaZodiac(ch, tp, sat);
        EXPECT_NE(riga.find("*FEC:00"), std::string::npos) << int(fec);
        EXPECT_NE(riga.find("*L*SR:"), std::string::npos);
    }
    tp.PolModFec = 0x51;
    EXPECT_NE(RigaZodiac(ch, tp, sat).find("*H*SR:"), std::string::npos);
    EXPECT_NE(RigaZodiac(ch, tp, sat).find("*FEC:05"), std::string::npos);
}

TEST_F(Zodiac, FileConRigheCRLFSenzaICanaliTerrestri) {
    Canali(2);
    m().TabTransponder.push_back(TransponderDiProva(698, SatelliteTerrestre));
    m().TabCanali.push_back(CanaleDiProva("Terra", 3, 1));
    RiempiTutteLeViste();
    ASSERT_TRUE(Esporta());
    const std::string riga = RigaZodiac(ch, tp, sat) + "\r\n";
    EXPECT_EQ(File(), riga + riga);
}

TEST_F(Zodiac, IlLimiteDi4000Canali) {
    Canali(4000);
    ASSERT_TRUE(Esporta());
    // 166 characters plus CR and LF make 168 bytes per channel.
    EXPECT_EQ(File().size(), 4000u * 168);
    m().TabCanali.push_back(ch);
    RiempiTutteLeViste();
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(messaggi.mostrati[0].testo.ends_with(" (4000)"));
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_EQ(File().size(), 4000u * 168) << "the old file stays";
    // The limit applies to what is exported: ten selected rows pass although the list holds 4001.
    for (int riga = 1; riga <= 10; ++riga)
        viste.SelezionaRiga(Vista::Canali, riga, true);
    ASSERT_TRUE(Esporta(true));
    EXPECT_EQ(File().size(), 10u * 168);
}

TEST_F(Zodiac, UnTerrestreContaPerIlLimite) {
    Canali(4000);
    m().TabTransponder.push_back(TransponderDiProva(698, SatelliteTerrestre));
    m().TabCanali.push_back(CanaleDiProva("Terra", 3, 1));
    RiempiTutteLeViste();
    // The terrestrial channel would not be written, yet it counts as the 4001st.
    EXPECT_FALSE(Esporta());
}

TEST_F(Zodiac, UnaScritturaFallitaLoDice) {
    Canali(1);
    // A non-empty directory at the path can be neither opened for writing nor removed as a plain
    // file.
    fs::create_directories(percorso + "/dentro");
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_TRUE(fs::is_directory(percorso));
}

TEST_F(Zodiac, SenzaCanaliUnFileVuoto) {
    ASSERT_TRUE(Esporta());
    EXPECT_EQ(File(), "");
}
