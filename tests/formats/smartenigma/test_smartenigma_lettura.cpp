// The Smart Enigma reader: the information block and header as written, the code tables, our packing, the record
// layouts read from files built byte by byte, the choice of satellites, merging, and damaged or foreign files.
#include <gtest/gtest.h>

#include "FileSmartDiProva.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/InserimentoDelComando.h"
#include "formats/smartenigma/CodiciSmartEnigma.h"
#include "formats/smartenigma/HeaderSmartEnigma.h"
#include "formats/smartenigma/ListaSmartEnigma.h"
#include "formats/smartenigma/PackerSmartEnigma.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/file/FileBinario.h"

namespace {

// Importa writes the built file to disk and reads it from there, so the information block, the
// packing and the records are all exercised. ListaVuota then tells whether a refused file left
// anything behind.
class LetturaSmart : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        // Some tests look for words in the messages shown, so the texts must be loaded before an
        // import.
        CaricaTestiPredefiniti();
    }

    // Astra 19.2E on a universal LNB, one transponder (11778 V 3/4, provider "ARD") and one TV channel.
    static FileSmartDiProva FileBase() {
        FileSmartDiProva f;
        // Position 192 is in tenths of a degree. In the options, 2 << 1 is tone mode 2 and 1 << 19
        // is power code 1.
        f.Satellite("Astra", 9750, 10600, 192, 1u | (2u << 1) | (1u << 19));
        f.Transponder(11778, 27500, 1u | (3u << 2), {"ARD"});
        CanaleDiFile c;
        c.nome = "Das Erste";
        c.video = 101;
        c.pcr = 101;
        c.pmt = 100;
        c.televideo = 104;
        c.sid = 28106;
        // An audio entry holds the PID in its low bits, the AC3 mark in bit 14 and the language
        // code from bit 19: code 18 reads as language 0 and code 23 as language 6.
        c.audio = {102u | (18u << 19), 103u | (1u << 14) | (23u << 19)};
        c.opzioni = 0u << 25;
        f.Canale(c);
        return f;
    }

    bool Importa(const FileSmartDiProva& f) { return ImportaListaSmartEnigma(f.SuDisco()); }

    bool ListaVuota() {
        return m().NumCanali() == 0 && m().NumTransponder() == 0 && ContaSatelliti() == 0 && m().NumPreferiti() == 0;
    }
};

Bytes BytesDi(const ScrittoreByte& w) {
    return w.Dati();
}

} // namespace

TEST(SmartEnigma, BloccoInformazioniScritto) {
    ScrittoreByte w;
    // The length has four different bytes and the counts 3 to 6 all differ, so a wrong byte order
    // or two swapped fields would show.
    ScriviInfoSmartEnigma(w, InfoSmartEnigmaScritta(0x01020304, 3, 4, 5, 6));
    const Bytes b = BytesDi(w);
    ASSERT_EQ(b.size(), 64u);
    // The lengths are explicit because a literal with embedded zeros would otherwise end at the
    // first one.
    EXPECT_EQ(Testo(b, 0, 4), std::string("SDX\0", 4));
    EXPECT_EQ(Testo(b, 4, 24), std::string("CXDatabaseV1.00.sdx\0\0\0\0\0", 24));
    EXPECT_EQ(U32(b, 28), 0x01020304u);
    // Four record counts, then the declared sizes of satellite, transponder, channel, header and
    // group entry, the number of groups, the size of a group and three more values. Fourteen
    // fields of 2 bytes run from 32 to 59, so the last number sits at 60 and closes the 64 bytes.
    const std::uint16_t attesi[] = {3, 4, 5, 6, 28, 76, 276, 200, 4, 8, 1208, 100, 0, 0};
    for (std::size_t k = 0; k < std::size(attesi); ++k)
        EXPECT_EQ(U16(b, 32 + 2 * k), attesi[k]) << "field at " << 32 + 2 * k;
    EXPECT_EQ(U32(b, 60), 0u);
}

