// File > Importa and File > Esporta through the scripted dialogs and messages, with fixture files written by the
// real writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/Convertitori.h"
#include "exchange/EsportaLista.h"
#include "exchange/FileNecessari.h"
#include "exchange/ImportaDiProva.h"
#include "exchange/ImportaLista.h"
#include "exchange/ScelteFormati.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/LetturaConScarti.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "native/ListaDL9200.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"
#include "support/OrologioScriptato.h"

namespace fs = std::filesystem;

namespace {

class ImportaEsporta : public ImportaDiProva {
protected:
    // File > Importa of file with codice, no list open, into a REC-T7 list, which the file's 5001 channels take past
    // its 5000: one box, which begins with inizio and ends with the limit.
    void ImportaOltreREC_T7(const std::string& file, std::int16_t codice, const std::string& inizio) {
        TipoListaDefault = LISTA_RECT7;
        messaggi.mostrati.clear();
        dialoghi.Scegli(file, 1);
        ImportaListaMenu(codice);
        ASSERT_EQ(Lista().NumCanali(), 5001);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        const std::string& testo = messaggi.mostrati[0].testo;
        EXPECT_EQ(testo.rfind(inizio, 0), 0u) << testo;
        EXPECT_TRUE(testo.ends_with("\r\nLa lista contiene 5001 Canali satellitari, ma una lista REC-T7 ne può "
                                    "salvare al massimo 5000: con Salva Lista Come... si può scegliere un tipo di "
                                    "lista che li contenga!"))
            << testo;
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    }
};

struct CasoImporta {
    std::int16_t codice;
    std::int16_t tipoFile;
    const char* nome;
};

const CasoImporta CasiImporta[] = {
    {LISTA_DL4700, LISTA_DL4700, "a.qvs"},
    {LISTA_RECZ47, LISTA_RECZ47, "a.z47"},
    {LISTA_DL9200, LISTA_DL9200, "a.qvp"},
    {LISTA_RECT7, LISTA_RECQB8, "a.qvb"},
    {LISTA_DLT6, LISTA_DLT6, "a.bin"},
    {LISTA_CLARKETECH, LISTA_CLARKETECH, "a.ndf"},
    {LISTA_CLARKETECH, LISTA_CLARKETECH_PLUS, "a.cndf"},
};

} // namespace

TEST_F(ImportaEsporta, OgniFamigliaNativaSostituisceOUnisce) {
    for (const auto& c : CasiImporta) {
        std::string percorso;
        if (c.tipoFile >= LISTA_CLARKETECH && c.tipoFile <= LISTA_CT5000HDC) {
            RiempiLista(LISTA_NDP, "F", 192, 11000);
            percorso = cartella + "/" + c.nome;
            ASSERT_TRUE(FormatoDi(c.tipoFile)->esporta->scrivi(percorso, false)) << c.nome;
            ChiudiLista();
            SvuotaLista();
        } else {
            percorso = FileDiProva(c.tipoFile, c.nome);
        }

        // No list open: the file becomes the list, unnamed and modified.
        messaggi.mostrati.clear();
        dialoghi.Scegli(percorso, 1);
        std::int16_t codice = c.codice;
        ImportaListaMenu(codice);
        EXPECT_TRUE(Lista().ListaAperta) << c.nome;
        EXPECT_EQ(Lista().NumCanali(), 3) << c.nome;
        EXPECT_TRUE(Lista().NomeFileLista.empty());
        EXPECT_TRUE(Lista().FlagModificata);
        ASSERT_FALSE(messaggi.mostrati.empty()) << c.nome;
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Informazione) << c.nome;
        EXPECT_EQ(messaggi.mostrati.back().testo.rfind("Canali: 3", 0), 0u) << messaggi.mostrati.back().testo;

        // A list open: Yes merges, the new channels going in at the selected channel.
        RiempiLista(LISTA_RECZ47, "L", 130, 12000);
        viste.SelezionaRiga(Vista::Canali, 2, true);
        messaggi.Rispondi(Risposta::Si);
        dialoghi.Scegli(percorso, 1);
        codice = c.codice;
        ImportaListaMenu(codice);
        EXPECT_EQ(Nomi(), (std::vector<std::string>{"L0", "F0", "F1", "F2", "L1", "L2"})) << c.nome;
        EXPECT_EQ(ContaSatelliti(), 2) << c.nome;
        ChiudiLista();
        SvuotaLista();
    }
}

