/*
 * Builds Gold Box receiver files in memory, imports them through the real reading path and checks
 * what ends up in the shared model. Each test composes channel, transponder and satellite records
 * into tagged tables, has the fixture write them to a temporary file and decode it, then inspects
 * the list, the import counters or the messages shown. Imports run in merge mode, so a second
 * import in the same test adds to the first unless the list is emptied and the views refilled in
 * between. The satellite code table and the layout option are read during decoding and must be set
 * before importing.
 */
#include <gtest/gtest.h>
#include <utility>

#include "FileGoldBoxDiProva.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/goldbox/ListaGoldBox.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"

namespace {

constexpr Byte Strong8000 = 0xBF;
constexpr Byte PioneerPhilips = 0;

class LetturaGoldBox : public ModelloPulito {
protected:
    std::string cartella = CartellaTemporanea();
    // Empty unless a test fills it; satellites are then named from their code alone, as in "Sat
    // 01".
    goldbox::TabellaSTAB stab;

    // Imports the file as the import command does, with the table of satellite codes the test gives.
    bool Importa(const Bytes& dati) {
        const auto p = cartella + "/lista.bin";
        ScriviFileAtomico(p, dati);
        // Merging keeps the channels already in the list, which lets the tests see both where new
        // ones are inserted and that a refused file leaves the old ones alone.
        m().ModalitaUnione = true;
        // The counters must restart for each import, otherwise a second import in one test would
        // be checked against sums from the first.
        AzzeraContatoriImportazione(false);
        // The lambda reads stab and MantieniLayoutGB when the decoder runs, so the values set just
        // before the call count. A refused file comes back as false; records dropped from an
        // accepted one are reported in a message.
        return LeggiConScarti(
            p, [&](std::span<const std::uint8_t> d) { return DecodificaGoldBox(d, stab, MantieniLayoutGB); });
    }
    std::vector<std::string> Nomi() {
        std::vector<std::string> n;
        for (const auto& c : m().TabCanali)
            n.push_back(c.Nome);
        return n;
    }
};

// A Pioneer-Philips 1999-channel file without satellite records or symbol-rate table.
Bytes FileSemplice(const std::vector<CanaleGB>& canali, const std::vector<TransponderGB>& tp,
                   Byte modello = PioneerPhilips) {
    // With false the channel records carry their own names, so no TCN table is needed; the tests
    // that pass true add one.
    return FileGoldBox(modello, {{"TCS", TabellaCanali(canali, false)}, {"TPT", TabellaTransponder(tp)}});
}

} // namespace