TEST(SmartEnigma, HeaderPredefinito) {
    const auto h = HeaderPredefinitoSmartEnigma();
    ASSERT_EQ(h.size(), 196u);
    // The checks cover bytes 0 to 195 without a gap, so a change to any default byte fails here.
    // Bytes 28 to 155 are the eight empty group names of 16 bytes.
    EXPECT_EQ(Bytes(h.begin(), h.begin() + 8), (Bytes{0, 5, 100, 0, 38, 1, 120, 2}));
    EXPECT_EQ(Testo(h, 8, 7), "0000000");
    EXPECT_EQ(Bytes(h.begin() + 15, h.begin() + 24), (Bytes{48, 0, 8, 3, 5, 246, 45, 108, 107}));
    EXPECT_EQ(U32(h, 24), 0x1E020009u);
    EXPECT_EQ(Bytes(h.begin() + 28, h.begin() + 156), Bytes(128, 0));
    EXPECT_EQ(U16(h, 156), 0);
    EXPECT_EQ(U16(h, 158), 30);
    EXPECT_EQ(U16(h, 160), 0);
    EXPECT_EQ(Bytes(h.begin() + 162, h.begin() + 168), (Bytes{0, 0, 161, 0, 125, 1}));
    EXPECT_EQ(U32(h, 168), 130u);
    EXPECT_EQ(Bytes(h.begin() + 172, h.begin() + 180), (Bytes{0, 57, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(U32(h, 180), 0x7D00000Au);
    EXPECT_EQ(Bytes(h.begin() + 184, h.end()), Bytes(12, 0));
}

TEST(SmartEnigma, TabelleDeiCodici) {
    // Each of the 24 languages must survive writing and rereading. Indexes 24 and 255 have no code
    // and give 0, and 0 reads back as 255.
    for (Byte i = 0; i < 24; ++i)
        EXPECT_EQ(IndiceLinguaAudioSmartEnigma(CodiceLinguaSmartEnigma(i)), i);
    EXPECT_EQ(CodiceLinguaSmartEnigma(0), 18);
    EXPECT_EQ(CodiceLinguaSmartEnigma(9), 30);
    EXPECT_EQ(CodiceLinguaSmartEnigma(255), 0);
    EXPECT_EQ(CodiceLinguaSmartEnigma(24), 0);
    EXPECT_EQ(IndiceLinguaAudioSmartEnigma(0), 255);
    EXPECT_EQ(IndiceLinguaAudioSmartEnigma(2), 255);

    EXPECT_EQ(CasDaMascheraSmart(0x0009), CodVia | CodIrdeto);
    EXPECT_EQ(CasDaMascheraSmart(0x8000), CodUnknown);
    EXPECT_EQ(CasDaMascheraSmart(0x0200), CodUnknown);
    // The two mask functions are not inverses: with no CAS the mask is 0x8000, which reads as
    // CodUnknown.
    EXPECT_EQ(MascheraCasSmart(0), 0x8000u);
    EXPECT_EQ(MascheraCasSmart(CodNagra2 | CodAlpha | CodIrdeto), 0x0180u);

    // File FEC codes 0-7 and the list's codes (0 Auto, 4 5/6, 5 7/8, 8 4/5).
    const Byte fec[] = {0, 1, 2, 3, 8, 4, 5, 0};
    for (std::uint32_t c = 0; c < 8; ++c)
        EXPECT_EQ(FecDaCodiceSmart(c), fec[c]);
    for (Byte f : {6, 7, 9})
        EXPECT_EQ(CodiceFecSmart(f), 0u) << int(f);
    EXPECT_EQ(CodiceFecSmart(8), 4u);

    // One function converts both ways, so it must be its own inverse: 0 gives 1 and 1 gives 0.
    for (Byte p = 0; p < 4; ++p)
        EXPECT_EQ(PolarizzazioneSmart(static_cast<Byte>(PolarizzazioneSmart(p))), p);
    EXPECT_EQ(PolarizzazioneSmart(0), 1u); // V is file code 1

    // The flag picks between two codings of the same field: code 1 becomes 1 when it is true and 3
    // when it is false.
    EXPECT_EQ(AlimentazioneDaCodiceSmart(1, true), 1);
    EXPECT_EQ(AlimentazioneDaCodiceSmart(5, true), 2);
    EXPECT_EQ(AlimentazioneDaCodiceSmart(0, true), 3);
    EXPECT_EQ(AlimentazioneDaCodiceSmart(1, false), 3);
    EXPECT_EQ(AlimentazioneDaCodiceSmart(0, false), 0);
    EXPECT_EQ(AlimentazioneDaCodiceSmart(2, false), 1);
    for (Byte a = 0; a < 4; ++a)
        EXPECT_EQ(AlimentazioneDaCodiceSmart(CodiceAlimentazioneSmart(a), false), a);
}

TEST(SmartEnigma, IlPackerRileggeCioCheScrive) {
    Bytes lista(5000);
    for (std::size_t i = 0; i < lista.size(); ++i)
        lista[i] = static_cast<std::uint8_t>(i * 7);
    const auto info = InfoSmartEnigmaScritta(5000, 1, 2, 3, 4);
    const auto file = SMARTCompressList(lista, info);
    ScrittoreByte w;
    ScriviInfoSmartEnigma(w, info);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 64), w.Dati()) << "the file begins with the information block";
    EXPECT_EQ(Testo(file, 64, 4), "VSZ1");
    const auto l = SMARTDeCompressList(file);
    EXPECT_EQ(l.esito, EsitoSpacchettamento::Riuscito);
    EXPECT_EQ(l.dati, lista);

    Bytes straniero = file;
    straniero[64] = 0x78; // another program's payload
    EXPECT_EQ(SMARTDeCompressList(straniero).esito, EsitoSpacchettamento::NonSupportato);
    // Two bytes of the four-letter mark are left, too few to recognise the packing, so the answer
    // is NonSupportato and not Danneggiato.
    EXPECT_EQ(SMARTDeCompressList(Bytes(file.begin(), file.begin() + 66)).esito, EsitoSpacchettamento::NonSupportato);
    Bytes corrotto = file;
    // XOR with a non-zero value changes the byte whatever it was, which a plain assignment would
    // not ensure.
    corrotto[file.size() - 6] ^= 0x55;
    EXPECT_EQ(SMARTDeCompressList(corrotto).esito, EsitoSpacchettamento::Danneggiato);
    EXPECT_EQ(SMARTDeCompressList(Bytes(file.begin(), file.end() - 10)).esito, EsitoSpacchettamento::Danneggiato);
    Bytes lungo = file;
    lungo[68] = 0xFF; // an unpacked length that the stream does not hold
    EXPECT_EQ(SMARTDeCompressList(lungo).esito, EsitoSpacchettamento::Danneggiato);
}

TEST_F(LetturaSmart, ImportaUnFileCompleto) {
    ASSERT_TRUE(Importa(FileBase()));
    ASSERT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x41);
    EXPECT_EQ(m().TabLNB[0].Alimentazione, 0x03 | 0x04); // power code 1: On; tone mode 2: 22 kHz
    ASSERT_EQ(m().NumTransponder(), 1);
    const auto& t = m().TabTransponder[0];
    EXPECT_EQ(t.Frequenza, 11778);
    EXPECT_EQ(t.PolModFec, 0x30); // V, 3/4, DVB-S
    EXPECT_EQ(t.Nome, "ARD");
    EXPECT_EQ(t.NID, -1);
    EXPECT_EQ(t.ONID, -1);
    EXPECT_EQ(t.GMTError, static_cast<std::int32_t>(0x80000000u));
    ASSERT_EQ(m().NumCanali(), 1);
    const auto& c = m().TabCanali[0];
    EXPECT_EQ(c.Nome, "Das Erste");
    EXPECT_EQ(c.SID, 28106);
    EXPECT_EQ(c.VPid, std::vector<std::int16_t>{101});
    EXPECT_EQ(c.TPid, std::vector<std::int16_t>{104});
    EXPECT_EQ(c.APid, (std::vector<std::int16_t>{102, 103 | PidAC3}));
    EXPECT_EQ(c.LinguaAPid, (std::vector<Byte>{0, 6}));
    EXPECT_EQ(c.Volume, 100);
    ASSERT_EQ(m().NumProvider(), 1);
    EXPECT_EQ(m().TabProvider[0].Nome, "ARD");
    EXPECT_EQ(c.IndiceProvider, 0);
    EXPECT_EQ(m().NumPreferiti(), 8) << "a file with new channels brings its eight groups";
    EXPECT_EQ(m().NumCanaliImportati, 1);
    EXPECT_EQ(m().NumTransponderImportati, 1);
    EXPECT_EQ(m().NumSatellitiImportati, 1);
    EXPECT_EQ(m().NumPreferitiImportati, 8);
}