TEST_F(ImportaEsporta, UnaSostituzioneFallitaLasciaLaListaComEra) {
    const std::string rotto = cartella + "/rotto.qvs";
    ScriviFileAtomico(rotto, std::vector<Byte>(100, 0x41));
    RiempiLista(LISTA_DL4700, "L", 130, 12000);
    Lista().NomeFileLista = "/x/lista.qvs";
    viste.AggiornaTitolo(Lista().NomeFileLista);
    const std::string titolo = viste.Titolo();
    messaggi.Rispondi(Risposta::No); // replace
    dialoghi.Scegli(rotto, 1);
    std::int16_t codice = LISTA_DL4700;
    ImportaListaMenu(codice);
    EXPECT_TRUE(Mostrato(35));
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"L0", "L1", "L2"}));
    EXPECT_EQ(Lista().NomeFileLista, "/x/lista.qvs");
    EXPECT_EQ(viste.Titolo(), titolo);
}

// A packed list whose unpacking fails: one message, which names the file, and the open list as it was.
TEST_F(ImportaEsporta, UnFileDanneggiatoSiDiceUnaVoltaColSuoNome) {
    RiempiLista(LISTA_NDP, "F", 192, 11000);
    const std::string buono = cartella + "/buono.cndf";
    ASSERT_TRUE(FormatoDi(LISTA_CLARKETECH_PLUS)->esporta->scrivi(buono, false));
    auto byte = LeggiFileIntero(buono);
    ASSERT_GT(byte.size(), 80u);
    for (std::size_t i = 60; i < byte.size(); ++i)
        byte[i] = static_cast<Byte>(byte[i] ^ 0x5A);
    const std::string rotto = cartella + "/rotto.cndf";
    ScriviFileAtomico(rotto, byte);
    RiempiLista(LISTA_DL4700, "L", 130, 12000);
    messaggi.Rispondi(Risposta::No); // replace
    dialoghi.Scegli(rotto, 1);
    std::int16_t codice = LISTA_CLARKETECH;
    ImportaListaMenu(codice);
    ASSERT_EQ(messaggi.mostrati.size(), 2u); // the merge question, then the one report
    EXPECT_EQ(messaggi.mostrati[1].testo, TestoMsgConPercorso(19, rotto));
    EXPECT_EQ(messaggi.mostrati[1].tipo, TipoMessaggio::Critico);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"L0", "L1", "L2"}));
}

// A merge that would take the list past 32,767 channels is refused whole, with one message that says the limit in
// the language's words; the list, its title and its undo history stay as they were.
TEST_F(ImportaEsporta, OltreIlLimiteDeiCanaliUnSoloMessaggio) {
    const std::string file = FileDiProva(LISTA_DL4700, "tre.qvs");
    RiempiLista(LISTA_RECZ47, "L", 130, 12000, MaxRecord16 - 1);
    SalvaStatoIniziale();
    const std::string titolo = viste.Titolo();
    const auto livello = LivelloUndo();
    Importa(file, LISTA_DL4700, Risposta::Si);
    ASSERT_EQ(messaggi.mostrati.size(), 2u); // the merge question, then the one report
    EXPECT_EQ(messaggi.mostrati[1].testo, Msg(35) + "\r\n" + Msg(45) + " (32767)");
    EXPECT_EQ(Lista().NumCanali(), MaxRecord16 - 1);
    EXPECT_FALSE(Lista().FlagModificata);
    EXPECT_EQ(viste.Titolo(), titolo);
    EXPECT_EQ(LivelloUndo(), livello);
}

// An import that leaves the list with more channels than its type saves says so once, at the import, in the one
// box of its summary; the save then refuses with the type's own limit alone, not followed by a second, generic box.
TEST_F(ImportaEsporta, UnaListaOltreLaCapienzaDelTipoSiDiceAllImportazione) {
    std::int16_t codice = LISTA_DL4700;
    ImportaOltreREC_T7(FileDiProva(LISTA_DL4700, "grande.qvs", 5001), codice, "Canali: 5001\r\n");

    messaggi.mostrati.clear();
    dialoghi.Scegli(cartella + "/grande.bin", 1);
    EXPECT_FALSE(SalvaLista());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Msg(45) + " (5000)");
    EXPECT_FALSE(fs::exists(cartella + "/grande.bin"));

    // A list within the limit of its type is not told anything beyond the summary.
    ChiudiLista();
    SvuotaLista();
    messaggi.mostrati.clear();
    dialoghi.Scegli(FileDiProva(LISTA_DL4700, "piccola.qvs"), 1);
    ImportaListaMenu(codice);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Informazione);
    EXPECT_EQ(messaggi.mostrati[0].testo.find("La lista contiene"), std::string::npos);
}

