// The import of ALi user databases: the node conversions, the three passes with their journal boundaries, the
// favourite groups, the block insertion, and files the reader refuses or trims.
#include <gtest/gtest.h>
#include <utility>

#include "ProvaALi.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/InserimentoDelComando.h"
#include "formats/ali/DatabaseALi.h"
#include "formats/ali/ImportaALi.h"
#include "formats/ali/NomeALi.h"
#include "formats/ali/RecordDaNodiALi.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "support/ModelloDiProva.h"

namespace {

class ImportaALiTest : public ModelloPulito {
protected:
    // As the import command calls the reader: merging switched on, the insertion point set.
    bool Importa(const Bytes& file, std::int16_t tipo, const std::string& estensione = "udf") {
        const std::string percorso = CartellaTemporanea() + "/lista." + estensione;
        ScriviTutto(percorso, file);
        m().ModalitaUnione = true;
        return ImportaListaALi(percorso, tipo);
    }

    // One satellite, one transponder, programs with the given services.
    static DatabaseDiProva Semplice(std::int16_t tipo, std::initializer_list<std::uint16_t> sid) {
        DatabaseDiProva db(tipo, false);
        db.Aggiungi(NodoSat(1, "Astra"));
        db.Aggiungi(NodoTp(1, 1, 11778));
        int k = 0;
        for (auto s : sid) {
            ++k;
            db.Aggiungi(NodoProg(1, 1, k, s, "Ch" + std::to_string(s)));
        }
        return db;
    }

    void ListaAperta(int canali) {
        ImpostaNome(m().TabSatelliti[0], "Hotbird");
        m().TabSatelliti[0].Gradi = 130;
        m().TabTransponder.push_back(TransponderDiProva(10719, 0, 0));
        for (int i = 0; i < canali; ++i) {
            auto ch = CanaleDiProva("Vecchio" + std::to_string(i), static_cast<std::int16_t>(500 + i));
            ch.IdCanale = static_cast<std::int16_t>(i);
            m().TabCanali.push_back(ch);
        }
        m().ProssimoIdCanale = static_cast<std::int16_t>(canali);
        m().ProssimoIdTransponder = 1;
        RiempiTutteLeViste();
        m().ListaAperta = true;
    }
};

} // namespace

TEST_F(ImportaALiTest, SatelliteDaNodo) {
    struct Caso {
        std::uint8_t flagLNB;
        std::uint16_t bassa, alta;
        Byte tipo;
        std::int16_t freqL, freqH;
    };
    const Caso casi[] = {
        {0x41, 9750, 10600, 0x41, 0, 0},
        {0x40, 9750, 10750, 0x42, 0, 0},
        {0x40, 9000, 10000, 0x40, 9000, 10000},
        {0x60, 9750, 10600, 0x40, 9750, 10600},
        {0x20, 5150, 5750, 0x80, 5150, 5750},
        {0x00, 10600, 0, 5, 0, 0},
        {0x00, 11250, 0, 7, 0, 0},
        {0x00, 11475, 0, 0, 11475, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.bassa);
        auto n = NodoSat(1, "X");
        n.flagLNB = c.flagLNB;
        n.freqBassa = c.bassa;
        n.freqAlta = c.alta;
        const auto s = SatelliteDaNodoALi(n);
        EXPECT_EQ(s.lnb.LNBType, c.tipo);
        EXPECT_EQ(s.lnb.LNBFreqL, c.freqL);
        EXPECT_EQ(s.lnb.LNBFreqH, c.freqH);
    }
    auto n = NodoSat(1, "Astra 19.2E", 192);
    n.flagToni = 4 | 8;
    n.parolaDiSEqC = 0x32;
    n.parolaPosizionatore = 0x0052;
    const auto s = SatelliteDaNodoALi(n);
    EXPECT_EQ(s.sat.Nome, "Astra 19.2E");
    EXPECT_EQ(s.sat.LenNome, 11);
    EXPECT_EQ(s.sat.Gradi, 192);
    EXPECT_EQ(s.sat.DiSEqCID, 10);
    EXPECT_EQ(s.lnb.Alimentazione, 3 | 4 | 8);
    EXPECT_EQ(s.lnb.Switch, 1 | 8);
    EXPECT_EQ(s.lnb.SwitchPort, 3);
    n.parolaDiSEqC = 4;
    n.parolaPosizionatore = 1;
    n.flagLNB = 0x40;
    const auto t = SatelliteDaNodoALi(n);
    EXPECT_EQ(t.lnb.Switch, 3 | 4);
    EXPECT_EQ(t.lnb.Alimentazione, 4 | 8);
}

