/*
 * Tests how a list read from a file enters the model. Records are built as a ListaLetta whose
 * parts refer to each other by index, InserisciListaLetta adds them, and the checks look at the
 * model's tables, the import counters, the selected rows and the messages shown. They cover where
 * new channels go, how records merge with those already there, and the return to the earlier state
 * after a failure. The last test checks the text that reports discarded records.
 */
#include <gtest/gtest.h>
#include <utility>

#include "formatcore/BloccoCanali.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formatcore/ListaLetta.h"
#include "model/Impostazioni.h"
#include "model/PostoVista.h"
#include "model/ServiziAggiunta.h"
#include "model/Testi.h"
#include "support/ModelloDiProva.h"

namespace {

class CorniceLettura : public ModelloPulito {
protected:
    // Two satellites, a transponder on each and one terrestrial, a channel on each transponder, one group.
    static ListaLetta Letta() {
        ListaLetta l;
        for (std::int16_t pos : {130, 192}) {
            SatelliteLetto s;
            ImpostaNome(s.sat, "Sat " + std::to_string(pos));
            s.sat.Gradi = pos;
            l.satelliti.push_back(s);
        }
        // The second value is an index into l.satelliti, so it depends on the order of the loop
        // above: 0 is position 130, 1 is 192. SatelliteLettoTerrestre stands in its place for a
        // transponder that has no satellite.
        l.transponder.push_back({TransponderDiProva(11000), 0});
        l.transponder.push_back({TransponderDiProva(12000), 1});
        l.transponder.push_back({TransponderDiProva(500), SatelliteLettoTerrestre});
        // The number after the channel is an index into l.transponder, so A, B and T sit on the
        // three transponders in the order they were pushed.
        l.canali.push_back({CanaleDiProva("A", 1), 0, -1});
        l.canali.push_back({CanaleDiProva("B", 2), 1, -1});
        l.canali.push_back({CanaleDiProva("T", 3), 2, -1});
        l.gruppi = {"Preferiti"};
        // An entry is a group index and then a channel index, both within this list: group 0 gets
        // channels 1 and 2, that is B and T.
        l.voci = {{0, 1}, {0, 2}};
        return l;
    }
    std::vector<std::string> Nomi() {
        std::vector<std::string> n;
        // The name in use is the first LenNome characters of Nome, so the comparison leaves out
        // whatever may follow them.
        for (const auto& c : m().TabCanali)
            n.push_back(c.Nome.substr(0, c.LenNome));
        return n;
    }
};

} // namespace

TEST_F(CorniceLettura, LaListaLettaEntraCollegata) {
    ASSERT_TRUE(InserisciListaLetta(Letta()));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"A", "B", "T"}));
    EXPECT_TRUE(m().TabTransponder[2].Terrestre());
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 2);
}

// The block goes where its point says: before the user's row, or after it when it is the last, which then leaves
// the selection; at the start; or after the last row, every row keeping its selection. The marks of the rows already
// there stay on their channels; the block's rows join them, its first row current.
TEST_F(CorniceLettura, IlBloccoEntraAlSuoPunto) {
    struct Caso {
        const char* nome;
        PuntoInserimento punto;
        int inizio;
        std::vector<int> selezionate;
    };
    const Caso casi[] = {
        {"before the user's row", PuntoInserimento::AllaRiga(2), 1, {1, 2, 4}},
        {"after the user's last row", PuntoInserimento::AllaRiga(3), 3, {1, 4}},
        {"at the start", PuntoInserimento::AllInizio(), 0, {1, 2, 4}},
        {"after the last row", PuntoInserimento::InCoda(), 3, {1, 3, 4}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case needs the same three rows A, B, T to start from, as the insertion changes both
        // the rows and their marks.
        SvuotaLista();
        ASSERT_TRUE(InserisciListaLetta(Letta()));
        // Rows count from 1, while inizio is an index from 0. With rows 1 and 3 marked, a channel
        // put before row 2 becomes row 2 at index 1, and the mark on row 3 moves to 4, which gives
        // {1, 2, 4}.
        ImpostaPosto(Vista::Canali, {3, RigheScelte::DaRighe({1, 3})});
        std::vector<DatiCanale> nuovi{CanaleDiProva("Z", 9)};
        EXPECT_EQ(InserisciBloccoCanali(nuovi, c.punto), c.inizio);
        EXPECT_EQ(m().TabCanali[static_cast<std::size_t>(c.inizio)].Nome, "Z");
        EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), c.selezionate);
        EXPECT_EQ(viste.ElementoCorrente(Vista::Canali), c.inizio + 1);
    }
}

