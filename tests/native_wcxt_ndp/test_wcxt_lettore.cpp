// The DLT-6 reader: hand-made images, round trips through the writer, merging, and the refusals that leave the
// list exactly as it was handed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "formatcore/InserimentoDelComando.h"
#include "model/ElementiCorrenti.h"
#include "model/Impostazioni.h"
#include "model/Testi.h"
#include "native_wcxt_ndp/DLT6Lista.h"
#include "native_wcxt_ndp/WCXTLettore.h"
#include "test_wcxt_fixture.h"

namespace {

// Reads run through two routes: Apri replaces the list, while a direct call of the reader on an
// open list in merge mode adds to it. Piccola supplies the image for most cases, and tests patch
// its bytes to provoke a refusal.
class LettoreDLT6 : public ModelloPulito {
protected:
    // As the open command does: empty the list, read, and on success the list is open.
    bool Apri(const std::string& path) {
        // Emptied before the read, so after a refused file the list is empty and the tests can
        // expect counts of 0.
        SvuotaLista();
        bool ok = LeggiListaDLT6(path);
        if (ok) {
            Lista().ListaAperta = true;
            // Leaves the list ready for merging, so a test can call the reader again straight
            // after Apri.
            Lista().ModalitaUnione = true;
        }
        return ok;
    }

    // An image with two satellites, the pseudo-satellite, three transponders and three channels.
    ImmagineProva Piccola() {
        // Transponders name satellites by record number in the image, pseudo-satellite included:
        // Amos is record 2 here although it lands in slot 1 of the list.
        ImmagineProva img;
        img.Satellite(130, "Hot Bird");
        img.Terrestre();
        img.Satellite(-50, "Amos");
        img.Transponder(0, 11766);
        img.Transponder(1, 4700, 0);
        img.Transponder(2, 10722);
        // The last argument is the group mask: bit 12 stands for the first group, bit 15 for the
        // fourth. This channel is in group 0, the next one in groups 0 and 3, the radio channel in
        // none.
        img.Canale(false, 0, 101, "Uno", 1u << 12);
        img.Canale(false, 1, 102, "Dtt", (1u << 12) | (1u << 15));
        img.Canale(true, 2, 103, "Radio");
        return img;
    }
};

// The list's contents, for "nothing changed".
struct Istantanea {
    // Holds its own copies, so later changes to the list do not reach it. The key counters are not
    // part of it; a test that cares about them compares them separately.
    std::vector<DatiCanale> canali;
    std::vector<DatiTransponder> transponder;
    std::array<DatiSatellite, 64> satelliti;
    std::array<DatiLNB, 64> lnb;
    std::vector<DatiPreferito> preferiti;
    bool operator==(const Istantanea&) const = default;
};
Istantanea Fotografa() {
    const auto& m = Lista();
    return {m.TabCanali, m.TabTransponder, m.TabSatelliti, m.TabLNB, m.TabPreferiti};
}

// The image with the date bytes blanked, to compare images written at different times.
Bytes SenzaData(Bytes b) {
    // Covers the eight date characters from offset 16; any other header difference still counts.
    // The image must have at least 24 bytes, so check that the save succeeded first.
    std::fill(b.begin() + 16, b.begin() + 24, '0');
    return b;
}

} // namespace

