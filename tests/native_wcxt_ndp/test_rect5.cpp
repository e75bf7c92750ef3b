// The REC-T5 image: its own tag, 8-byte transponder records, the favourites block at 0x4FFFC, no terrestrial
// content, and its limits.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/Testi.h"
#include "native_wcxt_ndp/DLT6Lista.h"
#include "native_wcxt_ndp/RECT5Lista.h"
#include "test_wcxt_fixture.h"

namespace {

// The block starts with a 2-byte tag, then the count at +2, the data length at +4 and the data
// itself at +12.
constexpr std::size_t PreferitiRECT5 = 0x4FFFC;

// Each test works on one path in a temporary folder, which successive saves overwrite. The list is
// marked open before the test body runs.
class ListaRECT5 : public ModelloWCXT {
protected:
    void SetUp() override {
        ModelloWCXT::SetUp();
        Lista().ListaAperta = true;
        path_ = CartellaTemporanea() + "/t5.bin";
    }

    // EXPECT is used because ASSERT cannot return from a function that yields a value. After a
    // failed save the read still runs, on whatever the path holds.
    Bytes Salva() {
        EXPECT_TRUE(SalvaListaRECT5(path_, false));
        return LeggiBytes(path_);
    }

    // The list is emptied first, so whatever a test finds afterwards came from this image and not
    // from the model that was saved.
    bool Apri(const std::string& path) {
        SvuotaLista();
        return LeggiListaRECT5(path);
    }

    void AttendiRifiuto(const std::string& suffisso) {
        AttendiRifiutoWCXT(
            messaggi, path_, [](const std::string& p) { return SalvaListaRECT5(p, false); }, suffisso);
    }

    // Names and numbers restart at 0 on every call, so repeated calls add duplicates. The channels
    // go at the end of the table, which lets a test undo the last one with pop_back.
    void AggiungiCanali(int n, bool radio, std::int16_t tp = 0) {
        for (int i = 0; i < n; ++i) {
            auto c = CanaleDiProva("R" + std::to_string(i), static_cast<std::int16_t>(i), tp);
            if (radio) c.Flag = FlagRadio;
            Lista().TabCanali.push_back(c);
        }
    }

    std::string path_;
};

// The count follows the 2-byte tag that opens a section.
std::uint16_t Numero(const Bytes& b, std::size_t sezione) {
    return U16In(b, sezione + 2);
}

} // namespace

TEST_F(ListaRECT5, EmptyListImageHasNoTerrestrialContent) {
    auto b = Salva();
    // The image has a fixed size, even for an empty list.
    ASSERT_EQ(b.size(), 336000u);
    EXPECT_EQ(TestoIn(b, 0, 16), "WCXT6351CHAN0015");
    EXPECT_EQ(Numero(b, OffsetSatellitiWCXT), 0);
    EXPECT_EQ(Numero(b, OffsetTransponderWCXT), 0);
    EXPECT_EQ(U16In(b, PreferitiRECT5), 0x81DB);
    EXPECT_EQ(Numero(b, PreferitiRECT5), 80);
    EXPECT_EQ(U32In(b, PreferitiRECT5 + 4), 3520u);
    // The 80 favourite records are present but zeroed, 44 bytes for each: 80 * 44 = 3520.
    EXPECT_TRUE(std::all_of(b.begin() + PreferitiRECT5 + 12, b.begin() + PreferitiRECT5 + 12 + 3520,
                            [](auto x) { return x == 0; }));
    // The block ends at 327676 + 12 + 3520 = 331208, which leaves 4792 bytes of 0xFF up to the
    // end. Offset 0x51080 is 331904, so it falls inside that fill.
    EXPECT_EQ(336000 - (PreferitiRECT5 + 12 + 3520), 4792u);
    EXPECT_TRUE(std::all_of(b.begin() + PreferitiRECT5 + 12 + 3520, b.end(), [](auto x) { return x == 0xFF; }));
    // What a DLT-6 keeps at 0x51080 is fill here.
    EXPECT_EQ(U16In(b, 0x51080), 0xFFFF);
}

