// The NDF/NDP writer: the worked sizes of empty lists, the header of every variant, what each variant leaves out,
// the selection, favourite order, the check byte, and saves that fail or are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "model/ServiziVista.h"
#include "native_wcxt_ndp/NDFFormato.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"
#include "test_ndp_modello.h"

namespace {

class ScrittoreNDF : public ModelloPulito {};

// The check byte computed here independently of the code under test.
std::uint8_t Controllo(const Bytes& f) {
    unsigned s = std::accumulate(f.begin(), f.end() - 1, 0u);
    return static_cast<std::uint8_t>((s + 1) % 256);
}

TEST_F(ScrittoreNDF, ListaNDPVuota) {
    m().HeaderLista.Anno = 0x80 + 24;
    m().HeaderLista.Mese = 6;
    m().HeaderLista.Giorno = 16;
    auto f = ImmagineListaNDF(false, LISTA_NDP);
    ASSERT_EQ(f.size(), 989u); // 16 + (1 + 512) + (1 + 448) + 2 + 2 + 1 + 2 + 4
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), (Bytes{'N', 'D', 'P', 0}));
    EXPECT_EQ(Leggi16(f, 4), 989);
    EXPECT_EQ(f[8], 5);
    EXPECT_EQ(Bytes(f.begin() + 12, f.begin() + 16), (Bytes{0x1F, 0, 0, 0}));
    EXPECT_EQ(f[16], 64);
    EXPECT_EQ(Bytes(f.begin() + 17, f.begin() + 25), (Bytes{0, 3, 0, 0x41, 0, 0, 0, 0}));
    EXPECT_EQ(f[529], 64);
    // The blank slots: no name, position 0, DiSEqC 0, their number, two skew bytes.
    EXPECT_EQ(Bytes(f.begin() + 530 + 7 * 5, f.begin() + 530 + 7 * 6), (Bytes{0, 0, 0, 0, 5, 0, 0}));
    EXPECT_EQ(Bytes(f.end() - 4, f.end() - 1), (Bytes{'E', 'N', 'D'}));
    EXPECT_EQ(f.back(), 0xCC);
    EXPECT_EQ(f.back(), Controllo(f));
    EXPECT_EQ(m().HeaderLista.Lunghezza, 989);
    EXPECT_EQ(m().CodaLista.Checksum, 0xCC);
}

TEST_F(ScrittoreNDF, ListaNDFVuotaDiTipo32) {
    auto f = ImmagineListaNDF(false, LISTA_CLARKETECH);
    ASSERT_EQ(f.size(), 859u); // 16 + (1 + 512) + (1 + 320) + 2 + 2 + 1 + 4: no skew, no providers
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), (Bytes{'N', 'D', 'F', 0}));
    EXPECT_EQ(Leggi16(f, 4), 859);
    EXPECT_EQ(f[8], 1);
    EXPECT_EQ(f[12], 0x04);
    EXPECT_EQ(Bytes(f.end() - 9, f.end() - 4), (Bytes{0, 0, 0, 0, 0}));
    EXPECT_EQ(f.back(), Controllo(f));
}

TEST_F(ScrittoreNDF, IntestazioneDiOgniVariante) {
    struct Caso {
        std::int16_t tipo;
        char lettera;
        std::uint8_t versione;
        Bytes flag;
        std::size_t dimensioneVuota;
    };
    const Caso casi[] = {
        {LISTA_CLARKETECH, 'F', 1, {0x04, 0, 0, 0}, 859},
        {LISTA_CLARKETECH_PLUS, 'F', 1, {0x0C, 0, 0, 0}, 859},
        {LISTA_CT5000HDS, 'F', 2, {0x0C, 0, 0, 0}, 859 + 8 + 5 + 11},
        {LISTA_CT5000HDC, 'F', 2, {0x1C, 0, 0, 1}, 859 + 8 + 5 + 11},
        {LISTA_NDP, 'P', 5, {0x1F, 0, 0, 0}, 989},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        auto f = ImmagineListaNDF(false, c.tipo);
        EXPECT_EQ(f[2], c.lettera);
        EXPECT_EQ(f[8], c.versione);
        EXPECT_EQ(Bytes(f.begin() + 12, f.begin() + 16), c.flag);
        EXPECT_EQ(f.size(), c.dimensioneVuota);
        EXPECT_EQ(f.back(), Controllo(f));
        DatiHeaderLista h;
        h.Magic = f[2] == 'P' ? MagicNDP : MagicNDF;
        h.Versione = f[8];
        h.Flag = static_cast<std::int32_t>(f[12] | (f[15] << 24));
        EXPECT_EQ(TipoListaNDF(h), c.tipo);
    }
    EXPECT_THROW(ImmagineListaNDF(false, LISTA_DLT6), ErroreRuntime);
}