TEST_F(LettoreDLT6, HandMadeImageOpensIntoAnEmptyList) {
    auto path = Piccola().Salva();
    ASSERT_TRUE(Apri(path));
    const auto& m = Lista();
    // Satellites in slots 0 and 1 in file order; the pseudo-satellite takes no slot.
    EXPECT_EQ(m.TabSatelliti[0].Nome, "Hot Bird");
    EXPECT_EQ(m.TabSatelliti[1].Nome, "Amos");
    // The image holds -50; the list counts positions from 0 to 3600, so it becomes 3600 - 50 =
    // 3550.
    EXPECT_EQ(m.TabSatelliti[1].Gradi, 3550);
    EXPECT_EQ(m.TabLNB[0].LNBType, 0x41);
    EXPECT_EQ(m.TabLNB[0].Switch, 8); // USALS for a position above 0
    EXPECT_FALSE(SatelliteUsato(2));

    ASSERT_EQ(m.NumTransponder(), 3);
    EXPECT_EQ(m.TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(m.TabTransponder[1].IndiceSatellite, SatelliteTerrestre);
    // A terrestrial transponder belongs to no satellite record, hence the key -1 beside the
    // special slot number.
    EXPECT_EQ(m.TabTransponder[1].IdSatellite, -1);
    EXPECT_EQ(m.TabTransponder[1].SymbolRate, 0); // 8 MHz from 470.0 MHz up
    EXPECT_EQ(m.TabTransponder[2].IndiceSatellite, 1);
    // The high digit 3 is the FEC and the low digit 1 the horizontal polarisation, taken from the
    // image's 3 at bit 24 and 2 at bit 20.
    EXPECT_EQ(m.TabTransponder[2].PolModFec, 0x31);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.TabTransponder[i].IdTransponder, i);

    // TV channels before radio channels, keys in order.
    ASSERT_EQ(m.NumCanali(), 3);
    EXPECT_EQ(m.TabCanali[0].Nome, "Uno");
    EXPECT_EQ(m.TabCanali[2].Nome, "Radio");
    EXPECT_EQ(m.TabCanali[2].Flag, FlagRadio);
    EXPECT_EQ(m.TabCanali[1].IndiceTransponder, 1);
    // Follows from the image's record number, since the transponders keep their file order in an
    // empty list.
    EXPECT_EQ(m.TabCanali[2].IndiceTransponder, 2);
    EXPECT_EQ(m.TabCanali[1].IdTransponder, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.TabCanali[i].IdCanale, i);
    EXPECT_EQ(m.TabCanali[0].LinguaAPid, std::vector<Byte>{9});

    // Sixteen fixed groups; the group mask fills them.
    ASSERT_EQ(m.NumPreferiti(), 16);
    EXPECT_EQ(m.TabPreferiti[0].Nome, "Fav.Sports");
    EXPECT_EQ(m.TabPreferiti[15].Nome, "Fav.User-9");
    // "Uno" and "Dtt" carry bit 12 and so fill group 0; "Dtt" alone carries bit 15 and fills group
    // 3.
    EXPECT_EQ(m.TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(m.TabPreferiti[3].IdCanali, (std::vector<std::int16_t>{1}));

    EXPECT_EQ(m.NumCanaliImportati, 3);
    EXPECT_EQ(m.NumTransponderImportati, 3);
    // Two, not three: the pseudo-satellite is a record of the image but is not counted as
    // imported.
    EXPECT_EQ(m.NumSatellitiImportati, 2);
    EXPECT_EQ(m.NumPreferitiImportati, 16);
    // New channel rows are selected; the views have their rows.
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 3);
    EXPECT_EQ(viste.ContaSelezionati(Vista::Canali), 3);
    EXPECT_EQ(viste.NumeroRighe(Vista::Transponder), 3);
    EXPECT_EQ(viste.NumeroRighe(Vista::Preferiti), 16);
    EXPECT_TRUE(m.FlagModificata);
}