TEST_F(ImportaALiTest, TransponderDaNodo) {
    struct Caso {
        std::int32_t freq;
        std::uint16_t banda;
        bool satTerrestre;
        std::int16_t frequenza, codice;
    };
    const Caso terrestri[] = {
        {474000, 0x0800, true, 4740, 0},  {177500, 0x0700, true, 1775, 1}, {177550, 0x0600, true, 1776, 2},
        {177450, 0x0500, false, 1774, 3}, {177500, 0, true, 1775, 1},      {176500, 0, true, 1765, 2},
        {474000, 0, true, 4740, 0},       {15001, 0, false, 150, 2},
    };
    for (const auto& c : terrestri) {
        SCOPED_TRACE(c.freq);
        auto n = NodoTp(1, 1, c.freq, true);
        n.parolaBanda = c.banda;
        const auto tp = TransponderDaNodoALi(n, true, c.satTerrestre);
        ASSERT_TRUE(tp);
        EXPECT_EQ(tp->Frequenza, c.frequenza);
        EXPECT_EQ(tp->SymbolRate, c.codice);
        EXPECT_EQ(tp->PolModFec, 0);
        EXPECT_EQ(tp->TID, 0);
        EXPECT_EQ(tp->NID, 0);
    }
    // A satellite transponder of the combined models below 15001 stays one.
    auto n = NodoTp(1, 1, 11766, true);
    n.parolaPolarizzazione = 2;
    auto tp = TransponderDaNodoALi(n, true, false);
    EXPECT_EQ(tp->Frequenza, 11766);
    EXPECT_EQ(tp->PolModFec, 0);
    EXPECT_EQ(tp->SymbolRate, 27500);
    EXPECT_EQ(tp->TID, 1000);
    EXPECT_EQ(tp->ONID, 1);
    EXPECT_EQ(tp->GMTError, static_cast<std::int32_t>(0x80000000u));
    n = NodoTp(1, 1, 12188);
    tp = TransponderDaNodoALi(n, false, false);
    EXPECT_EQ(tp->Frequenza, 12188);
    EXPECT_EQ(tp->PolModFec, 1); // horizontal
    // A frequency the list cannot hold.
    EXPECT_FALSE(TransponderDaNodoALi(NodoTp(1, 1, 700000000, true), true, true));
    EXPECT_FALSE(TransponderDaNodoALi(NodoTp(1, 1, -5, true), true, false));
}

TEST_F(ImportaALiTest, CanaleDaNodo) {
    auto n = NodoProg(1, 1, 1, 0x1234, "Rai 1");
    n.parolaPID = 0x10 | 0x20 | (512u << 6) | (8190u << 19);
    n.parolaPMT = 0x6000 | 0x8000 | 256;
    n.parolaOpzioni = 0x100 | (20 << 3) | 2 | 4;
    n.parolaModoAudio = 0x2000;
    n.parolaTeletext = (2u << 27) | (0x201u << 14) | 0x3FFE;
    n.audio = {0x1FFF, 0x2100, 0x8200};
    n.audio2 = {0, 0, 0};
    n.provider = ConvertiNomeALi("RAI", NomeVersoALi);
    const auto ch = CanaleDaNodoALi(n);
    EXPECT_EQ(ch.Nome, "Rai 1");
    EXPECT_EQ(ch.SID, 0x1234);
    EXPECT_EQ(ch.VPid, (std::vector<std::int16_t>{512}));
    EXPECT_EQ(ch.TipoVPid, (std::vector<Byte>{255}));
    EXPECT_EQ(ch.PCR, 8190);
    EXPECT_EQ(ch.PMT, 256);
    EXPECT_EQ(ch.NumAPid, 2);
    EXPECT_EQ(ch.APid, (std::vector<std::int16_t>{0x4100, 0x2200}));
    EXPECT_EQ(ch.LinguaAPid, (std::vector<Byte>{255, 255}));
    EXPECT_EQ(ch.Volume, 20);
    EXPECT_EQ(ch.Audio, 2 | 0x40);
    EXPECT_EQ(ch.NumTPid, 1);
    EXPECT_EQ(ch.TPid, (std::vector<std::int16_t>{0x201}));
    EXPECT_EQ(ch.Flag, FlagCodificato | FlagBloccato | FlagSalta);
    EXPECT_EQ(ch.TunerVideo, 4);
    EXPECT_EQ(ch.CAS, 0);
    EXPECT_EQ(ch.VEcm, -1);
    EXPECT_EQ(ch.ExtraNDF, -1);

    n.parolaPID = 0;
    n.parolaOpzioni = 0;
    n.parolaModoAudio = 0;
    n.nome.clear();
    const auto radio = CanaleDaNodoALi(n);
    EXPECT_EQ(radio.Flag, FlagRadio);
    EXPECT_EQ(radio.TunerVideo, 2);
    EXPECT_EQ(radio.Audio, 2 | 0x20);
    EXPECT_EQ(radio.Nome, "\xA0");
    n.parolaModoAudio = 0x6000;
    n.parolaPMT = 0;
    EXPECT_EQ(CanaleDaNodoALi(n).Audio, 2);
    EXPECT_EQ(CanaleDaNodoALi(n).TunerVideo, 0);
}

