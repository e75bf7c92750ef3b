// File > Esporta to a format that cannot hold the whole list: what is left out is counted by one rule and asked
// about once, after the format's limits and before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/EsportaLista.h"
#include "exchange/ScritturaPerComando.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

std::string Msg(int n) {
    return Cp1252AUtf8(TestiMsg[n]);
}

std::string Domanda(const ElementiTralasciati& t) {
    return Cp1252AUtf8(TestoElementiTralasciati(t)) + "\n\n" + Msg(MsgContinuareEsportazione);
}

class EsportaTralasciati : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        cartella = CartellaTemporanea();
    }

    // Adds a transponder of the slot (255: terrestrial).
    static void Transponder(std::int16_t frequenza, Byte slot) {
        auto& l = Lista();
        DatiTransponder tp = TransponderDiProva(frequenza, slot, 0);
        tp.IdTransponder = l.NuovoIdTransponder();
        if (slot == SatelliteTerrestre) tp.IdSatellite = -1;
        l.AggiungiTransponder(tp);
    }

    // Adds a channel on transponder tp (its index).
    static void Canale(const std::string& nome, int sid, int tp) {
        auto& l = Lista();
        DatiCanale c = CanaleDiProva(nome, static_cast<std::int16_t>(sid), static_cast<std::int16_t>(tp));
        c.IdCanale = l.NuovoIdCanale();
        c.IdTransponder = l.TabTransponder[static_cast<std::size_t>(tp)].IdTransponder;
        l.AggiungiCanale(c);
    }

    // A satellite at 19.2E with three channels on one transponder, a terrestrial channel, and gruppi favourite
    // groups that each hold the three satellite channels and the terrestrial one.
    void RiempiLista(int gruppi) {
        auto& l = Lista();
        ImpostaNome(l.TabSatelliti[0], "Astra");
        l.TabSatelliti[0].Gradi = 192;
        Transponder(11000, 0);
        Transponder(650, SatelliteTerrestre);
        for (int k = 0; k < 4; ++k)
            Canale("Canale " + std::to_string(k), 100 + k, k < 3 ? 0 : 1);
        for (int g = 0; g < gruppi; ++g) {
            DatiPreferito p;
            ImpostaNome(p, "Gruppo " + std::to_string(g + 1));
            p.NumVoci = 4;
            for (std::int16_t c = 0; c < 4; ++c) {
                p.IndiciCanali.push_back(c);
                p.IdCanali.push_back(l.TabCanali[static_cast<std::size_t>(c)].IdCanale);
            }
            l.TabPreferiti.push_back(p);
        }
        RiempiTutteLeViste();
        l.ListaAperta = true;
    }

    std::string cartella;
    DialoghiScriptati dialoghi;
};

} // namespace

TEST(TestoTralasciati, IlVerboENomiConcordanoConIlNumero) {
    CaricaTestiPredefiniti();
    const std::string inizio = "Il formato non pu\xC3\xB2 contenere tutta la lista: ";
    const struct {
        ElementiTralasciati t;
        const char* resto;
    } casi[] = {
        {{.gruppi = 1}, "non sar\xC3\xA0 scritto 1 gruppo di preferiti."},
        {{.gruppi = 5}, "non saranno scritti 5 gruppi di preferiti."},
        {{.voci = 1}, "non sar\xC3\xA0 scritta 1 voce dei preferiti."},
        {{.posizioni = 1}, "non sar\xC3\xA0 scritto 1 nome e posizione di satellite."},
        {{.voci = 3, .posizioni = 2}, "non saranno scritti 3 voci dei preferiti e 2 nomi e posizioni di satelliti."},
        {{.satelliti = 1}, "non sar\xC3\xA0 scritto 1 satellite."},
        {{.transponder = 1, .canali = 2, .gruppi = 16, .voci = 1924},
         "non saranno scritti 1 transponder, 2 canali, 16 gruppi di preferiti e 1924 voci dei preferiti."},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Cp1252AUtf8(TestoElementiTralasciati(c.t)), inizio + c.resto);
}