// Two model tags are accepted, and the letters of the fixed markers must match in case. Version
// and date are not checked, so odd values there still open.
TEST_F(LettoreDLT6, ModelTagsAndHeaderFields) {
    struct Caso {
        std::size_t offset;
        const char* testo;
        bool letta;
    } casi[] = {{4, "6751", true},  {4, "5751", true},  {4, "6351", false}, {4, "5752", false},
                {0, "wcxt", false}, {8, "chan", false}, {12, "9999", true}, {16, "xxxxxxxx", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        auto img = Piccola();
        // The length comes from the text itself, so just the bytes under test change and no
        // padding spills into the next field.
        img.Testo(c.offset, c.testo, std::strlen(c.testo));
        messaggi.mostrati.clear();
        EXPECT_EQ(Apri(img.Salva()), c.letta);
        // Three channels when read, none when refused, because Apri has emptied what the previous
        // case loaded.
        EXPECT_EQ(Lista().NumCanali(), c.letta ? 3 : 0);
        if (!c.letta) {
            EXPECT_TRUE(messaggi.mostrati.empty()); // the caller shows its own message
        }
    }
}

// The offsets hit the byte that breaks one rule. Counts get a high byte: 2 TV records become
// 0x1202 = 4610. An index of 3 is the first one missing, as the image has records 0 to 2. Setting
// the third frequency byte turns 11766 into 65536 + 11766 = 77302, and the satellite position 130
// becomes 0x2082 = 8322.
TEST_F(LettoreDLT6, OneCorruptedByteRefusesTheWholeFile) {
    struct Caso {
        const char* nome;
        std::size_t offset;
        std::uint8_t valore;
        // A wrong block tag is refused silently, like a foreign file; a bad count, index or value
        // is reported with one message.
        bool conMessaggio;
    } casi[] = {
        {"satellite tag", OffsetSatellitiWCXT, 0xDA, false},
        {"transponder tag", OffsetTransponderWCXT + 1, 0x80, false},
        {"tv tag", OffsetTvWCXT, 0x00, false},
        {"radio tag", OffsetRadioWCXT, 0xFF, false},
        {"favourites tag", 0x51080, 0xDC, false},
        {"satellite count above room", OffsetSatellitiWCXT + 3, 0x01, true},
        {"transponder count above room", OffsetTransponderWCXT + 3, 0x10, true},
        {"tv count above room", OffsetTvWCXT + 3, 0x12, true},
        {"radio count above room", OffsetRadioWCXT + 3, 0x06, true},
        {"transponder names a missing satellite", RecordTp(LayoutDLT6, 0), 0x03, true},
        {"transponder satellite index high byte", RecordTp(LayoutDLT6, 2) + 3, 0x01, true},
        {"channel names a missing transponder", RecordTv(0), 0x03, true},
        {"radio channel transponder high byte", RecordRadio(0) + 1, 0x80, true},
        {"frequency beyond 16 bits", RecordTp(LayoutDLT6, 0) + 6, 0x01, true},
        {"symbol rate beyond 16 bits", RecordTp(LayoutDLT6, 0) + 10, 0x0F, true},
        {"satellite position out of range", RecordSat(0) + 5, 0x20, true},
        {"oscillator beyond 16 bits", RecordSat(0) + 10, 0x10, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Merging into an open list: the refusal must leave every record as it was.
        SvuotaLista();
        CaricaListaDiProva();
        Lista().ModalitaUnione = true;
        // Taken after the list is loaded and before the read, so it also catches records that were
        // added and then only partly removed.
        auto prima = Fotografa();
        auto img = Piccola();
        // A raw byte patch: the rest of the image stays consistent, so the refusal can come from
        // this byte alone.
        img.Dati()[c.offset] = c.valore;
        messaggi.mostrati.clear();
        EXPECT_FALSE(LeggiListaDLT6(img.Salva()));
        EXPECT_EQ(Fotografa(), prima);
        // The channel view must match the list as well, with no rows left behind by the refused
        // import.
        EXPECT_EQ(viste.NumeroRighe(Vista::Canali), Lista().NumCanali());
        EXPECT_EQ(messaggi.mostrati.size(), c.conMessaggio ? 1u : 0u);
    }
}

// The lengths stop near the end of the image, just after the favourites block header, at byte 200,
// inside the "CHAN" marker, and at nothing at all.
TEST_F(LettoreDLT6, TruncatedAndMissingFilesAddNothing) {
    auto piena = Piccola().Dati();
    for (std::size_t n :
         {std::size_t{335999}, std::size_t{0x51080 + 12}, std::size_t{200}, std::size_t{11}, std::size_t{0}}) {
        SCOPED_TRACE(n);
        // The lengths must not exceed the size of the full image, or the end iterator would run
        // past it.
        Bytes corta(piena.begin(), piena.begin() + static_cast<long>(n));
        auto path = CartellaTemporanea() + "/corta.bin";
        ScriviBytes(path, corta);
        EXPECT_FALSE(Apri(path));
        EXPECT_EQ(Lista().NumCanali(), 0);
        EXPECT_EQ(Lista().NumTransponder(), 0);
        EXPECT_EQ(Lista().NumPreferiti(), 0);
        EXPECT_EQ(ContaSatelliti(), 0);
    }
    messaggi.mostrati.clear();
    EXPECT_FALSE(Apri(CartellaTemporanea() + "/manca.bin"));
    // A file that cannot be opened is reported once by the reader itself.
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(LettoreDLT6, OnlyCountedRecordsAreReadAndTheByteLengthIsIgnored) {
    auto img = Piccola();
    img.U32(OffsetTvWCXT + 4, 12345); // a length that disagrees with the count
    // "Dtt" is still in the image but no longer counted, so one TV and one radio channel remain
    // and "Radio" moves up to index 1.
    img.U16(OffsetTvWCXT + 2, 1);     // the second TV record is now fill as far as the reader knows
    ASSERT_TRUE(Apri(img.Salva()));
    EXPECT_EQ(Lista().NumCanali(), 2);
    EXPECT_EQ(Lista().TabCanali[1].Nome, "Radio");
}

TEST_F(LettoreDLT6, ImageWithoutSatellitesButWithTranspondersIsRefused) {
    ImmagineProva img;
    // The transponder names satellite 0 while the satellite count is 0, so its reference cannot be
    // resolved.
    img.Transponder(0, 11000);
    EXPECT_FALSE(Apri(img.Salva()));
    EXPECT_EQ(Lista().NumTransponder(), 0);
}

TEST_F(LettoreDLT6, SixtyFiveRealSatellitesAreRefused) {
    ImmagineProva img;
    // Distinct positions from 1 to 65, one more than the 64 slots. The image is refused as a
    // whole; the first 64 are not kept.
    for (int s = 0; s < 65; ++s)
        img.Satellite(static_cast<std::int16_t>(s + 1), "S");
    EXPECT_FALSE(Apri(img.Salva()));
    EXPECT_EQ(ContaSatelliti(), 0);
}

// Some values come back changed by the format, so the list is checked field by field against what
// the image can hold. The second save then has to give the same bytes as the first.
TEST_F(LettoreDLT6, RoundTripKeepsTheListAndRewritesTheSameImage) {
    CaricaListaDiProva();
    auto cartella = CartellaTemporanea();
    ASSERT_TRUE(SalvaListaDLT6(cartella + "/a.bin", false));
    auto originale = Fotografa();

    ASSERT_TRUE(Apri(cartella + "/a.bin"));
    const auto& m = Lista();
    // Compares the number of channels, not their order: the image separates TV from radio, so the
    // positions differ from the list that was saved.
    ASSERT_EQ(m.NumCanali(), originale.canali.size());
    // TV channels first, then radio: Rai 1, Canale Due, Sky, Thor TV, Rai 1 DTT, Radio Uno, Radio Due.
    const char* ordine[] = {"Rai 1", "Canale Due HD", "Sky", "Thor TV", "Rai 1 DTT", "Radio Uno", "Radio Due"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m.TabCanali[i].Nome, ordine[i]);
    const auto& due = m.TabCanali[1];
    EXPECT_EQ(due.SID, 2);
    EXPECT_EQ(due.PMT, 0x102);
    EXPECT_EQ(due.PCR, 0x202);
    EXPECT_EQ(due.VPid, std::vector<std::int16_t>{0x302});
    EXPECT_EQ(due.APid, (std::vector<std::int16_t>{0x0402, 0x4403}));
    // The second language was saved as 13 and comes back as the value for no language.
    EXPECT_EQ(due.LinguaAPid, (std::vector<Byte>{6, LinguaNessuna}));
    EXPECT_EQ(due.Audio, 1 | 0x40);
    EXPECT_EQ(due.TPid, std::vector<std::int16_t>{0x4123});
    EXPECT_EQ(due.Flag, FlagCodificato | FlagBloccato | FlagNonAggNome);
    // Saved with CodNagra; the format gives it back as CodNagra2.
    EXPECT_EQ(due.CAS, CodVia | CodNDS | CodNagra2);
    // Scrambled with no system named on saving, so the reader fills in the unknown system.
    EXPECT_EQ(m.TabCanali[2].CAS, CodUnknown);
    EXPECT_EQ(m.TabCanali[2].Flag, FlagCodificato | FlagSalta | FlagNonAggPID);
    // Saved as 60: the volume does not survive exactly.
    EXPECT_EQ(m.TabCanali[3].Volume, 48);
    EXPECT_EQ(m.TabCanali[5].Audio, 0x20);
    // A radio channel without audio PIDs stays without them; the reader does not invent an entry.
    EXPECT_EQ(m.TabCanali[6].NumAPid, 0);
    EXPECT_EQ(m.TabTransponder[1].SymbolRate, static_cast<std::int16_t>(45000));
    EXPECT_EQ(m.TabTransponder[4].Frequenza, 4820);
    EXPECT_EQ(m.TabTransponder[4].IndiceSatellite, SatelliteTerrestre);
    EXPECT_EQ(m.TabLNB[1].LNBType, 0x40);
    EXPECT_EQ(m.TabLNB[1].LNBFreqH, 10601);
    EXPECT_EQ(m.TabLNB[1].SwitchPort, 0x30);
    EXPECT_EQ(m.TabSatelliti[1].DiSEqCID, 5);
    EXPECT_EQ(m.TabLNB[2].LNBType, 0x80);
    EXPECT_EQ(m.TabLNB[2].Alimentazione, 0x02 | 0x08);
    EXPECT_EQ(m.TabLNB[3].LNBType, 0x02);
    // Group membership by key: Fav.Sports holds Rai 1 and Sky, Fav.Music Canale Due and Radio Uno.
    EXPECT_EQ(m.TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2}));
    // Saved as {3, 1}. Radio Uno has moved from 3 to 5 behind the TV channels, and the members
    // come back in channel order, as a mask keeps no order of its own.
    EXPECT_EQ(m.TabPreferiti[2].IndiciCanali, (std::vector<std::int16_t>{1, 5}));

    ASSERT_TRUE(SalvaListaDLT6(cartella + "/b.bin", false));
    // The second file is written from the values as read, so equality shows that those adjustments
    // happen once and then stay put.
    EXPECT_EQ(SenzaData(LeggiBytes(cartella + "/b.bin")), SenzaData(LeggiBytes(cartella + "/a.bin")));
}

// Saving an empty list still writes a plan of terrestrial transponders, which the reader takes in
// as ordinary records with no channel on them.
TEST_F(LettoreDLT6, WriterPlanComesBackAsSixtyUnusedTerrestrialTransponders) {
    auto path = CartellaTemporanea() + "/vuota.bin";
    Lista().ListaAperta = true;
    ASSERT_TRUE(SalvaListaDLT6(path, false));
    ASSERT_TRUE(Apri(path));
    const auto& m = Lista();
    ASSERT_EQ(m.NumTransponder(), 60);
    EXPECT_TRUE(std::all_of(m.TabTransponder.begin(), m.TabTransponder.end(),
                            [](const DatiTransponder& t) { return t.IndiceSatellite == SatelliteTerrestre; }));
    EXPECT_EQ(m.TabTransponder[10].SymbolRate, 1); // 226.5 MHz: 7 MHz
    EXPECT_EQ(m.TabTransponder[11].SymbolRate, 0); // 474.0 MHz: 8 MHz
    EXPECT_EQ(m.NumCanali(), 0);
    EXPECT_EQ(ContaSatelliti(), 0);
    EXPECT_EQ(m.NumTransponderImportati, 60);
    // The transponders hang on the pseudo-satellite, which takes no slot and is not counted.
    EXPECT_EQ(m.NumSatellitiImportati, 0);
}

// With ten old channels, a current index of 5 or 0 puts the new ones at that index, while 9, the
// last, puts them behind it at 10.
TEST_F(LettoreDLT6, MergingInsertsBeforeTheCurrentChannelOrAfterTheLast) {
    struct Caso {
        std::int16_t corrente;
        std::int16_t primoNuovo;
    } casi[] = {{5, 5}, {9, 10}, {0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.corrente);
        SvuotaLista();
        auto& m = Lista();
        m.TabTransponder.push_back(TransponderDiProva(11000, 0));
        for (int i = 0; i < 10; ++i) {
            auto ch = CanaleDiProva("Vecchio" + std::to_string(i), static_cast<std::int16_t>(900 + i));
            ch.IdCanale = static_cast<std::int16_t>(i);
            m.TabCanali.push_back(ch);
        }
        // The old channels hold keys 0 to 9, so the counter must stand at 10 before the merge; the
        // three new ones then get 10, 11 and 12.
        m.ProssimoIdCanale = 10;
        m.ProssimoIdTransponder = 1;
        m.ListaAperta = true;
        m.ModalitaUnione = true;
        // View rows count from 1 and list indices from 0, hence the + 1. The object lives to the
        // end of the loop body, so the insertion point is in force during the read.
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(c.corrente + 1));
        ServiziVista().RiempiListaCanali();
        ServiziVista().RiempiListaTransponder();

        ASSERT_TRUE(LeggiListaDLT6(Piccola().Salva()));
        ASSERT_EQ(m.NumCanali(), 13);
        EXPECT_EQ(CanaleCorrente(), c.primoNuovo);
        EXPECT_EQ(m.TabCanali[c.primoNuovo].Nome, "Uno");
        EXPECT_EQ(m.TabCanali[c.primoNuovo + 2].Nome, "Radio");
        EXPECT_EQ(m.TabCanali[c.primoNuovo + 2].IdCanale, 12);
        // The old channels keep their order around the new ones.
        EXPECT_EQ(m.TabCanali[c.primoNuovo == 0 ? 3 : 0].Nome, "Vecchio0");
        EXPECT_EQ(m.TabCanali[12].Nome, c.primoNuovo == 10 ? "Radio" : "Vecchio9");
        EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, c.primoNuovo + 1));
        EXPECT_EQ(viste.ContaSelezionati(Vista::Canali), 3);
        // Favourite entries follow their channels.
        const auto& sport = m.TabPreferiti[0];
        // The image's channels 0 and 1 are shifted by the insertion point: inserted at 5, they
        // appear in the group as 5 and 6.
        EXPECT_EQ(sport.IndiciCanali,
                  (std::vector<std::int16_t>{c.primoNuovo, static_cast<std::int16_t>(c.primoNuovo + 1)}));
        EXPECT_EQ(m.NumCanaliImportati, 3);
    }
}

