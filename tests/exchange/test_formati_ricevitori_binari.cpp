// File > Esporta and File > Importa for the binary lists of other receivers (GoldBox, TeleSystem, DVB2000, TopField,
// Samsung 9500, Echostar 2200): their dialogs, and a list going out and coming back through the two commands.
#include <gtest/gtest.h>

#include <string>

#include "exchange/EsportaLista.h"
#include "exchange/ImportaLista.h"
#include "exchange/ScelteFormati.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"

namespace {

// Runs the export and import commands for binary receiver lists through scripted dialogs, checking
// captions, filters, messages and the resulting list. One test walks a table of code pairs: it
// fills a small list, exports it, empties the model and imports the file again. The other hands
// one meaningless file to six import codes and expects each to refuse it. Both work on the global
// list, and the dialog answer must be queued before the command that asks for it.
class RicevitoriBinari : public ModelloPulito {
protected:
    // Three channels on one transponder of Astra 19.2E, as an open list.
    void RiempiLista() {
        auto& l = Lista();
        ImpostaNome(l.TabSatelliti[0], "Astra");
        // Tenths of a degree, so 192 is 19.2 east.
        l.TabSatelliti[0].Gradi = 192;
        auto tp = TransponderDiProva(11778, 0, 0x31);
        // The id is set before the transponder is added, because the channels below copy it to
        // point at their transponder.
        tp.IdTransponder = l.NuovoIdTransponder();
        l.AggiungiTransponder(tp);
        for (int k = 0; k < 3; ++k) {
            // The last argument is the transponder's index. It is 0 only if the list was empty on
            // entry, so a caller that loops must empty it between rounds.
            auto c = CanaleDiProva("Canale " + std::to_string(k), static_cast<std::int16_t>(100 + k), 0);
            c.IdCanale = l.NuovoIdCanale();
            c.IdTransponder = tp.IdTransponder;
            l.AggiungiCanale(c);
        }
        RiempiTutteLeViste();
        l.ListaAperta = true;
        l.ModalitaUnione = true;
    }

    std::string cartella = CartellaTemporanea();
    DialoghiScriptati dialoghi;
};

// One round trip. The two codes can differ: the six GoldBox export variants all come back through
// the single LISTA_GOLDBOX import.
struct Giro {
    std::int16_t esporta;
    std::int16_t importa;
    const char* titolo;
    // Only the part that varies; the test adds the "Lista Canali " prefix and the all-files entry.
    const char* filtro;
    // Extension without its dot, the same as the filter's first pattern.
    const char* finale;
};

const Giro Giri[] = {
    {LISTA_DVB2000, LISTA_DVB2000, "DVB2000", "DVB2000 (*.dvb)|*.dvb", "dvb"},
    {LISTA_TELESYSTEM, LISTA_TELESYSTEM, "TeleSystem TS4.0F", "TeleSystem 4.0F (*.bin)|*.bin", "bin"},
    {LISTA_GB_PIOPHILIPS_1999, LISTA_GOLDBOX, "GoldBox Pioneer-Philips 1999 Ch", "GoldBox (*.rcu;*.bin)|*.rcu;*.bin",
     "rcu"},
    {LISTA_GB_STRONG8000_1999, LISTA_GOLDBOX, "GoldBox Strong 8000 1999 Ch", "GoldBox (*.bin)|*.bin", "bin"},
    {LISTA_GB_STRONG8100_1999, LISTA_GOLDBOX, "GoldBox Strong 8100 1999 Ch", "GoldBox (*.bin)|*.bin", "bin"},
    {LISTA_GB_PIOPHILIPS_4091, LISTA_GOLDBOX, "GoldBox Pioneer-Philips 4091 Ch", "GoldBox (*.rcu;*.bin)|*.rcu;*.bin",
     "rcu"},
    {LISTA_GB_STRONG8000_4091, LISTA_GOLDBOX, "GoldBox Strong 8000 4091 Ch", "GoldBox (*.bin)|*.bin", "bin"},
    {LISTA_GB_STRONG8100_4091, LISTA_GOLDBOX, "GoldBox Strong 8100 4091 Ch", "GoldBox (*.bin)|*.bin", "bin"},
};

} // namespace