// Each family declares what it holds; the one question counts the groups past its own with their entries, the
// terrestrial channels with their transponder, and the satellites written without their name and position.
TEST_F(EsportaTralasciati, OgniFormatoContaCioCheNonContiene) {
    const struct {
        std::int16_t codice;
        ElementiTralasciati atteso;
    } casi[] = {
        {LISTA_TELESYSTEM, {.transponder = 1, .canali = 1, .gruppi = 16, .voci = 64}},
        {LISTA_SMARTENIGMA, {.transponder = 1, .canali = 1, .gruppi = 12, .voci = 48}},
        {LISTA_MVISION200HD, {.gruppi = 12, .voci = 48}},
        {LISTA_MVISION300HD, {.gruppi = 12, .voci = 48}},
        {LISTA_NOKIA9701, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80, .posizioni = 1}},
        {LISTA_LYNGSAT, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80}},
        {LISTA_SATCODX, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80}},
        {LISTA_DVB2000, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80, .posizioni = 1}},
        {LISTA_HYUNDAI32, {.transponder = 1, .canali = 1, .gruppi = 15, .voci = 60}},
        {LISTA_GB_PIOPHILIPS_1999, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80, .posizioni = 1}},
        {LISTA_GB_STRONG8100_1999, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80, .posizioni = 1}},
        {LISTA_GB_PIOPHILIPS_4091, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80, .posizioni = 1}},
        {LISTA_GB_STRONG8000_4091, {.transponder = 1, .canali = 1, .gruppi = 12, .voci = 48}},
        // The generic ALi models keep 32 groups and tune no terrestrial transponder.
        {LISTA_ALI_GENERIC_CAS, {.transponder = 1, .canali = 1}},
        {LISTA_ZODIAC, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 80}},
        {LISTA_MVISION_ST5, {.gruppi = 12, .voci = 48}},
        {LISTA_ENIGMA2, {.transponder = 1, .canali = 1}},
        {LISTA_NEUTRINO2, {.transponder = 1, .canali = 1}},
    };
    RiempiLista(20);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        messaggi.mostrati.clear();
        const std::string sotto = cartella + "/" + std::to_string(c.codice);
        fs::create_directory(sotto);
        dialoghi.Scegli(sotto + "/lista", 1);
        EsportaListaMenu(c.codice);
        ASSERT_EQ(messaggi.mostrati.size(), 2u);
        EXPECT_EQ(messaggi.mostrati[0].testo, Domanda(c.atteso));
        EXPECT_EQ(messaggi.mostrati[0].pulsanti, PulsantiMessaggio::SiNo);
        EXPECT_EQ(messaggi.mostrati[1].testo, Msg(5));
        EXPECT_FALSE(fs::is_empty(sotto));
    }
}

// No: nothing is written, and no failure is reported; an old file stays as it was.
TEST_F(EsportaTralasciati, ConNoNonSiScriveNulla) {
    RiempiLista(20);
    for (const std::int16_t codice : {LISTA_TELESYSTEM, LISTA_NOKIA9701, LISTA_ENIGMA2, LISTA_ALI_GENERIC_NOCAS}) {
        SCOPED_TRACE(codice);
        const std::string sotto = cartella + "/" + std::to_string(codice);
        fs::create_directory(sotto);
        const std::string percorso = sotto + "/lamedb";
        messaggi.mostrati.clear();
        dialoghi.Scegli(percorso, 1);
        messaggi.Rispondi(Risposta::No);
        EsportaListaMenu(codice);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].pulsanti, PulsantiMessaggio::SiNo);
        EXPECT_TRUE(fs::is_empty(sotto));
    }
}