TEST_F(LettoreDLT6, MergingReusesGroupsAndSatellitesAndEntersAChannelOnce) {
    // Turns on the search for duplicate channels, without which the second read is not bound to
    // recognise them.
    ControllaCanaliDoppi = true;
    auto path = Piccola().Salva();
    ASSERT_TRUE(Apri(path));
    auto& m = Lista();
    DatiPreferito extra;
    ImpostaNome(extra, "Mio");
    m.TabPreferiti.push_back(extra);
    // Different case and trailing blanks must still match the fixed name; otherwise the second
    // read would add an eighteenth group.
    ImpostaNome(m.TabPreferiti.Scrivi(4), "FAV.NEWS  ");

    // The same image again: every channel is a duplicate of one already in the groups.
    ASSERT_TRUE(LeggiListaDLT6(path));
    EXPECT_EQ(m.NumCanali(), 3);
    EXPECT_EQ(m.NumTransponder(), 3);
    EXPECT_EQ(ContaSatelliti(), 2);
    // The sixteen fixed groups plus "Mio", which the image does not name and the merge leaves
    // alone.
    EXPECT_EQ(m.NumPreferiti(), 17);
    EXPECT_EQ(m.TabPreferiti[0].NumVoci, 2);
    EXPECT_EQ(m.TabPreferiti[3].NumVoci, 1);
    EXPECT_EQ(m.NumCanaliImportati, 0);
    EXPECT_EQ(m.NumTransponderImportati, 0);
    EXPECT_EQ(m.NumSatellitiImportati, 0);
    // Groups are counted as imported even when they already existed, unlike the channels,
    // transponders and satellites above.
    EXPECT_EQ(m.NumPreferitiImportati, 16);
}

