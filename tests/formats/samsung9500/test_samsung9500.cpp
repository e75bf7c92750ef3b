/*
 * Builds Samsung 9500 files byte by byte from plain structs, imports them and checks the model.
 * FileSamsung lays each table at its fixed offset, and FileDiEsempio fills it with a sample that
 * most tests change in one place. Transponders point to their satellite by key, while channels
 * point to transponders and providers, and favourites to channels, by position from 0. Each import
 * merges into the list already there, so a test that needs an empty one must not fill it first.
 */
#include <gtest/gtest.h>
#include <utility>

#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/samsung9500/ListaSamsung9500.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ModelloDiProva.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct SatelliteS {
    std::uint16_t chiave = 1;
    std::int16_t posizione = 192;
    std::string nome = "Astra";
    std::int16_t basso = 9750, alto = 10600;
    Byte porta = 0, tono = 0, motore = 0, emisfero = 'E';
};
// chiave is not the transponder's own key but that of its satellite. A value no satellite has
// leaves the transponder without one, and it is dropped on import.
struct TransponderS {
    std::uint16_t chiave = 1;
    Byte pol = 0, fec = 3;
    std::uint16_t tid = 1093, nid = 1, frequenza = 11778, sr = 27500;
};
// The default flag 0x0002 matters: with a flag of 0 the import gives 0x1FFF for all three PIDs,
// whatever the record holds.
struct CanaleS {
    std::uint16_t sid = 100, provider = 0, transponder = 0, video = 0x100, audio = 0x101, pcr = 0x102, flag = 0x0002;
    std::string nome = "Canale";
};

// A Samsung 9500 file built from the layout.
struct FileSamsung {
    std::vector<SatelliteS> satelliti{SatelliteS{}};
    std::vector<TransponderS> transponder{TransponderS{}};
    std::vector<CanaleS> canali;
    int tv = -1; // -1: every channel is TV
    std::vector<std::string> provider{"ARD"};
    std::vector<std::vector<std::uint16_t>> preferiti = std::vector<std::vector<std::uint16_t>>(9);
    Bytes header = {0x03, 0x09, 0x00, 0x02, 0x97, 0xF4, 0x7F, 0xFA, 0x00, 0x00, 0x55, 0x66,
                    0x20, 0x01, 0x10, 0x06, 'S',  'E',  'M',  'C',  'O',  'D',  'B',  0};

    // The tables lie end to end with fixed room: 100 satellites of 36 bytes run from 4352 to 7952,
    // 4000 channels of 32 to 135952, nine groups of 404 to 139588, then 1500 transponders of 16 to
    // 163588. Only the providers at the end vary the length. A table that is too long runs into
    // the next, which is written later over it, but its count stays too high, and the tests of
    // refused files rely on that.
    Bytes Costruisci() const {
        ScrittoreByte w(163588 + 16 * provider.size());
        w.Blocco(header);
        w.Vai(4340);
        // The order of the counts is fixed: satellites, channels, TV channels, transponders,
        // providers. The TV count splits the channel table, with the radios after it.
        for (auto n : {satelliti.size(), canali.size(), tv < 0 ? canali.size() : static_cast<std::size_t>(tv),
                       transponder.size(), provider.size()})
            w.U16LE(static_cast<std::uint16_t>(n));
        for (std::size_t i = 0; i < satelliti.size(); ++i) {
            const auto& s = satelliti[i];
            w.Vai(4352 + 36 * i);
            w.U16LE(s.chiave);
            w.U16LE(static_cast<std::uint16_t>(s.posizione));
            w.Testo(s.nome, 16);
            w.U16LE(0);
            w.U16LE(static_cast<std::uint16_t>(s.basso));
            w.U16LE(static_cast<std::uint16_t>(s.alto));
            w.U8(s.porta);
            w.U8(s.tono);
            w.U8(s.motore);
            w.U16LE(0);
            w.U8(s.emisfero);
        }
        for (std::size_t i = 0; i < canali.size(); ++i) {
            const auto& c = canali[i];
            w.Vai(7952 + 32 * i);
            for (auto v : {c.sid, c.provider, c.transponder, c.video, c.audio, c.pcr, c.flag})
                w.U16LE(v);
            w.Testo(c.nome, 18);
        }
        for (std::size_t g = 0; g < preferiti.size(); ++g) {
            w.Vai(135952 + 404 * g);
            for (auto v : preferiti[g])
                w.U16LE(v);
            // The number of entries stands after the entries, in the last two bytes of the
            // 404-byte group.
            w.Vai(135952 + 404 * g + 402);
            w.U16LE(static_cast<std::uint16_t>(preferiti[g].size()));
        }
        for (std::size_t i = 0; i < transponder.size(); ++i) {
            const auto& t = transponder[i];
            w.Vai(139588 + 16 * i);
            w.U16LE(t.chiave);
            w.U8(t.pol);
            w.U8(t.fec);
            w.U16LE(t.tid);
            w.U16LE(0);
            w.U16LE(t.nid);
            w.U16LE(t.frequenza);
            w.U16LE(t.sr);
        }
        for (std::size_t i = 0; i < provider.size(); ++i) {
            w.Vai(163588 + 16 * i);
            w.Testo(provider[i], 16);
        }
        return w.Dati();
    }
};

