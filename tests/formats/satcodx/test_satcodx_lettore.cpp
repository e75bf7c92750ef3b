#include <gtest/gtest.h>
#include <utility>

#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/TipoCanale.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

// The fields of a record, written as the format lays them out.
struct Record {
    std::string versione = "03";
    std::string satellite = "Astra 19.2E";
    char servizio = 'T';
    std::string video = "MPG2";
    std::string frequenza = "011747000";
    char polarizzazione = '1';
    std::string nome = "Rai Uno";
    std::string posizione = "0192";
    std::string symbolRate = "27500";
    char fec = '3';
    std::string vpid = "0512", apid = "0650", pcr = "0512";
    std::string sid = "03401", nid = "00318", tid = "00200";
    std::string lingua = "ITA";
    std::string codifica = "____";
    std::string pmt = "0100", teletext = "0575", ac3 = "0000";
    std::string provider = "", transponder = "";

    static std::string Testo(const std::string& t, std::size_t n) {
        std::string r = t.substr(0, n);
        r.resize(n, ' ');
        return r;
    }

    std::string Riga() const {
        const int v = std::stoi(versione);
        const std::string n = Testo(nome, v >= 10 ? 64 : 20);
        std::string r = "SATCODX1" + versione + Testo(satellite, 18) + servizio + video + frequenza + polarizzazione +
                        n.substr(0, 8) + posizione + "________" + "___" + "___" + symbolRate + fec + vpid + apid + pcr +
                        sid + nid + tid + lingua + "_" + "__" + "___" + codifica + n.substr(8);
        if (v == 4) r += pmt;
        if (v >= 10) r += Testo(provider, 32) + Testo(transponder, 32) + pmt + teletext + ac3 + std::string(80, ' ');
        return r;
    }
};

class LettoreSatcoDX : public ModelloPulito {
protected:
    bool Importa(const std::string& testo) { return ImportaListaSatcoDX(ScriviTestoDiProva("lista.sdx", testo)); }

    bool ImportaNuova(const std::vector<Record>& record, const std::string& fine = "\r") {
        PreparaImportazione(false);
        std::string testo;
        for (const auto& r : record)
            testo += r.Riga() + fine;
        return Importa(testo);
    }
};

} // namespace

TEST_F(LettoreSatcoDX, UnRecordV03) {
    Record r;
    r.codifica = "MVC_";
    ASSERT_TRUE(ImportaNuova({r}));
    ASSERT_EQ(m().NumCanali(), 1);
    const auto& ch = m().TabCanali[0];
    EXPECT_EQ(ch.Nome, "Rai Uno");
    EXPECT_EQ(ch.SID, 3401);
    EXPECT_EQ(ch.PMT, -1);
    EXPECT_EQ(ch.PCR, 512);
    EXPECT_EQ(ch.VPid, (std::vector<std::int16_t>{512}));
    EXPECT_EQ(ch.APid, (std::vector<std::int16_t>{650}));
    EXPECT_EQ(ch.LinguaAPid, (std::vector<Byte>{9}));
    EXPECT_EQ(ch.NumTPid, 0);
    EXPECT_EQ(ch.CAS, 0x103);
    EXPECT_EQ(ch.Flag, FlagCodificato);
    EXPECT_EQ(ch.IndiceProvider, -1);
    EXPECT_EQ(ch.TunerVideo, 0);
    const auto& tp = m().TabTransponder[0];
    EXPECT_EQ(tp.Frequenza, 11747);
    EXPECT_EQ(tp.PolModFec, 0x31);
    EXPECT_EQ(tp.SymbolRate, 27500);
    EXPECT_EQ(tp.NID, 318);
    EXPECT_EQ(tp.ONID, 318);
    EXPECT_EQ(tp.TID, 200);
    EXPECT_EQ(tp.LenNome, 0);
    const auto& sat = m().TabSatelliti[tp.IndiceSatellite];
    EXPECT_EQ(sat.Nome, "Astra 19.2E");
    EXPECT_EQ(sat.Gradi, 192);
    EXPECT_EQ(m().TabLNB[tp.IndiceSatellite].Switch, 8);
    EXPECT_EQ(m().NumCanaliImportati, 1);
    EXPECT_EQ(m().NumTransponderImportati, 1);
    EXPECT_EQ(m().NumSatellitiImportati, 1);
    EXPECT_EQ(m().NumPreferitiImportati, -1);
}