TEST_F(LettoreDLT6, NewChannelIsTestedByItsKeyNotByTheIndexItWillTake) {
    // Channel 0 of the open list sits in Fav.Sports; the new channel will take index 0, and must still enter.
    auto& m = Lista();
    m.TabTransponder.push_back(TransponderDiProva(11000, 0));
    auto vecchio = CanaleDiProva("Vecchio", 999);
    vecchio.IdCanale = 0;
    m.TabCanali.push_back(vecchio);
    m.TabCanali.push_back(vecchio);
    // The second channel is a copy of the first, so it needs a key of its own.
    m.TabCanali.Scrivi(m.TabCanali.size() - 1).IdCanale = 1;
    DatiPreferito sport;
    ImpostaNome(sport, "Fav.Sports");
    sport.NumVoci = 1;
    sport.IndiciCanali = {0};
    sport.IdCanali = {0};
    m.TabPreferiti.push_back(sport);
    m.ProssimoIdCanale = 2;
    m.ProssimoIdTransponder = 1;
    m.ListaAperta = m.ModalitaUnione = true;
    // Row 1 is index 0: the three new channels take 0 to 2 and the old ones move to 3 and 4.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    ServiziVista().RiempiListaCanali();
    ServiziVista().RiempiListaTransponder();
    ServiziVista().RiempiListaPreferiti();

    ASSERT_TRUE(LeggiListaDLT6(Piccola().Salva()));
    const auto& g = m.TabPreferiti[0];
    ASSERT_EQ(g.NumVoci, 3);
    // A membership test by index would take "Uno", now at 0, for the entry already there. By key,
    // 2 and 3 are new and join behind 0.
    EXPECT_EQ(g.IdCanali, (std::vector<std::int16_t>{0, 2, 3}));
    // The entry's index has to follow the old channel to its new place, while its key stays 0.
    EXPECT_EQ(m.TabCanali[g.IndiciCanali[0]].Nome, "Vecchio");
    EXPECT_EQ(m.TabCanali[g.IndiciCanali[1]].Nome, "Uno");
    EXPECT_EQ(m.TabCanali[g.IndiciCanali[2]].Nome, "Dtt");
}