// Mended: a teletext PID of 0 or 0x1FFF means no teletext.
TEST_F(ImportaALiTest, TelevideoNulloNessuno) {
    for (std::uint32_t pid : {0u, 0x1FFFu}) {
        auto n = NodoProg(1, 1, 1, 1, "A");
        n.parolaTeletext = (pid << 14) | 0x3FFE;
        const auto ch = CanaleDaNodoALi(n);
        EXPECT_EQ(ch.NumTPid, 0);
        EXPECT_TRUE(ch.TPid.empty());
    }
}

TEST_F(ImportaALiTest, DumpSostituisceLaLista) {
    auto db = Semplice(LISTA_ALI_TRS82, {10, 11});
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_TRS82));
    EXPECT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[0].Nome, "Ch10");
    EXPECT_EQ(m().TabCanali[1].SID, 11);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 0);
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 11778);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra");
    EXPECT_EQ(m().NumCanaliImportati, 2);
    EXPECT_EQ(m().NumTransponderImportati, 1);
    EXPECT_EQ(m().NumSatellitiImportati, 1);
    // TRS-82 keeps 8 groups; without a system area they keep their numbered names.
    EXPECT_EQ(m().NumPreferitiImportati, 8);
    ASSERT_EQ(m().NumPreferiti(), 8);
    EXPECT_EQ(m().TabPreferiti[7].Nome, "Fav group 8");
    EXPECT_TRUE(m().FlagModificata);
    EXPECT_EQ(viste.ContaSelezionati(Vista::Canali), 2);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// Mended: a list replaced by the import gets each provider once, however many programs name it.
TEST_F(ImportaALiTest, UnProviderPerNomeSostituendoLaLista) {
    DatabaseDiProva db(LISTA_ALI_TRS82, false);
    db.Aggiungi(NodoSat(1, "Astra"));
    db.Aggiungi(NodoTp(1, 1, 11778));
    const char* provider[] = {"RAI", "Mediaset", "RAI", "Mediaset"};
    for (int k = 0; k < 4; ++k) {
        auto n = NodoProg(1, 1, k + 1, static_cast<std::uint16_t>(10 + k), "Ch" + std::to_string(k));
        n.provider = ConvertiNomeALi(provider[k], NomeVersoALi);
        db.Aggiungi(n);
    }
    ASSERT_FALSE(m().ListaAperta);
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_TRS82));
    ASSERT_EQ(m().NumCanali(), 4);
    ASSERT_EQ(m().NumProvider(), 2);
    for (int k = 0; k < 4; ++k) {
        const auto& ch = m().TabCanali[k];
        ASSERT_GE(ch.IndiceProvider, 0) << k;
        EXPECT_EQ(m().TabProvider[ch.IndiceProvider].Nome, provider[k]) << k;
        EXPECT_EQ(ch.IdProvider, m().TabProvider[ch.IndiceProvider].IdProvider) << k;
    }
}