TEST_F(LettoreSatcoDX, RecordV10EAudioDiUnCanale) {
    Record a;
    a.versione = "10";
    a.video = "MPG4";
    a.nome = "Un nome molto lungo che supera i venti caratteri";
    a.provider = "Rai &amp; Co";
    a.transponder = "Mux A";
    a.ac3 = "0650";
    Record b = a, c = a, d = a;
    b.apid = "0651", b.lingua = "ENG", b.ac3 = "0660";
    c.apid = "0650", c.ac3 = "0000"; // the AC3 mark makes a's PID different from this one
    d.sid = "03402", d.apid = "0700", d.provider = "  ", d.teletext = "0000", d.nome = "   ";
    Record mpeg2 = a;
    mpeg2.video = "MPG2", mpeg2.frequenza = "012000000", mpeg2.sid = "00001";
    ASSERT_TRUE(ImportaNuova({a, b, c, d, mpeg2}));
    ASSERT_EQ(m().NumCanali(), 3);
    const auto& ch = m().TabCanali[0];
    EXPECT_EQ(ch.Nome, a.nome);
    EXPECT_EQ(ch.PMT, 100);
    EXPECT_EQ(ch.TPid, (std::vector<std::int16_t>{575}));
    EXPECT_EQ(ch.APid, (std::vector<std::int16_t>{650 | PidAC3, 651, 650}));
    EXPECT_EQ(ch.LinguaAPid, (std::vector<Byte>{9, 0, 9}));
    EXPECT_EQ(ch.TunerVideo, 4);
    ASSERT_EQ(m().NumProvider(), 1);
    EXPECT_EQ(m().TabProvider[0].Nome, "Rai & Co");
    EXPECT_EQ(ch.IndiceProvider, 0);
    EXPECT_EQ(ch.IdProvider, m().TabProvider[0].IdProvider);
    const auto& altro = m().TabCanali[1];
    EXPECT_EQ(altro.Nome, "\xA0");
    EXPECT_EQ(altro.IndiceProvider, -1);
    EXPECT_EQ(altro.NumTPid, 0);
    const auto& tp = m().TabTransponder[ch.IndiceTransponder];
    EXPECT_EQ(tp.Nome, "Mux A");
    EXPECT_EQ(tp.PolModFec, 0x3D);
    // An MPEG-2 record on a new transponder after MPEG-4 ones.
    EXPECT_EQ(m().TabCanali[2].TunerVideo, 0);
    EXPECT_EQ(m().TabTransponder[m().TabCanali[2].IndiceTransponder].PolModFec, 0x31);

    // A different AC3 PID is a second audio PID with the first one's language.
    Record e = a;
    e.apid = "0651";
    ASSERT_TRUE(ImportaNuova({e}));
    EXPECT_EQ(m().TabCanali[0].APid, (std::vector<std::int16_t>{651, 650 | PidAC3}));
    EXPECT_EQ(m().TabCanali[0].LinguaAPid, (std::vector<Byte>{9, 9}));
}