TEST_F(LetturaSmart, SiglaEDimensioni) {
    struct Caso {
        const char* nome;
        void (*cambia)(InfoSmartEnigma&);
        bool accettato;
    };
    // Only the information block is altered; the records keep their layout. DimCanale is not the
    // length of a stored channel: the one here takes 24 + 12 + 8 = 44 bytes, so declaring 300 does
    // not disturb the reading.
    const Caso casi[] = {
        {"CDX",
         [](InfoSmartEnigma& i) {
             i.Sigla = {'C', 'D', 'X', 0};
         },
         true},
        {"SDX and a blank",
         [](InfoSmartEnigma& i) {
             i.Sigla = {'S', 'D', 'X', ' '};
         },
         false},
        {"sdx",
         [](InfoSmartEnigma& i) {
             i.Sigla = {'s', 'd', 'x', 0};
         },
         false},
        {"channel 300", [](InfoSmartEnigma& i) { i.DimCanale = 300; }, true},
        {"channel 277", [](InfoSmartEnigma& i) { i.DimCanale = 277; }, false},
        {"satellite 29", [](InfoSmartEnigma& i) { i.DimSatellite = 29; }, false},
        {"transponder 75", [](InfoSmartEnigma& i) { i.DimTransponder = 75; }, false},
        {"header 196", [](InfoSmartEnigma& i) { i.DimHeader = 196; }, false},
        {"entry 2", [](InfoSmartEnigma& i) { i.DimVocePreferito = 2; }, false},
    };
    for (const auto& caso : casi) {
        // An accepted case leaves a channel behind, so the list is emptied before the next count.
        SvuotaLista();
        auto f = FileBase();
        caso.cambia(f.info);
        EXPECT_EQ(Importa(f), caso.accettato) << caso.nome;
        EXPECT_EQ(m().NumCanali(), caso.accettato ? 1 : 0) << caso.nome;
    }
}

