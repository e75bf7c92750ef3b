// REC-Z47 list files: the fixed 409,601-byte file with its favourite tables, names and providers.
#include <gtest/gtest.h>

#include <functional>

#include "FileNativiDiProva.h"
#include "formatcore/InserimentoDelComando.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "native/ListaRECZ47.h"

namespace {

// Fixed offsets in the file: the data block with satellites, transponders and channels, and the
// provider table.
constexpr std::size_t Dati = 0x4000, Provider = 0x54000;

// Builds the valid file that the tests start from. Unlike the indices in the model, the references
// here count from 1: transponders name satellites 1 and 2, channels name transponders 1 and 2, and
// favourites name channels 1 to 3. A provider of 0 means none.
FileZ47Prova FileBase() {
    FileZ47Prova f;
    f.satelliti = {
        {1, "Astra", 10600, 9750, 0, 0x09, 2, 0, 192},
        {2, "Thor", 10750, 9750, 3, 0x40 | 0x10 | 0x01, 1, 3, 8},
    };
    f.transponder = {{1, 1, 11475, 27500, 3}, {2, 0, 10778, 24500, 2}};
    f.canali = {
        {10, 1, 11, 12, 13, 14, "Uno", 0x04 | 0x10, 0, 0x0044, 1},
        {20, 2, 21, 22, 23, 24, "Radio", 0x08, 1, 0, 0},
        {30, 2, 31, 32, 33, 34, "Tre", 0x04 | 0x01, 0, 0x0400, 2},
    };
    f.provider = {"Sky", "Canal+"};
    // Name 0 does not belong to a favourite list, so the name at position 1 is that of list 0.
    f.nomi[1] = "Sport";
    f.tv[0][0] = 3;
    f.tv[0][1] = 1;
    f.radio[0][0] = 2;
    f.tv[5][0] = 1;
    return f;
}

class RECZ47 : public ModelloPulito {};

TEST_F(RECZ47, LeggeCanaliProviderEPreferiti) {
    ASSERT_TRUE(LeggiListaRECZ47(ScriviFileProva("base.z47", FileBase().Costruisci())));
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().TabLNB[0].Switch, 1);
    // The file stores ports from 1 and the model from 0: port 2 becomes 1. For Thor, ports 1 and 3
    // become 0 and 2, which the model joins as 0x20.
    EXPECT_EQ(m().TabLNB[0].SwitchPort, 1);
    EXPECT_EQ(m().TabLNB[1].LNBType, 0x42);
    EXPECT_EQ(m().TabLNB[1].Switch, 3);
    EXPECT_EQ(m().TabLNB[1].SwitchPort, 0x20);
    // A western position is stored as a distance with a flag and becomes an angle on the full
    // circle: 3600 - 8 = 3592.
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3592);
    EXPECT_EQ(m().TabSatelliti[1].DiSEqCID, 3);

    const auto& c0 = m().TabCanali[0];
    EXPECT_EQ(c0.TunerVideo, 1);
    EXPECT_EQ(c0.CAS, CodIrdeto | CodNagra2);
    ASSERT_EQ(c0.IndiceProvider, 0);
    EXPECT_EQ(m().TabProvider[0].Nome, "Sky");
    EXPECT_EQ(c0.IdProvider, m().TabProvider[0].IdProvider);
    EXPECT_EQ(m().TabCanali[1].IndiceProvider, -1);
    EXPECT_EQ(m().TabCanali[1].Audio, 0x20);
    // 0x0400 has no system of its own in the model and is read as unknown.
    EXPECT_EQ(m().TabCanali[2].CAS, CodUnknown);
    EXPECT_EQ(m().TabCanali[2].IndiceProvider, 1);

    // Twelve groups with the names of table A; TV and radio lists of one number fill the same group.
    ASSERT_EQ(m().NumPreferiti(), 12);
    EXPECT_EQ(m().NumPreferitiImportati, 12);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Sport");
    EXPECT_EQ(m().TabPreferiti[11].Nome, "TRAVEL");
    // TV list 0 holds channels 3 and 1, radio list 0 holds channel 2. With TV first and one
    // subtracted from each, this gives 2, 0, 1.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{2, 0, 1}));
    EXPECT_EQ(m().TabPreferiti[5].IndiciCanali, (std::vector<std::int16_t>{0}));
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 0);
    EXPECT_EQ(m().NumCanaliImportati, 3);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
}