TEST_F(ScrittoreNDF, PseudoSatelliteTerrestreDeiTipi34e35) {
    RiempiListaDiProva();
    for (std::int16_t tipo : {LISTA_CT5000HDS, LISTA_CT5000HDC}) {
        auto f = ImmagineListaNDF(false, tipo);
        EXPECT_EQ(f[16], 65);
        // The 65th LNB record is blank.
        EXPECT_EQ(Bytes(f.begin() + 17 + 64 * 8, f.begin() + 17 + 65 * 8), (Bytes{0, 3, 0, 0x41, 0, 0, 0, 0}));
        std::size_t sat = 17 + 65 * 8;
        EXPECT_EQ(f[sat], 65);
        // Slots 0 and 1 carry names; the other 62 are 5 bytes each.
        std::size_t p = sat + 1 + (5 + 11) + (5 + 12) + 62 * 5;
        Bytes terrestre{11, 'T', 'e', 'r', 'r', 'e', 's', 't', 'r', 'i', 'a', 'l', 0, 0, 0, 64};
        EXPECT_EQ(Bytes(f.begin() + static_cast<std::ptrdiff_t>(p), f.begin() + static_cast<std::ptrdiff_t>(p) + 16),
                  terrestre);
        // Three transponders; the terrestrial one points at record 64.
        std::size_t tp = p + 16;
        EXPECT_EQ(Leggi16(f, tp), 3);
        std::size_t terzo = tp + 2 + 2 * (7 + 8 + 4);
        EXPECT_EQ(Leggi16(f, terzo), 4740);
        EXPECT_EQ(f[terzo + 6], 64);
    }
}

TEST_F(ScrittoreNDF, Tipi32e33TralascianoIlTerrestre) {
    RiempiListaDiProva();
    for (std::int16_t tipo : {LISTA_CLARKETECH, LISTA_CLARKETECH_PLUS}) {
        SCOPED_TRACE(tipo);
        bool rete = tipo == LISTA_CLARKETECH_PLUS;
        std::size_t tpRec = 7 + 4 + (rete ? 8 : 0);
        auto f = ImmagineListaNDF(false, tipo);
        std::size_t tp = 16 + 513 + 1 + (5 + 11) + (5 + 12) + 62 * 5;
        EXPECT_EQ(Leggi16(f, tp), 2);
        std::size_t ch = tp + 2 + 2 * tpRec;
        EXPECT_EQ(Leggi16(f, ch), 3); // the channel on the terrestrial transponder is left out
        // First channel "Rai 1" on transponder 1: its stored transponder index is its written position, 1.
        std::size_t rec = ch + 2;
        std::size_t lenRai = 14 + 5 + 3 * 1 + 3 * 2 + 3 * 1 + 4;
        EXPECT_EQ(Leggi16(f, rec + lenRai - 2), 1);
        // The group keeps its TV entry 0 and radio entry 1; the terrestrial entry is gone.
        std::size_t rec1 = rec + lenRai;
        std::size_t lenRadio = 14 + 9 + 0 + 3 * 2 + 3 * 1 + 4;
        std::size_t rec2 = rec1 + lenRadio;
        std::size_t lenVuoto = 14 + 0 + 3 + 6 + 0 + 4;
        std::size_t gruppi = rec2 + lenVuoto;
        EXPECT_EQ(f[gruppi], 2);
        std::size_t g = gruppi + 1 + 1 + 9;
        EXPECT_EQ(Leggi16(f, g), 1);
        EXPECT_EQ(Leggi16(f, g + 2), 0);
        EXPECT_EQ(Leggi16(f, g + 4), 1);
        EXPECT_EQ(Leggi16(f, g + 6), 1);
        EXPECT_EQ(
            Bytes(f.begin() + static_cast<std::ptrdiff_t>(g) + 8, f.begin() + static_cast<std::ptrdiff_t>(g) + 16),
            (Bytes{5, 'V', 'u', 'o', 't', 'o', 0, 0}));
        EXPECT_EQ(f.size(), g + 8 + 10 + 4);
    }
}