TEST_F(LetturaGoldBox, SenzaTabellaCanaliOTransponderIlFileERifiutato) {
    m().TabTransponder.push_back(TransponderDiProva(10700));
    m().TabCanali.push_back(CanaleDiProva("Resta", 1));
    m().ListaAperta = true;
    RiempiTutteLeViste();
    // A copy, not a reference: the comparison after the refused imports needs the list as it was
    // before them.
    const auto prima = m().TabCanali;
    EXPECT_FALSE(Importa(FileGoldBox(PioneerPhilips, {{"TCS", TabellaCanali({{}}, false)}})));
    EXPECT_FALSE(Importa(FileGoldBox(Strong8000, {{"TPT", TabellaTransponder({{}})}})));
    EXPECT_FALSE(Importa(Bytes(100, 0)));
    EXPECT_EQ(m().TabCanali, prima);
    EXPECT_EQ(m().NumTransponder(), 1);
    // A refusal shows no message here; the caller learns of it only through the return value.
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(LetturaGoldBox, LeVariantiSiRiconosconoDaiPrimiByte) {
    // BA FE CE DE 80 is a Strong 8000 list: 8-byte unit heads and big-endian headers.
    for (Byte modello : {Byte{0xBF}, Byte{0x80}, Byte{0xB4}, Byte{0}}) {
        // Without emptying the merged list, the channel count would grow by one in each round
        // instead of staying at 1.
        SvuotaLista();
        RiempiTutteLeViste();
        // The cast to int makes a failure print the number; a Byte would be streamed as a
        // character.
        ASSERT_TRUE(Importa(FileSemplice({{}}, {{}}, modello))) << int(modello);
        EXPECT_EQ(m().NumCanali(), 1) << int(modello);
    }
    // A Pioneer-Philips file read with the Strong layout would find nothing: its headers are little-endian.
    auto pp = FileSemplice({{}}, {{}});
    // Only the first two bytes are forced to BA FE. The import must still succeed, so these two
    // alone do not select the Strong layout.
    pp[0] = 0xBA;
    pp[1] = 0xFE;
    EXPECT_TRUE(Importa(pp));
}

TEST_F(LetturaGoldBox, CampiDiTransponderECanale) {
    TransponderGB alta;
    // In Hz, below the oscillator of its band: 10600 + 1001 gives 11601 MHz in the high band, and
    // 9750 + 1850 gives 11600 for the low-band record.
    alta.intermedia = 1001000000;
    alta.b11 = 0x01 | 0x02 | 0x04; // high band, horizontal, inversion
    // Code 4 is kept in PolModFec, while the 9 of the other record is no usable code and leaves
    // that field at 0.
    alta.fec = 4;
    // The last index of the 43 built-in rates (0 to 42), giving 8000. Index 43 falls back to
    // 27500.
    alta.symbolRate = 42;
    TransponderGB bassa;
    bassa.intermedia = 1850000000;
    bassa.fec = 9;
    bassa.symbolRate = 43; // past the 43 rates that stand for a missing table
    CanaleGB radio;
    // The leading control character and the trailing spaces are both removed, leaving "Radio".
    radio.nome = std::string(1, '\x05') + "Radio  ";
    // No video PID but an audio PID is what makes the channel a radio channel.
    radio.video = 0;
    radio.audio = 0x300;
    radio.pcr = 0x2000; // outside 0..8191
    radio.numero = 2;
    CanaleGB codificato;
    // A name of blanks only becomes a single non-breaking space, so the channel does not end up
    // with an empty name.
    codificato.nome = "   ";
    codificato.ecmVideo = 0x1234;
    codificato.ecmAudio = 0xFFFF;
    codificato.sid = 0xFFFF;
    // Bit 0 locks the channel and bit 2 marks it to be skipped. The scrambled flag expected below
    // comes from the ECM PID instead.
    codificato.flag = 0x05;
    ASSERT_TRUE(Importa(FileSemplice({radio, codificato}, {alta, bassa})));
    const auto& t = m().TabTransponder;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Frequenza, 11601);
    EXPECT_EQ(t[0].PolModFec, 0x51);
    EXPECT_EQ(t[0].Spectrum, 1);
    EXPECT_EQ(t[0].SymbolRate, 8000);
    EXPECT_EQ(t[0].TID, 1093);
    EXPECT_EQ(t[0].ONID, 1);
    EXPECT_EQ(t[0].GMTError, INT32_MIN);
    EXPECT_EQ(t[1].Frequenza, 11600);
    EXPECT_EQ(t[1].PolModFec, 0x00);
    EXPECT_EQ(t[1].SymbolRate, 27500);
    // Without satellite records the code names the satellite.
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Sat 01");
    // The position is in tenths of a degree and follows from the code: code 1 gives 10.
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 10);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 1);
    EXPECT_EQ(m().TabLNB[0].Switch, 5);

    const auto& c = m().TabCanali;
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Nome, "Radio");
    EXPECT_EQ(c[0].Flag, FlagRadio);
    EXPECT_EQ(c[0].PCR, 0);
    EXPECT_EQ(c[0].IndiceTransponder, 1);
    EXPECT_EQ(c[0].PMT, -1);
    EXPECT_EQ(c[0].ExtraNDF, -1);
    EXPECT_EQ(c[0].LinguaAPid[0], 255);
    EXPECT_EQ(c[1].Nome, "\xA0");
    EXPECT_EQ(c[1].Flag, FlagBloccato | FlagCodificato | FlagSalta);
    EXPECT_EQ(c[1].CAS, 0); // Pioneer-Philips files carry no system
    EXPECT_EQ(m().NumCanaliImportati, 2);
    EXPECT_EQ(m().NumTransponderImportati, 2);
    EXPECT_EQ(m().NumSatellitiImportati, 1);
    EXPECT_EQ(m().NumPreferitiImportati, -1);
}