TEST_F(RicevitoriBinari, EsportaEReimportaDaiComandi) {
    for (const auto& g : Giri) {
        RiempiLista();
        const std::string file = cartella + "/lista." + g.finale;
        dialoghi.Scegli(file, 1);
        // Dropped so that the last message checked below comes from this export and not from the
        // previous round.
        messaggi.mostrati.clear();
        EsportaListaMenu(g.esporta);
        const auto& r = dialoghi.mostrati.back();
        EXPECT_EQ(r.titolo, std::string("Esporta Lista ") + g.titolo);
        // For the first row this gives "Lista Canali DVB2000 (*.dvb)|*.dvb|Tutti i File
        // (*.*)|*.*", where entry 1, the one scripted above, is *.dvb.
        EXPECT_EQ(r.filtro, std::string("Lista Canali ") + g.filtro + "|Tutti i File (*.*)|*.*");
        EXPECT_EQ(r.nomeFile, std::string("Nuova Lista.") + g.finale);
        ASSERT_FALSE(messaggi.mostrati.empty()) << g.esporta;
        EXPECT_EQ(messaggi.mostrati.back().testo, Cp1252AUtf8(TestiMsg[5])) << g.esporta;

        // The model is emptied before the import, so the channels counted afterwards can only come
        // from the file.
        ChiudiLista();
        SvuotaLista();
        RiempiTutteLeViste();
        dialoghi.Scegli(file, 1);
        std::int16_t codice = g.importa;
        ImportaListaMenu(codice);
        EXPECT_TRUE(Lista().ListaAperta) << g.esporta;
        // Stops the test on a wrong count, since the next check indexes the third channel.
        ASSERT_EQ(Lista().NumCanali(), 3) << g.esporta;
        EXPECT_EQ(Lista().TabCanali[2].Nome, "Canale 2") << g.esporta;
        EXPECT_EQ(Lista().NumTransponder(), 1) << g.esporta;
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Informazione) << g.esporta;
        // Leaves nothing behind: the next round again expects transponder index 0, three channels
        // and one transponder.
        ChiudiLista();
        SvuotaLista();
    }
}

TEST_F(RicevitoriBinari, ISoliLettoriHannoIlLoroDialogoERifiutanoUnFileEstraneo) {
    // Import wording differs from export: TeleSystem loses the "TS" before 4.0F, and GoldBox has
    // one entry that also accepts *.dat.
    struct Caso {
        std::int16_t codice;
        const char* titolo;
        const char* filtro;
    } casi[] = {
        {LISTA_TOPFIELD, "TopField 3000/4000", "TopField 3000/4000 (*.std)|*.std"},
        {LISTA_SAMSUNG9500, "Samsung 9500", "Samsung 9500 (*.sdb)|*.sdb"},
        {LISTA_ECHOSTAR2200, "Echostar 2200", "Echostar 2200 (*.bin)|*.bin"},
        {LISTA_GOLDBOX, "GoldBox", "GoldBox (*.bin;*.rcu;*.dat)|*.bin;*.rcu;*.dat"},
        {LISTA_TELESYSTEM, "TeleSystem 4.0F", "TeleSystem 4.0F (*.bin)|*.bin"},
        {LISTA_DVB2000, "DVB2000", "DVB2000 (*.dvb)|*.dvb"},
    };
    const std::string estraneo = cartella + "/estraneo.bin";
    // A thousand identical bytes serve all the cases; the scripted dialog returns this path even
    // where the filter asks for another extension, such as *.std.
    ScriviFileAtomico(estraneo, std::string(1000, 'x'));
    for (const auto& c : casi) {
        for (const auto& s : ScelteImporta()) {
            if (s.codice == c.codice) {
                EXPECT_TRUE(SceltaImportaDisponibile(s)) << c.codice;
            }
        }
        dialoghi.Scegli(estraneo, 1);
        messaggi.mostrati.clear();
        std::int16_t codice = c.codice;
        ImportaListaMenu(codice);
        const auto& r = dialoghi.mostrati.back();
        EXPECT_EQ(r.titolo, std::string("Importa Lista ") + c.titolo);
        EXPECT_EQ(r.filtro, std::string("Lista Canali ") + c.filtro + "|Tutti i File (*.*)|*.*");
        ASSERT_FALSE(messaggi.mostrati.empty()) << c.codice;
        EXPECT_EQ(messaggi.mostrati.back().testo, Cp1252AUtf8(TestiMsg[35])) << c.codice;
        // A refused file must leave no list open, so each case starts from the same closed state.
        EXPECT_FALSE(Lista().ListaAperta) << c.codice;
    }
}