TEST_F(ScrittoreNDF, CanaleSenzaNomeENomeCortoNelModello) {
    RiempiListaDiProva();
    m().TabCanali.resize(3);
    m().TabPreferiti.Scrivi(0).IndiciCanali = {0};
    m().TabPreferiti.Scrivi(0).IdCanali = {0};
    m().TabPreferiti.Scrivi(0).NumVoci = 1;
    // A length byte longer than the name held: the name goes out padded, so the file stays readable.
    m().TabCanali.Scrivi(0).LenNome = 7;
    RiempiViste();
    auto f = ImmagineListaNDF(false, LISTA_NDP);
    std::size_t tp = 16 + 513 + 1 + (7 + 11) + (7 + 12) + 62 * 7;
    std::size_t ch = tp + 2 + (8 + 8 + 14) + (8 + 0 + 14) + (8 + 5 + 14);
    ASSERT_EQ(Leggi16(f, ch), 3);
    std::size_t rec = ch + 2;
    EXPECT_EQ(Bytes(f.begin() + static_cast<std::ptrdiff_t>(rec), f.begin() + static_cast<std::ptrdiff_t>(rec) + 8),
              (Bytes{7, 'R', 'a', 'i', ' ', '1', ' ', ' '}));
    std::size_t lenRai = 14 + 7 + 3 + 6 + 3 + 4 + 2 + 8;
    std::size_t lenRadio = 14 + 9 + 0 + 6 + 3 + 4 + 2 + 8;
    std::size_t vuoto = rec + lenRai + lenRadio;
    EXPECT_EQ(f[vuoto], 0);
    EXPECT_EQ(Leggi16(f, vuoto + 1), 3403); // the SID follows the length byte directly
}

TEST_F(ScrittoreNDF, SoloICanaliSelezionati) {
    RiempiListaDiProva();
    // Only "Radio Uno" (row 2) is selected.
    viste.SelezionaRiga(Vista::Canali, 2, true);
    auto f = ImmagineListaNDF(true, LISTA_NDP);
    std::size_t tp = 16 + 513 + 1 + (7 + 11) + (7 + 12) + 62 * 7;
    EXPECT_EQ(Leggi16(f, tp), 3); // every transponder is still written
    std::size_t ch = tp + 2 + (8 + 8 + 14) + (8 + 0 + 14) + (8 + 5 + 14);
    EXPECT_EQ(Leggi16(f, ch), 1);
    std::size_t lenRadio = 14 + 9 + 0 + 6 + 3 + 4 + 2 + 8;
    std::size_t gruppi = ch + 2 + lenRadio;
    EXPECT_EQ(f[gruppi], 2);
    std::size_t g = gruppi + 1 + 1 + 9;
    EXPECT_EQ(Leggi16(f, g), 0);     // no TV entry left
    EXPECT_EQ(Leggi16(f, g + 2), 1); // the radio entry, at its position in the reduced section
    EXPECT_EQ(Leggi16(f, g + 4), 0);

    viste.DeselezionaTutto(Vista::Canali);
    auto nessuno = ImmagineListaNDF(true, LISTA_NDP);
    EXPECT_EQ(Leggi16(nessuno, ch), 0);
}

TEST_F(ScrittoreNDF, VociTVPrimaDelleRadio) {
    RiempiListaDiProva();
    auto& g = m().TabPreferiti.Scrivi(0);
    g.IndiciCanali = {1, 3, 2, 0};
    g.IdCanali = g.IndiciCanali;
    g.NumVoci = 4;
    auto f = ImmagineListaNDF(false, LISTA_NDP);
    // The group section follows the last channel; find it from the end: providers (2 + 4 + 9), trailer 4, and
    // the empty group (1 + 5 + 4).
    std::size_t fine = f.size() - 4 - (2 + 4 + 9) - (1 + 5 + 4);
    std::size_t voci = fine - (2 + 3 * 2 + 2 + 1 * 2);
    EXPECT_EQ(Leggi16(f, voci), 3);
    EXPECT_EQ(Leggi16(f, voci + 2), 3);
    EXPECT_EQ(Leggi16(f, voci + 4), 2);
    EXPECT_EQ(Leggi16(f, voci + 6), 0);
    EXPECT_EQ(Leggi16(f, voci + 8), 1);
    EXPECT_EQ(Leggi16(f, voci + 10), 1);
}

TEST_F(ScrittoreNDF, ByteDiControlloZeroQuandoLaSommaE255) {
    RiempiListaDiProva();
    bool trovato = false;
    for (int v = 0; v < 256 && !trovato; ++v) {
        m().TabSatelliti[0].Nome[0] = static_cast<char>(v);
        auto f = ImmagineListaNDF(false, LISTA_NDP);
        unsigned s = std::accumulate(f.begin(), f.end() - 1, 0u) % 256;
        if (s == 255) {
            EXPECT_EQ(f.back(), 0);
            trovato = true;
        } else {
            EXPECT_EQ(f.back(), s + 1);
        }
    }
    EXPECT_TRUE(trovato);
}