// The limits come first: a file that will not be written asks nothing, and its refusal is the one message. The
// list: 20 groups (past every capacity), 33 satellites and 6101 satellite channels.
TEST_F(EsportaTralasciati, IlLimiteVienePrimaEDaSolo) {
    RiempiLista(20);
    auto& l = Lista();
    for (int s = 1; s <= 33; ++s) {
        ImpostaNome(l.TabSatelliti[static_cast<std::size_t>(s)], "Sat " + std::to_string(s));
        l.TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(10 * s);
        Transponder(static_cast<std::int16_t>(11000 + s), static_cast<Byte>(s));
    }
    for (int k = l.NumCanali(); k < 6102; ++k)
        Canale("C" + std::to_string(k), 1000 + k, k < 6000 ? 0 : 2 + k % 33);
    RiempiTutteLeViste();
    const struct {
        std::int16_t codice;
        int msg;
        int limite;
    } casi[] = {
        {LISTA_HYUNDAI32, 43, 32},    {LISTA_SMARTENIGMA, 45, 6100}, {LISTA_MVISION200HD, 45, 4700},
        {LISTA_TELESYSTEM, 45, 4000}, {LISTA_ZODIAC, 45, 4000},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        messaggi.mostrati.clear();
        const std::string percorso = cartella + "/limite" + std::to_string(c.codice);
        dialoghi.Scegli(percorso, 2);
        EsportaListaMenu(c.codice);
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << messaggi.mostrati.back().testo;
        EXPECT_EQ(messaggi.mostrati[0].testo, Msg(c.msg) + " (" + std::to_string(c.limite) + ")");
        EXPECT_EQ(messaggi.mostrati[0].pulsanti, PulsantiMessaggio::Ok);
        EXPECT_FALSE(fs::exists(percorso));
    }
}

// What a builder reports while it builds reaches the frame, which says it once, and only for a file it writes.
TEST_F(EsportaTralasciati, LaCorniceRaccoglieEChiedeUnaVolta) {
    RiempiLista(0);
    const std::string percorso = cartella + "/x.bin";
    {
        const ScritturaChiesta chiesta;
        EXPECT_FALSE(ScriviFileCostruito(percorso, [] {
            AvvisaElementiTralasciati({.canali = 3});
            return std::optional<std::vector<Byte>>();
        }));
    }
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_TRUE(ScriviFileCostruito(percorso, false, {.gruppi = 0}, [] {
        AvvisaElementiTralasciati({.canali = 3});
        AvvisaElementiTralasciati({.transponder = 2});
        return std::optional(std::vector<Byte>{1, 2, 3});
    }));
    // Without a command that asks, the one message is a warning.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.transponder = 3, .canali = 4})));
    EXPECT_EQ(messaggi.mostrati[0].pulsanti, PulsantiMessaggio::Ok);
}

// The version 3 service database names DVB-S2 transponders in a form that older receivers read as DVB-S.
TEST_F(EsportaTralasciati, Enigma2Versione3DiceITransponderDVBS2) {
    RiempiLista(0);
    Lista().TabTransponder.Scrivi(0).PolModFec |= 0x04;
    for (const std::int16_t codice : {LISTA_ENIGMA2, LISTA_ENIGMA2_V4}) {
        SCOPED_TRACE(codice);
        messaggi.mostrati.clear();
        dialoghi.Scegli(cartella + "/lamedb", 1);
        EsportaListaMenu(codice);
        ASSERT_EQ(messaggi.mostrati.size(), 2u);
        const ElementiTralasciati atteso{
            .transponder = 1, .canali = 1, .transponderS2 = codice == LISTA_ENIGMA2 ? 1 : 0};
        EXPECT_EQ(messaggi.mostrati[0].testo, Domanda(atteso));
    }
    EXPECT_NE(Cp1252AUtf8(TestoElementiTralasciati({.transponderS2 = 1})).find("Enigma 2 v.4"), std::string::npos);
}

