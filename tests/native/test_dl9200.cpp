// The 0x55AA55AA family (DL9200, REC-T7, REC-QB8): magic, model ID and CRC checks, the tagged sections, the
// kept header and 0xF0 section, the writer's limits, counts and checks, and round trips of the three types.
#include <gtest/gtest.h>

#include <functional>

#include "FileNativiDiProva.h"
#include "exchange/ApriLista.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "native/ListaDL9200.h"
#include "native_wcxt_ndp/SommeByte.h"
#include "platform/codici/CodePage1252.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// Builds the valid file that the tests start from and then change in one place. Its references are
// zero-based positions: transponders name satellites 0 to 2, channels name transponders 0 to 2,
// and group entries count separately within the TV list and the radio list. Adding or removing a
// record here shifts the indices and counts expected below.
FileDL9200Prova FileBase() {
    FileDL9200Prova f;
    // The last three values of a satellite are codes that the reader turns into LNB type, power
    // and switch settings. Hispasat's 5, 1, 6 becomes type 0x06, power 7 and switch 8; Hot Bird's
    // 4, 0, 3 becomes type 0x03 and switch 1 with port 2.
    f.satelliti = {{1, 192, "Astra 19.2E", 1, 2, 0}, {0, 3300, "Hispasat", 5, 1, 6}, {0, 130, "Hot Bird", 4, 0, 3}};
    f.transponder = {
        {1, 2, 11475, 27500, 1, 3, 0, 0, 0}, {3, 4, 12000, 30000, 0, 5, 1, 1, 1}, {5, 6, 11700, 22000, 1, 1, 2, 2, 0}};
    // The audio value 0x4003 has a bit set above the PID, and the reader must return 3. The second
    // channel has an empty name, which comes back as a single non-breaking space, 0xA0 in code
    // page 1252.
    f.tv = {{0, 101, "Uno", 1, 2, 0x4003, 4, 1, 0, 0x81}, {1, 102, "", 5, 6, 7, 8, 0, 1, 0x0C}};
    f.radio = {{2, 201, "Radio", 9, 0x1FFF, 10, 11, 0, 0, 0}};
    // The first group lists TV entries 1 and 0, then radio entry 0. The second has no entries,
    // which is valid and must still count as a group.
    f.gruppi = {{"Notizie", {1, 0}, {0}}, {"Vuoto", {}, {}}};
    return f;
}

class DL9200 : public ModelloPulito {
protected:
    // Returns the path of the written file, so that the call can be passed straight to the reader.
    std::string Scrivi(const Bytes& b) { return ScriviFileProva("lista.bin", b); }
};

TEST_F(DL9200, LeggeUnFileRECT7) {
    const auto file = FileBase().Costruisci();
    // The type is both input and output: the caller passes the type it assumes, and the reader may
    // replace it according to the model ID.
    std::int16_t tipo = LISTA_RECT7;
    ASSERT_TRUE(LeggiListaDL9200(Scrivi(file), tipo));
    EXPECT_EQ(tipo, LISTA_RECT7);
    EXPECT_EQ(m().TipoListaAperta, LISTA_RECT7);

    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 19.2E");
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x41);
    EXPECT_EQ(m().TabLNB[0].Alimentazione, 3); // band code 2: 22 kHz off
    EXPECT_EQ(m().TabLNB[0].Switch, 0);
    EXPECT_EQ(m().TabLNB[1].LNBType, 0x06);
    EXPECT_EQ(m().TabLNB[1].Alimentazione, 7);
    EXPECT_EQ(m().TabLNB[1].Switch, 8);
    EXPECT_EQ(m().TabLNB[2].LNBType, 0x03);
    EXPECT_EQ(m().TabLNB[2].Switch, 1);
    EXPECT_EQ(m().TabLNB[2].SwitchPort, 2);

    const auto& t = m().TabTransponder;
    // In these values the lowest bit is the polarisation, clear for vertical and set for
    // horizontal. The same code rate number means different rates in DVB-S and DVB-S2, so the
    // reader has to know the system before it can translate it.
    EXPECT_EQ(t[0].PolModFec, 0x30); // V, DVB-S 3/4
    EXPECT_EQ(t[0].ONID, 1);
    EXPECT_EQ(t[1].PolModFec, 0x9D); // H, S2 8PSK, code 5 = 9/10
    EXPECT_EQ(t[1].Pilot, 1);
    EXPECT_EQ(t[1].IndiceSatellite, 1);
    EXPECT_EQ(t[2].PolModFec, 0x74); // V, S2 QPSK, code 1 = 3/5

    const auto& c = m().TabCanali;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].APid, std::vector<std::int16_t>{3});
    EXPECT_EQ(c[0].Flag, FlagCodificato);
    EXPECT_EQ(c[0].CAS, CodSeca | CodNagra2);
    EXPECT_EQ(c[1].Nome, "\xA0");
    EXPECT_EQ(c[1].Flag, FlagBloccato);
    EXPECT_EQ(c[1].CAS, CodIrdeto | CodNDS);
    EXPECT_EQ(c[2].Flag, FlagRadio);
    EXPECT_EQ(c[2].IndiceTransponder, 2);

    ASSERT_EQ(m().NumPreferiti(), 2);
    // TV channels come first in the model, so a radio entry is shifted by the number of TV
    // channels: radio entry 0 becomes 2 + 0 = 2, after TV entries 1 and 0.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 0, 2}));
    EXPECT_EQ(m().NumPreferitiImportati, 2);
    // The 64 header bytes and the 0xF0 section are kept as read, because the writer copies them
    // into the next file it saves.
    EXPECT_EQ(m().HeaderDL9200, Bytes(file.begin(), file.begin() + 64));
    EXPECT_EQ(m().SezioneF0DL9200, FileBase().f0);
    EXPECT_EQ(m().NumCanaliImportati, 3);
}