// The sizes are chosen to fail by one: 32765 + 3 = 32768 records against a limit of 32767, and 240
// + 16 = 256 groups where 255 still fit.
TEST_F(LettoreDLT6, ImportThatWouldPassTheListLimitsIsRefusedBeforeAnyChange) {
    struct Caso {
        const char* nome;
        void (*prepara)(ModelloLista&);
    } casi[] = {
        {"channels", [](ModelloLista& m) { m.TabCanali.resize(32765, CanaleDiProva("x", 1)); }},
        {"transponders", [](ModelloLista& m) { m.TabTransponder.resize(32765, TransponderDiProva(10000, 0)); }},
        {"groups",
         [](ModelloLista& m) {
             DatiPreferito g;
             ImpostaNome(g, "G");
             m.TabPreferiti.resize(240, g);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        auto& m = Lista();
        c.prepara(m);
        m.ListaAperta = m.ModalitaUnione = true;
        ServiziVista().RiempiListaCanali();
        ServiziVista().RiempiListaTransponder();
        ServiziVista().RiempiListaPreferiti();
        auto prima = Fotografa();
        // The snapshot does not cover the key counter, so it is kept aside to show that a refused
        // import uses up no keys.
        auto idCanale = m.ProssimoIdCanale;
        messaggi.mostrati.clear();
        EXPECT_FALSE(LeggiListaDLT6(Piccola().Salva()));
        EXPECT_TRUE(Fotografa() == prima);
        EXPECT_EQ(m.ProssimoIdCanale, idCanale);
        EXPECT_EQ(messaggi.mostrati.size(), 1u);
    }
}

TEST_F(LettoreDLT6, RecordsAlreadyInAFullListDoNotCountAgainstItsLimits) {
    // The list holds the image's records and is filled up to 32767 channels and transponders, with its key
    // counters spent: merging the same image again finds every record and adds nothing.
    ControllaCanaliDoppi = true;
    auto path = Piccola().Salva();
    ASSERT_TRUE(Apri(path));
    auto& m = Lista();
    // The first three records stay those of the image; resize appends copies of a filler channel
    // behind them.
    m.TabCanali.resize(MaxRecord16, CanaleDiProva("x", 1));
    m.TabTransponder.resize(MaxRecord16, TransponderDiProva(10000, 0));
    // No usable key is left, so the read can succeed only if it draws none.
    m.ProssimoIdCanale = -1;
    m.ProssimoIdTransponder = -1;
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    ServiziVista().RiempiListaCanali();
    ServiziVista().RiempiListaTransponder();

    messaggi.mostrati.clear();
    ASSERT_TRUE(LeggiListaDLT6(path));
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(m.NumCanali(), MaxRecord16);
    EXPECT_EQ(m.NumTransponder(), MaxRecord16);
    EXPECT_EQ(m.NumCanaliImportati, 0);
    EXPECT_EQ(m.NumTransponderImportati, 0);
    // The two members are recognised by their channels' keys and are not entered a second time.
    EXPECT_EQ(m.TabPreferiti[0].NumVoci, 2);
}

TEST_F(LettoreDLT6, GroupsAlreadyPresentDoNotCountAgainstTheGroupLimit) {
    auto& m = Lista();
    DatiPreferito g;
    for (int i = 0; i < 255; ++i) {
        // The first sixteen groups carry the fixed names, the other 239 run from G16 to G254, so
        // the list is at its limit and yet lacks no group of the image.
        ImpostaNome(g, i < 16 ? GruppiPreferitiWCXT[i] : 'G' + std::to_string(i));
        m.TabPreferiti.push_back(g);
    }
    m.ListaAperta = m.ModalitaUnione = true;
    ServiziVista().RiempiListaPreferiti();
    ASSERT_TRUE(LeggiListaDLT6(Piccola().Salva()));
    EXPECT_EQ(m.NumPreferiti(), 255);
    EXPECT_EQ(m.TabPreferiti[0].NumVoci, 2);
}

// Merging into a list whose 64 slots are all in use: the satellites without a place and what hangs on them stay
// out, reported once; the terrestrial part comes in.
TEST_F(LettoreDLT6, MergingIntoAFullSatelliteTableSkipsWhatFindsNoSlot) {
    auto& m = Lista();
    for (int n = 0; n < NumSlotSatelliti; ++n) {
        ImpostaNome(m.TabSatelliti[n], "S" + std::to_string(n));
        // The positions run from 1000 to 1000 + 20 * 63 = 2260, so neither 130 nor 3550 from the
        // image matches a satellite already present.
        m.TabSatelliti[n].Gradi = static_cast<std::int16_t>(1000 + 20 * n);
    }
    m.ListaAperta = m.ModalitaUnione = true;
    ServiziVista().RiempiListaSatelliti();
    const auto satelliti = m.TabSatelliti;
    ASSERT_TRUE(LeggiListaDLT6(Piccola().Salva()));
    EXPECT_EQ(m.TabSatelliti, satelliti);
    // Of the three transponders, the two on Hot Bird and Amos are left out along with their
    // channels; the one on the pseudo-satellite needs no slot.
    ASSERT_EQ(m.NumTransponder(), 1);
    EXPECT_TRUE(m.TabTransponder[0].Terrestre());
    ASSERT_EQ(m.NumCanali(), 1);
    EXPECT_EQ(m.TabCanali[0].Nome, "Dtt");
    // Two satellites were left out but one message covers both, and its text names the limit of
    // 64.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find(" (64)"), std::string::npos);
}
