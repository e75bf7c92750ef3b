// What each native list type holds, told by the import that leaves the list past it and refused by the save, the two
// agreeing: the import names the limit the save will refuse, in the type's own terms, and says nothing where the
// save goes through.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "exchange/ComandiFile.h"
#include "exchange/ImportaLista.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TestiDialoghiFile.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "native/ListaDL9200.h"
#include "platform/file/FileBinario.h"
#include "support/DialoghiScriptati.h"
#include "support/MessaggiScriptati.h"
#include "support/ModelloDiProva.h"

namespace {

// What the open list holds after the merge: the satellites (each with a satellite transponder), the satellite and
// the terrestrial transponders, the channels on the first satellite transponder and on the first terrestrial one.
struct Contenuto {
    int satelliti = 2;
    int transponder = 2;
    int terrestri = 0;
    int tv = 1;
    int radio = 0;
    int tvTerrestri = 0;
};

// The limit the list passes: as message 54 names it, and the save's refusal (message 43, 44 or 45, then coda).
struct Superato {
    int quanti;
    const char* cosa;
    int massimo;
    int rifiuto;
    const char* coda;
};

struct Caso {
    const char* nome;
    std::int16_t tipo;
    const char* estensione;
    Contenuto dopo;
    bool radio = false; // the merged channel is a radio channel
    std::optional<Superato> superato{};
};

std::string ModelloDelTipo(std::int16_t tipo) {
    return ListaNativaDi(tipo)->modello;
}

std::string Avviso(int quanti, const std::string& cosa, std::int16_t tipo, int massimo) {
    return "La lista contiene " + std::to_string(quanti) + " " + cosa + ", ma una lista " + ModelloDelTipo(tipo) +
           " ne può salvare al massimo " + std::to_string(massimo) +
           ": con Salva Lista Come... si può scegliere un tipo di lista che li contenga!";
}

// The import's one message after the merge question: the summary, then the limit the list passes, when it does.
void LimiteNelRiepilogo(const MessaggiScriptati& messaggi, const std::string& limite) {
    ASSERT_EQ(messaggi.mostrati.size(), 2u) << messaggi.mostrati.back().testo; // the merge question, then the one box
    const auto& riepilogo = messaggi.mostrati[1];
    EXPECT_EQ(riepilogo.testo.rfind("Canali: ", 0), 0u) << riepilogo.testo;
    if (limite.empty()) {
        EXPECT_EQ(riepilogo.tipo, TipoMessaggio::Informazione);
        EXPECT_EQ(riepilogo.testo.find("La lista contiene"), std::string::npos) << riepilogo.testo;
        return;
    }
    EXPECT_EQ(riepilogo.tipo, TipoMessaggio::Esclamazione);
    const std::string fine = "\r\n" + limite;
    ASSERT_GE(riepilogo.testo.size(), fine.size());
    EXPECT_EQ(riepilogo.testo.substr(riepilogo.testo.size() - fine.size()), fine) << riepilogo.testo;
}

class LimitiTipo : public ModelloPulito {
protected:
    static std::int16_t NuovoTransponder(std::int16_t freq, Byte sat) {
        auto& l = Lista();
        DatiTransponder tp = TransponderDiProva(freq, sat, 0);
        tp.IdTransponder = l.NuovoIdTransponder();
        return l.AggiungiTransponder(tp);
    }

    static void NuoviCanali(int quanti, std::int16_t tp, bool radio, const std::string& prefisso) {
        auto& l = Lista();
        for (int k = 0; k < quanti; ++k) {
            DatiCanale c = CanaleDiProva(prefisso + std::to_string(k), static_cast<std::int16_t>(k + 1), tp);
            if (radio) c.Flag = static_cast<Byte>(c.Flag | FlagRadio);
            c.IdCanale = l.NuovoIdCanale();
            c.IdTransponder = l.TabTransponder[static_cast<std::size_t>(tp)].IdTransponder;
            l.AggiungiCanale(c);
        }
    }

    static void Apri(std::int16_t tipo, const std::string& percorso) {
        auto& l = Lista();
        RiempiTutteLeViste();
        l.TipoListaAperta = tipo;
        l.ListaAperta = true;
        l.ModalitaUnione = true;
        l.NomeFileLista = percorso;
        ImpostaHeaderDL9200(tipo);
    }