// A frame puts a read's new channels at the point of the command that runs it, for as long as it runs; without
// one, at the start.
TEST_F(CorniceLettura, LaCorniceMetteICanaliAlPuntoDelComando) {
    ASSERT_TRUE(InserisciListaLetta(Letta()));
    const auto unCanale = [](const std::string& nome, std::int16_t sid) {
        ListaLetta l = Letta();
        l.canali = {{CanaleDiProva(nome, sid), 0, -1}};
        // The entries of Letta refer to channels 1 and 2, which do not exist in a list cut down to
        // one channel.
        l.voci.clear();
        l.unione = RegolaUnione::Spenta;
        return l;
    };
    {
        const InserimentoDelComando alla(PuntoInserimento::AllaRiga(2));
        ASSERT_TRUE(InserisciListaLetta(unCanale("N", 20)));
        {
            // The inner frame takes over while it lives; when its scope ends, the point of the
            // outer one holds again, so M goes to row 2 and not to the end.
            const InserimentoDelComando inCoda(PuntoInserimento::InCoda());
            ASSERT_TRUE(InserisciListaLetta(unCanale("C", 21)));
        }
        ASSERT_TRUE(InserisciListaLetta(unCanale("M", 22)));
    }
    ASSERT_TRUE(InserisciListaLetta(unCanale("I", 23)));
    // Step by step: N at row 2 gives A N B T, C at the end gives A N B T C, M at row 2 pushes N
    // down, and I, inserted with no frame alive, comes first.
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"I", "A", "M", "N", "B", "T", "C"}));
}

TEST_F(CorniceLettura, UnaVoceGiaNelGruppoNonRaddoppiaEIContatoriContanoIlNuovo) {
    ASSERT_TRUE(InserisciListaLetta(Letta()));
    m().ListaAperta = m().ModalitaUnione = true;
    ControllaCanaliDoppi = true;
    auto seconda = Letta();
    seconda.canali.push_back({CanaleDiProva("N", 7), 0, -1});
    // Channel 3 is the N just pushed, so the entry depends on that push being the fourth.
    seconda.voci.push_back({0, 3});
    // Reset after the first insertion, so that the counters checked below tell of the second one
    // alone.
    AzzeraContatoriImportazione(true);
    ASSERT_TRUE(InserisciListaLetta(seconda));
    EXPECT_EQ(m().NumCanali(), 4);
    // B and T are found in the group already and add nothing; only the entry for N is new, so 2
    // becomes 3.
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 3);
    EXPECT_EQ(m().NumCanaliImportati, 1);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
}