// The expected system depends on more than the high bits of the flag byte: 0x21 and 0x22 share
// them, yet give CodSeca and CodUnknown. With 0x04 the channel is free although it has an ECM PID.
TEST_F(LetturaGoldBox, IlSistemaDiCodificaDeiFileStrong) {
    struct Caso {
        Byte flag;
        std::int32_t cas;
        Byte attesi;
    } casi[] = {
        {0x21, CodSeca, FlagBloccato | FlagCodificato},
        {0x62, CodConax, FlagCodificato},
        {0x82, CodNDS, FlagCodificato},
        {0x22, CodUnknown, FlagCodificato},
        {0x04, 0, 0},
        {0xE0, CodCrypto, FlagCodificato},
    };
    std::vector<CanaleGB> canali;
    for (const auto& c : casi) {
        CanaleGB g;
        g.flag = c.flag;
        g.ecmVideo = 0x0500; // a Strong file's flags decide, not the ECM PIDs
        g.sid = static_cast<std::uint16_t>(10 + canali.size());
        canali.push_back(g);
    }
    ASSERT_TRUE(Importa(FileSemplice(canali, {{}}, Strong8000)));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        EXPECT_EQ(m().TabCanali[i].CAS, casi[i].cas) << i;
        EXPECT_EQ(m().TabCanali[i].Flag, casi[i].attesi) << i;
    }
    // The same bytes in a Pioneer-Philips file: no system, scrambled by the ECM PIDs only.
    SvuotaLista();
    RiempiTutteLeViste();
    // Channel 0 loses its ECM PID and keeps only the lock from bit 0 of 0x21. Channel 1 still has
    // 0x0500 and stays scrambled, and its 0x62 has bit 0 clear, so it is not locked.
    canali[0].ecmVideo = 0;
    ASSERT_TRUE(Importa(FileSemplice(canali, {{}})));
    EXPECT_EQ(m().TabCanali[0].CAS, 0);
    EXPECT_EQ(m().TabCanali[0].Flag, FlagBloccato);
    EXPECT_EQ(m().TabCanali[1].Flag, FlagCodificato);
}

// Mended: the last byte of a 16-byte channel record adds 256 to its transponder number also in a file without
// satellite records; number byte 0 with it is transponder 256, not the last one.
TEST_F(LetturaGoldBox, IlByteAltoSenzaSatelliti) {
    // More than 255 transponders are needed, since a number byte alone cannot reach the higher
    // ones.
    std::vector<TransponderGB> tp(300);
    for (int i = 0; i < 300; ++i)
        tp[i].intermedia = 1000000000 + i * 3000000;
    const std::vector<CanaleGB> canali{{.numero = 0, .alto = 1}, {.numero = 44, .alto = 1}, {.numero = 44}};
    ASSERT_TRUE(Importa(FileGoldBox(
        PioneerPhilips,
        {{"TCN", TabellaNomi(canali)}, {"TCS", TabellaCanali(canali, true)}, {"TPT", TabellaTransponder(tp)}})));
    ASSERT_EQ(m().NumCanali(), 3);
    // Numbers count from 1 and indices from 0: 0 + 256 is index 255, 44 + 256 is index 299, and
    // plain 44 is index 43.
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 255);
    EXPECT_EQ(m().TabCanali[1].IndiceTransponder, 299);
    EXPECT_EQ(m().TabCanali[2].IndiceTransponder, 43);
}