TEST_F(ScrittoreNDF, EsportazioneNDFPoiSalvataggioNDP) {
    auto cartella = CartellaTemporanea();
    RiempiListaDiProva();
    ASSERT_TRUE(SalvaListaNDF(cartella + "/a.ndf", false, LISTA_CT5000HDC));
    EXPECT_EQ(m().HeaderLista.Magic, MagicNDF);
    EXPECT_EQ(m().HeaderLista.Flag, 0x0100001C);
    ASSERT_TRUE(SalvaListaNDF(cartella + "/b.ndp", false, LISTA_NDP));
    auto f = LeggiFileIntero(cartella + "/b.ndp");
    EXPECT_EQ(f[2], 'P');
    EXPECT_EQ(f[8], 5);
    EXPECT_EQ(Bytes(f.begin() + 12, f.begin() + 16), (Bytes{0x1F, 0, 0, 0}));
    EXPECT_EQ(m().HeaderLista.Lunghezza, static_cast<std::int32_t>(f.size()));
    EXPECT_EQ(m().CodaLista.Checksum, f.back());
    // The date bytes are the model's.
    EXPECT_EQ(Bytes(f.begin() + 9, f.begin() + 12), (Bytes{0x80 + 24, 6, 16}));
}

TEST_F(ScrittoreNDF, UnFileEsistenteVieneSostituitoPerIntero) {
    auto cartella = CartellaTemporanea();
    auto path = cartella + "/lista.ndp";
    ScriviFileAtomico(path, Bytes(5000, 0xEE));
    ASSERT_TRUE(SalvaListaNDF(path, false, LISTA_NDP));
    EXPECT_EQ(LeggiFileIntero(path).size(), 989u);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ScrittoreNDF, SalvataggioFallitoLasciaIlVecchioFile) {
    auto cartella = CartellaTemporanea();
    auto path = cartella + "/lista.ndp";
    Bytes vecchio(1234, 0x5A);
    ScriviFileAtomico(path, vecchio);
    RiempiListaDiProva();

    // A channel whose transponder index lies outside the table: refused, reported, old file untouched.
    m().TabCanali.Scrivi(1).IndiceTransponder = 9;
    EXPECT_FALSE(SalvaListaNDF(path, false, LISTA_NDP));
    EXPECT_EQ(LeggiFileIntero(path), vecchio);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("9"), std::string::npos);
    EXPECT_EQ(messaggi.beep, 1);

    // A favourite entry outside the channel table, and PID arrays shorter than their count.
    m().TabCanali.Scrivi(1).IndiceTransponder = 0;
    m().TabPreferiti.Scrivi(0).IndiciCanali[0] = 40;
    EXPECT_FALSE(SalvaListaNDF(path, false, LISTA_NDP));
    m().TabPreferiti.Scrivi(0).IndiciCanali[0] = 3;
    m().TabCanali.Scrivi(0).NumAPid = 5;
    EXPECT_FALSE(SalvaListaNDF(path, false, LISTA_NDP));
    EXPECT_EQ(LeggiFileIntero(path), vecchio);

    // A target folder that does not exist: the write itself fails.
    m().TabCanali.Scrivi(0).NumAPid = 2;
    EXPECT_FALSE(SalvaListaNDF(cartella + "/manca/lista.ndp", false, LISTA_NDP));
    EXPECT_FALSE(std::filesystem::exists(cartella + "/manca"));
    EXPECT_EQ(messaggi.mostrati.size(), 4u);
    EXPECT_TRUE(SalvaListaNDFComm(path, LISTA_CLARKETECH));
}

// A slot outside the circle, which the reader refuses, is never written: the save fails and the old file and the
// list's header stay as they were.
TEST_F(ScrittoreNDF, PosizioneCheIlLettoreRifiutaNonVieneScritta) {
    auto path = CartellaTemporanea() + "/lista.ndp";
    Bytes vecchio(1234, 0x5A);
    ScriviFileAtomico(path, vecchio);
    RiempiListaDiProva();
    const auto intestazione = m().HeaderLista;
    for (std::int16_t gradi : {-300, 3600, 7683}) {
        m().TabSatelliti[1].Gradi = gradi;
        EXPECT_FALSE(SalvaListaNDF(path, false, LISTA_NDP)) << gradi;
        EXPECT_EQ(LeggiFileIntero(path), vecchio);
        EXPECT_EQ(m().HeaderLista, intestazione);
    }
    EXPECT_EQ(messaggi.mostrati.size(), 3u);
    m().TabSatelliti[1].Gradi = 3599;
    EXPECT_TRUE(SalvaListaNDF(path, false, LISTA_NDP));
}

} // namespace