TEST_F(ImportaALiTest, ImmagineFirmware) {
    auto db = Semplice(LISTA_ALI_MVISION400HD, {10});
    EXPECT_TRUE(Importa(ImmagineDiProva(db.Dump()), LISTA_ALI_MVISION400HD, "UPB"));
    EXPECT_EQ(m().NumCanali(), 1);
    // An image whose chunks are not named "userdb".
    Bytes img = IntestazioneChunk("kernel", 1000, 0);
    img.resize(4096, 0);
    EXPECT_FALSE(Importa(img, LISTA_ALI_GENERIC_CAS, "abs"));
    EXPECT_EQ(m().NumCanali(), 1);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ImportaALiTest, GruppiPreferiti) {
    ImpostazioniDiProva ini("[LISTA_ALI_EDISIONMINI]\nFavNum=16\n");
    // Types 43 and 44 never look for names: 32 numbered groups.
    auto g = Semplice(LISTA_ALI_GENERIC_CAS, {1});
    g.NomiGruppi(0, {"Nome"});
    ASSERT_TRUE(Importa(g.Dump(), LISTA_ALI_GENERIC_NOCAS));
    ASSERT_EQ(m().NumPreferiti(), 32);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Fav group 1");
    EXPECT_EQ(m().TabPreferiti[31].Nome, "Fav group 32");

    // Type 47 with FavNum 16: 16 names at FavOffset 322; only bits 0 to 15 count.
    SvuotaLista();
    DatabaseDiProva db(LISTA_ALI_EDISIONMINI, true);
    db.Aggiungi(NodoSat(1, "Astra"));
    db.Aggiungi(NodoTp(1, 1, 11778, true));
    auto p = NodoProg(1, 1, 1, 7, "A");
    p.bitPreferiti = (1u << 1) | (1u << 16) | (1u << 15);
    db.Aggiungi(p);
    // Mended: a name is cut at its first NUL.
    db.NomiGruppi(322, {"Sport", std::string("News\0xyz", 8)});
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_EDISIONMINI));
    // The 14 empty names are one group: an equal name of the same file reuses its group.
    EXPECT_EQ(m().NumPreferitiImportati, 16);
    ASSERT_EQ(m().NumPreferiti(), 3);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Sport");
    EXPECT_EQ(m().TabPreferiti[1].Nome, "News");
    EXPECT_EQ(m().TabPreferiti[2].Nome, "");
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 0);
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 1);
    EXPECT_EQ(m().TabPreferiti[2].NumVoci, 1); // bit 15
    EXPECT_TRUE(CanaleInPreferito(1, 0));
}

// Mended: the names are looked for only inside the database; without a marker they keep their numbered names.
TEST_F(ImportaALiTest, NomiGruppiSenzaMarcaONelloSpazioFuori) {
    auto db = Semplice(LISTA_ALI_TRS82, {1});
    const Bytes senza = db.Dump();
    ImpostazioniALi s{false, 3, 234, 16, ""};
    auto nomi = LeggiNomiGruppiALi(senza, LISTA_ALI_TRS82, s);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Fav group 1", "Fav group 2", "Fav group 3"}));
    // A marker whose names would lie past the database's end: the names that do not fit keep their numbers.
    Bytes corto(40, 0);
    corto[8] = 0x78, corto[9] = 0x56, corto[10] = 0x34, corto[11] = 0x12;
    for (int k = 0; k < 18; ++k)
        corto[12 + k] = static_cast<std::uint8_t>(k < 3 ? 'A' + k : 0);
    s.favOffset = 0;
    nomi = LeggiNomiGruppiALi(corto, LISTA_ALI_TRS82, s);
    EXPECT_EQ(nomi, (std::vector<std::string>{"ABC", "Fav group 2", "Fav group 3"}));
    // A negative offset reaching before the database.
    s.favOffset = -100;
    nomi = LeggiNomiGruppiALi(corto, LISTA_ALI_TRS82, s);
    EXPECT_EQ(nomi[0], "Fav group 1");
    // Two markers: the one nearer the end gives the names.
    Bytes due(200, 0);
    for (std::size_t m : {8u, 100u}) {
        due[m] = 0x78, due[m + 1] = 0x56, due[m + 2] = 0x34, due[m + 3] = 0x12;
        due[m + 4] = static_cast<std::uint8_t>(m == 8 ? 'P' : 'U');
    }
    s.favOffset = 0;
    s.favNum = 1;
    EXPECT_EQ(LeggiNomiGruppiALi(due, LISTA_ALI_TRS82, s)[0], "U");
}