TEST_F(CorniceLettura, UnErroreAMetaRimetteLaListaComEra) {
    ASSERT_TRUE(InserisciListaLetta(Letta()));
    const auto prima = m().TabCanali.size();
    auto letta = Letta();
    letta.canali.clear();
    // MaxRecord16 new channels on top of the three already present are more than the table takes,
    // so the insertion fails after a valid list has gone in.
    for (int i = 0; i < MaxRecord16; ++i)
        letta.canali.push_back({CanaleDiProva('X' + std::to_string(i), static_cast<std::int16_t>(100 + i)), 0, -1});
    EXPECT_FALSE(InserisciListaLetta(letta));
    EXPECT_EQ(m().TabCanali.size(), prima);
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

// Each reader says how its file merges; the frame follows it, whether a list is open or not.
TEST_F(CorniceLettura, LaRegolaDiUnioneDelLettoreVale) {
    struct Caso {
        RegolaUnione regola;
        bool listaAperta, unionePrima, unioneDopo;
    } casi[] = {
        {RegolaUnione::SpentaSenzaLista, false, true, false}, {RegolaUnione::SpentaSenzaLista, true, true, true},
        {RegolaUnione::ComeImpostata, false, true, true},     {RegolaUnione::ComeImpostata, false, false, false},
        {RegolaUnione::Accesa, false, false, true},           {RegolaUnione::Spenta, true, true, false},
    };
    for (const auto& c : casi) {
        SvuotaLista();
        // Both flags are set after the list is emptied, so that emptying it cannot change the
        // starting state of the case.
        m().ListaAperta = c.listaAperta;
        m().ModalitaUnione = c.unionePrima;
        auto letta = Letta();
        // Two equal transponders in one file: merging makes them one.
        letta.transponder.push_back({TransponderDiProva(11001), 0});
        letta.canali.push_back({CanaleDiProva("C", 4), 3, -1});
        letta.unione = c.regola;
        ASSERT_TRUE(InserisciListaLetta(letta));
        EXPECT_EQ(m().ModalitaUnione, c.unioneDopo) << static_cast<int>(c.regola) << c.listaAperta;
        // Letta has three transponders and the one added makes four. With merging on, 11001 joins
        // 11000 on the same satellite and three remain.
        EXPECT_EQ(m().NumTransponder(), c.unioneDopo ? 3 : 4) << static_cast<int>(c.regola) << c.listaAperta;
    }
}

// A file that brings no new channel: each reader says what its groups do then.
TEST_F(CorniceLettura, IGruppiDiUnFileSenzaCanaliNuovi) {
    struct Caso {
        GruppiSenzaCanaliNuovi regola;
        int gruppi, voci;
    } casi[] = {
        {GruppiSenzaCanaliNuovi::Lasciati, 1, 0},
        {GruppiSenzaCanaliNuovi::SoloGruppi, 2, 0},
        {GruppiSenzaCanaliNuovi::ConVoci, 2, 2},
    };
    for (const auto& c : casi) {
        SvuotaLista();
        auto prima = Letta();
        // The group already in the list needs another name than "Preferiti", or the group of the
        // second read could not be told from it.
        prima.gruppi = {"Altro"};
        prima.voci.clear();
        ASSERT_TRUE(InserisciListaLetta(prima));
        m().ListaAperta = m().ModalitaUnione = true;
        ControllaCanaliDoppi = true;
        auto letta = Letta();
        letta.gruppiSenzaCanali = c.regola;
        AzzeraContatoriImportazione(true);
        ASSERT_TRUE(InserisciListaLetta(letta));
        EXPECT_EQ(m().NumCanali(), 3);
        // This has to stop the test on a wrong count, because TabPreferiti[1] is read below. One
        // group was there before, so the imported ones are c.gruppi - 1.
        ASSERT_EQ(m().NumPreferiti(), c.gruppi) << static_cast<int>(c.regola);
        EXPECT_EQ(m().NumPreferitiImportati, c.gruppi - 1) << static_cast<int>(c.regola);
        if (c.gruppi == 2) {
            EXPECT_EQ(m().TabPreferiti[1].NumVoci, c.voci) << static_cast<int>(c.regola);
        }
    }
}

// The type, header and section a native file gives the list come with its records, or not at all.
TEST_F(CorniceLettura, LoStatoDellaListaEntraConIRecord) {
    m().TipoListaAperta = LISTA_DL4700;
    m().SezioneF0DL9200 = {7};
    auto letta = Letta();
    // A section left as nullopt means that the file brings none, and the {7} already in the model
    // stays, while type and header are replaced.
    letta.stato = StatoListaLetta{.tipo = LISTA_RECT7, .headerDL9200 = {1, 2}, .sezioneF0DL9200 = std::nullopt};
    ASSERT_TRUE(InserisciListaLetta(letta));
    EXPECT_EQ(m().TipoListaAperta, LISTA_RECT7);
    EXPECT_EQ(m().HeaderDL9200, (std::vector<Byte>{1, 2}));
    EXPECT_EQ(m().SezioneF0DL9200, (std::vector<Byte>{7}));

    // This state differs from the model in type, header and section, so if any of them were kept
    // after the failed insertion, a check below would show it.
    letta.stato = StatoListaLetta{.tipo = LISTA_RECQB8, .headerDL9200 = {3}, .sezioneF0DL9200 = std::vector<Byte>{4}};
    letta.canali.clear();
    for (int i = 0; i < MaxRecord16; ++i)
        letta.canali.push_back({CanaleDiProva('X' + std::to_string(i), static_cast<std::int16_t>(100 + i)), 0, -1});
    EXPECT_FALSE(InserisciListaLetta(letta));
    EXPECT_EQ(m().TipoListaAperta, LISTA_RECT7);
    EXPECT_EQ(m().HeaderDL9200, (std::vector<Byte>{1, 2}));
    EXPECT_EQ(m().SezioneF0DL9200, (std::vector<Byte>{7}));
}

TEST(RecordScartati, IlTestoVieneDaiTestiDellaLingua) {
    // This check has to come first, as the lines after it replace the entry in TestiMsg. A text
    // without the number's place gets a blank and the number at its end, and "%s" is plain text,
    // never a format.
    EXPECT_EQ(TestoRecordScartati(4), "Record non validi ignorati durante l'importazione: 4!");
    TestiMsg[MsgRecordScartati] = "Scartati:";
    EXPECT_EQ(TestoRecordScartati(2), "Scartati: 2");
    TestiMsg[MsgRecordScartati] = "Scartati %s su %s";
    EXPECT_EQ(TestoRecordScartati(3), "Scartati %s su %s 3");
}