TEST_F(ListaRECT5, TerrestrialTranspondersAndTheirChannelsAreLeftOutAndRecordsCloseUp) {
    CaricaListaDiProva();
    auto& m = Lista();
    // A terrestrial transponder in the middle: the next transponder takes its record number.
    m.TabTransponder.insert(m.TabTransponder.begin() + 1, TransponderDiProva(5060, SatelliteTerrestre));
    // The insertion moved the transponders from position 1 onwards up by one, so channels pointing
    // there must follow or they would name the wrong transponder.
    for (auto& c : m.TabCanali.ScriviTutto())
        if (c.IndiceTransponder >= 1) ++c.IndiceTransponder;
    ServiziVista().RiempiListaCanali();
    auto b = Salva();

    EXPECT_EQ(Numero(b, OffsetSatellitiWCXT), 4);
    for (int s = 0; s < 4; ++s)
        EXPECT_NE(TestoIn(b, RecordSat(s) + 20, 10), "TERR.Italy");
    ASSERT_EQ(Numero(b, OffsetTransponderWCXT), 4);
    EXPECT_EQ(U32In(b, OffsetTransponderWCXT + 4), 32u);
    // The first word of a record keeps the satellite number in its low bits and the frequency from
    // bit 12 up: satellite 1 and 12111 here.
    EXPECT_EQ(U32In(b, RecordTp(LayoutRECT5, 1)), 1u | (12111u << 12));
    EXPECT_EQ(U32In(b, RecordTp(LayoutRECT5, 3)), 3u | (11013u << 12));
    // Rai 1 DTT is gone; Sky (list transponder 2) names record 1.
    ASSERT_EQ(Numero(b, OffsetTvWCXT), 4);
    // A written index is the list position less the terrestrial transponders before it: 2 - 1 = 1.
    EXPECT_EQ(U16In(b, RecordTv(2)), 1);
    EXPECT_EQ(U16In(b, RecordTv(3)), 3);
    ASSERT_EQ(Numero(b, OffsetRadioWCXT), 2);
    EXPECT_EQ(U16In(b, RecordRadio(1)), 2);
    // Every audio word starts as a radio channel's.
    EXPECT_EQ(U16In(b, RecordTv(0) + 38), 0xFFF8);
    EXPECT_EQ(U16In(b, RecordTv(1) + 38), 0xFFFA);
    EXPECT_EQ(U16In(b, RecordRadio(0) + 38), 0xFFF8);
}

TEST_F(ListaRECT5, TenSatelliteTranspondersGiveCountTenAndLengthEighty) {
    for (int i = 0; i < 10; ++i)
        Lista().TabTransponder.push_back(TransponderDiProva(static_cast<std::int16_t>(11000 + i), 0));
    auto b = Salva();
    // The count is in records and the length in bytes: 10 records of 8 bytes give 80.
    EXPECT_EQ(Numero(b, OffsetTransponderWCXT), 10);
    EXPECT_EQ(U32In(b, OffsetTransponderWCXT + 4), 80u);
}

TEST_F(ListaRECT5, LimitsOf1100RadioAnd2040SatelliteTransponders) {
    auto& m = Lista();
    // These take positions 0 to 2039, so the terrestrial transponder added next sits at 2040, the
    // index given to the three channels that must be dropped.
    for (int i = 0; i < 2040; ++i)
        m.TabTransponder.push_back(TransponderDiProva(static_cast<std::int16_t>(10000 + i), 0));
    m.TabTransponder.push_back(TransponderDiProva(4740, SatelliteTerrestre)); // not counted
    AggiungiCanali(1100, true);
    AggiungiCanali(3, false, 2040); // on the terrestrial transponder: neither written nor counted
    // The list now holds 4203 TV channels, but only these 4200 reach the image, so the save
    // succeeds exactly at the limit.
    AggiungiCanali(4200, false);
    auto b = Salva();
    EXPECT_EQ(Numero(b, OffsetTransponderWCXT), 2040);
    EXPECT_EQ(Numero(b, OffsetRadioWCXT), 1100);
    EXPECT_EQ(Numero(b, OffsetTvWCXT), 4200);
    // Record 1100 would be the first one past the last radio channel. From there to the favourites
    // block, 0x2260 bytes must remain fill.
    EXPECT_EQ(RecordRadio(1100), 0x4DD9Cu);
    EXPECT_TRUE(std::all_of(b.begin() + 0x4DD9C, b.begin() + 0x4FFFC, [](auto x) { return x == 0xFF; }));
    EXPECT_EQ(U16In(b, 0x4FFFC), 0x81DB);

    // Each refusal goes one over a single limit, and the extra channel is removed before the next,
    // so the expected message can only come from the limit being tested.
    AggiungiCanali(1, true);
    AttendiRifiuto("Troppi canali! (1100 Radio)");
    m.TabCanali.pop_back();
    AggiungiCanali(1, false);
    AttendiRifiuto("Troppi canali! (4200 Tv)");
    m.TabCanali.pop_back();
    m.TabTransponder.push_back(TransponderDiProva(9999, 0));
    AttendiRifiuto("Troppi transponder! (2040)");
}