// A read that left records out, in a list it leaves past its type: one box, which tells in the order the user reads
// it what was left out, the summary and the limit.
TEST_F(ImportaEsporta, ILasciatiFuoriIlRiepilogoEIlLimiteInUnSoloMessaggio) {
    RiempiLista(LISTA_NDP, "F", 192, 11000, 5001);
    const std::string file = cartella + "/grande.sdx";
    ASSERT_TRUE(FormatoDi(LISTA_SATCODX)->esporta->scrivi(file, false));
    ChiudiLista();
    SvuotaLista();
    // A record cut short at the end of the file is left out.
    auto byte = LeggiFileIntero(file);
    const auto fineRiga = std::find_if(byte.begin(), byte.end(), [](Byte b) { return b == '\r' || b == '\n'; });
    ASSERT_GT(fineRiga - byte.begin(), 100);
    byte.insert(byte.end(), byte.begin(), byte.begin() + 100);
    ScriviFileAtomico(file, byte);
    ImportaOltreREC_T7(file, LISTA_SATCODX, Cp1252AUtf8(TestoRecordScartati(1)) + "\r\nCanali: 5001\r\n");
}

struct RecordDellaLista {
    std::vector<DatiCanale> canali;
    std::vector<DatiTransponder> transponder;
    std::vector<DatiProvider> provider;
    DatiSatellite satellite;
    DatiLNB lnb;
    bool operator==(const RecordDellaLista&) const = default;

    static RecordDellaLista Attuali() {
        const auto& m = Lista();
        return {m.TabCanali, m.TabTransponder, m.TabProvider, m.TabSatelliti[0], m.TabLNB[0]};
    }
};

// A merge is an import when it changed the list, whatever it added: updating the records it found, adding a provider
// or renaming a satellite gets the summary, an undo step and the modified mark. Only a merge that changed nothing
// is "nothing imported", and leaves the list, its title, its mark and its undo history as they were.
TEST_F(ImportaEsporta, UnUnioneEUnImportazioneQuandoCambiaLaLista) {
    struct Caso {
        const char* nome;
        void (*cambia)(ModelloLista&);
        bool aggiorna;                         // "update satellites / transponders / channels"
        bool (*cambiata)(const ModelloLista&); // nullptr: nothing may change
    };
    const Caso casi[] = {
        {"PIDs, symbol rate and LNB",
         [](ModelloLista& l) {
             l.TabCanali.Scrivi(0).VPid = {200};
             l.TabCanali.Scrivi(0).APid = {201};
             l.TabTransponder.Scrivi(0).SymbolRate = 22000;
             l.TabLNB[0].LNBFreqL = 9000;
         },
         true,
         [](const ModelloLista& l) {
             return l.TabCanali[0].VPid == std::vector<std::int16_t>{200} &&
                    l.TabCanali[0].APid == std::vector<std::int16_t>{201} && l.TabTransponder[0].SymbolRate == 22000 &&
                    l.TabLNB[0].LNBFreqL == 9000;
         }},
        {"a provider only",
         [](ModelloLista& l) { l.AggiungiProvider({.LenNome = 3, .Nome = "Rai", .IdProvider = l.NuovoIdProvider()}); },
         true, [](const ModelloLista& l) { return l.NumProvider() == 1 && l.TabProvider[0].Nome == "Rai"; }},
        {"a satellite renamed", [](ModelloLista& l) { ImpostaNome(l.TabSatelliti[0], "Astra 1KR"); }, true,
         [](const ModelloLista& l) { return l.TabSatelliti[0].Nome == "Astra 1KR"; }},
        {"the same list", nullptr, true, nullptr},
        {"PIDs, symbol rate and LNB, without the update options",
         [](ModelloLista& l) {
             l.TabCanali.Scrivi(0).VPid = {200};
             l.TabTransponder.Scrivi(0).SymbolRate = 22000;
             l.TabLNB[0].LNBFreqL = 9000;
         },
         false, nullptr},
    };
    const std::string lista = FileAstra(cartella, "lista.ndp", nullptr);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string file = FileAstra(cartella, "nuova.ndp", c.cambia);
        ASSERT_TRUE(ApriListaDiTipo(lista, LISTA_NDP));
        ControllaCanaliDoppi = true;
        AggiornaSat = AggiornaTp = AggiornaCh = c.aggiorna;
        const RecordDellaLista prima = RecordDellaLista::Attuali();
        const std::string titolo = viste.Titolo();
        const auto livello = LivelloUndo();
        Importa(file, LISTA_CLARKETECH, Risposta::Si);

        const auto& m = Lista();
        ASSERT_EQ(messaggi.mostrati.size(), 2u); // the merge question, then the one report
        const auto& detto = messaggi.mostrati[1];
        EXPECT_EQ(m.NumCanali(), 1);
        if (c.cambiata) {
            EXPECT_TRUE(c.cambiata(m));
            EXPECT_EQ(detto.tipo, TipoMessaggio::Informazione);
            EXPECT_EQ(detto.testo.rfind("Canali: 0\r\nTransponder: 0\r\nSatelliti: 0", 0), 0u) << detto.testo;
            EXPECT_TRUE(m.FlagModificata);
            EXPECT_NE(viste.Titolo(), titolo);
            EXPECT_EQ(LivelloUndo(), livello + 1);
        } else {
            EXPECT_EQ(detto.testo, Msg(36));
            EXPECT_TRUE(RecordDellaLista::Attuali() == prima);
            EXPECT_FALSE(m.FlagModificata);
            EXPECT_EQ(viste.Titolo(), titolo);
            EXPECT_EQ(LivelloUndo(), livello);
        }
        ChiudiLista();
    }
}