TEST_F(LetturaSmart, CodificaDellAlimentazioneSecondoIlGruppo) {
    for (std::uint16_t dim : {808, 1208}) {
        SvuotaLista();
        FileSmartDiProva f;
        // The group size selects the coding of the power field: code 1, from bit 19, gives 1 with
        // 808 and 3 with 1208, the same results as AlimentazioneDaCodiceSmart with true and false.
        f.info.DimGruppo = dim;
        f.Satellite("A", 9750, 9750, 10, 1u << 19);
        f.Transponder(11000, 27500, 0);
        f.Canale({});
        ASSERT_TRUE(Importa(f));
        EXPECT_EQ(m().TabLNB[0].Alimentazione, dim == 808 ? 1 : 3) << dim;
        EXPECT_EQ(m().TabLNB[0].LNBType, 2) << "single 9750";
    }
}

TEST_F(LetturaSmart, LayoutDeiRecord) {
    FileSmartDiProva f;
    // A name of 16 characters fills its field with no terminator. Position 1 with bits 11 and 12
    // set becomes 3600 - 1 = 3599, while the plain 192 of FileBase stays 192.
    f.Satellite("SEDICI CARATTERI", 5150, 5150, 1u | (3u << 11), (1u << 18) | (3u << 4) | (2u << 7) | (2u << 16));
    // Five letters take 8 bytes, so the next transponder is found only if the reader skips the 3
    // padding bytes.
    f.Transponder(11000, 22000, 0, {"CINQU"});
    f.Transponder(12000, 27500, 2u | (1u << 5), {"", "Due"});
    CanaleDiFile vuoto;
    vuoto.nome = "";
    vuoto.audio = {200};
    // Two blocks of 12 bytes follow the audio; unless the reader skips these 24 bytes, the next
    // channels are read from the wrong place.
    vuoto.extra = 2;
    f.Canale(vuoto);
    // Lengths 27, 4 and 5 need 1, 0 and 3 padding bytes. Audio 300 comes right after each name, so
    // a wrong step shows in APid.
    for (const std::string nome : {"Nome di ventisette caratter", "Quat", "Cinqu"}) {
        CanaleDiFile c;
        c.nome = nome;
        c.transponder = 1;
        c.audio = {300};
        f.Canale(c);
    }
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(m().TabSatelliti[0].Nome, "SEDICI CARATTERI");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 3599);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 3);
    EXPECT_EQ(m().TabLNB[0].LNBType, 1);
    EXPECT_EQ(m().TabLNB[0].Switch, 3 | 8);
    EXPECT_EQ(m().TabLNB[0].SwitchPort, 0x12);
    ASSERT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabTransponder[0].Nome, "CINQU");
    EXPECT_EQ(m().TabTransponder[1].Nome, "Due") << "the first name that is not empty";
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 3);
    EXPECT_EQ(m().TabTransponder[1].Spectrum, 1);
    ASSERT_EQ(m().NumCanali(), 4);
    EXPECT_EQ(m().TabCanali[0].Nome, "\xA0");
    EXPECT_EQ(m().TabCanali[0].APid, std::vector<std::int16_t>{200}) << "audio right after the fixed bytes";
    EXPECT_EQ(m().TabCanali[0].NumVPid, 0);
    EXPECT_EQ(m().TabCanali[1].Nome, "Nome di ventisette caratter");
    EXPECT_EQ(m().TabCanali[2].Nome, "Quat");
    EXPECT_EQ(m().TabCanali[3].Nome, "Cinqu");
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(m().TabCanali[i].APid, std::vector<std::int16_t>{300}) << i;
}