class Samsung9500 : public ModelloPulito {
protected:
    std::string cartella = CartellaTemporanea();
    bool Importa(const FileSamsung& f) { return ImportaBytes(f.Costruisci()); }
    bool ImportaBytes(const Bytes& b) {
        const auto p = cartella + "/lista.sdb";
        ScriviFileAtomico(p, b);
        // Set before every import, so that it adds to the list instead of replacing it.
        m().ModalitaUnione = true;
        return ImportaListaSamsung9500(p);
    }
    std::vector<std::string> Nomi() {
        std::vector<std::string> n;
        for (const auto& c : m().TabCanali)
            n.push_back(c.Nome);
        return n;
    }
};

// The second satellite and transponder share key 7. Of the five channels the first three are TV
// and the other two radio. The empty channel name, the empty provider and provider 0xFFFF are edge
// cases that are still imported without a message.
FileSamsung FileDiEsempio() {
    FileSamsung f;
    SatelliteS hb;
    hb.chiave = 7;
    hb.posizione = 130;
    hb.emisfero = 'W';
    // Padded with blanks to the full 16 characters; the import has to trim them.
    hb.nome = "Hot Bird 13E    ";
    hb.porta = 6;
    hb.motore = 1;
    hb.tono = 1;
    hb.basso = 10750;
    hb.alto = 0;
    f.satelliti.push_back(hb);
    TransponderS t;
    t.chiave = 7;
    t.pol = 2;
    t.fec = 7;
    t.frequenza = 11034;
    f.transponder.push_back(t);
    f.provider.push_back("Sky Italia Provider"); // 16 characters kept, no NUL
    f.provider.push_back("");
    CanaleS a;
    a.nome = "Das Erste";
    CanaleS b;
    // Exactly 18 characters, so the name fills its field and no NUL ends it. The reader must stop
    // at the field's width.
    b.nome = "Un nome di 18 car.";
    b.transponder = 1;
    b.provider = 1;
    b.flag = 0x0001 | 0x0020;
    CanaleS c;
    c.nome = "";
    c.provider = 2;
    CanaleS d;
    d.nome = "Radio";
    d.provider = 0xFFFF;
    CanaleS e;
    e.nome = "Radio 2";
    f.canali = {a, b, c, d, e};
    f.tv = 3;
    f.preferiti[0] = {0, 3};
    f.preferiti[2] = {1};
    return f;
}

} // namespace