namespace {

void ProviderDelCanale(ModelloLista& l, const std::string& nome) {
    DatiProvider p;
    ImpostaNome(p, nome);
    p.IdProvider = l.NuovoIdProvider();
    l.TabCanali.Scrivi(0).IndiceProvider = l.AggiungiProvider(p);
    l.TabCanali.Scrivi(0).IdProvider = p.IdProvider;
}

std::string ProviderDelPrimoCanale() {
    const auto& l = Lista();
    const auto i = l.TabCanali[0].IndiceProvider;
    return i < 0 ? std::string("-") : l.TabProvider[static_cast<std::size_t>(i)].Nome;
}

} // namespace

// A merge that updates a channel gives it the provider the file gives it; a channel the file gives no provider, or
// one the merge does not update, keeps its own.
TEST_F(ImportaEsporta, UnUnioneCheAggiornaUnCanaleGliDaIlProviderDelFile) {
    struct Caso {
        const char* nome;
        void (*file)(ModelloLista&);
        bool aggiornaCh;
        const char* provider;
    };
    const Caso casi[] = {
        {"another provider", [](ModelloLista& l) { ProviderDelCanale(l, "Sky"); }, true, "Sky"},
        {"another provider, channels not updated", [](ModelloLista& l) { ProviderDelCanale(l, "Sky"); }, false, "Rai"},
        {"no provider", nullptr, true, "Rai"},
    };
    const std::string lista = FileAstra(cartella, "lista.ndp", [](ModelloLista& l) { ProviderDelCanale(l, "Rai"); });
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string file = FileAstra(cartella, "nuova.ndp", c.file);
        ASSERT_TRUE(ApriListaDiTipo(lista, LISTA_NDP));
        ASSERT_EQ(ProviderDelPrimoCanale(), "Rai");
        ControllaCanaliDoppi = true;
        AggiornaSat = AggiornaTp = true;
        AggiornaCh = c.aggiornaCh;
        Importa(file, LISTA_CLARKETECH, Risposta::Si);
        EXPECT_EQ(Lista().NumCanali(), 1);
        EXPECT_EQ(ProviderDelPrimoCanale(), c.provider);
        ChiudiLista();
    }
}

namespace {

void GruppoA(ModelloLista& l) {
    DatiPreferito a;
    ImpostaNome(a, "A");
    l.AggiungiPreferito(a);
}

void GruppiAESport(ModelloLista& l) {
    GruppoA(l);
    DatiPreferito sport;
    ImpostaNome(sport, "Sport");
    l.AggiungiPreferito(sport);
}

void SlotSenzaNome(ModelloLista& l) {
    ImpostaNome(l.TabSatelliti[0], "");
    l.TabSatelliti[0].Gradi = 0;
}

void SlotSenzaNomeConAltroLNB(ModelloLista& l) {
    SlotSenzaNome(l);
    l.TabLNB[0].LNBFreqL = 9000;
}

} // namespace

