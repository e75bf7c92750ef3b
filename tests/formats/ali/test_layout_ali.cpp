// The layout of the ALi user database: names, node keys, the chunk chain of firmware images, the index sector,
// the journal, the nodes of each model and their placement in sectors.
#include <gtest/gtest.h>

#include "ProvaALi.h"
#include "formatcore/ConfineErrori.h"
#include "formats/ali/AreaDatabaseALi.h"
#include "formats/ali/DatabaseALi.h"
#include "formats/ali/IdNodoALi.h"
#include "formats/ali/ModelliALi.h"
#include "formats/ali/NomeALi.h"
#include "formats/ali/SettoriALi.h"
#include "model/Record.h"

TEST(LayoutALi, ConvertiNome) {
    const std::string abc16("\0A\0B\0C", 6);
    EXPECT_EQ(ConvertiNomeALi("ABC", NomeVersoALi), abc16);
    EXPECT_EQ(ConvertiNomeALi(abc16, NomeDaALi), "ABC");
    EXPECT_EQ(ConvertiNomeALi("12345", NomeDaALi), "24");
    EXPECT_EQ(ConvertiNomeALi("", NomeVersoALi), "");
    EXPECT_EQ(ConvertiNomeALi("\xE8", NomeVersoALi), std::string("\0\xE8", 2));
}

TEST(LayoutALi, IdNodo) {
    struct Caso {
        std::uint32_t id;
        TipoNodoALi tipo;
        int sat, tp, prog;
    };
    const Caso casi[] = {
        {0x00100000, TipoNodoALi::Satellite, 1, 0, 0},
        {0x00100400, TipoNodoALi::Transponder, 1, 1, 0},
        {0x00100401, TipoNodoALi::Programma, 1, 1, 1},
        {0x00000001, TipoNodoALi::Altro, 0, 0, 1},
        {0x00000000, TipoNodoALi::Altro, 0, 0, 0},
        {0xF0200000, TipoNodoALi::Satellite, 2, 0, 0}, // bits 28-31 are not tested
        {0x0FFFFFFF, TipoNodoALi::Programma, 255, 1023, 1023},
        {0x00000C00, TipoNodoALi::Transponder, 0, 3, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ClassificaNodoALi(c.id), c.tipo);
        EXPECT_EQ(NumeroSatelliteALi(c.id), c.sat);
        EXPECT_EQ(NumeroTransponderALi(c.id), c.tp);
        EXPECT_EQ(NumeroProgrammaALi(c.id), c.prog);
    }
}

TEST(LayoutALi, ImmagineOTipoPerEstensione) {
    EXPECT_TRUE(ImmagineALi("/a/fw.abs"));
    EXPECT_TRUE(ImmagineALi("/a/fw.ABS"));
    EXPECT_TRUE(ImmagineALi("/a/fw.Upb"));
    EXPECT_FALSE(ImmagineALi("/a/fw.UPD"));
    EXPECT_FALSE(ImmagineALi("/a/fw.udf"));
    EXPECT_FALSE(ImmagineALi("/a.abs/fw"));
}

// The chain of chunk headers: big-endian lengths and offsets, 0 meaning the next header follows at once.
TEST(LayoutALi, CatenaChunk) {
    Bytes img = IntestazioneChunk("boot", 0, 0); // the next header follows at 128
    auto h = IntestazioneChunk("kernel", 0, 0x00010000);
    img.insert(img.end(), h.begin(), h.end());
    img.resize(128 + 65536, 0);
    h = IntestazioneChunk("xuserdbx", 1000, 0);
    img.insert(img.end(), h.begin(), h.end());
    img.resize(img.size() + 2000, 0);
    const auto area = TrovaDatabaseInImmagine(img);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->base, 128u + 65536 + 128);
    EXPECT_EQ(area->fine, 128u + 65536 + 16 + 1000);

    // The name is matched in its exact case, and only in the chunk name field.
    Bytes maiuscolo = IntestazioneChunk("USERDB", 100, 0);
    maiuscolo.resize(400, 0);
    EXPECT_FALSE(TrovaDatabaseInImmagine(maiuscolo));
    // A length past the file's end stops at it; one shorter than the header leaves an empty area.
    Bytes lungo = IntestazioneChunk("userdb", 0x7FFFFFFF, 0);
    lungo.resize(300, 0);
    EXPECT_EQ(TrovaDatabaseInImmagine(lungo)->fine, 300u);
    Bytes corto = IntestazioneChunk("userdb", 10, 0);
    corto.resize(300, 0);
    EXPECT_EQ(TrovaDatabaseInImmagine(corto)->fine, 128u);
    // A dump is the whole file.
    const Bytes dump(10, 0);
    EXPECT_EQ(TrovaAreaDatabase(dump, false)->fine, 10u);
}