// The same records are read under the DL9200 model ID. The antenna codes, the system byte and the
// pilot are then ignored, so the three satellites get the same switch and power whatever their
// codes say.
TEST_F(DL9200, FileDL9200IgnoraICampiDeiModelliEstesi) {
    auto f = FileBase();
    f.idModello = 0xFFFFD510;
    f.conF0 = false;
    std::int16_t tipo = LISTA_DL9200;
    ASSERT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
    EXPECT_EQ(tipo, LISTA_DL9200);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(m().TabLNB[s].Switch, 8);
        EXPECT_EQ(m().TabLNB[s].Alimentazione, 3);
    }
    // Only the first value of the satellite record still matters here. It is 0 for Hispasat, which
    // gives 0x01, where the REC-T7 read took 0x06 from the LNB code.
    EXPECT_EQ(m().TabLNB[1].LNBType, 0x01);
    // Code 5 is 9/10 when the system byte says 8PSK, as in the REC-T7 test, and 7/8 when that byte
    // is ignored.
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x51); // system byte not read: DVB-S 7/8
    EXPECT_EQ(m().TabTransponder[1].Pilot, 0);
    EXPECT_EQ(m().TabCanali[0].CAS, CodSeca | CodNagra2);
    EXPECT_TRUE(m().SezioneF0DL9200.empty());
}

// The model ID decides between REC-T7 and REC-QB8; any other keeps the caller's type.
TEST_F(DL9200, TipoDalModello) {
    // One model ID with the type the caller passes in and the type expected back. The ID
    // 0xFFFFD510 appears with two callers, to show that it leaves either type as it was.
    struct Caso {
        std::uint32_t id;
        std::int16_t chiamante, atteso;
    };
    for (const auto caso : {Caso{0x07F0D241, LISTA_RECT7, LISTA_RECQB8}, Caso{0x07F2D241, LISTA_RECT7, LISTA_RECQB8},
                            Caso{0x06F2D241, LISTA_RECQB8, LISTA_RECT7}, Caso{0xFFFFD510, LISTA_RECT7, LISTA_RECT7},
                            Caso{0xFFFFD510, LISTA_DL9200, LISTA_DL9200}}) {
        SvuotaLista();
        auto f = FileBase();
        f.idModello = caso.id;
        f.conF0 = false;
        // Filled beforehand so that a section that was emptied can be told from one that was never
        // touched.
        m().SezioneF0DL9200 = {1, 2, 3};
        std::int16_t tipo = caso.chiamante;
        m().TipoListaAperta = caso.chiamante;
        ASSERT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
        EXPECT_EQ(tipo, caso.atteso);
        EXPECT_EQ(m().TipoListaAperta, caso.atteso);
        // A REC-T7 or REC-QB8 read without a 0xF0 section leaves it empty; a DL9200 read keeps it.
        EXPECT_EQ(m().SezioneF0DL9200.empty(), caso.atteso != LISTA_DL9200);
    }
}