// A program whose favourite word has a bit at or beyond the group count joins no group through it.
TEST_F(ImportaALiTest, BitOltreIGruppi) {
    ImpostazioniDiProva ini("[LISTA_ALI_TRS82]\nFavNum=2\n");
    DatabaseDiProva db(LISTA_ALI_TRS82, false);
    db.Aggiungi(NodoSat(1, "Astra"));
    db.Aggiungi(NodoTp(1, 1, 11778));
    auto p = NodoProg(1, 1, 1, 7, "A");
    p.bitPreferiti = 1u << 3;
    db.Aggiungi(p);
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_TRS82));
    ASSERT_EQ(m().NumPreferiti(), 2);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci + m().TabPreferiti[1].NumVoci, 0);
}

TEST_F(ImportaALiTest, TerrestriDelleCombinate) {
    DatabaseDiProva db(LISTA_ALI_EDISIONMINI, true);
    db.Aggiungi(NodoSat(1, "DVB-T", 0));
    db.Aggiungi(NodoSat(2, "Astra"));
    db.Aggiungi(NodoSat(3, "DVB-C", 0));
    auto t1 = NodoTp(1, 1, 474000, true);
    t1.parolaBanda = 0x0800;
    auto t2 = NodoTp(1, 2, 177500, true);
    t2.parolaBanda = 0x0700;
    db.Aggiungi(t1);
    db.Aggiungi(t2);
    db.Aggiungi(NodoTp(2, 1, 11766, true));
    db.Aggiungi(NodoTp(2, 2, 15001, true));
    db.Aggiungi(NodoTp(3, 1, 306000, true));
    db.Aggiungi(NodoProg(1, 1, 1, 5, "Rai Uno"));
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_EDISIONMINI));
    // No satellite for "DVB-T"; "DVB-C" is an ordinary one.
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra");
    EXPECT_EQ(m().TabSatelliti[1].Nome, "DVB-C");
    ASSERT_EQ(m().NumTransponder(), 5);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 255);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 4740);
    EXPECT_EQ(m().TabTransponder[0].SymbolRate, 0);
    EXPECT_EQ(m().TabTransponder[1].Frequenza, 1775);
    EXPECT_EQ(m().TabTransponder[1].SymbolRate, 1);
    EXPECT_EQ(m().TabTransponder[1].IdSatellite, -1);
    EXPECT_EQ(m().TabTransponder[2].Frequenza, 11766);
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 0);
    // Above 15000 under a real satellite: terrestrial values, the satellite's slot kept.
    EXPECT_EQ(m().TabTransponder[3].Frequenza, 150);
    EXPECT_EQ(m().TabTransponder[3].IndiceSatellite, 0);
    EXPECT_EQ(m().TabTransponder[4].Frequenza, 3060);
    EXPECT_EQ(m().TabTransponder[4].IndiceSatellite, 1);
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 0);
}

TEST_F(ImportaALiTest, ProgrammaHDMarcaIlTransponder) {
    DatabaseDiProva db(LISTA_ALI_TRS82, false);
    db.Aggiungi(NodoSat(1, "Astra"));
    db.Aggiungi(NodoTp(1, 1, 11778));
    db.Aggiungi(NodoTp(1, 2, 11817));
    auto hd = NodoProg(1, 1, 1, 1, "HD");
    hd.parolaPMT |= 0x8000;
    db.Aggiungi(hd);
    auto hd2 = NodoProg(1, 2, 1, 2, "HD2");
    hd2.parolaPMT |= 0x8000;
    db.Aggiungi(hd2);
    // A journal item of a node kind the import ignores: the passes run with the saved switches throughout.
    db.VoceGiornale(1, 0, 0x10010);
    // The first transponder is DVB-S until the HD program; the second is already S2 QPSK in the list when merged.
    ListaAperta(0);
    auto s2 = TransponderDiProva(11817, 0, 0x05);
    m().TabTransponder.push_back(s2);
    m().TabSatelliti[0] = DatiSatellite{};
    ImpostaNome(m().TabSatelliti[0], "Astra");
    m().TabSatelliti[0].Gradi = 192;
    m().TabTransponder.erase(m().TabTransponder.begin());
    RiempiTutteLeViste();
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_TRS82));
    ASSERT_EQ(m().NumTransponder(), 2);
    const auto& nuovo = m().TabTransponder[1];
    EXPECT_EQ(nuovo.Frequenza, 11778);
    EXPECT_EQ(nuovo.PolModFec, 0x3D);
    EXPECT_EQ(nuovo.Pilot, 1);
    EXPECT_EQ(m().TabTransponder[0].PolModFec, 0x05);
}