// Mended: a backward or negative next-header offset ends the chain instead of walking it for ever.
TEST(LayoutALi, CatenaChunkCheTornaIndietroFinisce) {
    for (std::uint32_t salto : {0xFFFFFF80u, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(salto);
        Bytes img = IntestazioneChunk("a", 0, 0);
        auto h = IntestazioneChunk("b", 0, salto);
        img.insert(img.end(), h.begin(), h.end());
        img.resize(1024, 0);
        EXPECT_FALSE(TrovaDatabaseInImmagine(img));
    }
    // A header cut by the file's end ends the chain too.
    Bytes img = IntestazioneChunk("a", 0, 0);
    img.resize(200, 0);
    EXPECT_FALSE(TrovaDatabaseInImmagine(img));
}

namespace {

Bytes SettoreConTesta(std::uint8_t stato) {
    Bytes s(65536, 0xFF);
    s[0] = stato;
    return s;
}

// An index sector: head, marker, count and entries, end marker.
Bytes SettoreIndice(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& voci, std::uint32_t marca,
                    const Bytes& giornale = {}) {
    Bytes s(65536, 0xFF);
    s[0] = 0xFC;
    auto poni = [&](std::size_t p, std::uint32_t v, int n) {
        for (int k = 0; k < n; ++k)
            s[p + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    poni(16, 0xF00FF00F, 4);
    poni(20, static_cast<std::uint32_t>(voci.size()), 2);
    std::size_t p = 22;
    for (auto [id, ind] : voci) {
        poni(p, id, 4);
        poni(p + 4, ind, 3);
        p += 7;
    }
    poni(p, marca, 4);
    std::copy(giornale.begin(), giornale.end(), s.begin() + static_cast<std::ptrdiff_t>(p + 4));
    return s;
}

Bytes Voce(std::uint8_t tipo, std::uint32_t id, std::uint32_t ind, std::uint8_t sep) {
    return {tipo,
            static_cast<std::uint8_t>(id),
            static_cast<std::uint8_t>(id >> 8),
            static_cast<std::uint8_t>(id >> 16),
            static_cast<std::uint8_t>(id >> 24),
            static_cast<std::uint8_t>(ind),
            static_cast<std::uint8_t>(ind >> 8),
            static_cast<std::uint8_t>(ind >> 16),
            sep};
}

Bytes Concatena(std::initializer_list<Bytes> parti) {
    Bytes r;
    for (const auto& p : parti)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

} // namespace

TEST(LayoutALi, SettoreIndice) {
    std::size_t n = 0;
    // The index in the second sector, after a data sector.
    auto voci =
        LeggiIndiceALi(Concatena({SettoreConTesta(0xF0), SettoreIndice({{0x100000, 0x010010}}, 0x12345678)}), n);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].id, 0x100000u);
    EXPECT_EQ(voci[0].indirizzo, 65552u); // bytes 10 00 01
    // A head of state 0x00 steps 16 bytes.
    Bytes passo(16, 0x00);
    passo.resize(32, 0xFF);
    passo[16] = 0xFC;
    passo.resize(38, 0);
    passo[36] = 5;
    for (int k = 0; k < 5 * 7 + 4; ++k)
        passo.push_back(0);
    voci = LeggiIndiceALi(passo, n);
    // The first 32-bit value after the head is 0: taken as the marker; 5 entries follow; the end marker 0 is
    // accepted.
    EXPECT_EQ(n, 5u);
    EXPECT_EQ(voci.size(), 5u);
    // No 0xFC head, an end marker written the wrong way round, a count of 0, a cut index: refused.
    EXPECT_THROW(LeggiIndiceALi(SettoreConTesta(0xF0), n), FileNonValido);
    EXPECT_THROW(LeggiIndiceALi(SettoreIndice({{1, 2}}, 0x78563412), n), FileNonValido);
    EXPECT_THROW(LeggiIndiceALi(SettoreIndice({}, 0x12345678), n), FileNonValido);
    Bytes corto = SettoreIndice({{1, 2}, {3, 4}}, 0x12345678);
    corto.resize(30);
    EXPECT_THROW(LeggiIndiceALi(corto, n), FileNonValido);
}

TEST(LayoutALi, Giornale) {
    std::size_t n = 0;
    // Kind 1 added, kind 3 left out but the journal goes on, kind 0 ends it.
    auto g = Concatena({Voce(1, 0x200000, 0x10100, 0xA5), Voce(3, 0x300000, 0x10200, 0xA5),
                        Voce(2, 0x400000, 0x10300, 0xA5), Voce(0, 0x500000, 0x10400, 0xA5)});
    auto voci = LeggiIndiceALi(SettoreIndice({{0x100000, 0x10010}}, 0x12345678, g), n);
    EXPECT_EQ(n, 1u);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[1].id, 0x200000u);
    EXPECT_EQ(voci[2].id, 0x400000u);
    // A separator other than 0xA5 ends the journal after its item.
    g = Concatena({Voce(1, 0x200000, 0x10100, 0x00), Voce(1, 0x300000, 0x10200, 0xA5)});
    EXPECT_EQ(LeggiIndiceALi(SettoreIndice({{0x100000, 0x10010}}, 0x12345678, g), n).size(), 2u);
    // 0xFF right after the end marker, as the export writes: no journal.
    EXPECT_EQ(LeggiIndiceALi(SettoreIndice({{0x100000, 0x10010}}, 0x12345678), n).size(), 1u);
    // An item cut by the end of the data ends the journal without it.
    Bytes cut = SettoreIndice({{0x100000, 0x10010}}, 0x12345678);
    cut.resize(22 + 7 + 4);
    auto v = Voce(1, 0x200000, 0x10100, 0xA5);
    cut.insert(cut.end(), v.begin(), v.begin() + 5);
    EXPECT_EQ(LeggiIndiceALi(cut, n).size(), 1u);
}

TEST(LayoutALi, NodoSatellite) {
    NodoSatelliteALi n = NodoSat(1, "Astra", 192);
    n.parolaDiSEqC = 0x32;
    n.parolaPosizionatore = 0x52;
    n.secondoLNB[0] = 0x41;
    const auto b = CodificaNodoALi(n);
    ASSERT_EQ(b.size(), 40u);
    EXPECT_EQ(U32(b, 0), 0x00100000u);
    EXPECT_EQ(b[4], 36); // 26 + 10 name bytes
    EXPECT_EQ(U16(b, 5), 192);
    EXPECT_EQ(U16(b, 7), 7);
    EXPECT_EQ(b[9], 0x41);
    EXPECT_EQ(U16(b, 11), 9750);
    EXPECT_EQ(U16(b, 13), 10600);
    EXPECT_EQ(U16(b, 15), 0x32);
    EXPECT_EQ(U16(b, 17), 0x52);
    EXPECT_EQ(b[19], 0x41);
    EXPECT_EQ(b[29], 10);
    EXPECT_EQ(b[30], 0);
    EXPECT_EQ(b[31], 'A');
    LettoreByte r(b);
    const auto letto = LeggiNodoSatelliteALi(r);
    EXPECT_EQ(letto.nome, n.nome);
    EXPECT_EQ(letto.parolaPosizionatore, 0x52);
    EXPECT_EQ(letto.secondoLNB[0], 0x41);
    EXPECT_EQ(r.Posizione(), b.size());
}

TEST(LayoutALi, NodoTransponderPerModello) {
    auto n = NodoTp(2, 3, 11778);
    n.parolaPolarizzazione = 1;
    auto b = CodificaNodoALi(n, false);
    ASSERT_EQ(b.size(), 17u);
    EXPECT_EQ(b[4], 13);
    EXPECT_EQ(U32(b, 0), 0x00200C00u);
    EXPECT_EQ(U16(b, 5), 11778);
    EXPECT_EQ(U16(b, 7), 27500);
    EXPECT_EQ(U16(b, 9), 1);
    EXPECT_EQ(U16(b, 13), 1000);
    EXPECT_EQ(U16(b, 15), 1);

    auto t = NodoTp(1, 1, 474000, true);
    t.symbolRate = 0;
    t.parolaBanda = 0x0800;
    t.tid = 0;
    t.nid = 0;
    b = CodificaNodoALi(t, true);
    ASSERT_EQ(b.size(), 25u);
    EXPECT_EQ(b[4], 21);
    EXPECT_EQ(U32(b, 5), 474000u);
    EXPECT_EQ(U16(b, 15), 0x0800);
    EXPECT_EQ(U16(b, 23), 0);
    LettoreByte r(b);
    const auto letto = LeggiNodoTransponderALi(r, true);
    EXPECT_EQ(letto.frequenza32, 474000);
    EXPECT_EQ(letto.parolaBanda, 0x0800);

    // The short tails of the combined models: length 18 skips 3 bytes, 19 has the bandwidth word, any other
    // carries no stream identifiers.
    Bytes corto = {0, 4, 0x10, 0, 18, 0x2E, 0x2E, 0, 0, 0x6C, 0x6B, 0, 0, 0, 0, 9, 9, 9, 0x34, 0x12, 0x02, 0};
    LettoreByte r18(corto);
    auto l18 = LeggiNodoTransponderALi(r18, true);
    EXPECT_EQ(l18.frequenza32, 11822);
    EXPECT_EQ(l18.tid, 0x1234);
    EXPECT_EQ(l18.nid, 2);
    Bytes altro = corto;
    altro[4] = 15;
    altro.resize(15);
    LettoreByte r15(altro);
    auto l15 = LeggiNodoTransponderALi(r15, true);
    EXPECT_EQ(l15.tid, 0xFFFF);
    EXPECT_EQ(l15.nid, 1);
    Bytes l19 = corto;
    l19[4] = 19;
    l19.resize(15);
    for (std::uint8_t x : {0x00, 0x07, 0, 0, 0x22, 0x11, 0x05, 0})
        l19.push_back(x);
    LettoreByte r19(l19);
    auto n19 = LeggiNodoTransponderALi(r19, true);
    EXPECT_EQ(n19.parolaBanda, 0x0700);
    EXPECT_EQ(n19.tid, 0x1122);
    EXPECT_EQ(n19.nid, 5);
}

TEST(LayoutALi, NodoProgrammaPerModello) {
    struct Caso {
        FormaProgrammaALi forma;
        std::size_t dimensione;
    };
    auto n = NodoProg(1, 1, 1, 0x1234, "ABC");
    n.provider = ConvertiNomeALi("P", NomeVersoALi);
    // 28 + 4 x 1 audio + 6 name + 2 provider bytes, plus the extras of each form.
    const Caso casi[] = {
        {{false, false, false}, 40}, {{true, false, false}, 44}, {{false, true, false}, 43},
        {{false, true, true}, 44},   {{true, false, true}, 45},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.dimensione);
        const auto b = CodificaNodoALi(n, c.forma);
        ASSERT_EQ(b.size(), c.dimensione);
        EXPECT_EQ(b[4], c.dimensione - 4);
        EXPECT_EQ(U16(b, 9), 0x1234);
        LettoreByte r(b);
        const auto letto = LeggiNodoProgrammaALi(r, c.forma);
        EXPECT_EQ(r.Posizione(), b.size());
        EXPECT_EQ(letto.nome, n.nome);
        EXPECT_EQ(letto.provider, n.provider);
        EXPECT_EQ(letto.audio, n.audio);
    }
    // Types 49 and 50: the 3 reserved bytes follow the teletext word, then the CA count.
    auto b = CodificaNodoALi(n, {false, true, true});
    EXPECT_EQ(b[25], 0);
    EXPECT_EQ(b[26], 0);
    EXPECT_EQ(b[27], 0);
    EXPECT_EQ(b[28], 0); // CA count
    EXPECT_EQ(b[29], 1); // audio count
    // A node longer than its length byte can tell cannot be written.
    n.audio.assign(60, 100);
    n.audio2.assign(60, 0);
    EXPECT_THROW(CodificaNodoALi(n, {}), ErroreRuntime);
}

// The placement rule: a node that leaves less than 256 bytes of its sector sends the next one to the next
// sector; mended: a node that would pass its sector's end starts in the next sector.
TEST(LayoutALi, PosizioniNodi) {
    EXPECT_EQ(PosizioniNodiALi({40, 17, 40}), (std::vector<std::uint32_t>{0x10010, 0x10038, 0x10049}));
    // The first node ends exactly at 2 x 65536 - 256: the next stays in sector 2; one byte more moves it.
    const std::size_t finoAlMargine = 2 * 65536 - 256 - 0x10010;
    EXPECT_EQ(PosizioniNodiALi({finoAlMargine, 10})[1], 2u * 65536 - 256);
    EXPECT_EQ(PosizioniNodiALi({finoAlMargine + 1, 10})[1], 2u * 65536 + 16);
    // A 259-byte node starting in the last 256 bytes would reach into the next sector's head; a 256-byte one
    // there ends right at the sector's end.
    EXPECT_EQ(PosizioniNodiALi({finoAlMargine, 259})[1], 2u * 65536 + 16);
    EXPECT_EQ(PosizioniNodiALi({finoAlMargine, 256})[1], 2u * 65536 - 256);
}