TEST_F(LettoreSatcoDX, FineRigaEPaginaWeb) {
    Record a, b;
    b.sid = "03402", b.nome = "Rai Due";
    Record v4 = b;
    v4.versione = "04", v4.sid = "03403", v4.pmt = "0333";
    const std::string pagina =
        "<html>\n<body><pre>\n" + a.Riga() + "\n<br>\n" + b.Riga() + "\n" + v4.Riga() + "\n</pre></body></html>\n";
    for (const std::string fine : {"\n", "\r\n"}) {
        std::string testo = pagina;
        if (fine == "\r\n")
            for (std::size_t p = testo.find('\n'); p != std::string::npos; p = testo.find('\n', p + 2))
                testo.replace(p, 1, "\r\n");
        PreparaImportazione(false);
        ASSERT_TRUE(Importa(testo));
        ASSERT_EQ(m().NumCanali(), 3);
        EXPECT_EQ(m().TabCanali[1].Nome, "Rai Due");
        EXPECT_EQ(m().TabCanali[2].PMT, 333);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

TEST_F(LettoreSatcoDX, RecordScartatiConUnMessaggio) {
    Record buono, pid, frequenza, sid;
    pid.vpid = "9E99";
    frequenza.frequenza = "099999000";
    sid.sid = "70000";
    const std::string tronco = buono.Riga().substr(0, 100);
    PreparaImportazione(false);
    ASSERT_TRUE(
        Importa(buono.Riga() + "\r" + pid.Riga() + "\r" + frequenza.Riga() + "\r" + sid.Riga() + "\r" + tronco));
    EXPECT_EQ(m().NumCanali(), 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(4));
}

TEST_F(LettoreSatcoDX, CodiciDiCodifica) {
    struct Caso {
        const char* codice;
        std::int32_t cas;
        bool codificato;
    };
    const Caso casi[] = {{"____", 0, false},         {"    ", 0, false},         {"MCVI", 0x107, true},
                         {"MGIV", 0x206, true},      {"ZZZZ", CodUnknown, true}, {"mgrd", CodUnknown, true},
                         {"PVU+", CodPowerVU, true}, {"BISS", CodUnknown, true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.codice);
        Record r;
        r.codifica = caso.codice;
        ASSERT_TRUE(ImportaNuova({r}));
        EXPECT_EQ(m().TabCanali[0].CAS, caso.cas);
        EXPECT_EQ((m().TabCanali[0].Flag & FlagCodificato) != 0, caso.codificato);
    }
}

TEST_F(LettoreSatcoDX, FileVuotoEUnione) {
    ASSERT_TRUE(ImportaNuova({}));
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    EXPECT_EQ(m().NumPreferitiImportati, -1);

    CostruisciListaRicca();
    PreparaImportazione(true);
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(3));
    Record r;
    ASSERT_TRUE(Importa(r.Riga() + "\r"));
    EXPECT_EQ(m().TabCanali[2].Nome, "Rai Uno");
    EXPECT_EQ(m().TabCanali[3].Nome, "Radio Uno");
    // The satellite at 19.2 degrees and its transponder are there already.
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 1);

    EXPECT_FALSE(ImportaListaSatcoDX(CartellaTemporanea() + "/manca.sdx"));
}

TEST_F(LettoreSatcoDX, AndataRitornoV10) {
    CostruisciListaRicca();
    const ModelloLista prima = Lista();
    const std::string path = CartellaTemporanea() + "/ricca.sdx";
    ASSERT_TRUE(EsportaListaSatcoDX(path, false, LISTA_SATCODX_V10));
    PreparaImportazione(false);
    ASSERT_TRUE(ImportaListaSatcoDX(path));
    // Every channel but the terrestrial one, in list order.
    std::vector<const DatiCanale*> scritti;
    for (const auto& ch : prima.TabCanali)
        if (!prima.TabTransponder[ch.IndiceTransponder].Terrestre()) scritti.push_back(&ch);
    ASSERT_EQ(m().NumCanali(), static_cast<int>(scritti.size()));
    for (int k = 0; k < m().NumCanali(); ++k) {
        const auto& a = *scritti[k];
        const auto& b = m().TabCanali[k];
        SCOPED_TRACE(a.Nome);
        EXPECT_EQ(b.Nome, a.Nome);
        EXPECT_EQ(b.SID, a.SID);
        EXPECT_EQ(b.PCR, a.PCR);
        EXPECT_EQ(b.PMT, a.PMT);
        EXPECT_EQ(b.APid, a.APid);
        EXPECT_EQ(b.LinguaAPid, a.LinguaAPid);
        EXPECT_EQ(b.TPid, a.TPid);
        EXPECT_EQ(b.Flag, a.Flag);
        EXPECT_EQ(m().TabProvider[b.IndiceProvider].Nome, prima.TabProvider[a.IndiceProvider].Nome);
        const auto& ta = prima.TabTransponder[a.IndiceTransponder];
        const auto& tb = m().TabTransponder[b.IndiceTransponder];
        EXPECT_EQ(tb.Frequenza, ta.Frequenza);
        EXPECT_EQ(tb.PolModFec, ta.PolModFec);
        EXPECT_EQ(tb.SymbolRate, ta.SymbolRate);
        EXPECT_EQ(tb.Nome, ta.Nome);
        EXPECT_EQ(m().TabSatelliti[tb.IndiceSatellite].Gradi, prima.TabSatelliti[ta.IndiceSatellite].Gradi);
    }
}