// Runs one defect at a time and checks that a refused file leaves no trace: the type, the kept
// header, the tables and the modified flag must be as they were before the call.
TEST_F(DL9200, FileRifiutatiLascianoListaTipoEHeader) {
    // A case changes either the description before the file is built, which gives a file with a
    // matching CRC, or the finished bytes. Byte changes that call RifaiCRC get past the CRC check
    // and reach a later one; the two CRC cases leave it out.
    struct Caso {
        const char* nome;
        std::function<void(FileDL9200Prova&)> file;
        std::function<void(Bytes&)> byte;
    };
    // Indices are zero-based, so the first invalid one equals the count: 3 for three satellites or
    // transponders, 2 for two TV channels, 1 for one radio channel. Positions are in tenths of a
    // degree, so 3600 is a full turn and already out of range. The case without satellites keeps
    // the base groups, whose entries then point past empty channel lists; a file with neither
    // satellites nor group entries opens, as ListeVuoteHannoLeDimensioniAttese shows.
    const std::vector<Caso> casi = {
        {"magic", [](auto& f) { f.magic = 0x55AA55AB; }, {}},
        {"crc", {}, [](auto& b) { b[200] ^= 1; }},
        {"crc finale", {}, [](auto& b) { b.back() ^= 1; }},
        {"nessun satellite",
         [](auto& f) { f.satelliti.clear(), f.transponder.clear(), f.tv.clear(), f.radio.clear(); },
         {}},
        {"satelliti oltre il limite", [](auto& f) { f.maxSatelliti = 2; }, {}},
        {"transponder oltre il limite", [](auto& f) { f.maxTransponder = 2; }, {}},
        {"canali oltre il limite", [](auto& f) { f.maxCanali = 2; }, {}},
        {"senza sezione D0", {}, [](auto& b) { b[80] = 0x11, RifaiCRC(b); }},
        {"satellite del transponder", [](auto& f) { f.transponder[2].satellite = 3; }, {}},
        {"transponder del canale", [](auto& f) { f.radio[0].tp = 3; }, {}},
        {"voce TV oltre t", [](auto& f) { f.gruppi[1].tv = {2}; }, {}},
        {"voce radio oltre r", [](auto& f) { f.gruppi[1].radio = {1}; }, {}},
        {"gradi fuori scala", [](auto& f) { f.satelliti[1].gradi = 3600; }, {}},
        // Counts longer than the data: the sections cannot read past the CRC.
        {"sezione troncata", {}, [](auto& b) { b[b.size() - 2 - 24 - 2] = 0x7F, RifaiCRC(b); }},
        {"troppo corto", {}, [](auto& b) { b.resize(70); }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SvuotaLista();
        m().TipoListaAperta = LISTA_RECT7;
        // A value that no file would give, so that a header replaced before the refusal shows up.
        m().HeaderDL9200 = {7};
        auto f = FileBase();
        // With a REC-QB8 model ID and a REC-T7 caller, a type assigned before the last check would
        // be noticed.
        f.idModello = 0x07F0D241;
        if (caso.file) caso.file(f);
        Bytes b = f.Costruisci();
        if (caso.byte) caso.byte(b);
        std::int16_t tipo = LISTA_RECT7;
        EXPECT_FALSE(LeggiListaDL9200(Scrivi(b), tipo));
        EXPECT_EQ(tipo, LISTA_RECT7);
        EXPECT_EQ(m().TipoListaAperta, LISTA_RECT7);
        EXPECT_EQ(m().HeaderDL9200, Bytes{7});
        EXPECT_EQ(m().NumCanali(), 0);
        EXPECT_EQ(m().NumTransponder(), 0);
        EXPECT_EQ(ContaSatelliti(), 0);
        EXPECT_FALSE(m().FlagModificata);
    }
    // The reader refuses these files without a message and leaves the report to its caller. The
    // overflow of the channel total further down is different, since the reader reports that one
    // itself.
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// Flips a single bit in each position from 64 to the end, the two stored CRC bytes included. Each
// flip must be enough to refuse the file.
TEST_F(DL9200, OgniByteDopoLHeaderECopertoDalCRC) {
    const auto file = FileBase().Costruisci();
    for (std::size_t i = 64; i < file.size(); ++i) {
        auto b = file;
        b[i] ^= 0x20;
        std::int16_t tipo = LISTA_RECT7;
        EXPECT_FALSE(LeggiListaDL9200(Scrivi(b), tipo)) << i;
    }
    // Header bytes other than the magic and the model ID are not checked.
    auto b = file;
    // Bytes 6 and 7 hold a checksum that the writer fills in, but the reader does not compare it,
    // so a changed byte 6 is accepted.
    b[6] ^= 0xFF;
    b[40] ^= 0xFF;
    std::int16_t tipo = LISTA_RECT7;
    EXPECT_TRUE(LeggiListaDL9200(Scrivi(b), tipo));
}

// The limits are taken from the file's own 0xD0 section, not from fixed numbers: the same 33
// satellites are accepted when the file declares 40 and refused when it declares 32.
TEST_F(DL9200, LimitiDelFileStesso) {
    auto f = FileBase();
    f.maxSatelliti = 40;
    f.satelliti.resize(33);
    // Records 0 to 2 stay those of the base file. The new ones get positions from 3.0 to 32.0
    // degrees, all within range, so that only the count can cause a refusal.
    for (int i = 3; i < 33; ++i)
        f.satelliti[i] = {0, static_cast<std::int16_t>(10 * i), 'S' + std::to_string(i), 1, 0, 0};
    std::int16_t tipo = LISTA_RECT7;
    EXPECT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
    SvuotaLista();
    f.maxSatelliti = 32;
    EXPECT_FALSE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
}

// Groups that the end of the data cut off (G above the groups the section holds) come back unnamed and empty,
// whether the data ends right after the last group or a few bytes into the next one.
TEST_F(DL9200, GruppiTagliatiDallaFineDeiDatiVuoti) {
    for (const Bytes& coda : {Bytes{}, Bytes{'R', 'e', 's', 't', 'o', 0, 0, 0, 0, 1}}) {
        SCOPED_TRACE(coda.size());
        SvuotaLista();
        auto f = FileBase();
        // The file declares four groups but holds two, so the reader runs out of data at the
        // third.
        f.numeroGruppi = 4;
        f.conF0 = !coda.empty();
        // A group takes at least 28 bytes, 24 for the name and 4 for the two counts. These 10
        // bytes are too few, so "Resto" must not turn up as the name of the third group.
        f.f0 = coda;
        std::int16_t tipo = LISTA_RECT7;
        ASSERT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
        ASSERT_EQ(m().NumPreferiti(), 4);
        EXPECT_EQ(m().TabPreferiti[0].NumVoci, 3);
        EXPECT_EQ(m().TabPreferiti[2].Nome, "");
        EXPECT_EQ(m().TabPreferiti[3].NumVoci, 0);
        EXPECT_EQ(m().NumPreferitiImportati, 4);
    }
}

// A REC-T7 file of 32,768 channels, one past the 16-bit range of the channel total.
FileDL9200Prova FileOltre16Bit() {
    auto f = FileBase();
    f.maxCanali = 32767;
    // Each list of 16,384 fits in 16 bits. Only the sum, 32,768, passes the maximum of 32,767, so
    // the failure comes from adding the two counts.
    f.tv.assign(16384, f.tv[0]);
    f.radio.assign(16384, f.radio[0]);
    f.gruppi.clear();
    return f;
}

// A channel total past the 16-bit range is the overflow error: reported, and the file refused.
TEST_F(DL9200, TotaleCanaliOltreIlCampoA16Bit) {
    std::int16_t tipo = LISTA_RECT7;
    EXPECT_FALSE(LeggiListaDL9200(Scrivi(FileOltre16Bit().Costruisci()), tipo));
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(ContaSatelliti(), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // Checks only the error number in the text, so the wording of the message can change without
    // breaking this test.
    EXPECT_NE(messaggi.mostrati[0].testo.find("N.6"), std::string::npos);
    EXPECT_EQ(messaggi.beep, 1);
}

// File > Open tells such a file in one message: that the file is not valid, then the overflow that made it so.
TEST_F(DL9200, LAperturaDiUnTotaleOltreI16BitSiDiceInUnSoloMessaggio) {
    const std::string percorso = Scrivi(FileOltre16Bit().Costruisci());
    m().TipoListaAperta = LISTA_RECT7;
    EXPECT_FALSE(ApriLista(percorso));
    EXPECT_FALSE(m().ListaAperta);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The expected text joins the message for an invalid file and the runtime error on a second
    // line. The error text is in code page 1252 and has to be converted to UTF-8 before the
    // comparison.
    EXPECT_EQ(messaggi.mostrati[0].testo,
              TestoMsgConPercorso(28, percorso) + "\r\n" + Cp1252AUtf8(TestoErroreRuntime(ErroreRuntime::Overflow())));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
    EXPECT_EQ(messaggi.beep, 1);
}

TEST_F(DL9200, ByteSconosciutiTraLeSezioniSaltati) {
    auto f = FileBase();
    // None of these three bytes is the tag of a section, so the reader has to move past them one
    // by one until it finds 0xE0. All three channels are still read.
    f.dopoD0 = {0x00, 0x13, 0xFF};
    std::int16_t tipo = LISTA_RECT7;
    ASSERT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
    EXPECT_EQ(m().NumCanali(), 3);
}

// The duplicate check compares a file's channels with those that were in the list before the read,
// not with each other. The repeated channel therefore stays, which gives 3 TV and 1 radio channel.
TEST_F(DL9200, CanaliUgualiNelloStessoFileAggiuntiEntrambi) {
    ControllaCanaliDoppi = true;
    auto f = FileBase();
    f.tv.push_back(f.tv[0]);
    std::int16_t tipo = LISTA_RECT7;
    ASSERT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
    EXPECT_EQ(m().NumCanali(), 4);
    // Read again while merging: every channel is there already, so no channel and no group is added.
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    ASSERT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
    EXPECT_EQ(m().NumCanali(), 4);
    // The import counter belongs to the last read and does not add up: it is 0 here although the
    // first read brought in four channels.
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumPreferiti(), 2);
}

// The list already has 255 groups and the file brings two more, which would make 257. The read
// then fails as a whole, and the satellites, channels and header of the file must not stay behind.
TEST_F(DL9200, TroppiGruppiRipristinanoLaLista) {
    for (int g = 0; g < 255; ++g)
        AggiungiGruppo('G' + std::to_string(g), {});
    RiempiViste();
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    m().TipoListaAperta = LISTA_RECT7;
    std::int16_t tipo = LISTA_RECT7;
    EXPECT_FALSE(LeggiListaDL9200(Scrivi(FileBase().Costruisci()), tipo));
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(m().NumPreferiti(), 255);
    EXPECT_EQ(ContaSatelliti(), 0);
    EXPECT_TRUE(m().HeaderDL9200.empty());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
}

// --- writer ---

TEST_F(DL9200, ListeVuoteHannoLeDimensioniAttese) {
    // The expected lengths follow from the file size: the one at offset 12 is the size less 64,
    // and the one at offset 76 the size less 80. For a DL9200, 414 gives 350 and 334; for the
    // other two types, 380 gives 316 and 300.
    struct Caso {
        std::int16_t tipo;
        std::size_t dimensione;
        std::uint32_t lunghezza, blocco;
    };
    for (const auto caso :
         {Caso{LISTA_DL9200, 414, 350, 334}, Caso{LISTA_RECT7, 380, 316, 300}, Caso{LISTA_RECQB8, 380, 316, 300}}) {
        SCOPED_TRACE(caso.tipo);
        ImpostaHeaderDL9200(caso.tipo);
        const auto path = CartellaTemporanea() + "/vuota.qvp";
        ASSERT_TRUE(SalvaListaDL9200(path, 0, caso.tipo));
        const auto b = LeggiFileProva(path);
        ASSERT_EQ(b.size(), caso.dimensione);
        LettoreByte r(b);
        EXPECT_EQ(r.U32BEAt(12), caso.lunghezza);
        EXPECT_EQ(r.U32BEAt(76), caso.blocco);
        // Only a REC-T7 repeats the length at offset 28. The other two types have 0 there.
        EXPECT_EQ(r.U32BEAt(28), caso.tipo == LISTA_RECT7 ? caso.lunghezza : 0u);
        // The CRC covers what follows the header and precedes the CRC itself: size less 64 header
        // bytes and 2 CRC bytes. It is stored high byte first.
        EXPECT_EQ(r.U16BEAt(b.size() - 2), CrcArc(b.data() + 64, b.size() - 66));
        EXPECT_EQ(r.U16BEAt(6),
                  static_cast<std::uint16_t>(SommaByte16(b, 65, static_cast<std::int32_t>(b.size() - 64))));
        // With empty tables the sections have fixed sizes: 25 bytes for 0xD0, 6 for 0xE0, 7 for
        // 0xE1 and 9 for 0xE2. The group section thus starts at 127. Ten empty groups take 5 + 10
        // * 28 = 285 bytes, and with the CRC that makes the 414 of a DL9200. The other types have
        // eight groups and a 22-byte 0xF0 section: 127 + 229 + 22 + 2 = 380.
        const std::size_t e3 = 80 + 25 + 6 + 7 + 9;
        EXPECT_EQ(b[e3], 0xE3);
        EXPECT_EQ(std::string(b.begin() + e3 + 5, b.begin() + e3 + 10), "Fav 1");
        if (caso.tipo == LISTA_DL9200)
            EXPECT_EQ(std::string(b.begin() + e3 + 5 + 9 * 28, b.begin() + e3 + 5 + 9 * 28 + 7),
                      std::string("Fav 10\0", 7));
        else
            EXPECT_EQ(Bytes(b.end() - 24, b.end() - 2), SezioneF0Predefinita());
        // What the writer saves opens again: a list without satellites.
        std::int16_t tipo = caso.tipo;
        EXPECT_TRUE(LeggiListaDL9200(path, tipo));
        EXPECT_EQ(ContaSatelliti(), 0);
        EXPECT_EQ(m().NumTransponder(), 0);
    }
}

// A list with satellites but no transponders (a new list after adding satellites) saves without satellite
// records, and reads back as a list without satellites rather than being refused.
TEST_F(DL9200, ListaSenzaTransponderRiapribile) {
    for (std::int16_t tipo : {LISTA_DL9200, LISTA_RECT7, LISTA_RECQB8}) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        // Satellites are written only when a transponder refers to them, so both slots drop out of
        // the file.
        ImpostaSatellite(0, "Astra", 192);
        ImpostaSatellite(1, "Hot Bird", 130);
        ImpostaHeaderDL9200(tipo);
        const auto path = CartellaTemporanea() + "/senzatp.bin";
        ASSERT_TRUE(SalvaListaDL9200(path, 0, tipo));
        SvuotaLista();
        std::int16_t letto = tipo;
        EXPECT_TRUE(LeggiListaDL9200(path, letto));
        EXPECT_EQ(letto, tipo);
        EXPECT_EQ(m().NumTransponder(), 0);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

TEST_F(DL9200, HeaderPredefiniti) {
    ImpostaHeaderDL9200(LISTA_DL9200);
    // A reference to the model's header, not a copy: the checks below see each new header as soon
    // as it is set.
    const auto& h = m().HeaderDL9200;
    ASSERT_EQ(h.size(), 64u);
    EXPECT_EQ(Bytes(h.begin(), h.begin() + 12), (Bytes{0x55, 0xAA, 0x55, 0xAA, 0, 3, 0, 0, 0x40, 0xB3, 0xD7, 0xCC}));
    EXPECT_EQ(std::string(h.begin() + 32, h.begin() + 53), "TOLVARO DL-9200REC DA");
    EXPECT_TRUE(m().SezioneF0DL9200.empty());
    ImpostaHeaderDL9200(LISTA_RECQB8);
    EXPECT_EQ(LettoreByte(h).U32BEAt(24), 0x07F0D241u);
    EXPECT_EQ(LettoreByte(h).U16BEAt(4), 2);
    EXPECT_EQ(h[32], 0xAC);
    // After the tag comes a 32-bit length, here 0x11 or 17, and then as many bytes: 1 + 4 + 17 =
    // 22 in all.
    EXPECT_EQ(m().SezioneF0DL9200, (Bytes{0xF0, 0, 0, 0, 0x11, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ImpostaHeaderDL9200(LISTA_DL4700); // not of the family: nothing
    EXPECT_EQ(LettoreByte(h).U32BEAt(24), 0x07F0D241u);

    // PreparaHeaderDL9200 replaces only a header that is not one of the family.
    m().HeaderDL9200.assign(64, 0);
    PreparaHeaderDL9200(LISTA_RECT7);
    EXPECT_EQ(LettoreByte(m().HeaderDL9200).U32BEAt(24), 0x06F2D241u);
    // The type asked for differs from the header, but the header belongs to the family and is
    // kept. This is how a header read from a file survives until the next save.
    PreparaHeaderDL9200(LISTA_DL9200);
    EXPECT_EQ(LettoreByte(m().HeaderDL9200).U32BEAt(24), 0x06F2D241u);
}

// A header never set is not written with magic 0: the writer falls back on the type's default.
TEST_F(DL9200, HeaderMaiImpostatoScrittoConQuelloPredefinito) {
    ImpostaSatellite(0, "Astra", 192);
    AggiungiTp(TransponderDiProva(11475, 0, 0));
    RiempiViste();
    const auto path = CartellaTemporanea() + "/senza.qvp";
    ASSERT_TRUE(SalvaListaDL9200(path, 0, LISTA_DL9200));
    // The default goes into the file only; the model's header stays empty.
    EXPECT_TRUE(m().HeaderDL9200.empty());
    std::int16_t tipo = LISTA_DL9200;
    EXPECT_TRUE(LeggiListaDL9200(path, tipo));
}

// Fills the list with cases that the writer has to transform: a satellite without transponders, a
// terrestrial transponder and its channel, names longer than their fields, a channel without
// audio, and a group that mixes TV, radio and terrestrial channels. The order of the calls
// matters, because transponders, channels and group entries refer to earlier records by index.
void ListaDaScrivere() {
    auto& m = Lista();
    ImpostaSatellite(0, "Astra", 192);
    m.TabLNB[0] = {1, 3, 2, 0x41, 0, 0};
    ImpostaSatellite(1, "Nome di satellite lungo quarantatre caratter", 3300); // 44 characters
    m.TabLNB[1] = {8, 7, 0, 0x06, 0, 0};
    ImpostaSatellite(2, "Senza transponder", 100);
    ImpostaSatellite(3, "Hot Bird", 130);
    // Port 0x21 holds two switch levels: 2 in the high half for DiSEqC 1.1 and 1 in the low half
    // for DiSEqC 1.0. The file has one code for both.
    m.TabLNB[3] = {3, 3, 0x21, 0x03, 0, 0};
    AggiungiTp(TransponderDiProva(11475, 0, 0x30));
    AggiungiTp(TransponderDiProva(634, SatelliteTerrestre, 0));
    auto s2 = TransponderDiProva(12000, 1, 0x9D);
    s2.Pilot = 1;
    s2.NID = 318;
    s2.TID = 9;
    s2.ONID = 318;
    AggiungiTp(s2);
    AggiungiTp(TransponderDiProva(11700, 3, 0x74));
    auto c = CanaleNativo("Uno", 1, 0);
    c.CAS = CodSeca | CodNagra2;
    c.Flag = FlagCodificato;
    AggiungiCh(c);
    AggiungiCh(CanaleNativo("Terrestre", 2, 1));
    auto r = CanaleNativo("Radio con un nome molto lungo", 3, 2);
    r.Flag = FlagRadio | FlagBloccato;
    AggiungiCh(r);
    auto senzaAudio = CanaleNativo("Muto", 4, 3);
    // The count and the two lists have to be emptied together, so that they still agree.
    senzaAudio.NumAPid = 0;
    senzaAudio.APid.clear();
    senzaAudio.LinguaAPid.clear();
    AggiungiCh(senzaAudio);
    AggiungiGruppo("Tutti", {3, 2, 1, 0});
    RiempiViste();
}

// Walks through the written file section by section with p on the current tag. Dropped records
// change the numbering: satellite slots 0, 1 and 3 become 0, 1 and 2, and transponders 0, 2 and 3
// become 0, 1 and 2.
TEST_F(DL9200, ScriveRecordESezioni) {
    ListaDaScrivere();
    ImpostaHeaderDL9200(LISTA_RECT7);
    const auto path = CartellaTemporanea() + "/scritta.bin";
    ASSERT_TRUE(SalvaListaDL9200(path, 0, LISTA_RECT7));
    const auto b = LeggiFileProva(path);
    LettoreByte r(b);
    // Header bytes other than 6, 12 and 28 are the kept ones.
    for (std::size_t i = 0; i < 64; ++i)
        if (i < 6 || (i >= 8 && i < 12) || (i >= 16 && i < 28) || i >= 32) {
            EXPECT_EQ(b[i], m().HeaderDL9200[i]) << i;
        }
    // The sections begin after the 64 header bytes and another 16 bytes, whose last four are the
    // block length at offset 76.
    std::size_t p = 80;
    EXPECT_EQ(b[p], 0xD0);
    EXPECT_EQ(r.U16BEAt(p + 9), 5000);
    EXPECT_EQ(r.U16BEAt(p + 11), 8);
    p += 25;
    EXPECT_EQ(b[p], 0xE0);
    EXPECT_EQ(b[p + 5], 3); // the slot without transponders is left out
    const std::size_t sat1 = p + 6 + 52;
    EXPECT_EQ(std::string(b.begin() + sat1 + 3, b.begin() + sat1 + 47),
              std::string("Nome di satellite lungo quarantatre caratte\0", 44));
    EXPECT_EQ(b[sat1 + 47], 5);        // single 10750
    EXPECT_EQ(b[sat1 + 49], 6);        // USALS
    EXPECT_EQ(b[p + 6 + 49], 3);       // DiSEqC 1.0 port 2
    // The code is the port plus one. The 1.1 port 2 gives 3, whereas the 1.0 port 1 of the same
    // satellite would give 2.
    EXPECT_EQ(b[p + 6 + 104 + 49], 3); // a 1.1 port replaces the 1.0 port
    p += 6 + 3 * 52;
    EXPECT_EQ(b[p], 0xE1);
    EXPECT_EQ(r.U16BEAt(p + 5), 3);
    EXPECT_EQ(b[p + 7 + 16 + 9], 5);  // 8PSK 9/10
    EXPECT_EQ(b[p + 7 + 16 + 10], 1); // the satellite record number
    EXPECT_EQ(b[p + 7 + 16 + 11], 1);
    EXPECT_EQ(b[p + 7 + 16 + 12], 1);
    EXPECT_EQ(b[p + 7 + 32 + 10], 2); // Hot Bird is the third written satellite
    p += 7 + 3 * 16;
    EXPECT_EQ(b[p], 0xE2);
    EXPECT_EQ(r.U16BEAt(p + 5), 2); // TV: Uno, Muto
    const std::size_t uno = p + 7;
    EXPECT_EQ(b[uno + 37], 1);
    EXPECT_EQ(b[uno + 39], 0x81);
    EXPECT_EQ(r.U16BEAt(uno + 44 + 0), 2); // Muto: third written transponder
    // A channel without audio gets 0x1FFF in the audio field.
    EXPECT_EQ(r.U16BEAt(uno + 44 + 32), 0x1FFF);
    // The radio list follows the TV list in the same section: two TV records of 44 bytes, then a
    // 16-bit count, then the radio records.
    const std::size_t radio = uno + 88 + 2;
    EXPECT_EQ(r.U16BEAt(uno + 88), 1);
    EXPECT_EQ(std::string(b.begin() + radio + 4, b.begin() + radio + 28), std::string("Radio con un nome molto\0", 24));
    p = radio + 44;
    EXPECT_EQ(b[p], 0xE3);
    // Group "Tutti": TV entries Muto (1), Uno (0); radio entry Radio (0); the terrestrial channel is left out.
    EXPECT_EQ(r.U16BEAt(p + 5 + 24), 2);
    EXPECT_EQ(r.U16BEAt(p + 5 + 26), 1);
    EXPECT_EQ(r.U16BEAt(p + 5 + 33), 0);
    EXPECT_EQ(r.U16BEAt(p + 5 + 40), 1);
    // Eight group records of 28 bytes are written whatever the list holds, plus 7 bytes for each
    // of the three entries: 245.
    EXPECT_EQ(r.U32BEAt(p + 1), 8 * 28 + 3 * 7u);
}

// The list has 12 groups, and the first has 150 entries. A DL9200 file takes 10 groups, a REC-T7
// file 8, and in both a group stops at 100 entries; the excess is cut without refusing the save.
TEST_F(DL9200, GruppiEVociOltreILimitiDelTipo) {
    ImpostaSatellite(0, "Astra", 192);
    AggiungiTp(TransponderDiProva(11475, 0, 0));
    std::vector<int> tutti;
    for (int i = 0; i < 150; ++i) {
        AggiungiCh(CanaleNativo('C' + std::to_string(i), static_cast<std::int16_t>(i), 0));
        tutti.push_back(i);
    }
    AggiungiGruppo("Tanti", tutti);
    for (int g = 1; g < 12; ++g)
        AggiungiGruppo('G' + std::to_string(g), {g});
    RiempiViste();
    for (const auto tipo : {LISTA_DL9200, LISTA_RECT7}) {
        SCOPED_TRACE(tipo);
        ImpostaHeaderDL9200(tipo);
        const auto path = CartellaTemporanea() + "/gruppi.bin";
        ASSERT_TRUE(SalvaListaDL9200(path, 0, tipo));
        const auto b = LeggiFileProva(path);
        FileDL9200Prova vuoto;
        SvuotaLista();
        std::int16_t t = tipo;
        ASSERT_TRUE(LeggiListaDL9200(path, t));
        EXPECT_EQ(m().NumPreferiti(), tipo == LISTA_DL9200 ? 10 : 8);
        EXPECT_EQ(m().TabPreferiti[0].NumVoci, 100);
        // The read replaced the list with the shortened one. The full list is built again so that
        // the next type starts from the same data.
        SvuotaLista();
        ImpostaSatellite(0, "Astra", 192);
        AggiungiTp(TransponderDiProva(11475, 0, 0));
        for (int i = 0; i < 150; ++i)
            AggiungiCh(CanaleNativo('C' + std::to_string(i), static_cast<std::int16_t>(i), 0));
        AggiungiGruppo("Tanti", tutti);
        for (int g = 1; g < 12; ++g)
            AggiungiGruppo('G' + std::to_string(g), {g});
        RiempiViste();
    }
}

// Saves a list, reads it back and saves it again; the two files must match byte for byte. Records
// that the format leaves out are already missing from the first file, so the second save has
// nothing more to drop or renumber.
TEST_F(DL9200, AndataERitornoDaByteIdenticiPerOgniTipo) {
    for (const auto tipo : {LISTA_DL9200, LISTA_RECT7, LISTA_RECQB8}) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        ListaDaScrivere();
        // What the family keeps: names within the fields, dual-band LNBs without 22 kHz, no AC3 marks.
        m().TabSatelliti[1].Nome.resize(43);
        // The stored length has to follow the shortened name, here and for the channel below.
        m().TabSatelliti[1].LenNome = 43;
        m().TabCanali.Scrivi(2).Nome.resize(23);
        m().TabCanali.Scrivi(2).LenNome = 23;
        m().TabCanali.Scrivi(0).CAS = CodSeca | CodNagra2;
        m().TabLNB[3].SwitchPort = 0x20;
        m().TabLNB[3].Switch = 1;
        m().TabLNB[3].SwitchPort = 2;
        for (auto& g : m().TabPreferiti.ScriviTutto())
            g.Nome.resize(std::min<std::size_t>(g.Nome.size(), 23));
        // A DL9200 file keeps no antenna settings: every satellite is USALS, powered, single or universal code 1.
        if (tipo == LISTA_DL9200)
            for (auto& lnb : m().TabLNB)
                lnb = {8, 3, 0, static_cast<Byte>(lnb.LNBType & 0x40 ? 0x41 : 0x01), 0, 0};
        ImpostaHeaderDL9200(tipo);
        const auto cartella = CartellaTemporanea();
        ASSERT_TRUE(SalvaListaDL9200(cartella + "/a", 0, tipo));
        SvuotaLista();
        std::int16_t t = tipo;
        ASSERT_TRUE(LeggiListaDL9200(cartella + "/a", t));
        EXPECT_EQ(t, tipo);
        // No header is set before this save: it comes from the file just read, so this also checks
        // that the header survives the read.
        ASSERT_TRUE(SalvaListaDL9200(cartella + "/b", 0, tipo));
        const auto a = LeggiFileProva(cartella + "/a"), b = LeggiFileProva(cartella + "/b");
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i], b[i]) << "offset " << i;
    }
}

// A REC-T7 file without a 0xF0 section is saved with the default section and lengths that match the file.
TEST_F(DL9200, SenzaSezioneF0LoScrittoreScriveQuellaPredefinita) {
    auto f = FileBase();
    f.conF0 = false;
    std::int16_t tipo = LISTA_RECT7;
    ASSERT_TRUE(LeggiListaDL9200(Scrivi(f.Costruisci()), tipo));
    ASSERT_TRUE(m().SezioneF0DL9200.empty());
    const auto path = CartellaTemporanea() + "/f0.bin";
    ASSERT_TRUE(SalvaListaDL9200(path, 0, LISTA_RECT7));
    const auto b = LeggiFileProva(path);
    LettoreByte r(b);
    // The default section adds 22 bytes that the file read did not have, so the three lengths must
    // be computed from the new size and not copied from the kept header.
    EXPECT_EQ(r.U32BEAt(12), b.size() - 64);
    EXPECT_EQ(r.U32BEAt(28), b.size() - 64);
    EXPECT_EQ(r.U32BEAt(76), b.size() - 80);
    EXPECT_EQ(Bytes(b.end() - 24, b.end() - 2), SezioneF0Predefinita());
    SvuotaLista();
    EXPECT_TRUE(LeggiListaDL9200(path, tipo));
}

TEST_F(DL9200, LimitiDelloScrittoreLascianoIntegroIlVecchioFile) {
    // The messages are built from these texts with the limit added in brackets, so known words are
    // set for the comparison.
    TestiMsg[43] = "Satelliti";
    TestiMsg[44] = "Transponder";
    TestiMsg[45] = "Canali";
    ImpostaHeaderDL9200(LISTA_DL9200);
    const auto path = ScriviFileProva("vecchio.qvp", Bytes{1, 1});
    struct Caso {
        std::function<void()> prepara;
        std::int16_t tipo;
        std::string messaggio;
    };
    // Transponders are spread over the satellites in turn. With 33 of each, every satellite has
    // one and counts towards the limit; a satellite without any would not be written. The
    // satellite count must not be 0 when transponders are requested, because it is the divisor.
    auto tanti = [](int satelliti, int transponder, int canali) {
        SvuotaLista();
        for (int s = 0; s < satelliti; ++s)
            ImpostaSatellite(s, "S", static_cast<std::int16_t>(10 + s));
        for (int t = 0; t < transponder; ++t)
            AggiungiTp(TransponderDiProva(static_cast<std::int16_t>(10000 + t), static_cast<Byte>(t % satelliti)));
        for (int c = 0; c < canali; ++c)
            AggiungiCh(CanaleNativo("C", static_cast<std::int16_t>(c), 0));
        RiempiViste();
    };
    const std::vector<Caso> casi = {
        {[&] { tanti(33, 33, 0); }, LISTA_RECT7, "Satelliti (32)"},
        {[&] { tanti(32, 1001, 0); }, LISTA_RECT7, "Transponder (1000)"},
        {[&] { tanti(1, 1, 4001); }, LISTA_DL9200, "Canali (4000)"},
        {[&] { tanti(1, 1, 5001); }, LISTA_RECQB8, "Canali (5000)"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.messaggio);
        caso.prepara();
        EXPECT_FALSE(SalvaListaDL9200(path, 0, caso.tipo));
        ASSERT_FALSE(messaggi.mostrati.empty());
        EXPECT_EQ(messaggi.mostrati.back().testo, caso.messaggio);
        // The old file must still hold its two bytes: the limits are checked before anything
        // replaces it.
        EXPECT_EQ(LeggiFileProva(path), (Bytes{1, 1}));
    }
    // At the limits the file is written; terrestrial records and slots without transponders do not count.
    tanti(32, 1000, 4000);
    ImpostaSatellite(40, "Vuoto", 400);
    AggiungiTp(TransponderDiProva(600, SatelliteTerrestre));
    AggiungiCh(CanaleNativo("T", 1, 1000));
    RiempiViste();
    EXPECT_TRUE(SalvaListaDL9200(path, 0, LISTA_DL9200));
}

TEST_F(DL9200, ScritturaFallitaEErroriDiEsecuzione) {
    ListaDaScrivere();
    ImpostaHeaderDL9200(LISTA_RECT7);
    EXPECT_FALSE(SalvaListaDL9200(CartellaTemporanea() + "/manca/x.bin", 0, LISTA_RECT7));
    // The warning of what the format leaves out (the terrestrial records), then the failure.
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Il formato non pu", 0), 0u);
    const auto path = ScriviFileProva("intatto.bin", Bytes{3});
    // The list has four transponders, so index 99 is invalid. The save has to stop with one more
    // message and leave the existing file as it was.
    m().TabCanali.Scrivi(0).IndiceTransponder = 99;
    EXPECT_FALSE(SalvaListaDL9200(path, 0, LISTA_RECT7));
    EXPECT_EQ(messaggi.mostrati.size(), 3u);
    EXPECT_EQ(LeggiFileProva(path), Bytes{3});
}

TEST_F(DL9200, SoloSelezionati) {
    ListaDaScrivere();
    ImpostaHeaderDL9200(LISTA_RECT7);
    // Rows count from 1: row 3 is the channel at index 2, the radio one.
    viste.SelezionaRiga(Vista::Canali, 3, true);
    const auto path = CartellaTemporanea() + "/sel.bin";
    // With -1 only the selected channels are written, where the other tests pass 0 for all of
    // them.
    ASSERT_TRUE(SalvaListaDL9200(path, -1, LISTA_RECT7));
    SvuotaLista();
    std::int16_t tipo = LISTA_RECT7;
    ASSERT_TRUE(LeggiListaDL9200(path, tipo));
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].Flag & FlagRadio, FlagRadio);
    // The selection limits channels, not transponders: all three satellite transponders are
    // written, although the one channel uses a single one.
    EXPECT_EQ(m().NumTransponder(), 3);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 1); // entries of channels left out are dropped
}

} // namespace