// What a merge brings that is the file's own is an import: a group the file names, even empty, and the LNB of a slot
// in use because it holds transponders, though it has no name and lies at 0.0, as for a named slot.
TEST_F(ImportaEsporta, UnUnioneCheAggiungeUnGruppoVuotoOCambiaLLNBDiUnoSlotSenzaNome) {
    struct Caso {
        const char* nome;
        void (*lista)(ModelloLista&);
        void (*file)(ModelloLista&);
        bool (*cambiata)(const ModelloLista&);
    };
    const Caso casi[] = {
        {"an empty group", GruppoA, GruppiAESport,
         [](const ModelloLista& l) { return l.NumPreferiti() == 2 && l.TabPreferiti[1].Nome == "Sport"; }},
        {"the LNB of an unnamed slot at 0.0", SlotSenzaNome, SlotSenzaNomeConAltroLNB,
         [](const ModelloLista& l) { return l.TabLNB[0].LNBFreqL == 9000 && l.NumTransponder() == 1; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string lista = FileAstra(cartella, "lista.ndp", c.lista);
        const std::string file = FileAstra(cartella, "nuova.ndp", c.file);
        ASSERT_TRUE(ApriListaDiTipo(lista, LISTA_NDP));
        ControllaCanaliDoppi = true;
        AggiornaSat = AggiornaTp = AggiornaCh = true;
        const std::string titolo = viste.Titolo();
        const auto livello = LivelloUndo();
        Importa(file, LISTA_CLARKETECH, Risposta::Si);

        const auto& m = Lista();
        ASSERT_EQ(messaggi.mostrati.size(), 2u); // the merge question, then the one report
        EXPECT_EQ(messaggi.mostrati[1].tipo, TipoMessaggio::Informazione) << messaggi.mostrati[1].testo;
        EXPECT_TRUE(c.cambiata(m));
        EXPECT_EQ(m.NumCanali(), 1);
        EXPECT_TRUE(m.FlagModificata);
        EXPECT_NE(viste.Titolo(), titolo);
        EXPECT_EQ(LivelloUndo(), livello + 1);
        ChiudiLista();
    }
}

// The groups a reader adds under its own names on every import are not the file's: a merge that only added them,
// empty, brought nothing, and leaves the list as it was.
TEST_F(ImportaEsporta, IGruppiFissiDelLettoreNonSonoUnImportazione) {
    for (const std::int16_t codice : {LISTA_IOTRONIC7121, LISTA_COSHIP2500}) {
        SCOPED_TRACE(codice);
        RiempiLista(LISTA_DL4700, "L", 130, 12000);
        const std::string file = cartella + "/fissi.txt";
        ASSERT_TRUE(FormatoDi(codice)->esporta->scrivi(file, false));
        SalvaStatoIniziale();
        const std::string titolo = viste.Titolo();
        const auto livello = LivelloUndo();
        ControllaCanaliDoppi = true;
        Importa(file, codice, Risposta::Si);
        ASSERT_EQ(messaggi.mostrati.size(), 2u);
        EXPECT_EQ(messaggi.mostrati[1].testo, Msg(36));
        EXPECT_TRUE(Lista().TabPreferiti.empty());
        EXPECT_FALSE(Lista().FlagModificata);
        EXPECT_EQ(viste.Titolo(), titolo);
        EXPECT_EQ(LivelloUndo(), livello);
        ChiudiLista();
    }
}

// A file of satellites and transponders without a channel (one this program writes) is a list all the same: it
// replaces the open list (one that has channels once the user says "Sì"), or becomes the list where none was open,
// and the summary says what came in. Only a list with channels is asked about.
TEST_F(ImportaEsporta, UnFileSenzaCanaliMaConTransponderSostituisceLaLista) {
    const std::string file = FileDiProva(LISTA_DL4700, "senza canali.qvs", 0);
    struct Caso {
        const char* nome;
        int canaliAperti; // -1: no list open
    };
    for (const Caso c :
         {Caso{"a list with channels open", 3}, Caso{"a list without channels open", 0}, Caso{"no list open", -1}}) {
        SCOPED_TRACE(c.nome);
        if (c.canaliAperti >= 0) RiempiLista(LISTA_RECZ47, "L", 130, 12000, c.canaliAperti);
        ImportaRispondendo(file, LISTA_DL4700, {Risposta::No, Risposta::Si}); // replace; "Sì" to a question
        EXPECT_EQ(Mostrato(MsgSostituireSenzaCanali), c.canaliAperti > 0);
        const auto& m = Lista();
        ASSERT_FALSE(messaggi.mostrati.empty());
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Informazione);
        EXPECT_EQ(messaggi.mostrati.back().testo.rfind("Canali: 0\r\nTransponder: 1\r\nSatelliti: 1", 0), 0u)
            << messaggi.mostrati.back().testo;
        EXPECT_TRUE(m.ListaAperta);
        EXPECT_TRUE(m.FlagModificata);
        EXPECT_EQ(m.NumCanali(), 0);
        ASSERT_EQ(m.NumTransponder(), 1);
        EXPECT_EQ(m.TabTransponder[0].Frequenza, 11000);
        EXPECT_EQ(m.TabSatelliti[0].Nome, "Sat F");
        EXPECT_EQ(LivelloUndo(), 1); // the empty list, then the import
        ChiudiLista();
        SvuotaLista();
    }
}

TEST_F(ImportaEsporta, DomandaDiSalvataggioEDialogoAnnullato) {
    RiempiLista(LISTA_DL4700, "L", 130, 12000);
    Lista().FlagModificata = true;
    messaggi.Rispondi(Risposta::Annulla);
    std::int16_t codice = LISTA_DL4700;
    ImportaListaMenu(codice);
    EXPECT_TRUE(dialoghi.mostrati.empty());

    // Yes with a save that is cancelled stops the import, as for the File commands.
    messaggi.Rispondi(Risposta::Si);
    dialoghi.Annulla(); // the save dialog of the unnamed list
    ImportaListaMenu(codice);
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);

    // A cancelled open dialog ends the command before the merge question.
    Lista().FlagModificata = false;
    messaggi.mostrati.clear();
    dialoghi.Annulla();
    ImportaListaMenu(codice);
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(Lista().NumCanali(), 3);
    const auto& r = dialoghi.mostrati.back();
    EXPECT_EQ(r.titolo, "Importa Lista Tolvaro DL4700");
    EXPECT_EQ(r.filtro, "Lista Canali Tolvaro DL4700 (*.qvs)|*.qvs|Tutti i File (*.*)|*.*");
}