TEST_F(Samsung9500, LaListaLetta) {
    ASSERT_TRUE(Importa(FileDiEsempio()));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Das Erste", "Un nome di 18 car.", "\xA0", "Radio", "Radio 2"}));
    EXPECT_EQ(m().NumCanaliImportati, 5);
    EXPECT_EQ(m().NumTransponderImportati, 2);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_EQ(m().NumPreferitiImportati, 9);

    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x41);
    // Switch adds up bits: 1 for a port, 4 for a motor, 8 for an orbital position. The first
    // satellite has only a position, the second all three.
    EXPECT_EQ(m().TabLNB[0].Switch, 8);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Hot Bird 13E");
    // West positions are counted on round the circle in tenths of a degree: 13.0 West is 3600 -
    // 130 = 3470.
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3470);
    EXPECT_EQ(m().TabLNB[1].Switch, 4 | 8 | 1);
    EXPECT_EQ(m().TabLNB[1].SwitchPort, 1);
    EXPECT_EQ(m().TabLNB[1].Alimentazione, 3 | 4);
    EXPECT_EQ(m().TabLNB[1].LNBType, 6);

    const auto& t = m().TabTransponder;
    EXPECT_EQ(t[0].PolModFec, 0x31);
    EXPECT_EQ(t[0].TID, 1093);
    EXPECT_EQ(t[0].ONID, 1);
    // FEC in the high four bits, polarisation in the low ones. Both are translated, not copied:
    // FEC code 7 becomes 5 and polarisation code 2 becomes 3.
    EXPECT_EQ(t[1].PolModFec, 0x53);
    EXPECT_EQ(t[1].IndiceSatellite, 1);

    const auto& c = m().TabCanali;
    EXPECT_EQ(c[0].PCR, 0x102);
    EXPECT_EQ(c[0].VPid[0], 0x100);
    EXPECT_EQ(c[0].APid[0], 0x101);
    EXPECT_EQ(c[0].Flag, 0);
    // The channel record has no PMT field, so the value stays at -1.
    EXPECT_EQ(c[0].PMT, -1);
    EXPECT_EQ(m().TabProvider[c[0].IndiceProvider].Nome, "ARD");
    EXPECT_EQ(c[1].Flag, FlagCodificato | FlagNonAggNome);
    EXPECT_EQ(m().TabProvider[c[1].IndiceProvider].Nome, "Sky Italia Provi");
    EXPECT_EQ(c[2].IndiceProvider, -1); // an empty provider name
    EXPECT_EQ(c[3].IndiceProvider, -1); // no such provider
    // Radio by position alone: with a TV count of 3, indexes 3 and 4 are radios, though their
    // records look like those of TV channels.
    EXPECT_EQ(c[3].Flag, FlagRadio);
    EXPECT_EQ(c[4].Flag, FlagRadio);

    ASSERT_EQ(m().NumPreferiti(), 9);
    EXPECT_EQ(m().TabPreferiti[8].Nome, "Pref. 9");
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3}));
    EXPECT_EQ(m().TabPreferiti[2].IndiciCanali, (std::vector<std::int16_t>{1}));
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Samsung9500, UnByteDiversoNellIntestazioneRifiutaIlFile) {
    // A sample of header positions, among them the first byte and the last. Flipping one bit makes
    // sure that the byte differs.
    for (std::size_t i :
         {std::size_t{0}, std::size_t{3}, std::size_t{6}, std::size_t{14}, std::size_t{22}, std::size_t{23}}) {
        auto f = FileDiEsempio();
        f.header[i] ^= 0x01;
        EXPECT_FALSE(Importa(f)) << i;
    }
    auto f = FileDiEsempio();
    f.header[10] = 0xAA; // the word at offset 10 may hold anything
    EXPECT_TRUE(Importa(f));
}

TEST_F(Samsung9500, PidNonValidiEOscillatori) {
    FileSamsung f;
    CanaleS c;
    c.flag = 0;
    f.canali = {c};
    // Pairs of low and high oscillator. The first, third and fourth have types of their own; 9750
    // with 11300 falls to 0x40, and both frequencies are then kept in the LNB entry.
    const std::pair<std::int16_t, std::int16_t> oscillatori[] = {{9750, 10750}, {9750, 11300}, {9300, 0}, {9750, 0}};
    const Byte tipi[] = {0x42, 0x40, 0, 2};
    for (int i = 0; i < 4; ++i) {
        SatelliteS s;
        s.chiave = static_cast<std::uint16_t>(10 + i);
        // Position 0 keeps the position bit out of Switch, so that the port alone gives 1 below.
        s.posizione = 0;
        s.nome = "S" + std::to_string(i);
        s.basso = oscillatori[i].first;
        s.alto = oscillatori[i].second;
        s.porta = static_cast<Byte>(i + 3);
        f.satelliti.push_back(s);
    }
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(m().TabCanali[0].PCR, 0x1FFF);
    EXPECT_EQ(m().TabCanali[0].VPid[0], 0x1FFF);
    EXPECT_EQ(m().TabCanali[0].APid[0], 0x1FFF);
    for (int i = 0; i < 4; ++i) {
        // The index is i + 1 because satellite 0 is the default one of FileSamsung.
        EXPECT_EQ(m().TabLNB[i + 1].LNBType, tipi[i]) << i;
        EXPECT_EQ(m().TabLNB[i + 1].Switch, 1) << i; // a port, no motor, no position
    }
    EXPECT_EQ(m().TabLNB[2].LNBFreqL, 9750);
    EXPECT_EQ(m().TabLNB[2].LNBFreqH, 11300);
    EXPECT_EQ(m().TabLNB[3].LNBFreqL, 9300);
    // Port codes 3 to 6 are in use here. Code 3 gives port 2, counted from 0, but codes 5 and 6
    // start again at ports 0 and 1.
    EXPECT_EQ(m().TabLNB[1].SwitchPort, 2); // port code 3
    EXPECT_EQ(m().TabLNB[3].SwitchPort, 0); // port code 5
    EXPECT_EQ(m().TabLNB[4].SwitchPort, 1); // port code 6
}