// Without a journal every node is compared with what is there, even when the list is replaced: two programs
// of the same service on the same transponder give one channel, the later one's values with the earlier's key.
TEST_F(ImportaALiTest, SenzaGiornaleTuttiConfrontati) {
    DatabaseDiProva db(LISTA_ALI_TRS82, false);
    db.Aggiungi(NodoSat(1, "Astra"));
    db.Aggiungi(NodoSat(2, "Astra"));
    db.Aggiungi(NodoTp(1, 1, 11778));
    auto doppio = NodoTp(2, 1, 11779);
    doppio.tid = 77;
    db.Aggiungi(doppio);
    db.Aggiungi(NodoProg(1, 1, 1, 10, "Primo"));
    db.Aggiungi(NodoProg(2, 1, 1, 10, "Secondo"));
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_TRS82));
    EXPECT_EQ(ContaSatelliti(), 1);
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].TID, 77);
    EXPECT_EQ(m().NumTransponderImportati, 1);
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].Nome, "Secondo");
    EXPECT_EQ(m().NumCanaliImportati, 1);
    // The switches are back to their saved values.
    EXPECT_FALSE(ControllaCanaliDoppi);
    EXPECT_FALSE(AggiornaTp);
}

// With a journal, the nodes before its boundary are placed as they come (replacing: no merging), the journal's
// nodes update them.
TEST_F(ImportaALiTest, ConfiniDelGiornale) {
    DatabaseDiProva db(LISTA_ALI_TRS82, false);
    db.Aggiungi(NodoSat(1, "Astra"));
    db.Aggiungi(NodoSat(2, "Astra"));
    db.Aggiungi(NodoTp(1, 1, 11778));
    db.Aggiungi(NodoTp(2, 1, 11778));
    db.Aggiungi(NodoProg(1, 1, 1, 10, "Primo"));
    db.Aggiungi(NodoProg(1, 1, 2, 10, "Gemello"));
    // The journal: a satellite matching slot 0, a transponder update, a program update.
    db.Aggiungi(NodoSat(3, "Astra"), true);
    auto agg = NodoTp(3, 1, 11778);
    agg.tid = 55;
    db.Aggiungi(agg, true);
    db.Aggiungi(NodoProg(3, 1, 1, 10, "Nuovo nome"), true);
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_TRS82));
    // Before the boundary the two equal satellites and transponders are kept apart.
    EXPECT_EQ(ContaSatelliti(), 2);
    ASSERT_EQ(m().NumTransponder(), 2);
    // The journal's transponder found the first and updated it.
    EXPECT_EQ(m().TabTransponder[0].TID, 55);
    EXPECT_EQ(m().TabTransponder[1].TID, 1000);
    // Both programs before the boundary are channels; the journal's program replaces both.
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[0].Nome, "Nuovo nome");
    EXPECT_EQ(m().TabCanali[1].Nome, "Nuovo nome");
    EXPECT_FALSE(ControllaCanaliDoppi);
    EXPECT_FALSE(AggiornaTp);
    EXPECT_FALSE(m().ModalitaUnione);
}

// Merging: merging stays on in every pass; the new channels go in as one block before the current channel, which
// stays selected below them, or after it when it is the last, which then leaves the selection.
TEST_F(ImportaALiTest, UnioneAlCanaleCorrente) {
    struct Caso {
        std::int16_t corrente;
        int primo;
        std::vector<int> selezionate;
    };
    for (const auto& c : {Caso{2, 2, {3, 4, 5}}, Caso{4, 5, {6, 7}}}) {
        SCOPED_TRACE(c.corrente);
        SvuotaLista();
        ListaAperta(5);
        viste.SelezionaRiga(Vista::Canali, c.corrente + 1, true);
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(c.corrente + 1));
        auto db = Semplice(LISTA_ALI_GENERIC_CAS, {10, 11});
        ImpostazioniDiProva ini("[LISTA_ALI_GENERIC_CAS]\nCAS=0\n");
        ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_GENERIC_CAS));
        ASSERT_EQ(m().NumCanali(), 7);
        EXPECT_EQ(m().TabCanali[c.primo].Nome, "Ch10");
        EXPECT_EQ(m().TabCanali[c.primo + 1].Nome, "Ch11");
        EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), c.selezionate);
        EXPECT_TRUE(m().ModalitaUnione);
        EXPECT_EQ(m().TabCanali[c.primo].IdCanale, 5);
    }
}