// As public lists carry them: radio records of video type "MPG1" among "MPG2" ones, and records of version 05
// ("SATCODX105", 132 bytes) whose tail holds the rest of the name. Every record is read.
TEST_F(LettoreSatcoDX, RecordMPG1EDiVersioneNonNota) {
    std::string testo;
    for (int k = 0; k < 6; ++k) {
        Record r;
        r.sid = "0100" + std::to_string(k);
        r.nome = "Canale " + std::to_string(k);
        if (k % 2) r.servizio = 'R', r.video = "MPG1", r.vpid = "0000";
        testo += r.Riga() + "\r";
    }
    for (int k = 0; k < 4; ++k) {
        Record r;
        r.versione = "05";
        r.sid = "0200" + std::to_string(k);
        r.nome = "Nuovo " + std::to_string(k);
        if (k == 3) r.servizio = 'R', r.video = "MPG1";
        const std::string riga = r.Riga().substr(0, 115) + "resto del nome  ";
        ASSERT_EQ(riga.size() + 1, 132u);
        testo += riga + "\r\n";
    }
    PreparaImportazione(false);
    ASSERT_TRUE(Importa(testo));
    ASSERT_EQ(m().NumCanali(), 10);
    EXPECT_TRUE(messaggi.mostrati.empty());
    int radio = 0;
    for (const auto& ch : m().TabCanali) {
        radio += (ch.Flag & FlagRadio) != 0;
        EXPECT_EQ(ch.TunerVideo, 0);
        EXPECT_FALSE(m().TabTransponder[ch.IndiceTransponder].DVBS2());
    }
    EXPECT_EQ(radio, 4);
    const auto& nuovo = m().TabCanali[9];
    EXPECT_EQ(nuovo.Nome, "Nuovo 3 resto del nome");
    EXPECT_EQ(nuovo.SID, 2003);
    EXPECT_EQ(nuovo.PMT, -1);
    EXPECT_EQ(nuovo.NumTPid, 0);
    EXPECT_EQ(nuovo.IndiceProvider, -1);
    EXPECT_EQ(nuovo.APid, (std::vector<std::int16_t>{650}));
}

// A position outside the circle leaves its records out, told once with the number of satellites.
TEST_F(LettoreSatcoDX, PosizioneFuoriDalCerchioLasciaFuoriIRecord) {
    Record buono, fuori, altro;
    fuori.posizione = "7683";
    fuori.satellite = "Rotto";
    fuori.sid = "00002";
    altro = fuori;
    altro.sid = "00003";
    PreparaImportazione(false);
    ASSERT_TRUE(Importa(buono.Riga() + "\r" + fuori.Riga() + "\r" + altro.Riga() + "\r"));
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().NumTransponder(), 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find(": 1!"), std::string::npos) << messaggi.mostrati[0].testo;
}

