// The DLT-6 writer: the image layout, the terrestrial plan, the limits and what a refused or failed save leaves.
#include <gtest/gtest.h>

#include "platform/programma/Orologio.h"

#include <filesystem>

#include "model/Testi.h"
#include "native_wcxt_ndp/DLT6Lista.h"
#include "native_wcxt_ndp/WCXTScrittore.h"
#include "test_wcxt_fixture.h"

namespace {

// Each test builds its list straight in the model, saves it through SalvaListaDLT6 and looks at
// the bytes of the file, without going through a reader.
class ScrittoreDLT6 : public ModelloWCXT {
protected:
    // An override replaces the base SetUp, so the base has to be called by hand, and before the
    // list is touched.
    void SetUp() override {
        ModelloWCXT::SetUp();
        Lista().ListaAperta = true;
        cartella_ = CartellaTemporanea();
    }

    std::string Percorso(const std::string& nome = "lista.bin") const { return cartella_ + "/" + nome; }

    // A failed save is recorded as a test failure but does not stop the test, so the bytes are
    // read back in either case.
    Bytes Salva(bool soloSelezionati = false) {
        auto path = Percorso();
        EXPECT_TRUE(SalvaListaDLT6(path, soloSelezionati));
        return LeggiBytes(path);
    }

    // n channels on transponder 0, radio or TV.
    void AggiungiCanali(int n, bool radio) {
        // Calls add to what is already there, so a test can mix TV and radio. Names and service
        // ids start again from 0 on each call.
        auto& m = Lista();
        // The channels refer to transponder 0, and a channel whose index has no transponder is
        // refused, so one must exist first.
        if (m.TabTransponder.empty()) m.TabTransponder.push_back(TransponderDiProva(11000, 0));
        for (int i = 0; i < n; ++i) {
            DatiCanale c = CanaleDiProva('C' + std::to_string(i), static_cast<std::int16_t>(i), 0);
            if (radio) c.Flag = FlagRadio;
            m.TabCanali.push_back(c);
        }
        // The view is filled again after the model changes because the selection tests address
        // channels by row.
        ServiziVista().RiempiListaCanali();
    }

    void AttendiRifiuto(const std::string& suffisso, bool soloSelezionati = false) {
        // The shared check works with a path alone, so the save is passed as a callable that
        // already carries the selection flag.
        AttendiRifiutoWCXT(
            messaggi, Percorso(), [&](const std::string& p) { return SalvaListaDLT6(p, soloSelezionati); }, suffisso);
    }

    std::string cartella_;
};

// A section starts with a 12-byte header: the mark 0x81DB, the record count at 2, the total length
// of the records at 4 and a zero word at 8. Sixty transponders of 16 bytes, for example, give
// count 60 and length 960.
std::uint16_t Numero(const Bytes& b, std::size_t sezione) {
    return U16In(b, sezione + 2);
}

// Every byte from da up to a is 0xFF.
bool Riempito(const Bytes& b, std::size_t da, std::size_t a) {
    // The end is not included, so the offset of the next section can be passed as it is. An empty
    // range counts as filled.
    return std::all_of(b.begin() + da, b.begin() + a, [](std::uint8_t x) { return x == 0xFF; });
}

} // namespace