TEST_F(LetturaSmart, AudioPredefinitoCasEProvider) {
    FileSmartDiProva f;
    f.Satellite("A", 9750, 10600, 10, 1);
    f.Transponder(11000, 27500, 0, {"", "Sky  "});
    // The CAS mask starts at bit 9 and the provider slot at bit 25: 0x8000 << 9 is bit 24, the
    // last one below the slot.
    const std::uint32_t casi[][2] = {
        {0x0009u << 9 | 4u << 25, CodVia | CodIrdeto},
        {0x8000u << 9 | 0u << 25, CodUnknown},
        {0x0000u << 9 | 1u << 25, 0},
        {0x0000u << 9 | 2u << 25, 0},
    };
    for (auto [opzioni, cas] : casi) {
        CanaleDiFile c;
        c.opzioni = opzioni | 2u;
        c.audio = {100 | (30u << 19), 101, 102 | (1u << 14)};
        f.Canale(c);
    }
    ASSERT_TRUE(Importa(f));
    ASSERT_EQ(m().NumCanali(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& c = m().TabCanali[i];
        EXPECT_EQ(c.CAS, static_cast<std::int32_t>(casi[i][1])) << i;
        EXPECT_EQ((c.Flag & FlagCodificato) != 0, casi[i][1] != 0) << i;
        // The low option bits name entry 2 as the default audio, and it comes first by changing
        // places with entry 0; shifting the others down would have given 102, 100, 101. Languages
        // move with their PIDs, so code 30, read as 9, ends up last.
        EXPECT_EQ(c.APid, (std::vector<std::int16_t>{102 | PidAC3, 101, 100})) << i;
        EXPECT_EQ(c.LinguaAPid, (std::vector<Byte>{255, 255, 9})) << i;
    }
    EXPECT_EQ(m().TabCanali[0].IndiceProvider, -1) << "slot 4";
    EXPECT_EQ(m().TabCanali[1].IndiceProvider, -1) << "slot 0 with an empty name";
    ASSERT_EQ(m().TabCanali[2].IndiceProvider, 0);
    EXPECT_EQ(m().TabProvider[0].Nome, "Sky");
    EXPECT_EQ(m().TabCanali[3].IndiceProvider, -1) << "slot 2 without a name";
}

TEST_F(LetturaSmart, ConPiuDi64SatellitiSoloQuelliConCanali) {
    FileSmartDiProva f;
    // One satellite more than the limit of 64, so the reader keeps just those that a channel
    // reaches.
    for (int s = 0; s < 65; ++s)
        f.Satellite("Sat" + std::to_string(s), 9750, 10600, static_cast<std::uint32_t>(s), 1);
    f.Transponder(11000, 27500, 10u << 6);
    // The satellite index starts at bit 6 and the provider count at bit 14. The channel points to
    // transponder 1, which points to satellite 20, so Sat10 is dropped together with transponder
    // 0.
    f.Transponder(11100, 27500, 20u << 6);
    CanaleDiFile c;
    c.transponder = 1;
    f.Canale(c);
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Sat20");
    ASSERT_EQ(m().NumTransponder(), 1) << "the other satellite's transponder goes with it";
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 11100);
    EXPECT_EQ(m().NumCanali(), 1);
}