// Mended: a high-band intermediate frequency is stored unsigned, up to 4294 MHz over the oscillator; a low-band one
// may lie below its oscillator and is signed.
TEST_F(LetturaGoldBox, FrequenzeIntermedieSenzaSegnoNellaBandaAlta) {
    TransponderGB a, b, c;
    // Read as signed this would be about -2145 MHz and give 8455; unsigned, 10600 + 2150 gives
    // 12750.
    a.intermedia = static_cast<std::int32_t>(2150000000u);
    a.b11 = 1;
    b.intermedia = static_cast<std::int32_t>(4294000000u);
    b.b11 = 1;
    // Low band, so the sign counts: 9750 - 2147 gives 7603.
    c.intermedia = -2147000000;
    ASSERT_TRUE(Importa(FileSemplice({{}}, {a, b, c})));
    ASSERT_EQ(m().NumTransponder(), 3);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 12750);
    EXPECT_EQ(m().TabTransponder[1].Frequenza, 14894);
    EXPECT_EQ(m().TabTransponder[2].Frequenza, 7603);
}

TEST_F(LetturaGoldBox, IlNumeroZeroSenzaSatellitiEIlTranspoderUltimo) {
    CanaleGB c;
    // With neither satellite records nor a high byte, number 0 means the last transponder, here
    // index 1 of two.
    c.numero = 0;
    TransponderGB a, b;
    b.intermedia = 1500000000;
    ASSERT_TRUE(Importa(FileSemplice({c}, {a, b})));
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 1);
}

TEST_F(LetturaGoldBox, TabellaSymbolRateESatelliti) {
    std::vector<TransponderGB> tp(300);
    for (int i = 0; i < 300; ++i) {
        tp[i].intermedia = 1000000000 + i * 3000000;
        // Indexes the file's own TSR table of three rates, which replaces the built-in ones.
        tp[i].symbolRate = static_cast<Byte>(i % 3);
        tp[i].b11 = static_cast<Byte>((i % 2) << 3); // TPA record 0 or 1
    }
    CanaleGB c;
    c.numero = 4;
    c.alto = 1;
    SatelliteGB astra;
    // Ports count from 1 in the file and from 0 in the model, so 3 becomes SwitchPort 2. The motor
    // number 7 becomes the DiSEqCID.
    astra.porta = 3;
    astra.motore = 7;
    // West positions are stored as 3600 minus the tenths: 30.0W becomes 3300. With its number
    // fields at 0 the satellite gets no switch.
    SatelliteGB hotbird{"HotBird 13E", 0, 0, 0, "30.0W"};
    SatelliteGB vuoto{"", 1, 0, 0, std::string(5, '\0')};
    std::vector<CanaleGB> canali{c};
    ASSERT_TRUE(Importa(FileGoldBox(Strong8000, {{"TCN", TabellaNomi(canali)},
                                                 {"TCS", TabellaCanali(canali, true)},
                                                 {"TPT", TabellaTransponder(tp)},
                                                 {"TSR", TabellaSymbolRate({22000, 27500, 40000})},
                                                 {"TPA", TabellaSatelliti({astra, hotbird, vuoto})}})));
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 259); // number 4 and the high bit: transponder 260
    // 40000 does not fit a signed 16-bit field and is stored as -25536, the same bit pattern;
    // users of SymbolRate must read it as unsigned.
    EXPECT_EQ(m().TabTransponder[2].SymbolRate, static_cast<std::int16_t>(40000 - 65536));
    EXPECT_EQ(m().TabTransponder[1].SymbolRate, 27500);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 7);
    EXPECT_EQ(m().TabLNB[0].Switch, 1 | 4);
    EXPECT_EQ(m().TabLNB[0].SwitchPort, 2);
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3300);
    EXPECT_EQ(m().TabLNB[1].Switch, 0);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 1);
    // The filler records of the table hold no satellite: no third slot is taken.
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
}