TEST_F(ScrittoreDLT6, EmptyListGivesTheFullImageWithPseudoSatelliteAndTerrestrialPlan) {
    auto b = Salva();
    ASSERT_EQ(b.size(), 336000u);
    EXPECT_EQ(TestoIn(b, 0, 16), "WCXT5751CHAN0006");
    // The clock is the real one here, so only the form of the eight date characters can be
    // checked. The exact value has its own test with a fixed clock.
    EXPECT_TRUE(std::all_of(b.begin() + 16, b.begin() + 24, [](std::uint8_t c) { return c >= '0' && c <= '9'; }));
    EXPECT_EQ(TestoIn(b, 24, 104), "0000CHANNEL" + std::string(93, '\0'));

    for (auto o : {OffsetSatellitiWCXT, OffsetTransponderWCXT, OffsetTvWCXT, OffsetRadioWCXT, std::size_t{0x51080}}) {
        EXPECT_EQ(U16In(b, o), 0x81DB) << o;
        EXPECT_EQ(U32In(b, o + 8), 0u) << o;
    }
    // One satellite record: the pseudo-satellite.
    EXPECT_EQ(Numero(b, OffsetSatellitiWCXT), 1);
    EXPECT_EQ(U32In(b, OffsetSatellitiWCXT + 4), 44u);
    EXPECT_EQ(U16In(b, RecordSat(0)), 4005);
    // The fill starts right after the last record and runs up to the next section, which shows
    // that the sections keep their fixed offsets however few records they hold.
    EXPECT_TRUE(Riempito(b, RecordSat(1), OffsetTransponderWCXT));

    // The 60-entry plan, pointing at the pseudo-satellite.
    ASSERT_EQ(Numero(b, OffsetTransponderWCXT), 60);
    EXPECT_EQ(U32In(b, OffsetTransponderWCXT + 4), 960u);
    // Eleven listed frequencies plus channels 21 to 69, 49 of them, make the 60 entries. The
    // formula gives 3060 + 80 * 21 = 4740 for the first and 3060 + 80 * 69 = 8580 for the last.
    std::vector<std::uint32_t> attese = {1775, 1845, 1860, 1915, 1945, 1985, 2035, 2055, 2125, 2195, 2265};
    for (int c = 21; c <= 69; ++c)
        attese.push_back(3060 + 80 * c);
    for (int i = 0; i < 60; ++i) {
        auto o = RecordTp(LayoutDLT6, i);
        EXPECT_EQ(U32In(b, o), 0u);
        EXPECT_EQ(U32In(b, o + 4), attese[i]) << i;
        EXPECT_EQ(U32In(b, o + 8), 0u);
        EXPECT_EQ(U32In(b, o + 12), 0x12202u);
    }
    EXPECT_EQ(attese[11], 4740u);
    EXPECT_EQ(attese[59], 8580u);
    EXPECT_TRUE(Riempito(b, RecordTp(LayoutDLT6, 60), OffsetTvWCXT));

    // Empty channel sections: count 0, length 0, fill.
    for (auto [o, fine] :
         {std::pair{OffsetTvWCXT, OffsetRadioWCXT}, std::pair{OffsetRadioWCXT, std::size_t{0x51080}}}) {
        EXPECT_EQ(Numero(b, o), 0);
        EXPECT_EQ(U32In(b, o + 4), 0u);
        EXPECT_TRUE(Riempito(b, o + 12, fine));
    }
    // Favourites: 80 zero records of 44 bytes, then 564 bytes of fill.
    EXPECT_EQ(Numero(b, 0x51080), 80);
    // 80 records of 44 bytes are 3520. Unlike the channel sections, the favourites count their
    // records even when these are all zero.
    EXPECT_EQ(U32In(b, 0x51080 + 4), 3520u);
    EXPECT_TRUE(std::all_of(b.begin() + 0x51080 + 12, b.begin() + 0x51080 + 12 + 3520, [](auto x) { return x == 0; }));
    EXPECT_EQ(336000 - (0x51080 + 12 + 3520), 564);
    EXPECT_TRUE(Riempito(b, 0x51080 + 12 + 3520, 336000));
}