TEST_F(LetturaSmart, FileSenzaCanali) {
    FileSmartDiProva f;
    f.Satellite("A", 9750, 10600, 10, 1);
    f.Transponder(11000, 27500, 0);
    // A file without channels still counts as a success, and its satellite and transponder are
    // kept although no channel uses them; the groups are not added.
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().NumPreferiti(), 0);
    EXPECT_EQ(m().NumCanaliImportati, 0);
}

TEST_F(LetturaSmart, UnioneDopoLUltimoCanaleConIPreferiti) {
    ASSERT_TRUE(Importa(FileBase()));
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    // With this check on, the repeated Das Erste is recognised and not added again.
    ControllaCanaliDoppi = true;
    viste.SelezionaRiga(Vista::Canali, 1, true);
    auto f = FileBase();
    CanaleDiFile c;
    c.nome = "Nuovo";
    c.sid = 77;
    c.preferiti = 0x01;
    f.Canale(c);
    f.NomeGruppo(0, "Sport");
    ASSERT_TRUE(Importa(f));
    ASSERT_EQ(m().NumCanali(), 2) << "Das Erste is found again";
    EXPECT_EQ(m().TabCanali[1].Nome, "Nuovo");
    EXPECT_FALSE(viste.RigaSelezionata(Vista::Canali, 1));
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 2));
    EXPECT_EQ(m().NumTransponder(), 1);
    // Looked up by name, since the first import already left eight groups in the table.
    const auto g = std::find_if(m().TabPreferiti.begin(), m().TabPreferiti.end(),
                                [](const DatiPreferito& p) { return p.Nome == "Sport"; });
    ASSERT_NE(g, m().TabPreferiti.end());
    // View rows count from 1 but IndiciCanali from 0: Nuovo is row 2 and index 1. Bit 0 of its
    // preferiti puts it in group 0, the one named Sport.
    EXPECT_EQ(g->IndiciCanali, std::vector<std::int16_t>{1});
    EXPECT_EQ(m().NumCanaliImportati, 1);
}

TEST_F(LetturaSmart, SostituireSpegneLUnione) {
    // ListaAperta is not set here, unlike in the merging test, so the import replaces the list and
    // clears the flag.
    m().ModalitaUnione = true;
    ASSERT_TRUE(Importa(FileBase()));
    EXPECT_FALSE(m().ModalitaUnione);
}

TEST_F(LetturaSmart, RiferimentiCheNonSiRisolvono) {
    FileSmartDiProva f;
    f.Satellite("A", 9750, 10600, 10, 1);
    f.Transponder(11000, 27500, 0);
    f.Transponder(11100, 27500, 5u << 6); // a satellite the file does not hold
    CanaleDiFile buono, suTransponderSenzaSatellite, suTransponderMancante;
    buono.preferiti = 1;
    suTransponderSenzaSatellite.transponder = 1;
    suTransponderSenzaSatellite.preferiti = 1;
    suTransponderMancante.transponder = 9;
    suTransponderMancante.preferiti = 1;
    f.Canale(buono);
    f.Canale(suTransponderSenzaSatellite);
    f.Canale(suTransponderMancante);
    // A reference that cannot be resolved drops the record that holds it, not the whole import.
    // The second transponder goes for want of its satellite, the second channel goes with it, and
    // the third names transponder 9, which the file lacks.
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 1) << "the group gets only the channel that was taken";
}