// Merging a channel already in the list: the existing one is found (duplicate check on), joins the groups.
TEST_F(ImportaALiTest, DoppioEsistenteNeiGruppi) {
    ControllaCanaliDoppi = true;
    AggiornaCh = true;
    ListaAperta(3);
    ImpostaNome(m().TabSatelliti[0], "Astra");
    m().TabSatelliti[0].Gradi = 192;
    m().TabTransponder.Scrivi(0).Frequenza = 11778;
    m().TabTransponder.Scrivi(0).PolModFec = 1;
    DatabaseDiProva db(LISTA_ALI_TRS82, false);
    db.Aggiungi(NodoSat(1, "Astra"));
    db.Aggiungi(NodoTp(1, 1, 11778));
    auto p = NodoProg(1, 1, 1, 501, "Aggiornato");
    p.bitPreferiti = 1;
    db.Aggiungi(p);
    auto q = NodoProg(1, 1, 2, 900, "Nuovo");
    q.bitPreferiti = 1;
    db.Aggiungi(q);
    ASSERT_TRUE(Importa(db.Dump(), LISTA_ALI_TRS82));
    ASSERT_EQ(m().NumCanali(), 4);
    EXPECT_EQ(m().TabCanali[0].Nome, "Nuovo");
    EXPECT_EQ(m().TabCanali[2].Nome, "Aggiornato");
    const auto& g = m().TabPreferiti[0];
    ASSERT_EQ(g.NumVoci, 2);
    EXPECT_EQ(g.IndiciCanali, (std::vector<std::int16_t>{2, 0}));
    EXPECT_EQ(m().NumCanaliImportati, 1);
    EXPECT_TRUE(ControllaCanaliDoppi);
}

namespace {

struct Corrotto {
    const char* nome;
    std::function<Bytes()> file;
    bool riuscito;
    int canali;
};

} // namespace