// One signal tells a command that runs a writer whether the refusal was told: the writer's own reason or the user's
// No. Any other message on the way (a plain warning, a runtime error) tells no refusal, so the command's failure
// message still follows; a refusal told gets no second box.
TEST_F(EsportaTralasciati, UnSoloSegnaleDiceSeIlRifiutoEStatoDetto) {
    RiempiLista(0);
    const std::string percorso = cartella + "/x.bin";
    using Dati = std::optional<std::vector<Byte>>;
    const auto avviso = [] { AvvisaElementiTralasciati({.canali = 3}); };
    struct Caso {
        const char* nome;
        std::function<bool()> scrivi;
        EsitoScrittura atteso;
        std::size_t mostrati; // by the writer
    };
    const Caso casi[] = {
        {"a plain warning, then a failure", [&] { return avviso(), false; }, EsitoScrittura::Fallita, 1},
        {"a plain warning, then a runtime error",
         [&]() -> bool {
             avviso();
             throw ErroreRuntime::Overflow();
         },
         EsitoScrittura::Fallita, 2},
        {"a failure without a word", [] { return false; }, EsitoScrittura::Fallita, 0},
        {"a builder that refuses without a word", [&] { return ScriviFileCostruito(percorso, [] { return Dati(); }); },
         EsitoScrittura::Fallita, 0},
        {"a limit told", [] { return AvvisaLimite(45, 10), false; }, EsitoScrittura::RifiutoDetto, 1},
        {"a plain warning, then a limit told", [&] { return avviso(), AvvisaLimite(45, 10), false; },
         EsitoScrittura::RifiutoDetto, 2},
        {"a builder's limit",
         [&] {
             return ScriviFileCostruito(percorso, [] {
                 AvvisaLimite(44, 10);
                 return Dati();
             });
         },
         EsitoScrittura::RifiutoDetto, 1},
        {"the user's No",
         [&] {
             const ScritturaChiesta chiesta;
             return ScriviFileCostruito(percorso, [] {
                 AvvisaElementiTralasciati({.canali = 3});
                 return Dati(std::vector<Byte>{1});
             });
         },
         EsitoScrittura::RifiutoDetto, 1},
        {"a file that cannot be written",
         [&] { return ScriviFileCostruito(cartella + "/manca/x.bin", [] { return Dati(std::vector<Byte>{1}); }); },
         EsitoScrittura::FileNonScritto, 0},
        {"written after a warning",
         [&] {
             return ScriviFileCostruito(percorso, [] {
                 AvvisaElementiTralasciati({.canali = 3});
                 return Dati(std::vector<Byte>{1});
             });
         },
         EsitoScrittura::Scritta, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi.mostrati.clear();
        messaggi.Rispondi(Risposta::No); // to the question, where one is asked
        EXPECT_EQ(ScriviPerIlComando(c.scrivi), c.atteso);
        EXPECT_EQ(messaggi.mostrati.size(), c.mostrati);
        messaggi.risposte.clear();
    }
}

// Save tells a writer's failure in one message, followed by what led to it (here a runtime error); a refusal the
// writer told stays the one message.
TEST_F(EsportaTralasciati, IlSalvataggioDiceIlFallimentoEIlPercheInUnSoloMessaggio) {
    RiempiLista(0);
    auto& l = Lista();
    l.TipoListaAperta = LISTA_DL4700;
    // A channel that names a transponder the list does not have: the writer stops with the subscript error.
    l.TabCanali.Scrivi(3).IndiceTransponder = 7;
    l.NomeFileLista = cartella + "/rotta.qvs";
    messaggi.mostrati.clear();
    messaggi.beep = 0;
    EXPECT_FALSE(SalvaLista());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoMsgConPercorso(7, l.NomeFileLista) + "\r\n" +
                                              Cp1252AUtf8(TestoErroreRuntime(ErroreRuntime::IndiceFuoriIntervallo())));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_FALSE(fs::exists(l.NomeFileLista));

    // Past the writer's transponder limit: its refusal alone.
    l.TabCanali.Scrivi(3).IndiceTransponder = 1;
    for (int t = 0; t < 1600; ++t) {
        DatiTransponder tp = TransponderDiProva(static_cast<std::int16_t>(3000 + t), 0, 0);
        tp.IdTransponder = l.NuovoIdTransponder();
        l.AggiungiTransponder(tp);
    }
    messaggi.mostrati.clear();
    EXPECT_FALSE(SalvaLista());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Msg(44) + " (1600)");
}