// The record's kind is the channel's, with or without PIDs: real lists give none ("____"), and a television or
// radio channel must not come back as data from any writer.
TEST_F(LettoreSatcoDX, IlTipoDelRecordRestaAncheSenzaPid) {
    struct Caso {
        char servizio;
        const char* vpid;
        const char* apid;
        TipoCanale tipo;
        std::vector<std::int16_t> video, audio;
    };
    const Caso casi[] = {
        {'T', "____", "____", TipoCanale::Televisione, {}, {0}},
        {'R', "____", "____", TipoCanale::Radio, {}, {0}},
        {'D', "____", "____", TipoCanale::Dati, {}, {}},
        {'T', "0512", "0000", TipoCanale::Televisione, {512}, {0}},
        {'T', "0512", "0650", TipoCanale::Televisione, {512}, {650}},
        {'R', "0000", "0650", TipoCanale::Radio, {}, {650}},
        {'D', "0000", "0000", TipoCanale::Dati, {}, {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(1, caso.servizio) + caso.vpid + caso.apid);
        Record r;
        r.servizio = caso.servizio, r.vpid = caso.vpid, r.apid = caso.apid, r.pcr = "____", r.lingua = "TUR";
        ASSERT_TRUE(ImportaNuova({r}));
        const auto& ch = m().TabCanali[0];
        EXPECT_EQ(TipoDelCanale(ch), caso.tipo);
        EXPECT_EQ(ch.VPid, caso.video);
        EXPECT_EQ(ch.APid, caso.audio);
        if (!caso.audio.empty()) {
            EXPECT_EQ(ch.LinguaAPid, (std::vector<Byte>{22}));
        }

        const std::string path = CartellaTemporanea() + "/tipo.sdx";
        ASSERT_TRUE(EsportaListaSatcoDX(path, false, LISTA_SATCODX));
        EXPECT_EQ(LeggiTestoDiProva(path).substr(28, 1), std::string(1, caso.servizio));
    }
}

// The name is read whole from any version whose line holds its rest, in the table it is written in, without the
// byte that selects that table, and only up to a NUL.
TEST_F(LettoreSatcoDX, INomiSonoInteriEInWindows1252) {
    struct Caso {
        const char* versione;
        std::string nome; // the bytes from offset 43 (8) and from 115 to the line's end
        std::string atteso;
    };
    using std::string_literals::operator""s;
    const Caso casi[] = {
        {"05", "WDR HD K\xC3\xB6ln             ", "WDR HD K\xF6ln"},
        {"05", "MDR TH\xC3\x9CRINGEN           ", "MDR TH\xDCRINGEN"},
        {"05", "N24/WELT Interimskanal\0\0\xE4"s, "N24/WELT Interimskanal"},
        {"05",
         "Sky Cinema Best of HD\0"
         "24 "s,
         "Sky Cinema Best of HD"},
        {"03", "TRT EBA TV ILKOKUL HD", "TRT EBA TV ILKOKUL HD"},
        {"03",
         "\x05"
         "CNN T\xDCRK HD        ",
         "CNN T\xDCRK HD"},
        {"03",
         "BR Fernsehen S\xFC"
         "d    ",
         "BR Fernsehen S\xFC"
         "d"},
        // Only version 05 writes UTF-8: in the others bytes that happen to be UTF-8 are letters of the code page.
        {"03", "\xC3\xA9TV                 ", "\xC3\xA9TV"},
        {"03", "CAF\xC9\x92S              ", "CAF\xC9\x92S"},
        {"05", "CAF\xC9\x92S              ", "CAF?S"},
        {"03",
         "\x01"
         "\xBF\xD5\xE0\xD2\xEB\xD9 \xFD"
         "1          ",
         "?????? \xA7"
         "1"},
        {"03",
         "\x11\x00"
         "A\x00\xE9\x20\xAC\x00\x00           "s,
         "A\xE9\x80"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.atteso);
        Record r;
        r.versione = caso.versione;
        const std::string riga =
            r.Riga().substr(0, 43) + caso.nome.substr(0, 8) + r.Riga().substr(51, 64) + caso.nome.substr(8);
        PreparaImportazione(false);
        ASSERT_TRUE(Importa(riga + "\n"));
        ASSERT_EQ(m().NumCanali(), 1) << (messaggi.mostrati.empty() ? riga : messaggi.mostrati[0].testo);
        EXPECT_EQ(m().TabCanali[0].Nome, caso.atteso);
        EXPECT_EQ(m().TabCanali[0].LenNome, caso.atteso.size());
    }
}

// Mended: a name that happened to be valid UTF-8 was read as UTF-8 whatever the record's version, so names this
// program exported came back as other names. Both versions it writes read back as written.
TEST_F(LettoreSatcoDX, INomiEsportatiTornanoComeScritti) {
    const std::string nomi[] = {"\xC3\xA9TV", "CAF\xC9\x92S", "\xC3\x96\xE2\x82\xAC", "Rai \xE8 \x80"};
    for (const std::int16_t tipo : {LISTA_SATCODX, LISTA_SATCODX_V10}) {
        PreparaImportazione(false);
        m().TabTransponder.push_back(TransponderDiProva(11766));
        ImpostaNome(m().TabSatelliti[0], "Astra");
        m().TabSatelliti[0].Gradi = 192;
        for (std::size_t k = 0; k < std::size(nomi); ++k) {
            auto ch = CanaleDiProva(nomi[k], static_cast<std::int16_t>(k + 1));
            ch.IndiceProvider = -1;
            m().TabCanali.push_back(ch);
        }
        const std::string path = CartellaTemporanea() + "/nomi.sdx";
        ASSERT_TRUE(EsportaListaSatcoDX(path, false, tipo));
        PreparaImportazione(false);
        ASSERT_TRUE(ImportaListaSatcoDX(path));
        ASSERT_EQ(m().NumCanali(), static_cast<int>(std::size(nomi))) << tipo;
        for (std::size_t k = 0; k < std::size(nomi); ++k)
            EXPECT_EQ(m().TabCanali[k].Nome, nomi[k]) << tipo;
    }
}

// A receiver keeps the names of one list in one table and marks only some of them: once a name says ISO 8859-9,
// the Turkish letters of the others are read so too.
TEST_F(LettoreSatcoDX, UnNomeMarcatoTurcoDecideLaTabellaDelFile) {
    Record marcato, altro;
    marcato.nome = "\x05"
                   "DREAM T\xDCRK";
    altro.nome = "U\xC7"
                 "ANKU\xDE",
    altro.sid = "03402";
    ASSERT_TRUE(ImportaNuova({altro, marcato}));
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[0].Nome, "U\xC7"
                                     "ANKUS");
    EXPECT_EQ(m().TabCanali[1].Nome, "DREAM T\xDCRK");
    ASSERT_TRUE(ImportaNuova({altro}));
    EXPECT_EQ(m().TabCanali[0].Nome, "U\xC7"
                                     "ANKU\xDE")
        << "a list without the mark keeps its Windows-1252 letters";
}