TEST_F(ImportaEsporta, EsportaSoloICanaliSelezionati) {
    RiempiLista(LISTA_DL4700, "L", 130, 12000);
    Lista().NomeFileLista = cartella + "/mia.lista.qvs";
    const std::string destinazione = cartella + "/tabella.csv";
    viste.SelezionaRiga(Vista::Canali, 2, true);
    dialoghi.Scegli(destinazione, 1);
    messaggi.Rispondi(Risposta::Si); // only the selected channels
    EsportaListaMenu(LISTA_CSV);
    const auto& r = dialoghi.mostrati.back();
    EXPECT_EQ(r.titolo, "Esporta Lista Csv");
    EXPECT_EQ(r.nomeFile, cartella + "/mia.lista.csv");
    EXPECT_EQ(r.filtro, "Lista Canali Csv (*.csv)|*.csv|Tutti i File (*.*)|*.*");
    ASSERT_GE(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Msg(4));
    EXPECT_EQ(messaggi.mostrati[0].predefinita, Risposta::No);
    EXPECT_EQ(messaggi.mostrati.back().testo, Msg(5));
    const auto righe = LeggiFileIntero(destinazione);
    const std::string testo(righe.begin(), righe.end());
    EXPECT_NE(testo.find("\r\n2;L1;"), std::string::npos);
    EXPECT_EQ(testo.find("\r\n1;L0;"), std::string::npos);
    EXPECT_FALSE(Lista().FlagModificata);
}

TEST_F(ImportaEsporta, EsportaSenzaSelezioneNonChiedeEUnNomeNuovo) {
    RiempiLista(LISTA_NDP, "L", 130, 12000);
    dialoghi.Annulla();
    EsportaListaMenu(LISTA_CLARKETECH);
    EXPECT_EQ(dialoghi.mostrati.back().nomeFile, "Nuova Lista.ndf");
    EXPECT_TRUE(messaggi.mostrati.empty());
    // A packed Clarke-Tech export round-trips through the import.
    const std::string destinazione = cartella + "/x.cndf";
    dialoghi.Scegli(destinazione, 1);
    EsportaListaMenu(LISTA_CLARKETECH_PLUS);
    EXPECT_EQ(messaggi.mostrati.back().testo, Msg(5));
    EXPECT_TRUE(fs::exists(destinazione));
}