TEST_F(Samsung9500, SenzaCanaliNessunGruppo) {
    auto f = FileDiEsempio();
    f.canali.clear();
    // The TV count goes down with the channels, or the file would claim three TV channels out of
    // none.
    f.tv = 0;
    f.preferiti = std::vector<std::vector<std::uint16_t>>(9);
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(m().NumTransponder(), 2);
    // The file has three providers, but the one with an empty name gets no entry.
    EXPECT_EQ(m().NumProvider(), 2);
    EXPECT_EQ(m().NumPreferiti(), 0);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumPreferitiImportati, 0);
}

TEST_F(Samsung9500, UnireECanaleCorrente) {
    auto& l = m();
    l.TabTransponder.push_back(TransponderDiProva(10700));
    for (int i = 0; i < 10; ++i) {
        l.TabCanali.push_back(CanaleDiProva("C" + std::to_string(i), static_cast<std::int16_t>(i)));
        l.TabCanali.Scrivi(l.TabCanali.size() - 1).IdCanale = l.NuovoIdCanale();
    }
    DatiPreferito p;
    // Named like the third group of the file, so the import should fill this group instead of
    // adding another.
    ImpostaNome(p, "Pref. 3");
    l.TabPreferiti.push_back(p);
    l.ListaAperta = true;
    RiempiTutteLeViste();
    {
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(5));
        ASSERT_TRUE(Importa(FileDiEsempio()));
    }
    // Row 5 is index 4. The five new channels take indexes 4 to 8, which moves C4 to 9.
    EXPECT_EQ(l.TabCanali[4].Nome, "Das Erste");
    EXPECT_EQ(l.TabCanali[9].Nome, "C4");
    EXPECT_EQ(l.NumPreferiti(), 9);
    // The file's entry 1 is now channel 4 + 1 = 5, in the group that was there before. The file's
    // first group is added after it, and its entries 0 and 3 become 4 and 7.
    EXPECT_EQ(l.TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{5}));
    EXPECT_EQ(l.TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{4, 7}));
    // A merge with the duplicate check: the entries name the channels matched.
    ControllaCanaliDoppi = true;
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(l.NumCanali()));
    ASSERT_TRUE(Importa(FileDiEsempio()));
    // Still the ten first channels and the five of the earlier import: the second run matches them
    // all and adds none.
    EXPECT_EQ(l.NumCanali(), 15);
    EXPECT_EQ(l.NumTransponderImportati, 0);
}

TEST_F(Samsung9500, ConteggiOltreLoSpazioEFileCortiSonoRifiutati) {
    m().TabTransponder.push_back(TransponderDiProva(10700));
    m().TabCanali.push_back(CanaleDiProva("Resta", 1));
    m().ListaAperta = true;
    RiempiTutteLeViste();
    // Each count is one past the room: 101 satellites and 4001 channels would reach into the next
    // table. The 201 entries of a group would end just where its count stands, and are refused as
    // well.
    auto troppiSatelliti = FileDiEsempio();
    troppiSatelliti.satelliti.resize(101);
    auto troppiCanali = FileDiEsempio();
    troppiCanali.canali.resize(4001);
    auto troppeVoci = FileDiEsempio();
    troppeVoci.preferiti[4].resize(201);
    auto corto = FileDiEsempio().Costruisci();
    // One byte short, so the last provider's 16 bytes are not complete.
    corto.resize(corto.size() - 1);
    EXPECT_FALSE(Importa(troppiSatelliti));
    EXPECT_FALSE(Importa(troppiCanali));
    EXPECT_FALSE(Importa(troppeVoci));
    EXPECT_FALSE(ImportaBytes(corto));
    EXPECT_FALSE(ImportaBytes(Bytes(30, 0)));
    // Compared after all five refusals: neither the channel nor the transponder present before may
    // be touched.
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Resta"}));
    EXPECT_EQ(m().NumTransponder(), 1);
}

TEST_F(Samsung9500, RiferimentiNonRisoltiSonoScartatiConUnAvviso) {
    auto f = FileDiEsempio();
    // No satellite has key 99, so this transponder is dropped, and with it the channel on position
    // 2. The channel on position 40 points past the table.
    TransponderS orfano;
    orfano.chiave = 99;
    f.transponder.push_back(orfano);
    CanaleS suOrfano;
    suOrfano.transponder = 2;
    CanaleS oltre;
    oltre.transponder = 40;
    f.canali.push_back(suOrfano);
    f.canali.push_back(oltre);
    // Entry 5 is the dropped channel and 77 does not exist, so only 0 remains in the group.
    f.preferiti[1] = {5, 0, 77};
    ASSERT_TRUE(Importa(f));
    EXPECT_EQ(m().NumCanali(), 5);
    EXPECT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{0}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // Five things fail to resolve, the transponder, two channels and two entries, but the message
    // counts 4, so they do not each add one.
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(4));
}