// Mended: the first name marked with a table set it for every unmarked name of the file, so one Cyrillic name
// turned the accents of all the others into "?", and a name field opening with a NUL was read as a name in ISO
// 8859-4 and did the same. Each name is read by its own mark; only the Turkish one speaks for the file.
TEST_F(LettoreSatcoDX, OgniNomeSiLeggeConIlSuoSegno) {
    using std::string_literals::operator""s;
    const struct {
        std::vector<std::string> nomi; // in file order, one record each
        std::vector<std::string> attesi;
    } casi[] = {
        {{"T\xE9l\xE9 Monte Carlo", "\x01\xBF\xD5\xE0\xD2\xEB\xD9 1", "ORF Nieder\xF6sterreich",
          "\x11\x00"
          "A\x00"
          "B\x00"
          "C"s,
          "Canal+ Espa\xF1"
          "a"},
         {"T\xE9l\xE9 Monte Carlo", "?????? 1", "ORF Nieder\xF6sterreich", "ABC",
          "Canal+ Espa\xF1"
          "a"}},
        {{"\x00"
          "ORF 2 W"s,
          "Canal+ Espa\xF1"
          "a",
          "RTP A\xE7ores"},
         {NomeCanaleVuoto,
          "Canal+ Espa\xF1"
          "a",
          "RTP A\xE7ores"}},
        {{"\x05"
          "TRT 1",
          "T\xE9l\xE9 Monte Carlo", "\x01\xBF\xD5",
          "U\xC7"
          "ANKU\xDE"},
         {"TRT 1", "T\xE9l\xE9 Monte Carlo", "??",
          "U\xC7"
          "ANKUS"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.attesi[0]);
        std::vector<Record> record(caso.nomi.size());
        for (std::size_t k = 0; k < record.size(); ++k) {
            record[k].nome = caso.nomi[k];
            record[k].sid = "0340" + std::to_string(k);
        }
        ASSERT_TRUE(ImportaNuova(record));
        ASSERT_EQ(m().NumCanali(), static_cast<int>(caso.attesi.size()));
        for (std::size_t k = 0; k < caso.attesi.size(); ++k)
            EXPECT_EQ(m().TabCanali[k].Nome, caso.attesi[k]) << k;
    }
}

// Records of one service under names of their own are channels of their own; only records of the same name are
// the audio tracks of one channel. A channel equal to one in the list is left out when the setting asks so.
TEST_F(LettoreSatcoDX, SoloIRecordDelloStessoNomeSonoTracceAudio) {
    Record primo, traccia, altroNome;
    primo.nome = "Das Erste HD";
    traccia = primo, traccia.apid = "0651", traccia.lingua = "ENG";
    altroNome = primo, altroNome.nome = "tv oberfranken HD", altroNome.apid = "0660";
    ASSERT_TRUE(ImportaNuova({primo, altroNome, traccia}));
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[0].Nome, "Das Erste HD");
    EXPECT_EQ(m().TabCanali[0].APid, (std::vector<std::int16_t>{650, 651}));
    EXPECT_EQ(m().TabCanali[1].Nome, "tv oberfranken HD");
    EXPECT_EQ(m().TabCanali[1].APid, (std::vector<std::int16_t>{660}));

    ControllaCanaliDoppi = true;
    PreparaImportazione(true);
    ASSERT_TRUE(Importa(altroNome.Riga() + "\r"));
    EXPECT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().NumCanaliImportati, 0);

    // A first record that gives no audio PID leaves its place to the next one's.
    Record senzaAudio = primo, conAudio = primo;
    senzaAudio.apid = "____", conAudio.lingua = "ENG";
    ASSERT_TRUE(ImportaNuova({senzaAudio, conAudio}));
    EXPECT_EQ(m().TabCanali[0].APid, (std::vector<std::int16_t>{650}));
    EXPECT_EQ(m().TabCanali[0].LinguaAPid, (std::vector<Byte>{0}));
}