TEST_F(LetturaGoldBox, LeVociVuoteEIlLayout) {
    // No name, no SID and no flags: this is how an unused slot of the channel table looks.
    CanaleGB vuota;
    vuota.nome = "";
    vuota.sid = 0;
    vuota.flag = 0;
    CanaleGB piena;
    piena.numero = 2;
    const auto file = FileSemplice({vuota, piena, vuota}, {{}, {}});
    ASSERT_TRUE(Importa(file));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Canale"}));

    SvuotaLista();
    RiempiTutteLeViste();
    // With the layout kept, unused slots stay as placeholder channels named with a non-breaking
    // space, so the full ones keep their position. Otherwise they are dropped.
    MantieniLayoutGB = true;
    ASSERT_TRUE(Importa(file));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"\xA0", "Canale", "\xA0"}));
    const auto& s = m().TabCanali[0];
    EXPECT_EQ(s.IndiceTransponder, 0);
    EXPECT_EQ(s.SID, 0);
    EXPECT_EQ(s.PCR, 0);
    EXPECT_EQ(s.PMT, -1);
    EXPECT_EQ(s.NumVPid, 0);
    EXPECT_EQ(s.NumAPid, 0);
    EXPECT_EQ(s.Flag, 0);
}

TEST_F(LetturaGoldBox, SatellitiDallaTabellaSTAB) {
    // Of two lines with the same PosSTAB the first wins, so "Doppione" must not appear. An empty
    // name becomes "No Name".
    stab = goldbox::InterpretaTabellaSTAB("PosSTAB=\"3\" Position=\"192\" Name=\"Astra\"\r\n"
                                          "PosSTAB=\"3\" Position=\"130\" Name=\"Doppione\"\r\n"
                                          "PosSTAB=\"4\" Position=\"3300\" Name=\"\"\r\n");
    TransponderGB a, b, c;
    a.codice = 3;
    // These bits name satellite record 2, but the file has no TPA table, so the satellite is
    // looked up by code 3.
    a.b11 = 2 << 3;
    b.codice = 4;
    b.intermedia = 1200000000;
    c.codice = 9; // no line: named by its code
    c.intermedia = 1300000000;
    ASSERT_TRUE(Importa(FileSemplice({{}}, {a, b, c})));
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 3);
    EXPECT_EQ(m().TabLNB[0].Switch, 5);
    EXPECT_EQ(m().TabLNB[0].SwitchPort, 2);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "No Name");
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3300);
    EXPECT_EQ(m().TabSatelliti[2].Nome, "Sat 09");
    EXPECT_EQ(m().TabSatelliti[2].Gradi, 90);
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 2);
}

TEST_F(LetturaGoldBox, LaRicercaTrovaTabelleFuoriPosto) {
    // Blocks whose tag stands at their very start, over the header word: the word names no tag, and the byte
    // search finds both tables.
    BloccoDiProva tcs{"TCS", TabellaCanali({{}}, false), -1, 0};
    BloccoDiProva tpt{"TPT", TabellaTransponder({{}}), -1, 0};
    ASSERT_TRUE(Importa(FileGoldBox(PioneerPhilips, {tcs, tpt})));
    EXPECT_EQ(m().NumCanali(), 1);
}

TEST_F(LetturaGoldBox, InserimentoAlCanaleCorrente) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(10700));
    for (int i = 0; i < 10; ++i)
        l.TabCanali.push_back(CanaleDiProva("C" + std::to_string(i), static_cast<std::int16_t>(i)));
    l.ListaAperta = true;
    RiempiTutteLeViste();
    {
        // The insertion point lasts as long as this object; the inner block ends it before the
        // next one is set. Row 10 is the last of ten channels, and the import lands after it.
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(10));
        ASSERT_TRUE(Importa(FileSemplice({{}}, {{}})));
    }
    EXPECT_EQ(l.TabCanali[10].Nome, "Canale");
    // Row 5 is index 4: the new channel takes that place and C4 moves down to index 5.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(5));
    ASSERT_TRUE(Importa(FileSemplice({{}}, {{}})));
    EXPECT_EQ(l.TabCanali[4].Nome, "Canale");
    EXPECT_EQ(l.TabCanali[5].Nome, "C4");
    // The second import brings the same satellite as the first, already in the list, so none is
    // counted as new.
    EXPECT_EQ(l.NumSatellitiImportati, 0);
}