TEST_F(ImportaEsporta, LeScelteDeiSelettori) {
    const auto importa = ScelteImporta();
    const auto esporta = ScelteEsporta();
    ASSERT_EQ(importa.size(), 39u);
    ASSERT_EQ(esporta.size(), 47u);
    EXPECT_EQ(esporta[13].codice, LISTA_HTML);
    EXPECT_EQ(esporta[14].codice, LISTA_CSV);
    EXPECT_EQ(esporta[15].codice, LISTA_TESTO);
    EXPECT_EQ(esporta[31].codice, LISTA_ENIGMA2_V4);
    EXPECT_EQ(esporta[35].codice, LISTA_MEDIABOX_DLT7);
    EXPECT_EQ(esporta[37].codice, LISTA_ALI_MVISION400HD);
    EXPECT_EQ(importa[19].codice, LISTA_RECT7);
    std::set<std::int16_t> codiciImporta, codiciEsporta;
    for (const auto& s : importa)
        EXPECT_TRUE(codiciImporta.insert(s.codice).second) << s.didascalia;
    for (const auto& s : esporta)
        EXPECT_TRUE(codiciEsporta.insert(s.codice).second) << s.didascalia;
    // Every row of the table with an import or export face is reachable from its picker.
    for (const auto& r : TabellaFormati()) {
        if (r.importa && r.codice != LISTA_RECQB8) {
            EXPECT_TRUE(codiciImporta.count(r.codice)) << r.codice;
        }
        if (r.esporta) {
            EXPECT_TRUE(codiciEsporta.count(r.codice)) << r.codice;
        }
    }
    for (std::int16_t c : {LISTA_DL4700, LISTA_RECZ47, LISTA_DL9200, LISTA_RECT7, LISTA_DLT6, LISTA_CLARKETECH})
        for (const auto& s : importa) {
            if (s.codice == c) {
                EXPECT_TRUE(SceltaImportaDisponibile(s)) << c;
            }
        }
}

TEST_F(ImportaEsporta, ConvertitoriEsterni) {
    CartellaFileNecessari = cartella;
    const std::string cartellaStrumenti = cartella + "/HNFTools";
    fs::create_directories(cartellaStrumenti);
    EXPECT_FALSE(ConvertitoreUtilizzabile("manca-prova.exe"));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati.back().testo.rfind(
                  "Impossibile trovare il file " + cartellaStrumenti + "/manca-prova.exe!", 0),
              0u);

    struct Caso {
        const char* nome;
        const char* script;
        bool atteso;
    };
    const Caso casi[] = {
        {"copia-prova.exe", "#!/bin/sh\ncp \"$1\" \"$2\"\n", true},
        {"fallisce-prova.exe", "#!/bin/sh\ncp \"$1\" \"$2\"\nexit 3\n", false},
        {"vuoto-prova.exe", "#!/bin/sh\nexit 0\n", false},
    };
    const std::string sorgente = cartella + "/in.hnf";
    ScriviFileAtomico(sorgente, std::vector<Byte>{'x', 'y'});
    for (const auto& c : casi) {
        const std::string programma = cartellaStrumenti + "/" + c.nome;
        { std::ofstream(programma) << c.script; }
        fs::permissions(programma, fs::perms::owner_all);
        const std::string uscita = cartella + "/" + c.nome + ".out";
        ScriviFileAtomico(uscita, std::vector<Byte>{});
        EXPECT_EQ(EseguiConvertitore(c.nome, sorgente, uscita), c.atteso) << c.nome;
        fs::remove(programma);
    }
}

namespace {

// PATH as a test sets it, back as it was afterwards.
class PathDiProva {
public:
    explicit PathDiProva(const std::string& path) {
        if (const char* p = std::getenv("PATH")) prima_ = p;
        setenv("PATH", path.c_str(), 1);
    }
    ~PathDiProva() { setenv("PATH", prima_.c_str(), 1); }

private:
    std::string prima_;
};

// path as a Windows program started by the launcher sees it.
std::string PercorsoWindows(const std::string& path) {
    std::string windows = "Z:" + path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

void ScriviProgramma(const std::string& percorso, const std::string& testo) {
    { std::ofstream(percorso, std::ios::binary) << testo; }
    fs::permissions(percorso, fs::perms::owner_all);
}

} // namespace

// A converter that is a Windows program runs through the launcher found on PATH, with the converter and the same
// two arguments, the same time limit and the same exit-status rule; without a launcher the user is told what is
// needed and nothing runs.
TEST_F(ImportaEsporta, ConvertitoreWindowsAttraversoIlLanciatore) {
    CartellaFileNecessari = cartella;
    fs::create_directories(cartella + "/HNFTools");
    const std::string convertitore = cartella + "/HNFTools/mz-prova.exe";
    ScriviProgramma(convertitore, std::string("MZ\x90\x00", 4));
    const std::string lanciatori = cartella + "/bin";
    fs::create_directories(lanciatori);
    PathDiProva path(lanciatori);
    const std::string sorgente = cartella + "/in.hnf";
    const std::string uscita = cartella + "/out.fvt";
    ScriviFileAtomico(sorgente, std::vector<Byte>{'x', 'y'});

    EXPECT_FALSE(ConvertitoreFunzionaQui("mz-prova.exe"));
    EXPECT_FALSE(ConvertitoreUtilizzabile("mz-prova.exe"));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find(convertitore), std::string::npos);
    EXPECT_NE(messaggi.mostrati[0].testo.find("wine"), std::string::npos);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_FALSE(EseguiConvertitore("mz-prova.exe", sorgente, uscita));