TEST_F(LetturaSmart, FileDanneggiatiORifiutati) {
    struct Caso {
        const char* nome;
        Bytes file;
        bool messaggio;
    };
    const Bytes buono = FileBase().Impacchettato();
    Bytes straniero = buono;
    straniero[64] = 0x78;
    Bytes corrotto = buono;
    corrotto[buono.size() - 8] ^= 0xFF;
    auto conAudio = FileBase();
    CanaleDiFile c;
    c.audio.assign(33, 100);
    conAudio.Canale(c);
    auto conProvider = FileBase();
    conProvider.Transponder(11000, 27500, 0, {"a", "b", "c", "d", "e"});
    auto conGruppi = FileBase();
    // Spacchettato sizes the group area from info, so the bytes agree with the declared number and
    // the refusal comes from the number itself.
    conGruppi.info.NumGruppi = 9;
    auto gruppoCorto = FileBase();
    gruppoCorto.info.DimGruppo = 4;
    auto troncato = FileBase();
    auto spacchettato = troncato.Spacchettato();
    // Satellite, transponder and channel take 28 + 16 + 44 = 88 bytes, so the cut falls 12 bytes
    // into the header, after complete records that must not stay in the list.
    spacchettato.resize(100);
    const Caso casi[] = {
        {"information block cut short", Bytes(buono.begin(), buono.begin() + 40), false},
        {"empty file", Bytes{}, false},
        {"foreign packing", straniero, true},
        {"corrupted stream", corrotto, false},
        {"stream cut short", Bytes(buono.begin(), buono.end() - 12), false},
        {"unpacked list cut short", SMARTCompressList(spacchettato, troncato.info), false},
        {"33 audio entries", conAudio.Impacchettato(), false},
        {"5 provider names", conProvider.Impacchettato(), false},
        {"9 groups", conGruppi.Impacchettato(), false},
        {"group record of 4 bytes", gruppoCorto.Impacchettato(), false},
    };
    for (const auto& caso : casi) {
        messaggi.mostrati.clear();
        const std::string p = CartellaTemporanea() + "/lista.sdx";
        ScriviFileAtomico(p, caso.file);
        EXPECT_FALSE(ImportaListaSmartEnigma(p)) << caso.nome;
        EXPECT_TRUE(ListaVuota()) << caso.nome;
        // Only the foreign packing is explained to the user; the other cases just return false.
        if (caso.messaggio) {
            ASSERT_EQ(messaggi.mostrati.size(), 1u) << caso.nome;
            EXPECT_NE(messaggi.mostrati[0].testo.find("non è supportata"), std::string::npos);
        } else {
            EXPECT_TRUE(messaggi.mostrati.empty()) << caso.nome;
        }
    }
    // The last case showed no message, so the count below starts from none without another clear.
    EXPECT_FALSE(ImportaListaSmartEnigma(CartellaTemporanea() + "/manca.sdx"));
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << "a file that cannot be read is reported";
    EXPECT_NE(messaggi.mostrati[0].testo.find("53"), std::string::npos);
}

TEST_F(LetturaSmart, RigheDellaTabellaDeiFormati) {
    const auto* f = FormatoDi(LISTA_SMARTENIGMA);
    ASSERT_NE(f, nullptr);
    // A fatal check, because the lines below dereference both parts.
    ASSERT_TRUE(f->importa && f->esporta);
    EXPECT_EQ(f->importa->titolo, "Smart Enigma");
    EXPECT_EQ(f->importa->nomeFiltro, "Smart Enigma");
    EXPECT_EQ(f->importa->modelli, "*.sdx");
    EXPECT_TRUE(f->importa->leggi);
    EXPECT_EQ(f->esporta->titolo, "Smart Enigma");
    EXPECT_EQ(f->esporta->modelli, "*.sdx");
    EXPECT_EQ(f->esporta->finale, "sdx");
    EXPECT_TRUE(f->esporta->scrivi);
}