    // A DL4700 file of one satellite at 19.2°E with one transponder and canali channels of one kind.
    std::string FileDaUnire(int canali, bool radio) {
        SvuotaLista();
        auto& l = Lista();
        ImpostaNome(l.TabSatelliti[0], "Sat F");
        l.TabSatelliti[0].Gradi = 192;
        NuoviCanali(canali, NuovoTransponder(9500, 0), radio, "F");
        const std::string percorso = cartella + "/unire" + std::to_string(++file) + ".qvs";
        Apri(LISTA_DL4700, percorso);
        EXPECT_TRUE(ScriviListaTipo(percorso, LISTA_DL4700));
        ChiudiLista();
        SvuotaLista();
        return percorso;
    }

    // A REC-Z47 file of one satellite with one transponder and one channel of the provider "Nuovo".
    std::string FileConProvider() {
        SvuotaLista();
        auto& l = Lista();
        ImpostaNome(l.TabSatelliti[0], "Sat F");
        l.TabSatelliti[0].Gradi = 192;
        NuoviCanali(1, NuovoTransponder(9500, 0), false, "F");
        DatiProvider p;
        ImpostaNome(p, "Nuovo");
        l.TabCanali.Scrivi(0).IndiceProvider = l.AggiungiProvider(p);
        l.TabCanali.Scrivi(0).IdProvider = l.TabProvider[0].IdProvider;
        const std::string percorso = cartella + "/provider.z47";
        Apri(LISTA_RECZ47, percorso);
        EXPECT_TRUE(ScriviListaTipo(percorso, LISTA_RECZ47));
        ChiudiLista();
        SvuotaLista();
        return percorso;
    }

    static void NuoviProvider(int quanti) {
        for (int k = 0; k < quanti; ++k) {
            DatiProvider p;
            ImpostaNome(p, "P" + std::to_string(k));
            Lista().AggiungiProvider(p);
        }
    }

    // The open list before a merge that brings one satellite, one transponder and one channel.
    void ListaPrima(const Caso& c) {
        SvuotaLista();
        auto& l = Lista();
        const Contenuto& d = c.dopo;
        for (int s = 0; s < d.satelliti - 1; ++s) {
            ImpostaNome(l.TabSatelliti[static_cast<std::size_t>(s)], "S" + std::to_string(s));
            l.TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(200 + 10 * s);
        }
        for (int t = 0; t < d.transponder - 1; ++t)
            NuovoTransponder(static_cast<std::int16_t>(10000 + t), static_cast<Byte>(t < d.satelliti - 1 ? t : 0));
        const auto terrestre = static_cast<std::int16_t>(l.TabTransponder.size());
        for (int t = 0; t < d.terrestri; ++t)
            NuovoTransponder(static_cast<std::int16_t>(500 + 8 * t), SatelliteTerrestre);
        NuoviCanali(d.tv - (c.radio ? 0 : 1), 0, false, "T");
        NuoviCanali(d.radio - (c.radio ? 1 : 0), 0, true, "R");
        NuoviCanali(d.tvTerrestri, terrestre, false, "D");
        Apri(c.tipo, cartella + "/lista." + c.estensione);
    }

    // Merges the file of percorso, read as a list of type tipo.
    void Unisci(const std::string& percorso, std::int16_t tipo = LISTA_DL4700) {
        messaggi.mostrati.clear();
        messaggi.Rispondi(Risposta::Si); // merge
        dialoghi.Scegli(percorso, 1);
        ImportaListaMenu(tipo);
    }