// An export that a runtime error stops tells its failure in one message, followed by the error.
TEST_F(EsportaTralasciati, LEsportazioneDiceIlFallimentoEIlPercheInUnSoloMessaggio) {
    RiempiLista(0);
    // A channel that names a transponder the list does not have: the writer stops with the subscript error.
    Lista().TabCanali.Scrivi(1).IndiceTransponder = 7;
    messaggi.beep = 0;
    dialoghi.Scegli(cartella + "/rotta.sdx", 1);
    EsportaListaMenu(LISTA_SATCODX);
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << messaggi.mostrati.back().testo;
    EXPECT_EQ(messaggi.mostrati[0].testo,
              Msg(34) + "\r\n" + Cp1252AUtf8(TestoErroreRuntime(ErroreRuntime::IndiceFuoriIntervallo())));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_FALSE(fs::exists(cartella + "/rotta.sdx"));
}

// An export of the selected channels counts only what it would have written: a satellite channel chosen alone
// leaves out neither the terrestrial transponder nor the transponder of a slot the format does not write. The
// whole list counts each with its channel. The list adds a slot without name or position, whose transponder and
// channel some formats write and others do not.
TEST_F(EsportaTralasciati, SoloIlSelezionatoContaCioCheSarebbeStatoScritto) {
    RiempiLista(0);
    Transponder(12000, 5);
    Canale("Orfano", 200, 2);
    RiempiTutteLeViste();
    const struct {
        std::int16_t codice;
        ElementiTralasciati tutta; // the whole list
    } casi[] = {
        {LISTA_COSHIP2500, {.transponder = 1, .canali = 1}},  {LISTA_IOTRONIC7121, {.transponder = 1, .canali = 1}},
        {LISTA_MVISION_ST5, {.transponder = 1, .canali = 1}}, {LISTA_ALI_GENERIC_CAS, {.transponder = 1, .canali = 1}},
        {LISTA_ENIGMA2, {.transponder = 1, .canali = 1}},
    };
    for (const auto& c : casi) {
        for (const bool solo : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.codice << (solo ? " selezionati" : " tutta"));
            viste.SelezionaRiga(Vista::Canali, 1, solo);
            messaggi.mostrati.clear();
            const std::string sotto = cartella + "/" + std::to_string(c.codice) + (solo ? "s" : "t");
            fs::create_directory(sotto);
            dialoghi.Scegli(sotto + "/lista", 1);
            if (solo) messaggi.Rispondi(Risposta::Si);
            EsportaListaMenu(c.codice);
            std::vector<std::string> attesi;
            if (solo) attesi.push_back(Msg(4));
            if (!solo) attesi.push_back(Domanda(c.tutta));
            attesi.push_back(Msg(5));
            EXPECT_EQ(messaggi.Testi(), attesi);
        }
    }
}

// A group past its places: the M-Vision HD lists hold 200 entries a group, the generic ALi models mark each
// channel with its groups and hold them all.
TEST_F(EsportaTralasciati, LeVociOltreIPostiDelGruppo) {
    RiempiLista(0);
    auto& l = Lista();
    for (int k = l.NumCanali(); k < 202; ++k)
        Canale("C" + std::to_string(k), 1000 + k, 0);
    DatiPreferito p;
    ImpostaNome(p, "Tutti");
    for (std::int16_t c = 0; c < 202; ++c) {
        if (c == 3) continue; // the terrestrial channel: 201 entries
        p.IndiciCanali.push_back(c);
        p.IdCanali.push_back(l.TabCanali[static_cast<std::size_t>(c)].IdCanale);
    }
    p.NumVoci = static_cast<std::int16_t>(p.IndiciCanali.size());
    l.TabPreferiti.push_back(p);
    RiempiTutteLeViste();
    const struct {
        std::int16_t codice;
        ElementiTralasciati atteso;
    } casi[] = {
        {LISTA_MVISION200HD, {.voci = 1}},
        {LISTA_ALI_GENERIC_CAS, {.transponder = 1, .canali = 1}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        messaggi.mostrati.clear();
        dialoghi.Scegli(cartella + "/gruppo" + std::to_string(c.codice), 1);
        EsportaListaMenu(c.codice);
        ASSERT_EQ(messaggi.mostrati.size(), 2u);
        EXPECT_EQ(messaggi.mostrati[0].testo, Domanda(c.atteso));
        EXPECT_EQ(messaggi.mostrati[1].testo, Msg(5));
    }
}