// Losses cascade: a transponder without a satellite is dropped, and so is the channel that points
// to it. Together with the channel whose number exceeds the table this makes three discarded
// records, reported in a single message.
TEST_F(LetturaGoldBox, RiferimentiNonRisoltiSonoScartatiConUnAvviso) {
    CanaleGB oltre;
    oltre.numero = 3; // two transponders
    CanaleGB buono;
    CanaleGB suPerso;
    suPerso.numero = 2;
    TransponderGB perso;
    // The satellite record number sits above the three low bits of b11: 5 << 3 is 40.
    perso.b11 = 5 << 3; // TPA record 5, a filler
    std::vector<CanaleGB> canali{oltre, buono, suPerso};
    // 32 records, all fillers until the first is replaced by a real satellite, so record 5 exists
    // in the table but holds none.
    std::vector<SatelliteGB> satelliti(32, SatelliteGB{"", 1, 0, 0, std::string(5, '\0')});
    satelliti[0] = SatelliteGB{};
    ASSERT_TRUE(Importa(FileGoldBox(Strong8000, {{"TCN", TabellaNomi(canali)},
                                                 {"TCS", TabellaCanali(canali, true)},
                                                 {"TPT", TabellaTransponder({{}, perso})},
                                                 {"TPA", TabellaSatelliti(satelliti)}})));
    EXPECT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().NumTransponder(), 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(3));
}

TEST_F(LetturaGoldBox, FileDanneggiatiSonoRifiutatiSenzaToccareLaLista) {
    struct Caso {
        const char* nome;
        Bytes file;
    };
    BloccoDiProva lunga{"TCS", TabellaCanali({{}}, false), 70000};
    // Bit 31 is set, so the length is negative when taken as a signed 32-bit number.
    BloccoDiProva negativa{"TPT", TabellaTransponder({{}}), 0x80000000LL};
    // One more than the 1999 channels the format holds.
    std::vector<CanaleGB> troppi(2000);
    std::vector<TransponderGB> troppiTp(511);
    auto tagliato = FileSemplice({{}}, {{}});
    // Cuts the file 20 bytes into its second table block, before that table's first record.
    tagliato.resize(65536 + 65536 + 20);
    // The last table states the length of a full table, but the file ends after its first record.
    BloccoDiProva intera{"TCS", TabellaCanali({{}}, false), 59970};
    auto corta = FileGoldBox(PioneerPhilips, {{"TPT", TabellaTransponder({{}})}, intera});
    // The second block starts at 2 * 65536 and its records 68 bytes further on; 30 more bytes keep
    // exactly one record.
    corta.resize(2 * 65536 + 68 + 30);
    const Caso casi[] = {
        {"lunghezza oltre il file", FileGoldBox(PioneerPhilips, {lunga, {"TPT", TabellaTransponder({{}})}})},
        {"lunghezza negativa", FileGoldBox(PioneerPhilips, {{"TCS", TabellaCanali({{}}, false)}, negativa})},
        {"canali oltre la capacita", FileSemplice(troppi, {{}})},
        {"transponder oltre la capacita", FileSemplice({{}}, troppiTp)},
        {"symbol rate oltre 256",
         FileGoldBox(PioneerPhilips, {{"TCS", TabellaCanali({{}}, false)},
                                      {"TPT", TabellaTransponder({{}})},
                                      {"TSR", TabellaSymbolRate(std::vector<std::uint32_t>(257, 27500))}})},
        {"file tagliato", tagliato},
        {"tabella oltre la fine del file", corta},
    };
    m().TabTransponder.push_back(TransponderDiProva(10700));
    m().TabCanali.push_back(CanaleDiProva("Resta", 1));
    m().ListaAperta = true;
    RiempiTutteLeViste();
    // The list is not reset between cases, so the counts staying at 1 show that no refused file
    // left anything behind, not even tables that were valid on their own.
    for (const auto& c : casi) {
        EXPECT_FALSE(Importa(c.file)) << c.nome;
        EXPECT_EQ(m().NumCanali(), 1) << c.nome;
        EXPECT_EQ(m().NumTransponder(), 1) << c.nome;
    }
}