    std::string cartella = CartellaTemporanea();
    DialoghiScriptati dialoghi;
    int file = 0;
};

const Caso Casi[] = {
    {"DL4700 canali al limite", LISTA_DL4700, "qvs", {.tv = 6000}},
    {"DL4700 canali oltre", LISTA_DL4700, "qvs", {.tv = 6001}, false, Superato{6001, "Canali", 6000, 45, " (6000)"}},
    {"DL4700 conta i canali terrestri",
     LISTA_DL4700,
     "qvs",
     {.terrestri = 1, .tv = 5990, .tvTerrestri = 11},
     false,
     Superato{6001, "Canali", 6000, 45, " (6000)"}},
    {"DL4700 transponder al limite", LISTA_DL4700, "qvs", {.transponder = 1600}},
    {"DL4700 transponder oltre",
     LISTA_DL4700,
     "qvs",
     {.transponder = 1601},
     false,
     Superato{1601, "Transponder", 1600, 44, " (1600)"}},
    {"REC-Z47 canali al limite", LISTA_RECZ47, "z47", {.tv = 6000}},
    {"REC-Z47 canali oltre", LISTA_RECZ47, "z47", {.tv = 6001}, false, Superato{6001, "Canali", 6000, 45, " (6000)"}},
    {"REC-Z47 transponder al limite", LISTA_RECZ47, "z47", {.transponder = 1600}},
    {"REC-Z47 transponder oltre, terrestri compresi",
     LISTA_RECZ47,
     "z47",
     {.transponder = 1600, .terrestri = 1},
     false,
     Superato{1601, "Transponder", 1600, 44, " (1600)"}},
    {"DL9200 satelliti al limite", LISTA_DL9200, "qvp", {.satelliti = 32, .transponder = 32}},
    {"DL9200 satelliti oltre",
     LISTA_DL9200,
     "qvp",
     {.satelliti = 33, .transponder = 33},
     false,
     Superato{33, "Satelliti", 32, 43, " (32)"}},
    {"DL9200 transponder al limite, terrestri esclusi", LISTA_DL9200, "qvp", {.transponder = 1000, .terrestri = 5}},
    {"DL9200 transponder oltre",
     LISTA_DL9200,
     "qvp",
     {.transponder = 1001},
     false,
     Superato{1001, "Transponder satellitari", 1000, 44, " (1000)"}},
    {"DL9200 canali al limite", LISTA_DL9200, "qvp", {.tv = 3000, .radio = 1000}},
    {"DL9200 canali oltre",
     LISTA_DL9200,
     "qvp",
     {.tv = 3001, .radio = 1000},
     false,
     Superato{4001, "Canali satellitari", 4000, 45, " (4000)"}},
    {"DL9200 canali terrestri esclusi", LISTA_DL9200, "qvp", {.terrestri = 1, .tv = 3901, .tvTerrestri = 200}},
    {"DL9200 canali satellitari oltre, terrestri a parte",
     LISTA_DL9200,
     "qvp",
     {.terrestri = 1, .tv = 4001, .tvTerrestri = 200},
     false,
     Superato{4001, "Canali satellitari", 4000, 45, " (4000)"}},
    {"REC-T7 canali al limite", LISTA_RECT7, "bin", {.tv = 5000}},
    {"REC-T7 canali oltre",
     LISTA_RECT7,
     "bin",
     {.tv = 5001},
     false,
     Superato{5001, "Canali satellitari", 5000, 45, " (5000)"}},
    {"REC-QB8 canali al limite", LISTA_RECQB8, "qvb", {.tv = 4000, .radio = 1000}},
    {"REC-QB8 canali oltre",
     LISTA_RECQB8,
     "qvb",
     {.tv = 4000, .radio = 1001},
     true,
     Superato{5001, "Canali satellitari", 5000, 45, " (5000)"}},
    {"DLT-6 canali Tv al limite", LISTA_DLT6, "bin", {.tv = 4200, .radio = 1396}},
    {"DLT-6 canali Tv oltre",
     LISTA_DLT6,
     "bin",
     {.tv = 4201},
     false,
     Superato{4201, "Canali Tv", 4200, 45, " (4200 Tv)"}},
    {"DLT-6 conta i canali Tv terrestri",
     LISTA_DLT6,
     "bin",
     {.terrestri = 1, .tv = 4100, .tvTerrestri = 101},
     false,
     Superato{4201, "Canali Tv", 4200, 45, " (4200 Tv)"}},
    {"DLT-6 canali radio oltre",
     LISTA_DLT6,
     "bin",
     {.tv = 0, .radio = 1397},
     true,
     Superato{1397, "Canali Radio", 1396, 45, " (1396 Radio)"}},
    {"DLT-6 transponder al limite", LISTA_DLT6, "bin", {.transponder = 3499, .terrestri = 1}},
    {"DLT-6 transponder oltre",
     LISTA_DLT6,
     "bin",
     {.transponder = 3500, .terrestri = 1},
     false,
     Superato{3501, "Transponder", 3500, 44, " (3500)"}},
    {"REC-T5 canali al limite, terrestri esclusi",
     LISTA_RECT5,
     "bin",
     {.terrestri = 1, .tv = 4200, .radio = 1100, .tvTerrestri = 50}},
    {"REC-T5 canali Tv oltre",
     LISTA_RECT5,
     "bin",
     {.tv = 4201},
     false,
     Superato{4201, "Canali Tv satellitari", 4200, 45, " (4200 Tv)"}},
    {"REC-T5 canali radio oltre",
     LISTA_RECT5,
     "bin",
     {.radio = 1101},
     true,
     Superato{1101, "Canali Radio satellitari", 1100, 45, " (1100 Radio)"}},
    {"REC-T5 transponder al limite, terrestri esclusi", LISTA_RECT5, "bin", {.transponder = 2040, .terrestri = 3}},
    {"REC-T5 transponder oltre",
     LISTA_RECT5,
     "bin",
     {.transponder = 2041},
     false,
     Superato{2041, "Transponder satellitari", 2040, 44, " (2040)"}},
    {"NDP contiene tutto",
     LISTA_NDP,
     "ndp",
     {.satelliti = 40, .transponder = 4000, .terrestri = 2, .tv = 7000, .radio = 2000, .tvTerrestri = 10}},
};

} // namespace