// Applies one defect at a time and checks that the tables stay empty. Most of the bad values sit
// just past a limit: transponder 3 of two, provider 3 of two, favourite 4 of three channels. The
// favourite is in the last place of the last radio list, so the check has to cover the whole
// table.
TEST_F(RECZ47, FileDifettosiRifiutatiSenzaAggiungereNulla) {
    // The first function changes the description before the file is built, the second the finished
    // bytes. A case uses one of the two.
    struct Caso {
        const char* nome;
        std::function<void(FileZ47Prova&)> file;
        std::function<void(Bytes&)> byte;
    };
    const std::vector<Caso> casi = {
        {"marker iniziale", {}, [](auto& b) { b[0] = 0; }},
        {"marker dopo l'indice", {}, [](auto& b) { b[8 + 2 * 3] = 0; }},
        {"nessun satellite", [](auto& f) { f.numeroSatelliti = 0; }, {}},
        {"129 satelliti", [](auto& f) { f.numeroSatelliti = 129; }, {}},
        {"1601 transponder", [](auto& f) { f.numeroTransponder = 1601; }, {}},
        {"12001 canali", [](auto& f) { f.numeroCanali = 12001; }, {}},
        {"marker dei dati", {}, [](auto& b) { b[Dati + 6] = 0; }},
        {"satellite 65", [](auto& f) { f.transponder[1].satellite = 65; }, {}},
        {"transponder oltre P", [](auto& f) { f.canali[1].tp = 3; }, {}},
        {"provider oltre N", [](auto& f) { f.canali[1].provider = 3; }, {}},
        {"1001 provider", [](auto& f) { f.numeroProvider = 1001; }, {}},
        {"preferito oltre C", [](auto& f) { f.radio[11][79] = 4; }, {}},
        {"frequenza fuori scala", [](auto& f) { f.transponder[0].freq = 700000; }, {}},
        {"porta 1.0 oltre 4", [](auto& f) { f.satelliti[0].porta1 = 9; }, {}},
        {"porta 1.0 a 255", [](auto& f) { f.satelliti[0].porta1 = 255; }, {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SvuotaLista();
        auto f = FileBase();
        if (caso.file) caso.file(f);
        Bytes b = f.Costruisci();
        if (caso.byte) caso.byte(b);
        EXPECT_FALSE(LeggiListaRECZ47(ScriviFileProva("difettoso.z47", b)));
        EXPECT_EQ(m().NumCanali(), 0);
        EXPECT_EQ(m().NumTransponder(), 0);
        EXPECT_EQ(m().NumProvider(), 0);
        EXPECT_EQ(m().NumPreferiti(), 0);
        EXPECT_EQ(ContaSatelliti(), 0);
    }
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// Cuts the file at points in each region: nothing at all, inside the index, at the start of the
// data, inside the satellites, and at and just after the start of the providers. Data already read
// before the cut must not reach the list.
TEST_F(RECZ47, FileTroncatoRifiutato) {
    const auto intero = FileBase().Costruisci();
    for (std::size_t n : {std::size_t{0}, std::size_t{100}, Dati, Dati + 300, Provider, Provider + 40}) {
        EXPECT_FALSE(LeggiListaRECZ47(ScriviFileProva("corto.z47", Bytes(intero.begin(), intero.begin() + n)))) << n;
        EXPECT_EQ(m().NumCanali(), 0);
    }
}

TEST_F(RECZ47, SatellitiVuotiNonAggiungonoSlot) {
    auto f = FileBase();
    f.satelliti.clear();
    f.transponder.clear();
    f.canali.clear();
    // 0xFFFF marks an unused favourite place. Without this, the lists would name channels 1 to 3
    // in a file that has none, and the file would be refused for that reason.
    f.tv[0][0] = f.tv[0][1] = f.radio[0][0] = f.tv[5][0] = 0xFFFF;
    ASSERT_TRUE(LeggiListaRECZ47(ScriviFileProva("vuoti.z47", f.Costruisci())));
    EXPECT_EQ(ContaSatelliti(), 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    EXPECT_EQ(m().NumPreferiti(), 0); // no channel added, no group
}

// Records 65 to 128 are not the model's: what they hold is passed over, even values that record 1 could not hold.
TEST_F(RECZ47, RecordSatellitiOltreIl64NonDecodificati) {
    Bytes b = FileBase().Costruisci();
    // Records of 32 bytes start 10 bytes into the data block, so 64 of them precede this one.
    const std::size_t record65 = Dati + 10 + 64 * 32;
    b[record65 + 30] = 0x99; // position 999.9 degrees
    b[record65 + 27] = 0x10; // DiSEqC 1.1 with a port that does not fit
    b[record65 + 29] = 0xFF;
    ASSERT_TRUE(LeggiListaRECZ47(ScriviFileProva("record65.z47", b)));
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    // The same bytes in record 1 refuse the file.
    SvuotaLista();
    b[Dati + 10 + 30] = 0x99;
    EXPECT_FALSE(LeggiListaRECZ47(ScriviFileProva("record1.z47", b)));
}

// Fills a list with a terrestrial transponder and channel between the satellite ones, so that
// positions in the file differ from indices in the model. Uno, Radio and Alpha become channels 1,
// 2 and 3 of the file, and transponder 2 becomes the second one.
void ListaDaScrivere() {
    ImpostaSatellite(0, "Astra", 192);
    Lista().TabLNB[0] = {1, 3, 1, 0x41, 0, 0};
    ImpostaSatellite(1, "Hispasat", 3300);
    Lista().TabLNB[1] = {3, 11, 0x30, 0x42, 0, 0};
    AggiungiTp(TransponderDiProva(11475, 0, 0x30));
    AggiungiTp(TransponderDiProva(634, SatelliteTerrestre, 0));
    AggiungiTp(TransponderDiProva(12000, 1, 0x21));
    auto c = CanaleNativo("Uno", 1, 0);
    c.CAS = CodNagra | CodIrdeto;
    c.TunerVideo = 1;
    AggiungiCh(c);
    AggiungiCh(CanaleNativo("Terrestre", 2, 1));
    auto r = CanaleNativo("Radio", 3, 2);
    r.Flag = FlagRadio;
    AggiungiCh(r);
    auto a = CanaleNativo("Alpha", 4, 2);
    a.CAS = CodAlpha;
    a.Flag = FlagCodificato;
    // Points to provider 0, which is added a few lines further down; it has to exist by the time
    // the list is saved.
    a.IndiceProvider = 0;
    AggiungiCh(a);
    DatiProvider p;
    ImpostaNome(p, "Sky");
    Lista().AggiungiProvider(p);
    AggiungiGruppo("Notizie del mondo intero", {3, 1, 2, 0});
    RiempiViste();
}

TEST_F(RECZ47, ScriveLaDisposizioneFissa) {
    ListaDaScrivere();
    const auto path = CartellaTemporanea() + "/scritta.z47";
    ASSERT_TRUE(SalvaListaRECZ47(path, 0));
    const auto b = LeggiFileProva(path);
    ASSERT_EQ(b.size(), DimensioneFileRECZ47);
    LettoreByte r(b);
    // T 2, R 1, the index 1 2 / 1, then the markers.
    EXPECT_EQ(r.U16LEAt(4), 2);
    EXPECT_EQ(r.U16LEAt(6), 1);
    EXPECT_EQ(r.U16LEAt(8), 1);
    EXPECT_EQ(r.U16LEAt(10), 2);
    EXPECT_EQ(r.U16LEAt(12), 1);
    // The index has one 16-bit entry for each channel, so the markers start at 8 + 3 * 2 = 14 and
    // move with the number of channels. The offsets below are relative to them.
    const std::size_t x = 14;
    EXPECT_EQ(r.U32LEAt(x), 0x05050505u);
    // TV list 0: Alpha (number 3) then Uno (1); the terrestrial channel is left out. Radio list 0: Radio (2).
    EXPECT_EQ(r.U16LEAt(x + 8), 3);
    EXPECT_EQ(r.U16LEAt(x + 10), 1);
    EXPECT_EQ(r.U16LEAt(x + 12), 0xFFFF);
    EXPECT_EQ(r.U16LEAt(x + 8 + 160), 0xFFFF); // list 1 keeps its 0xFF
    // Twelve TV lists of 80 entries take 12 * 80 * 2 = 1920 bytes, so the radio lists start at 8 +
    // 1920 and the names at 8 + 2 * 1920 = 3848.
    EXPECT_EQ(r.U16LEAt(x + 1928), 2);
    EXPECT_EQ(std::string(b.begin() + x + 3848, b.begin() + x + 3848 + 3), "All");
    // A name takes 17 bytes including the final zero, so the 24 characters of the group are cut to
    // 16. Groups that the list does not have keep their default names, such as MOVIE.
    EXPECT_EQ(std::string(b.begin() + x + 3848 + 17, b.begin() + x + 3848 + 34), std::string("Notizie del mond\0", 17));
    EXPECT_EQ(std::string(b.begin() + x + 3848 + 34, b.begin() + x + 3848 + 39), "MOVIE");
    // Thirteen names of 17 bytes make 221 bytes, and the same table follows a second time.
    EXPECT_TRUE(std::equal(b.begin() + x + 3848, b.begin() + x + 4069, b.begin() + x + 4069));
    EXPECT_EQ(b[x + 4294], 0xFF);
    EXPECT_EQ(b[Dati - 1], 0xFF);

    EXPECT_EQ(r.U16LEAt(Dati), 128);
    EXPECT_EQ(r.U16LEAt(Dati + 2), 2);
    EXPECT_EQ(r.U16LEAt(Dati + 4), 3);
    // The satellite record of the layout's example, and records 65 to 128 repeating 1 to 64.
    const Bytes astra = {1, 5, 'A', 's', 't', 'r', 'a', 0,    0,    0, 0, 0, 0, 0, 0, 0,
                         0, 0, 1,   6,   0,   0,   0,   0x97, 0x50, 0, 0, 9, 2, 0, 1, 0x92};
    // Frequencies and position are stored as decimal digits, two to a byte: 10600 appears as 01 06
    // 00 and 19.2 degrees as 01 92.
    EXPECT_EQ(Bytes(b.begin() + 0x400A, b.begin() + 0x400A + 32), astra);
    EXPECT_TRUE(std::equal(b.begin() + 0x400A, b.begin() + 0x480A, b.begin() + 0x480A));
    EXPECT_EQ(b[0x400A + 32 + 27], 0x40 | 0x10 | 0x02 | 0x01); // west, 1.1, 12 V, power
    EXPECT_EQ(b[0x400A + 32 + 28], 1);
    EXPECT_EQ(b[0x400A + 32 + 29], 4);
    const Bytes tp = {1, 1, 1, 0x14, 0x75, 0, 2, 0x75, 0, 0, 3, 0};
    EXPECT_EQ(Bytes(b.begin() + 0x5012, b.begin() + 0x5012 + 12), tp);
    // The transponders start at 0x5012 and take 12 bytes each. After two of them and 8 more bytes
    // come the channels, 36 bytes each.
    const std::size_t ch = 0x5012 + 24 + 8;
    EXPECT_EQ(r.U16LEAt(ch + 32), 0x0044);
    EXPECT_EQ(b[ch + 29], 0x10 | 0x04 | 0x01);
    EXPECT_EQ(r.U16LEAt(ch + 36 + 2), 2); // the radio channel's transponder is the second written one
    EXPECT_EQ(r.U16LEAt(ch + 72 + 32), 0x0400);
    // The writer puts "No Name" at position 0 of the provider table, so the list's first provider,
    // Sky, gets number 1. The count of 2 checked below includes both.
    EXPECT_EQ(r.U16LEAt(ch + 72 + 34), 1);

    EXPECT_EQ(r.U32LEAt(Provider), 2u);
    EXPECT_EQ(std::string(b.begin() + Provider + 9, b.begin() + Provider + 16), "No Name");
    EXPECT_EQ(b[Provider + 8], 7);
    EXPECT_EQ(b[Provider + 4 + 36 + 4], 3);
    // The provider table has room for 1000 records of 36 bytes after its count: 0x54000 + 4 +
    // 36000 = 0x5CCA4. From there the file is filled up to its fixed size.
    EXPECT_EQ(b[0x5CCA4], 0);
    EXPECT_EQ(b[409591], 0);
    EXPECT_EQ(b[409592], 0xFF);
    EXPECT_EQ(b.back(), 0xFF);

    // The same list written twice gives the same file.
    ASSERT_TRUE(SalvaListaRECZ47(path + "2", 0));
    EXPECT_EQ(LeggiFileProva(path + "2"), b);
}

// TV and radio entries have separate limits of 80. The group's 100 TV channels are cut to 80 while
// its 20 radio channels all fit, which gives 100 entries. The first radio channel, C100, therefore
// comes right after C79.
TEST_F(RECZ47, GruppiOltreIlDodicesimoEVociOltreLOttantesima) {
    ImpostaSatellite(0, "Astra", 192);
    AggiungiTp(TransponderDiProva(11475, 0, 0));
    std::vector<int> tv, radio;
    for (int i = 0; i < 120; ++i) {
        auto c = CanaleNativo('C' + std::to_string(i), static_cast<std::int16_t>(i), 0);
        if (i >= 100) c.Flag = FlagRadio;
        AggiungiCh(c);
        (i < 100 ? tv : radio).push_back(i);
    }
    std::vector<int> tutti = tv;
    tutti.insert(tutti.end(), radio.begin(), radio.end());
    AggiungiGruppo("Tutti", tutti);
    for (int g = 1; g < 15; ++g)
        AggiungiGruppo('G' + std::to_string(g), {});
    RiempiViste();
    const auto path = CartellaTemporanea() + "/gruppi.z47";
    ASSERT_TRUE(SalvaListaRECZ47(path, 0));
    SvuotaLista();
    ASSERT_TRUE(LeggiListaRECZ47(path));
    ASSERT_EQ(m().NumPreferiti(), 12);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 100);
    EXPECT_EQ(m().TabPreferiti[11].Nome, "G11");
    EXPECT_EQ(m().TabCanali[m().TabPreferiti[0].IndiciCanali[79]].Nome, "C79");
    EXPECT_EQ(m().TabCanali[m().TabPreferiti[0].IndiciCanali[80]].Nome, "C100");
}

TEST_F(RECZ47, AndataERitornoDaByteIdentici) {
    ListaDaScrivere();
    m().TabLNB[1].Alimentazione = 15;
    const auto cartella = CartellaTemporanea();
    ASSERT_TRUE(SalvaListaRECZ47(cartella + "/a.z47", 0));
    SvuotaLista();
    ASSERT_TRUE(LeggiListaRECZ47(cartella + "/a.z47"));
    // The read list already contains the provider "No Name". For the files to match, the writer
    // must not add it a second time.
    ASSERT_TRUE(SalvaListaRECZ47(cartella + "/b.z47", 0));
    EXPECT_EQ(LeggiFileProva(cartella + "/a.z47"), LeggiFileProva(cartella + "/b.z47"));
}

TEST_F(RECZ47, LimitiDiCapacitaLascianoIntegroIlVecchioFile) {
    TestiMsg[44] = "Troppi transponder";
    TestiMsg[45] = "Troppi canali";
    const auto path = ScriviFileProva("vecchio.z47", Bytes{4, 5, 6});
    ImpostaSatellite(0, "Astra", 192);
    for (int i = 0; i < 1601; ++i)
        AggiungiTp(TransponderDiProva(static_cast<std::int16_t>(10000 + i)));
    EXPECT_FALSE(SalvaListaRECZ47(path, 0));
    EXPECT_EQ(messaggi.mostrati.back().testo, "Troppi transponder (1600)");
    // Each table is cut back to its limit before the next one is overfilled, so that each refusal
    // comes from a single cause.
    m().TabTransponder.resize(1600);
    for (int i = 0; i < 6001; ++i)
        AggiungiCh(CanaleNativo("C", static_cast<std::int16_t>(i), 0));
    EXPECT_FALSE(SalvaListaRECZ47(path, 0));
    EXPECT_EQ(messaggi.mostrati.back().testo, "Troppi canali (6000)");
    m().TabCanali.resize(6000);
    for (int i = 0; i < 1000; ++i) {
        DatiProvider p;
        ImpostaNome(p, 'P' + std::to_string(i));
        m().AggiungiProvider(p);
    }
    EXPECT_FALSE(SalvaListaRECZ47(path, 0)); // 1000 providers do not fit beside "No Name"
    ASSERT_EQ(messaggi.mostrati.size(), 3u); // a refusal as a limit, not a runtime error
    EXPECT_EQ(messaggi.mostrati.back().testo.rfind("La lista contiene 1000 Provider, ma una lista REC-Z47 ne pu", 0),
              0u)
        << messaggi.mostrati.back().testo;
    EXPECT_EQ(LeggiFileProva(path), (Bytes{4, 5, 6}));
    // 999 providers and "No Name" make exactly 1000.
    m().TabProvider.resize(999);
    RiempiViste();
    EXPECT_TRUE(SalvaListaRECZ47(path, 0)); // the full list fits
    EXPECT_EQ(LeggiFileProva(path).size(), DimensioneFileRECZ47);
}

TEST_F(RECZ47, ScritturaFallitaSegnalata) {
    ListaDaScrivere();
    EXPECT_FALSE(SalvaListaRECZ47(CartellaTemporanea() + "/manca/lista.z47", 0));
    // The warning of what the format leaves out (the terrestrial records), then the failure.
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Il formato non pu", 0), 0u);
}

// Merging before an existing channel that the file's favourites name: the group gets that channel, once.
TEST_F(RECZ47, UnionePreferitiSuCanaliEsistentiESpostati) {
    ControllaCanaliDoppi = true;
    ImpostaSatellite(0, "Astra", 192);
    AggiungiTp(TransponderDiProva(11475, 0, 1));
    AggiungiCh(CanaleNativo("Primo", 500, 0));
    auto esistente = CanaleNativo("Esistente", 10, 0);
    AggiungiCh(esistente);
    // This group has the same name as list 0 of the file, so the two are joined and the total is
    // 12 groups instead of 13.
    AggiungiGruppo("Sport", {1});
    RiempiViste();
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    // New channels go in at index 1, between the two existing ones. The object has a name so that
    // it still exists while the reader runs.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));

    auto f = FileBase();
    f.transponder[0] = {1, 0, 11475, 27500, 0}; // the same transponder as the list's
    ASSERT_TRUE(LeggiListaRECZ47(ScriviFileProva("unione.z47", f.Costruisci())));
    EXPECT_EQ(m().NumCanali(), 4); // "Uno" (SID 10) is the existing channel
    EXPECT_EQ(m().NumCanaliImportati, 2);
    // Two channels are inserted before "Esistente", which moves from index 1 to 3. The group's
    // entry has to move with it.
    EXPECT_EQ(m().TabCanali[3].Nome, "Esistente"); // not updated: AggiornaCh is off
    const auto& g = m().TabPreferiti[0];
    EXPECT_EQ(m().NumPreferiti(), 12);
    // The file names Tre, Uno and Radio. Uno is the existing channel and is already in the group,
    // so only the other two are added after it.
    ASSERT_EQ(g.NumVoci, 3);
    EXPECT_EQ(m().TabCanali[g.IndiciCanali[0]].SID, 10);
    EXPECT_EQ(m().TabCanali[g.IndiciCanali[1]].Nome, "Tre");
    EXPECT_EQ(m().TabCanali[g.IndiciCanali[2]].Nome, "Radio");
}

// A long session opens many lists with providers: the provider keys never run out.
TEST_F(RECZ47, ChiaviProviderNonSiEsauriscono) {
    const auto percorso = ScriviFileProva("provider.z47", FileBase().Costruisci());
    // The largest positive 16-bit value. The file needs two keys, so the reader has to find
    // another one after this instead of overflowing, and the channels must carry the keys actually
    // given.
    m().ProssimoIdProvider = 32767;
    ASSERT_TRUE(LeggiListaRECZ47(percorso));
    ASSERT_EQ(m().NumProvider(), 2);
    EXPECT_NE(m().TabProvider[0].IdProvider, m().TabProvider[1].IdProvider);
    EXPECT_EQ(m().TabCanali[0].IdProvider, m().TabProvider[0].IdProvider);
    EXPECT_EQ(m().TabCanali[2].IdProvider, m().TabProvider[1].IdProvider);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

} // namespace