// Damaged dumps: each is refused with the list unchanged, or read without its bad nodes.
TEST_F(ImportaALiTest, DumpCorrotti) {
    const auto base = [] { return Semplice(LISTA_ALI_TRS82, {10, 11}); };
    const Corrotto casi[] = {
        {"nessun settore indice", [] { return Bytes(3 * 65536, 0xF0); }, false, 0},
        {"file vuoto", [] { return Bytes{}; }, false, 0},
        {"indice tagliato",
         [&] {
             auto b = base().Dump();
             b.resize(30);
             return b;
         },
         false, 0},
        {"conteggio enorme",
         [&] {
             auto b = base().Dump();
             b[20] = 0x60, b[21] = 0xEA;
             return b;
         },
         false, 0},
        {"marca finale sbagliata",
         [&] {
             auto db = base();
             db.MarcaNodi = 0x78563412;
             return db.Dump();
         },
         false, 0},
        {"indirizzo fuori area",
         [&] {
             auto db = base();
             db.Voce(0x00100403, 0xFFFFF0);
             return db.Dump();
         },
         true, 2},
        {"nodo tagliato dalla fine",
         [&] {
             auto db = base();
             auto b = db.Dump();
             auto p = NodoProg(1, 1, 3, 12, "Ultimo");
             db.Voce(p.id, static_cast<std::uint32_t>(b.size() - 10));
             b = db.Dump();
             const auto nodo = CodificaNodoALi(p, {});
             std::copy(nodo.begin(), nodo.begin() + 10, b.end() - 10);
             return b;
         },
         true, 2},
        {"programma orfano",
         [] {
             auto db = Semplice(LISTA_ALI_TRS82, {10});
             db.Aggiungi(NodoProg(1, 7, 1, 20, "Senza transponder"));
             db.Aggiungi(NodoTp(9, 1, 12000));
             db.Aggiungi(NodoProg(9, 1, 1, 21, "Senza satellite"));
             return db.Dump();
         },
         true, 1},
        {"satellite 255",
         [] {
             DatabaseDiProva db(LISTA_ALI_TRS82, false);
             db.Aggiungi(NodoSat(255, "Troppo"));
             db.Aggiungi(NodoTp(255, 1, 12000));
             db.Aggiungi(NodoProg(255, 1, 1, 21, "Perso"));
             return db.Dump();
         },
         true, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        ListaAperta(3);
        const auto prima = m().TabCanali;
        const auto tpPrima = m().TabTransponder;
        EXPECT_EQ(Importa(c.file(), LISTA_ALI_TRS82), c.riuscito);
        if (!c.riuscito) {
            EXPECT_EQ(m().TabCanali, prima);
            EXPECT_EQ(m().TabTransponder, tpPrima);
            EXPECT_EQ(m().NumPreferiti(), 0);
            EXPECT_FALSE(m().FlagModificata);
        } else {
            EXPECT_EQ(m().NumCanali(), 3 + c.canali);
            // Nothing was linked to transponder 0 by default.
            for (const auto& ch : m().TabCanali) {
                if (ch.Nome.rfind("Ch", 0) == 0) {
                    EXPECT_NE(ch.IndiceTransponder, 0);
                }
            }
        }
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

// The chunk chain of an image that turns back on itself ends instead of hanging the reader.
TEST_F(ImportaALiTest, ImmagineConCatenaCircolare) {
    Bytes img = IntestazioneChunk("a", 0, 256);
    img.resize(256, 0);
    auto h = IntestazioneChunk("b", 0, static_cast<std::uint32_t>(-256));
    img.insert(img.end(), h.begin(), h.end());
    img.resize(1024, 0);
    EXPECT_FALSE(Importa(img, LISTA_ALI_TRS82, "abs"));
}

// The node tables hold 255 satellites, 6000 transponders and 30000 programs; the nodes past them are left out.
TEST_F(ImportaALiTest, LimitiDelleTabelle) {
    DatabaseDiProva db(LISTA_ALI_TRS82, false, 5);
    for (int s = 1; s <= 254; ++s)
        db.Aggiungi(NodoSat(s, "S" + std::to_string(s)));
    for (int t = 1; t <= 1023; ++t)
        db.Aggiungi(NodoTp(1, t, 10000 + t));
    for (int t = 1; t <= 1023; ++t)
        for (int s = 2; s <= 6; ++s)
            db.Aggiungi(NodoTp(s, t, 10000 + t));
    for (int p = 1; p <= 1023; ++p)
        for (int t = 1; t <= 30; ++t)
            db.Aggiungi(NodoProg(1, t, p, static_cast<std::uint16_t>(p), ""));
    // Journal items past the index's own entries: a 255th satellite fits, a 256th does not.
    db.Aggiungi(NodoSat(7, "Giornale"), true);
    db.Aggiungi(NodoSat(8, "Oltre"), true);
    const auto dump = db.Dump();
    const auto letto = DecodificaDatabaseALi(dump, LISTA_ALI_TRS82, false, ImpostazioniALi{false, 8, 234, 16, ""});
    EXPECT_EQ(letto.satelliti.size(), 255u);
    EXPECT_EQ(letto.satelliti.back().id, 7u << 20);
    EXPECT_EQ(letto.transponder.size(), 6000u);
    EXPECT_EQ(letto.programmi.size(), 30000u);
    EXPECT_EQ(letto.confineSatelliti, 254u);
    EXPECT_EQ(letto.confineProgrammi, 30000u);
}

// A runtime error while placing (here a group table that would pass 255 groups) puts the list back whole.
TEST_F(ImportaALiTest, ErroreDuranteLaCollocazioneRipristina) {
    ListaAperta(2);
    for (int g = 0; g < 250; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "G" + std::to_string(g));
        m().TabPreferiti.push_back(p);
    }
    const auto prima = m().TabCanali;
    auto db = Semplice(LISTA_ALI_TRS82, {10});
    EXPECT_FALSE(Importa(db.Dump(), LISTA_ALI_TRS82));
    EXPECT_EQ(m().NumPreferiti(), 250);
    EXPECT_EQ(m().TabCanali, prima);
    EXPECT_EQ(m().NumTransponder(), 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("Overflow"), std::string::npos);
}

TEST_F(ImportaALiTest, FileMancanteSegnalato) {
    EXPECT_FALSE(ImportaListaALi(CartellaTemporanea() + "/manca.udf", LISTA_ALI_TRS82));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("53"), std::string::npos);
}