TEST_F(LimitiTipo, LImportazioneDiceIlLimiteCheIlSalvataggioRifiuta) {
    const std::string tv = FileDaUnire(1, false);
    const std::string radio = FileDaUnire(1, true);
    for (const auto& c : Casi) {
        SCOPED_TRACE(c.nome);
        ListaPrima(c);
        Unisci(c.radio ? radio : tv);
        const auto& d = c.dopo;
        ASSERT_EQ(Lista().NumCanali(), d.tv + d.radio + d.tvTerrestri);
        ASSERT_EQ(Lista().NumTransponder(), d.transponder + d.terrestri);
        ASSERT_EQ(ContaSatelliti(), d.satelliti);
        LimiteNelRiepilogo(messaggi, c.superato
                                         ? Avviso(c.superato->quanti, c.superato->cosa, c.tipo, c.superato->massimo)
                                         : std::string());

        messaggi.mostrati.clear();
        const bool salvata = SalvaLista();
        if (c.superato) {
            EXPECT_FALSE(salvata);
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            EXPECT_EQ(messaggi.mostrati[0].testo, MessaggioUtf8(c.superato->rifiuto) + c.superato->coda);
        } else {
            EXPECT_TRUE(salvata);
            for (const auto& m : messaggi.mostrati)
                for (int rifiuto : {43, 44, 45})
                    EXPECT_NE(m.testo.rfind(MessaggioUtf8(rifiuto), 0), 0u) << m.testo;
        }
        ChiudiLista();
    }
}

// A DLT-6 list of 4,000 TV channels takes a merge of 1,000 more: the import tells the TV limit that the save then
// refuses.
TEST_F(LimitiTipo, UnaListaDLT6OltreITvSiDiceAllUnione) {
    const std::string mille = FileDaUnire(1000, false);
    ListaPrima({.nome = "", .tipo = LISTA_DLT6, .estensione = "bin", .dopo = {.tv = 4001}});
    Unisci(mille);
    ASSERT_EQ(Lista().NumCanali(), 5000);
    LimiteNelRiepilogo(messaggi, Avviso(5000, "Canali Tv", LISTA_DLT6, 4200));
    messaggi.mostrati.clear();
    EXPECT_FALSE(SalvaLista());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, MessaggioUtf8(45) + " (4200 Tv)");
}

// A language text of message 54 without its places still tells the values, after it.
TEST_F(LimitiTipo, UnTestoSenzaPostiDiceComunqueIValori) {
    const std::string tv = FileDaUnire(1, false);
    ListaPrima({.nome = "", .tipo = LISTA_RECT5, .estensione = "bin", .dopo = {.tv = 4201}});
    TestiMsg[MsgOltreCapienzaTipo] = "Troppi!";
    Unisci(tv);
    LimiteNelRiepilogo(messaggi, "Troppi! 4201 Canali Tv satellitari REC-T5 4200");
}

// Mended: a REC-Z47 list past 999 providers (its 1000 provider records hold "No Name" first) was told nothing at the
// import, and its save failed with a runtime error ("Overflow") and the save-failure message. The import tells the
// limit, the save refuses the list as it refuses any limit, with no error and the old file whole; 999 save.
TEST_F(LimitiTipo, IProviderOltreIlLimiteDelREC_Z47SiDiconoESiRifiutano) {
    const std::string file = FileConProvider();
    for (int prima : {998, 999}) {
        SCOPED_TRACE(prima);
        ListaPrima({.nome = "", .tipo = LISTA_RECZ47, .estensione = "z47", .dopo = {}});
        NuoviProvider(prima);
        const std::string vecchio = Lista().NomeFileLista;
        ScriviFileAtomico(vecchio, std::vector<std::uint8_t>{1, 2, 3});
        Unisci(file, LISTA_RECZ47);
        ASSERT_EQ(Lista().NumProvider(), prima + 1);
        const std::string avviso = Avviso(1000, "Provider", LISTA_RECZ47, 999);
        // the summary and, past the limit, the warning
        LimiteNelRiepilogo(messaggi, prima == 999 ? avviso : std::string());
        messaggi.mostrati.clear();
        const bool salvata = SalvaLista();
        if (prima == 998) {
            EXPECT_TRUE(salvata);
            EXPECT_GT(LeggiFileIntero(vecchio).size(), 3u);
            ChiudiLista();
            continue;
        }
        // the refusal in the warning's words, and no runtime error
        EXPECT_FALSE(salvata);
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << messaggi.mostrati.back().testo;
        EXPECT_EQ(messaggi.mostrati[0].testo, avviso);
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
        EXPECT_EQ(LeggiFileIntero(vecchio), (std::vector<std::uint8_t>{1, 2, 3}));
        ChiudiLista();
    }
}