// Channels are split into TV and radio but keep their order within each section, so record numbers
// here do not match list positions once a radio channel comes between.
TEST_F(ScrittoreDLT6, ListRecordsGoToTheirSectionsInListOrder) {
    CaricaListaDiProva();
    auto b = Salva();
    ASSERT_EQ(b.size(), 336000u);
    // Four used slots, then the pseudo-satellite at index 4.
    EXPECT_EQ(Numero(b, OffsetSatellitiWCXT), 5);
    EXPECT_EQ(TestoIn(b, RecordSat(2) + 20, 10), "Thor 0.8W" + std::string(1, '\0'));
    // West positions go out negative, in tenths of a degree: 0.8 west is -8.
    EXPECT_EQ(static_cast<std::int16_t>(U16In(b, RecordSat(2) + 4)), -8);
    EXPECT_EQ(U16In(b, RecordSat(4)), 4005);
    // The terrestrial transponder of the list suppresses the plan and points at the pseudo-satellite.
    ASSERT_EQ(Numero(b, OffsetTransponderWCXT), 5);
    EXPECT_EQ(U32In(b, RecordTp(LayoutDLT6, 4)), 4u);
    EXPECT_EQ(U32In(b, RecordTp(LayoutDLT6, 4) + 4), 4820u);
    EXPECT_EQ(U32In(b, RecordTp(LayoutDLT6, 4) + 12), 0x12202u);
    EXPECT_EQ(U32In(b, RecordTp(LayoutDLT6, 2)), 2u);
    // TV: Rai 1, Canale Due, Sky, Thor TV, Rai 1 DTT; radio: Radio Uno, Radio Due.
    ASSERT_EQ(Numero(b, OffsetTvWCXT), 5);
    ASSERT_EQ(Numero(b, OffsetRadioWCXT), 2);
    EXPECT_EQ(TestoIn(b, RecordTv(1) + 18, 14), std::string("Canale Due HD") + '\0');
    // The second track is the default, index 1 shifted to 8, and the 2 is its AC3 bit.
    EXPECT_EQ(U16In(b, RecordTv(1) + 38), 0xFF00 | 8 | 2);
    EXPECT_EQ(U16In(b, RecordTv(3) + 0), 3);
    EXPECT_EQ(U16In(b, RecordTv(4) + 0), 4);
    EXPECT_EQ(TestoIn(b, RecordRadio(0) + 18, 9), "Radio Uno");
    EXPECT_EQ(U16In(b, RecordRadio(0) + 38), 0xFFF8);
    EXPECT_EQ(U16In(b, RecordRadio(1) + 38), 0xFFF8); // no audio PID
    // Groups: Rai 1 in group 0, Sky in 0, Canale Due in 2, Radio Uno in 2.
    EXPECT_EQ(U32In(b, RecordTv(0) + 40) >> 12, 1u);
    EXPECT_EQ(U32In(b, RecordTv(2) + 40) >> 12, 1u);
    EXPECT_EQ(U32In(b, RecordTv(1) + 40) >> 12, 4u);
    EXPECT_EQ(U32In(b, RecordRadio(0) + 40) >> 12, 4u);
    EXPECT_TRUE(Riempito(b, RecordRadio(2), 0x51080));
}

// A slot without name and position is free unless it holds transponders: emptied in the satellite view, it keeps
// them, and they keep a satellite of their own.
TEST_F(ScrittoreDLT6, SlotWithoutNameAndPositionIsWrittenOnlyWhenItHoldsTransponders) {
    auto& m = Lista();
    ImpostaNome(m.TabSatelliti[3], "Secondo");
    m.TabSatelliti[3].Gradi = 90;
    // A name made of spaces counts as no name. Slots 1 and 5 look alike, and only the transponder
    // added on slot 1 makes the difference.
    ImpostaNome(m.TabSatelliti[1], "   ");
    ImpostaNome(m.TabSatelliti[5], "   ");
    m.TabTransponder.push_back(TransponderDiProva(11000, 1));
    m.TabTransponder.push_back(TransponderDiProva(12000, 3));
    auto b = Salva();
    EXPECT_EQ(Numero(b, OffsetSatellitiWCXT), 3); // slots 1 and 3 and the pseudo-satellite
    EXPECT_EQ(U16In(b, RecordSat(0)), 0);
    EXPECT_EQ(U16In(b, RecordSat(1)), 90);
    // Satellite indices must be renumbered to the records that were written: slot 1 becomes 0 and
    // slot 3 becomes 1. Keeping the slot numbers would point the transponders at the wrong
    // records.
    EXPECT_EQ(U32In(b, RecordTp(LayoutDLT6, 0)), 0u);
    EXPECT_EQ(U32In(b, RecordTp(LayoutDLT6, 1)), 1u);
    EXPECT_EQ(Numero(b, OffsetTransponderWCXT), 62); // two of the list plus the plan
}