    struct Caso {
        std::string script;
        bool atteso;
    };
    const Caso casi[] = {
        // The launcher gets the converter first, then the converter's own two arguments as the Windows program
        // reads them: the drive the launcher maps the file system to, and backslashes.
        {"#!/bin/sh\n[ \"$1\" = \"" + convertitore +
             "\" ] || exit 9\n"
             "[ \"$2\" = '" +
             PercorsoWindows(sorgente) + "' ] && [ \"$3\" = '" + PercorsoWindows(uscita) +
             "' ] || exit 8\n"
             "/bin/cp \"" +
             sorgente + "\" \"" + uscita + "\"\n",
         true},
        {"#!/bin/sh\n/bin/cp \"$2\" \"$3\"\nexit 3\n", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.script);
        ScriviProgramma(lanciatori + "/wine", c.script);
        fs::remove(uscita);
        EXPECT_TRUE(ConvertitoreFunzionaQui("mz-prova.exe"));
        EXPECT_EQ(EseguiConvertitore("mz-prova.exe", sorgente, uscita), c.atteso);
    }

    // A launcher that would write the file after the limit: the limit passes on the program's clock, scripted here,
    // and the launcher is stopped before it writes.
    ScriviProgramma(lanciatori + "/wine",
                    "#!/bin/sh\n/bin/sleep 30\n/bin/cp \"" + sorgente + "\" \"" + uscita + "\"\n");
    fs::remove(uscita);
    OrologioScriptato& orologio = UsaOrologioScriptato();
    const Istante inizio = orologio.Ora();
    EXPECT_FALSE(EseguiConvertitore("mz-prova.exe", sorgente, uscita));
    EXPECT_GE(orologio.Ora() - inizio, LimiteConvertitore) << "the limit is not on the program's clock";
    EXPECT_FALSE(fs::exists(uscita));
}

// An export that needs a file the program does not ship says so before the Save As dialog and the "only the
// selected channels?" question, naming the file and where it must be; with the file there, the dialog comes.
TEST_F(ImportaEsporta, LEsportazioneChiedeIFileMancantiPrimaDeiDialoghi) {
    CartellaFileNecessari = cartella;
    struct Caso {
        std::int16_t codice;
        const char* file;
    };
    const Caso casi[] = {
        {LISTA_VANTAGE, "SettingDLT7.bin"},
        {LISTA_MEDIABOX_DLT7, "SettingDLT7.bin"},
        {LISTA_MEDIABOX_STHD, "SettingST_V4.bin"},
        {LISTA_ALI_TRS82, "TRS-82.bin"},
        {LISTA_ALI_NEXPRO2500HDMI, "NexPro2500HDMI.bin"},
        {LISTA_HUMAX, "HNFTools/fvt2hnf.exe"},
    };
    RiempiLista(LISTA_RECZ47, "A", 130, 11766);
    viste.SelezionaRiga(Vista::Canali, 1, true);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        messaggi.mostrati.clear();
        EsportaListaMenu(c.codice);
        EXPECT_TRUE(dialoghi.mostrati.empty());
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        const auto& m = messaggi.mostrati[0];
        EXPECT_EQ(m.tipo, TipoMessaggio::Esclamazione);
        EXPECT_NE(m.testo.find(cartella + "/" + c.file + "!"), std::string::npos);
        EXPECT_NE(m.testo.find("cartella del programma"), std::string::npos);
    }
    // With the template there, the export goes on to its dialog (cancelled here).
    ScriviFileAtomico(cartella + "/SettingDLT7.bin", std::vector<Byte>(8192, 0));
    messaggi.mostrati.clear();
    EsportaListaMenu(LISTA_VANTAGE);
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// An export whose target cannot be written gives one message, which names it.
TEST_F(ImportaEsporta, LEsportazioneNonScrittaNominaIlFile) {
    RiempiLista(LISTA_RECZ47, "A", 130, 11766);
    const std::string percorso = cartella + "/manca/x.csv";
    dialoghi.Scegli(percorso, 1);
    EsportaListaMenu(LISTA_CSV);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoMsgConPercorso(7, percorso));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
}