// Mended: message 54 came from the language file, but what the limit counts was fixed Italian words, so under
// another language the sentence mixed two. Those names are language texts too, and the save's refusal of the
// providers speaks the same language.
TEST_F(LimitiTipo, IlMessaggioDelLimiteParlaLaLinguaScelta) {
    const std::string lingua = cartella + "/English.ini";
    std::ofstream(lingua, std::ios::binary)
        << "[Label]\r\n331=Satellites\r\n332=Transponders\r\n333=Satellite transponders\r\n334=Channels\r\n"
           "335=Satellite channels\r\n336=TV channels\r\n337=Satellite TV channels\r\n338=Radio channels\r\n"
           "339=Satellite radio channels\r\n340=Providers\r\n"
           "[Msg]\r\n54=The list holds %s %s, but a %s list can save at most %s!\r\n";
    FileLingua = lingua;
    CaricaLingua();
    auto inglese = [](int quanti, const std::string& cosa, std::int16_t tipo, int massimo) {
        return "The list holds " + std::to_string(quanti) + " " + cosa + ", but a " + ModelloDelTipo(tipo) +
               " list can save at most " + std::to_string(massimo) + "!";
    };
    const std::string tv = FileDaUnire(1, false);
    const std::string radio = FileDaUnire(1, true);
    const struct {
        Caso caso;
        const char* cosa;
    } casi[] = {
        {{"", LISTA_DL4700, "qvs", {.tv = 6001}, false, Superato{6001, "", 6000, 45, ""}}, "Channels"},
        {{"", LISTA_DL9200, "qvp", {.satelliti = 33, .transponder = 33}, false, Superato{33, "", 32, 43, ""}},
         "Satellites"},
        {{"", LISTA_DL9200, "qvp", {.transponder = 1001}, false, Superato{1001, "", 1000, 44, ""}},
         "Satellite transponders"},
        {{"", LISTA_DLT6, "bin", {.transponder = 3500, .terrestri = 1}, false, Superato{3501, "", 3500, 44, ""}},
         "Transponders"},
        {{"", LISTA_RECT7, "bin", {.tv = 5001}, false, Superato{5001, "", 5000, 45, ""}}, "Satellite channels"},
        {{"", LISTA_DLT6, "bin", {.tv = 4201}, false, Superato{4201, "", 4200, 45, ""}}, "TV channels"},
        {{"", LISTA_RECT5, "bin", {.tv = 4201}, false, Superato{4201, "", 4200, 45, ""}}, "Satellite TV channels"},
        {{"", LISTA_DLT6, "bin", {.tv = 0, .radio = 1397}, true, Superato{1397, "", 1396, 45, ""}}, "Radio channels"},
        {{"", LISTA_RECT5, "bin", {.radio = 1101}, true, Superato{1101, "", 1100, 45, ""}}, "Satellite radio channels"},
    };
    for (const auto& [c, cosa] : casi) {
        SCOPED_TRACE(cosa);
        ListaPrima(c);
        Unisci(c.radio ? radio : tv);
        LimiteNelRiepilogo(messaggi, inglese(c.superato->quanti, cosa, c.tipo, c.superato->massimo));
        ChiudiLista();
    }
    const std::string provider = FileConProvider();
    ListaPrima({.nome = "", .tipo = LISTA_RECZ47, .estensione = "z47", .dopo = {}});
    NuoviProvider(999);
    Unisci(provider, LISTA_RECZ47);
    LimiteNelRiepilogo(messaggi, inglese(1000, "Providers", LISTA_RECZ47, 999));
    messaggi.mostrati.clear();
    EXPECT_FALSE(SalvaLista());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, inglese(1000, "Providers", LISTA_RECZ47, 999));
    ReimpostaImpostazioni();
    CaricaLingua();
}