// Slot 0 has position 0 but a name, which is enough for it to be written. The pseudo-satellite
// comes after the 64 slots as the 65th record.
TEST_F(ScrittoreDLT6, AllSixtyFourSlotsAndThePseudoSatelliteFit) {
    auto& m = Lista();
    for (int s = 0; s < 64; ++s) {
        ImpostaNome(m.TabSatelliti[s], 'S' + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s * 10);
    }
    auto b = Salva();
    EXPECT_EQ(Numero(b, OffsetSatellitiWCXT), 65);
    EXPECT_EQ(U16In(b, RecordSat(64)), 4005);
}

// The selection filters channels alone. Leaving out unused transponders or satellites would shift
// the indices that the written channels rely on.
TEST_F(ScrittoreDLT6, SelectedChannelsOnlyStillWriteEveryTransponderAndSatellite) {
    CaricaListaDiProva();
    auto& v = ServiziVista();
    v.SelezionaRiga(Vista::Canali, 1, true);
    v.SelezionaRiga(Vista::Canali, 3, true);
    auto b = Salva(true);
    EXPECT_EQ(Numero(b, OffsetTvWCXT), 2);
    EXPECT_EQ(U16In(b, RecordTv(1) + 2), 3); // Sky
    EXPECT_EQ(Numero(b, OffsetRadioWCXT), 0);
    EXPECT_EQ(Numero(b, OffsetSatellitiWCXT), 5);
    EXPECT_EQ(Numero(b, OffsetTransponderWCXT), 5);
}

// Both sections are filled to their limits in one list, and that save must pass. It also leaves a
// file in place for the refusals that follow.
TEST_F(ScrittoreDLT6, LimitsRefuseAndLeaveTheOldFile) {
    AggiungiCanali(4200, false);
    AggiungiCanali(1396, true);
    auto b = Salva();
    EXPECT_EQ(Numero(b, OffsetTvWCXT), 4200);
    EXPECT_EQ(Numero(b, OffsetRadioWCXT), 1396);
    // 1396 radio records end 4 bytes before the favourites block.
    EXPECT_EQ(RecordRadio(1396), 0x51080u - 4);
    EXPECT_TRUE(Riempito(b, RecordRadio(1396), 0x51080));
    EXPECT_EQ(U16In(b, 0x51080), 0x81DB);

    AggiungiCanali(1, false);
    AttendiRifiuto("Troppi canali! (4200 Tv)");
    // The extra TV channel goes away first, so the next refusal can only come from the radio
    // limit.
    Lista().TabCanali.pop_back();
    AggiungiCanali(1, true);
    AttendiRifiuto("Troppi canali! (1396 Radio)");
}

// Writing the selected channels, the TV limit counts only the selected TV channels.
TEST_F(ScrittoreDLT6, TheTvLimitCountsTheSelectedChannels) {
    AggiungiCanali(4201, false);
    auto& v = ServiziVista();
    // Rows count from 1, so 1 to 4200 leaves just the last of the 4201 channels unselected.
    for (int riga = 1; riga <= 4200; ++riga)
        v.SelezionaRiga(Vista::Canali, riga, true);
    auto b = Salva(true);
    EXPECT_EQ(Numero(b, OffsetTvWCXT), 4200);
    v.SelezionaRiga(Vista::Canali, 4201, true);
    AttendiRifiuto("Troppi canali! (4200 Tv)", true);
}

// The limit applies to the transponders of the list. The 60 entries of the terrestrial plan are
// added on top, so 3500 + 60 = 3560 records are still accepted.
TEST_F(ScrittoreDLT6, TranspondersAboveThe3500LimitAreRefusedWhateverTheSelection) {
    auto& m = Lista();
    for (int i = 0; i < 3500; ++i)
        m.TabTransponder.push_back(TransponderDiProva(static_cast<std::int16_t>(10000 + i), 0));
    auto b = Salva();
    EXPECT_EQ(Numero(b, OffsetTransponderWCXT), 3560); // and the plan behind them
    m.TabTransponder.push_back(TransponderDiProva(9999, 0));
    // Nothing is selected and the list has no channels, yet the save is refused, because the
    // transponders are written in full whatever the selection.
    AttendiRifiuto("Troppi transponder! (3500)", true);
}