// A version 10 record whose only audio is its AC3 PID gives that track alone: the "not known" entry of a record
// without audio PID never stands before a real track, nor follows one as another record of the same channel.
TEST_F(LettoreSatcoDX, LaSolaTracciaAC3NonHaSegnapostoDavanti) {
    Record soloAc3, senzaAudio, conAudio;
    for (auto* r : {&soloAc3, &senzaAudio, &conAudio})
        r->versione = "10", r->ac3 = "0000";
    soloAc3.apid = "0000", soloAc3.ac3 = "0651";
    senzaAudio.apid = "0000";
    struct Caso {
        const char* descrizione;
        std::vector<Record> record;
        std::vector<std::int16_t> audio;
    };
    Record radio = soloAc3, dati = soloAc3;
    radio.servizio = 'R', dati.servizio = 'D';
    const Caso casi[] = {
        {"TV", {soloAc3}, {651 | PidAC3}},
        {"radio", {radio}, {651 | PidAC3}},
        {"data", {dati}, {651 | PidAC3}},
        {"after a record without audio", {senzaAudio, soloAc3}, {651 | PidAC3}},
        {"before a record without audio", {soloAc3, senzaAudio}, {651 | PidAC3}},
        {"after an audio PID", {conAudio, soloAc3}, {650, 651 | PidAC3}},
        {"an audio PID before a record without audio", {conAudio, senzaAudio}, {650}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        ASSERT_TRUE(ImportaNuova(caso.record));
        ASSERT_EQ(m().NumCanali(), 1);
        const auto& ch = m().TabCanali[0];
        EXPECT_EQ(ch.APid, caso.audio);
        EXPECT_EQ(ch.NumAPid, caso.audio.size());
        EXPECT_EQ(ch.LinguaAPid, std::vector<Byte>(caso.audio.size(), 9));
    }
}

// Numeric fields padded with blanks or holding blanks among their digits, a sign or an exponent read as every number
// of the text formats reads: blanks ignored, a field of blanks alone 0, the frequency rounded to the even MHz.
TEST_F(LettoreSatcoDX, NumeriConBlankSegnoOEsponente) {
    Record r;
    r.frequenza = "1174.75E4";
    r.posizione = " 192";
    r.symbolRate = " 2750";
    r.sid = "  340", r.nid = "3 18 ", r.tid = "+0200";
    r.vpid = " 512", r.apid = "6 50", r.pcr = "    ";
    ASSERT_TRUE(ImportaNuova({r}));
    ASSERT_EQ(m().NumCanali(), 1);
    const auto& ch = m().TabCanali[0];
    EXPECT_EQ(ch.SID, 340);
    EXPECT_EQ(ch.VPid, (std::vector<std::int16_t>{512}));
    EXPECT_EQ(ch.APid, (std::vector<std::int16_t>{650}));
    EXPECT_EQ(ch.PCR, 0);
    const auto& tp = m().TabTransponder[0];
    EXPECT_EQ(tp.Frequenza, 11748);
    EXPECT_EQ(tp.SymbolRate, 2750);
    EXPECT_EQ(tp.NID, 318);
    EXPECT_EQ(tp.TID, 200);
    EXPECT_EQ(m().TabSatelliti[tp.IndiceSatellite].Gradi, 192);
}