TEST_F(ListaRECT5, RoundTripAndTags) {
    CaricaListaDiProva(false);
    // The image keeps no default-track index: the first track's AC3 bit is what survives.
    Lista().TabCanali.Scrivi(1).APid[0] = 0x4402;
    ASSERT_TRUE(SalvaListaRECT5(path_, false));
    auto primo = LeggiBytes(path_);

    ASSERT_TRUE(Apri(path_));
    const auto& m = Lista();
    ASSERT_EQ(m.NumTransponder(), 4);
    EXPECT_EQ(m.TabTransponder[0].Frequenza, 11766);
    EXPECT_EQ(m.TabTransponder[0].PolModFec, 0x21);
    // 45000 does not fit a signed 16-bit field and is held as -20536, hence the cast.
    EXPECT_EQ(m.TabTransponder[1].SymbolRate, static_cast<std::int16_t>(45000));
    EXPECT_EQ(m.TabTransponder[2].IndiceSatellite, 2);
    EXPECT_EQ(m.NumCanali(), 6);
    EXPECT_EQ(m.TabCanali[1].Audio, 0x40);
    EXPECT_EQ(m.NumPreferiti(), 16);
    ASSERT_TRUE(SalvaListaRECT5(path_, false));
    auto secondo = LeggiBytes(path_);
    // The eight bytes after the 16-character tag are made equal in both images, so the comparison
    // does not depend on them. All other bytes must survive the load and second save unchanged.
    std::fill(primo.begin() + 16, primo.begin() + 24, '0');
    std::fill(secondo.begin() + 16, secondo.begin() + 24, '0');
    EXPECT_EQ(secondo, primo);

    // Each reader takes only its own receiver's images.
    SvuotaLista();
    EXPECT_FALSE(LeggiListaDLT6(path_));
    // Only the four characters at offset 4 differ between the refused and the accepted image, so
    // the refusal must come from them.
    for (const char* tag : {"5751", "6751"}) {
        ImmagineProva img(LayoutRECT5);
        img.Testo(4, tag, 4);
        EXPECT_FALSE(Apri(img.Salva())) << tag;
        img.Testo(4, "6351", 4);
        EXPECT_TRUE(Apri(img.Salva())) << tag;
    }
}

TEST_F(ListaRECT5, HandMadeImageAndCorruptedBytes) {
    ImmagineProva img(LayoutRECT5);
    img.Satellite(192, "Astra");
    img.Transponder(0, 11766, 27500 | (2u << 20) | (2u << 24));
    // With two transponders on one satellite, the valid transponder indices are 0 and 1 and the
    // only valid satellite index is 0. The corrupted cases below rely on this.
    img.Transponder(0, 12000);
    img.Canale(false, 1, 7, "Uno");
    img.Canale(true, 0, 8, "Radio");
    // The untouched image has to load first; otherwise the failures below would prove nothing
    // about the changed bytes.
    ASSERT_TRUE(Apri(img.Salva()));
    EXPECT_EQ(Lista().TabTransponder[0].Frequenza, 11766);
    EXPECT_EQ(Lista().TabCanali[0].IndiceTransponder, 1);

    // Each case replaces one byte. The frequency case turns the top byte of the word from 0x02 to
    // 0x80, so 11766 becomes 527862. The radio case sets the high byte of a count of 1, giving
    // 0x0601, or 1537, above the 1100 allowed.
    struct Caso {
        const char* nome;
        std::size_t offset;
        std::uint8_t valore;
    } casi[] = {
        {"favourites tag at its own offset", PreferitiRECT5, 0x00},
        {"transponder names a missing satellite", RecordTp(LayoutRECT5, 1), 0x01},
        {"frequency above 32767", RecordTp(LayoutRECT5, 0) + 3, 0x80},
        {"radio count above its room", OffsetRadioWCXT + 3, 0x06},
        {"channel names a missing transponder", RecordTv(0), 0x02},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh copy for each case keeps the changes from adding up.
        auto rotta = img;
        rotta.Dati()[c.offset] = c.valore;
        EXPECT_FALSE(Apri(rotta.Salva()));
        // A refused image must leave nothing behind, even when its satellites and transponders
        // were valid and only a channel was wrong.
        EXPECT_EQ(Lista().NumCanali(), 0);
        EXPECT_EQ(Lista().NumTransponder(), 0);
        EXPECT_EQ(ContaSatelliti(), 0);
    }
}