TEST_F(ScrittoreDLT6, ListWithoutTranspondersIsWritten) {
    auto b = Salva();
    EXPECT_EQ(Numero(b, OffsetTransponderWCXT), 60);
    EXPECT_EQ(Numero(b, OffsetTvWCXT), 0);
}

// Each entry spoils one field of a list that is otherwise valid. The lambdas capture nothing,
// which lets them convert to the plain function pointer in the struct.
TEST_F(ScrittoreDLT6, RecordsThatCannotBeBuiltAreRefusedBeforeTheTargetIsTouched) {
    struct Caso {
        const char* nome;
        void (*guasta)(ModelloLista&);
    } casi[] = {
        {"transponder index", [](ModelloLista& m) { m.TabCanali.Scrivi(0).IndiceTransponder = 5; }},
        {"negative transponder index", [](ModelloLista& m) { m.TabCanali.Scrivi(0).IndiceTransponder = -1; }},
        {"satellite index", [](ModelloLista& m) { m.TabTransponder.Scrivi(0).IndiceSatellite = 64; }},
        {"audio array", [](ModelloLista& m) { m.TabCanali.Scrivi(0).NumAPid = 2; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The list is rebuilt for each case, so the damage done by one entry cannot cause the
        // refusal expected of the next.
        Lista().TabCanali.clear();
        Lista().TabTransponder.clear();
        AggiungiCanali(1, false);
        // One track with arrays of one element is consistent. The last case then raises the count
        // to 2 and leaves the arrays one element short.
        Lista().TabCanali.Scrivi(0).NumAPid = 1;
        Lista().TabCanali.Scrivi(0).APid = {0x100};
        Lista().TabCanali.Scrivi(0).LinguaAPid = {0};
        c.guasta(Lista());
        AttendiRifiuto("Subscript out of range!");
    }
}

TEST_F(ScrittoreDLT6, FailedWriteIsReportedAndLeavesTheTargetAsItWas) {
    // The target's folder does not exist.
    messaggi.mostrati.clear();
    EXPECT_FALSE(SalvaListaDLT6(Percorso("manca/lista.bin"), false));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    // The target is a folder: it cannot be replaced, and it stays.
    auto cartella = Percorso("cartella.bin");
    std::filesystem::create_directory(cartella);
    ScriviBytes(cartella + "/dentro", Bytes{1, 2, 3});
    messaggi.mostrati.clear();
    EXPECT_FALSE(SalvaListaDLT6(cartella, false));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(LeggiBytes(cartella + "/dentro"), (Bytes{1, 2, 3}));
}

// The old file is 64000 bytes longer than the image, so overwriting it in place without cutting it
// would show in the size.
TEST_F(ScrittoreDLT6, ALongerOldFileLeavesNoTail) {
    auto path = Percorso();
    ScriviBytes(path, Bytes(400000, 0x11));
    EXPECT_TRUE(SalvaListaDLT6(path, false));
    EXPECT_EQ(std::filesystem::file_size(path), 336000u);
}

TEST_F(ScrittoreDLT6, TheWriterChangesNothingInTheList) {
    CaricaListaDiProva();
    // A full copy taken before the save, because the writer works on the live list and renumbers
    // satellites for the file; that renumbering must stay out of the model.
    ModelloLista prima = Lista();
    Salva();
    EXPECT_EQ(Lista().TabCanali, prima.TabCanali);
    EXPECT_EQ(Lista().TabTransponder, prima.TabTransponder);
    EXPECT_EQ(Lista().TabPreferiti, prima.TabPreferiti);
    EXPECT_EQ(Lista().FlagModificata, prima.FlagModificata);
}

TEST_F(ScrittoreDLT6, TheHeaderDateIsTheClocksDate) {
    // Month and day have one digit each here, so the expected text also shows that they are padded
    // with zeros.
    ImpostaOrologio([] { return DataOra{2031, 2, 9, 23, 59, 0}; });
    auto b = Salva();
    // The clock is put back before the check, so the fixed date does not reach the tests that run
    // later.
    ImpostaOrologio({});
    EXPECT_EQ(TestoIn(b, 16, 8), "20310209");
}
