// The File commands through the scripted dialogs and messages: open, recent files, save, save as, new, close and
// the save question that guards them. Fixture files are written by the real writers.
#include <gtest/gtest.h>
#include <utility>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "exchange/ComandiFile.h"
#include "exchange/EsportaLista.h"
#include "exchange/TipoFile.h"
#include "formatcore/ElementiTralasciati.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "native/ListaDL9200.h"
#include "native_wcxt_ndp/CNDFContenitore.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/finestre/Clessidra.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

// The stored texts are in code page 1252 and the recorded messages in UTF-8; the conversion makes
// the two comparable.
std::string Msg(int n) {
    return Cp1252AUtf8(TestiMsg[n]);
}
std::string MsgConPercorso(int n, const std::string& percorso) {
    return TestoMsgConPercorso(n, percorso);
}

// Reads four bytes with the highest first: 06 F2 D2 41 gives 0x06F2D241. A buffer too short for
// them gives 0, so a missing header simply compares unequal to the magic number. The bytes are
// widened to 32 bits unsigned before the shift, since 0xFF moved up by 24 does not fit a signed
// int.
std::uint32_t LongBE(const std::vector<Byte>& b, std::size_t p) {
    if (b.size() < p + 4) return 0;
    return (std::uint32_t{b[p]} << 24) | (std::uint32_t{b[p + 1]} << 16) | (std::uint32_t{b[p + 2]} << 8) | b[p + 3];
}

// The fixture shares one temporary folder and one set of scripted dialogs within a test. A typical
// test writes a file with FileDiProva, queues the dialog's answer, runs the menu command and then
// looks at the model, the views and the messages.
class ComandiFile : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        cartella = CartellaTemporanea();
    }

    std::string Percorso(const std::string& nome) const { return cartella + "/" + nome; }

    // Three channels on one transponder of one satellite, as an opened list of type tipo.
    void RiempiLista(std::int16_t tipo, const std::string& nome = {}, bool modificata = false) {
        // The model is emptied first, so the satellite lands in slot 0 and the transponder at
        // index 0, the positions that the transponder and channels below are built with.
        SvuotaLista();
        auto& l = Lista();
        ImpostaNome(l.TabSatelliti[0], "Hot Bird");
        l.TabSatelliti[0].Gradi = 130;
        DatiTransponder tp = TransponderDiProva(11766, 0, 0);
        // The id is drawn before the transponder is added, because the channels below must carry
        // the same id as well as the index 0.
        tp.IdTransponder = l.NuovoIdTransponder();
        tp.IdSatellite = 0;
        l.AggiungiTransponder(tp);
        for (auto [n, sid] : {std::pair{"Uno", 101}, {"Due", 102}, {"Tre", 103}}) {
            DatiCanale c = CanaleDiProva(n, static_cast<std::int16_t>(sid), 0);
            c.IdCanale = l.NuovoIdCanale();
            c.IdTransponder = tp.IdTransponder;
            l.AggiungiCanale(c);
        }
        // No open command runs here, so the views are filled by hand; otherwise they would still
        // show the rows of the previous list.
        auto& v = ServiziVista();
        v.RiempiListaCanali();
        v.RiempiListaTransponder();
        v.RiempiListaSatelliti();
        v.RiempiListaPreferiti();
        l.TipoListaAperta = tipo;
        l.NomeFileLista = nome;
        l.ListaAperta = true;
        l.ModalitaUnione = true;
        l.FlagModificata = modificata;
        // Only the types of the DL9200 family have a header, and their writers need one that
        // matches the type, so it is set once the type is known.
        if (FamigliaDL9200(tipo)) ImpostaHeaderDL9200(tipo);
    }

    // A list file of the given type written by its real writer; the model is emptied again afterwards.
    std::string FileDiProva(std::int16_t tipo, const std::string& nome) {
        RiempiLista(tipo);
        std::string percorso = Percorso(nome);
        EXPECT_TRUE(ScriviListaTipo(percorso, tipo)) << nome;
        SvuotaLista();
        // The type is left at DL4700 on purpose. An open that failed to set the type of, say, a
        // REC-T7 file would then be noticed.
        Lista().TipoListaAperta = LISTA_DL4700;
        return percorso;
    }

    // The state expected after a successful open of a file from FileDiProva, which explains the
    // three channels. It includes an empty undo history and the file at the head of the recent
    // ones, so it does not fit a list that was received or left unnamed.
    void ControllaListaAperta(const std::string& percorso, std::int16_t tipo) {
        const auto& l = Lista();
        EXPECT_TRUE(l.ListaAperta);
        EXPECT_TRUE(l.ModalitaUnione);
        EXPECT_FALSE(l.FlagModificata);
        EXPECT_EQ(l.NomeFileLista, percorso);
        EXPECT_EQ(l.TipoListaAperta, tipo);
        EXPECT_EQ(l.NumCanali(), 3);
        EXPECT_EQ(FileRecente[0], percorso);
        EXPECT_EQ(LivelloUndo(), 0);
        EXPECT_EQ(viste.Titolo(), TitoloFinestra(percorso));
        EXPECT_TRUE(viste.PulsanteAbilitato("SalvaLista"));
    }

    // Looks through the messages shown so far and asks for the text and the kind together, so the
    // right text with the wrong icon does not count. Where a test needs it to be the sole message,
    // it checks the number separately.
    bool Messaggio(int n, const std::string& percorso, TipoMessaggio tipo) const {
        for (const auto& m : messaggi.mostrati)
            if (m.testo == MsgConPercorso(n, percorso) && m.tipo == tipo) return true;
        return false;
    }

    DialoghiScriptati dialoghi;
    std::string cartella;
};

// One list type with a file name that suits it and its entry in the Open dialog. Entries count
// from 1, in the order of the filter text.
struct FormatoDiProva {
    std::int16_t tipo;
    const char* nome;
    int voce; // the filter entry of the Open dialog
};

const FormatoDiProva Formati[] = {
    {LISTA_RECZ47, "lista.z47", 1}, {LISTA_DL4700, "lista.qvs", 2}, {LISTA_DL9200, "lista.qvp", 3},
    {LISTA_RECT7, "t7.bin", 4},     {LISTA_RECQB8, "lista.qvb", 5}, {LISTA_DLT6, "dlt6.bin", 6},
    {LISTA_RECT5, "t5.bin", 7},     {LISTA_NDP, "lista.ndp", 8},
};

} // namespace

TEST_F(ComandiFile, OpenReadsWithTheReaderOfTheChosenEntry) {
    for (const auto& f : Formati) {
        SCOPED_TRACE(f.nome);
        // The file is made anew on each pass and the model is emptied with it, so the three
        // channels found later can come only from the open.
        std::string percorso = FileDiProva(f.tipo, f.nome);
        dialoghi.Scegli(percorso, f.voce);
        Mnu_ApriLista_Click();
        ControllaListaAperta(percorso, f.tipo);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
    // The first request is the one inspected, since it was made before any list of this test had
    // been opened.
    const auto& r = dialoghi.mostrati.front();
    EXPECT_EQ(r.tipo, TipoDialogoFile::Apri);
    EXPECT_EQ(r.titolo, "Apri Lista");
    EXPECT_TRUE(r.fileDeveEsistere);
    EXPECT_EQ(r.nomeFile, "");
    EXPECT_EQ(r.filtroPredefinito, 4); // the default type REC-T7
    // Searching backwards from position 0 can match only at the start of the text, so this checks
    // how the filter begins.
    EXPECT_EQ(r.filtro.rfind("Lista Canali REC-Z47 (*.z47;*wdb)|*.z47;*.wdb|Lista Canali DL4700 (*.qvs)|*.qvs|", 0),
              0u);
    EXPECT_NE(r.filtro.find("|Lista Canali NDP (*.ndp;*.cndp)|*.ndp;*.cndp|Tutti i File (*.*)|*.*"), std::string::npos);
}

// A .bin file holds one of several list types; its header tells which, whatever filter entry is in use.
TEST_F(ComandiFile, OpenDetectsABinFileByItsHeader) {
    for (std::int16_t tipo : {LISTA_DLT6, LISTA_RECT5, LISTA_RECQB8, LISTA_RECT7}) {
        const std::string percorso = FileDiProva(tipo, "lista" + std::to_string(tipo) + ".bin");
        // Entries 4, 5 and 6 stand for types that use .bin and 9 is "all files". Most pairings are
        // therefore mismatched, and the header must win over the entry.
        for (int voce : {4, 5, 6, 9}) {
            SCOPED_TRACE(std::to_string(tipo) + " voce " + std::to_string(voce));
            // Without this a refused open would leave the three channels of the previous pass in
            // place and look like a success.
            SvuotaLista();
            dialoghi.Scegli(percorso, voce);
            Mnu_ApriLista_Click();
            ControllaListaAperta(percorso, tipo);
            EXPECT_TRUE(messaggi.mostrati.empty());
        }
    }
}

// A list whose name tells its type opens under any filter entry, the preselected one of the default type and
// "all files" included; packed NDP lists among them.
TEST_F(ComandiFile, OpenTakesTheTypeFromANameThatTellsItWhateverTheEntry) {
    // The table covers both extensions of REC-Z47 and both of NDP. The loop below opens each file
    // under all nine entries, so the voce given here is not used.
    const FormatoDiProva perNome[] = {{LISTA_RECZ47, "lista.z47", 1}, {LISTA_RECZ47, "lista.wdb", 1},
                                      {LISTA_DL4700, "lista.qvs", 2}, {LISTA_DL9200, "lista.qvp", 3},
                                      {LISTA_NDP, "lista.ndp", 8},    {LISTA_NDP, "lista.cndp", 8}};
    for (const auto& f : perNome) {
        const std::string percorso = FileDiProva(f.tipo, f.nome);
        for (int voce = 1; voce <= 9; ++voce) {
            SCOPED_TRACE(std::string(f.nome) + " voce " + std::to_string(voce));
            SvuotaLista();
            dialoghi.Scegli(percorso, voce);
            Mnu_ApriLista_Click();
            ControllaListaAperta(percorso, f.tipo);
            EXPECT_TRUE(messaggi.mostrati.empty());
        }
    }
}

// A name that tells nothing leaves the type to the filter entry.
TEST_F(ComandiFile, OpenTakesTheTypeFromTheEntryForANameThatTellsNothing) {
    // The extension .dat belongs to none of the types, so entry 2 alone decides for DL4700.
    const std::string percorso = FileDiProva(LISTA_DL4700, "lista.dat");
    dialoghi.Scegli(percorso, 2);
    Mnu_ApriLista_Click();
    ControllaListaAperta(percorso, LISTA_DL4700);
    EXPECT_TRUE(messaggi.mostrati.empty());

    SvuotaLista();
    // "all files": the NDP reader refuses a DL4700 list, whose content then tells its type.
    dialoghi.Scegli(percorso, 9);
    Mnu_ApriLista_Click();
    ControllaListaAperta(percorso, LISTA_DL4700);
    EXPECT_TRUE(messaggi.mostrati.empty());

    SvuotaLista();
    const std::string testo = Percorso("testo.dat");
    // Forty letters x fit none of the list types, so neither the NDP reader nor the look at the
    // content can accept them. One refusal is expected, and either of two texts will do, since
    // what matters is that the file is named and not opened.
    ScriviFileAtomico(testo, std::string(40, 'x'));
    dialoghi.Scegli(testo, 9);
    Mnu_ApriLista_Click();
    EXPECT_FALSE(Lista().ListaAperta);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(Messaggio(27, testo, TipoMessaggio::Critico) || Messaggio(28, testo, TipoMessaggio::Critico));
}

// A file that cannot be opened costs nothing: the list on screen stays as it was, with its name, type, changes,
// history and title.
TEST_F(ComandiFile, RefusedFileSaysWhyAndKeepsTheOpenList) {
    std::string buono = FileDiProva(LISTA_DL4700, "buono.qvs");
    auto byte = LeggiFileIntero(buono);
    struct Caso {
        const char* nome;
        std::vector<std::uint8_t> byte;
        int messaggio;
    };
    // One byte in three is overwritten, starting with the first, which keeps the length right but
    // ruins the content. This separates damaged content, message 28, from a file that is too
    // short, message 30.
    std::vector<std::uint8_t> corrotto = byte;
    for (std::size_t i = 0; i < corrotto.size(); i += 3)
        corrotto[i] = 0xFF;
    // Half a file and an empty one are both reported as too short. The folder has no content to
    // judge and gets message 19.
    const Caso casi[] = {
        {"troncato.qvs", std::vector<std::uint8_t>(byte.begin(), byte.begin() + byte.size() / 2), 30},
        {"corrotto.qvs", corrotto, 28},
        {"vuoto.qvs", {}, 30},
        {"cartella.qvs", {}, 19},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string percorso = Percorso(c.nome);
        // A folder with a list's name passes the dialog like a file does, and the open then fails
        // when it tries to read it.
        if (std::string(c.nome) == "cartella.qvs")
            fs::create_directory(percorso);
        else
            ScriviFileAtomico(percorso, c.byte);
        RiempiLista(LISTA_RECT7, Percorso("vecchia.bin"));
        // The order builds a history of exactly one step: clear it, store the starting state,
        // change a name, then report the change. The checks after the refused open count that step
        // and finally undo it.
        AzzeraUndo();
        SalvaStatoIniziale();
        ImpostaNome(Lista().TabCanali.Scrivi(0), "Cambiato");
        ListaModificata();
        // Title, channels and header are copied before the command, so they can be compared with
        // the model afterwards even if the open had replaced them on the way.
        const std::string titolo = viste.Titolo();
        const auto canali = Lista().TabCanali;
        const auto header = Lista().HeaderDL9200;
        // A known list of recent files shows whether the refused path was put into it: the first
        // place must still be this one and the second still empty.
        FileRecente = {"/altro/uno.qvs", "", "", ""};
        messaggi.mostrati.clear();

        // The list on screen is modified, so the open asks the save question before its dialog.
        // The answer must be queued ahead of the command.
        messaggi.Rispondi(Risposta::No); // the changes are not saved first
        dialoghi.Scegli(percorso, 2);
        Mnu_ApriLista_Click();

        const auto& l = Lista();
        EXPECT_TRUE(l.ListaAperta);
        EXPECT_TRUE(l.ModalitaUnione);
        EXPECT_TRUE(l.FlagModificata);
        EXPECT_EQ(l.NomeFileLista, Percorso("vecchia.bin"));
        EXPECT_EQ(l.TipoListaAperta, LISTA_RECT7);
        EXPECT_EQ(l.HeaderDL9200, header);
        EXPECT_EQ(l.TabCanali, canali);
        EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 3);
        // A reader that had cleared the history before it failed would show 0 here.
        EXPECT_EQ(LivelloUndo(), 1);
        // The save question, then the refusal alone: a folder, too, gets no runtime error of its own.
        ASSERT_EQ(messaggi.mostrati.size(), 2u);
        EXPECT_EQ(messaggi.mostrati.back().testo, MsgConPercorso(c.messaggio, percorso));
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Critico);
        EXPECT_EQ(FileRecente[0], "/altro/uno.qvs");
        EXPECT_EQ(FileRecente[1], "");
        EXPECT_EQ(viste.Titolo(), titolo);
        EXPECT_TRUE(viste.PulsanteAbilitato("SalvaLista"));
        // Counting the step is not enough, so it is applied: the name goes from "Cambiato" back to
        // "Uno", which proves that the stored state survived the refused open too.
        ApplicaUndo();
        EXPECT_EQ(l.TabCanali[0].Nome, "Uno");
    }
}

// A damaged packed list (its unpacking fails) gives the one refusal that names the file and says what is wrong
// with it, under any entry. The container: the list's 16-byte header, "CNDF" and the chunk's two sizes, the LHA
// member header at 28 (its checksum at 29, its data's CRC at 50), the packed data from 55.
TEST_F(ComandiFile, DamagedPackedListSaysWhatIsWrongNamingIt) {
    struct Caso {
        const char* nome;
        // Each case changes a fresh copy of the good file in place, so the damages do not add up.
        std::function<void(std::vector<std::uint8_t>&)> danno;
        int messaggio;
    };
    // The two cuts fall in different parts: 19 bytes end before the LHA header at 28, and 60 bytes
    // end just after the packed data has begun at 55. Both are reported as too short with message
    // 30, while a wrong checksum or CRC gives 27.
    const Caso casi[] = {
        {"CRC dei dati",
         [](auto& b) {
             b[50] ^= 0x01;
             b[29] = static_cast<std::uint8_t>(b[29] + 1);
         },
         27},
        {"checksum dell'intestazione", [](auto& b) { b[29] ^= 0x01; }, 27},
        {"19 byte", [](auto& b) { b.resize(19); }, 30},
        {"troncato nei dati", [](auto& b) { b.resize(60); }, 30},
        {"metodo sconosciuto",
         [](auto& b) {
             // The header checksum is a sum of bytes. Turning '5' into '7' adds 2, so byte 29 is
             // raised by 2 as well; otherwise the reader would stop at the checksum with message
             // 27 and never judge the method.
             b[33] = '7';
             b[29] = static_cast<std::uint8_t>(b[29] + 2);
         },
         31},
    };
    const auto buono = LeggiFileIntero(FileDiProva(LISTA_NDP, "buono.cndp"));
    // The file must be clearly longer than 60 bytes, or the cut inside the packed data would
    // remove nothing. The next check makes sure that the method digit is where the last case
    // changes it.
    ASSERT_GT(buono.size(), 80u);
    ASSERT_EQ(buono[33], '5'); // "-lh5-"
    for (const auto& c : casi) {
        auto byte = buono;
        c.danno(byte);
        const std::string percorso = Percorso("danneggiato.cndp");
        ScriviFileAtomico(percorso, byte);
        // Entry 8 is the NDP one and 4 is another type's. The refusal must be the same, since the
        // name already tells that the file is NDP.
        for (int voce : {4, 8}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(voce));
            messaggi.mostrati.clear();
            dialoghi.Scegli(percorso, voce);
            Mnu_ApriLista_Click();
            EXPECT_FALSE(Lista().ListaAperta);
            // One message only: a failed unpacking must not be followed by a second complaint from
            // the list reader.
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            EXPECT_EQ(messaggi.mostrati[0].testo, MsgConPercorso(c.messaggio, percorso));
            EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
        }
    }
}

// Without a list open, a refused file leaves none.
TEST_F(ComandiFile, RefusedFileWithoutAListLeavesNone) {
    std::string percorso = Percorso("vuoto.qvs");
    ScriviFileAtomico(percorso, std::string());
    ChiudiLista();
    // The title is set by hand to that of the program without a list, so the check after the
    // refusal has a known value to compare with.
    viste.ImpostaTitolo(TitoloApplicazione);
    dialoghi.Scegli(percorso, 2);
    Mnu_ApriLista_Click();
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(Lista().NumCanali(), 0);
    EXPECT_EQ(viste.Titolo(), TitoloApplicazione);
    // The commands and views that need a list must still be off, since the failed open did not
    // produce one.
    EXPECT_FALSE(viste.PulsanteAbilitato("SalvaLista"));
    EXPECT_FALSE(viste.VistaAbilitata(Vista::Canali));
    EXPECT_TRUE(Messaggio(30, percorso, TipoMessaggio::Critico));
}

// A damaged list says what is wrong with it; a list under another type's extension opens as what it holds.
TEST_F(ComandiFile, OpenSaysWhatIsWrongOrReadsTheContent) {
    struct Caso {
        const char* nome;
        std::int16_t scritto; // the list type written
        const char* aperto;   // the name it is opened under
        std::function<void(std::vector<std::uint8_t>&)> danno;
        int messaggio; // 0: the list opens as the type written
    };
    // Half the bytes are dropped, which keeps the beginning of the file as it was. The type can
    // still be recognised, so the message can speak of a short file rather than an unknown one.
    const auto tronca = [](std::vector<std::uint8_t>& b) { b.resize(b.size() / 2); };
    // Three kinds of case are mixed here. Damage under the right name gives 27, 28, 30 or 31
    // according to what is wrong. A sound list under another type's extension opens with message
    // 0. The last two combine both: a cut DL4700 list named .z47 is still reported as short, while
    // plain text is reported as no list at all.
    const Caso casi[] = {
        {"DL4700 troncato", LISTA_DL4700, "a.qvs", tronca, 30},
        {"REC-Z47 troncato", LISTA_RECZ47, "a.z47", tronca, 30},
        {"REC-T7 troncato", LISTA_RECT7, "a.bin", tronca, 30},
        {"REC-T7 con un byte cambiato", LISTA_RECT7, "a.qv2", [](auto& b) { b[100] ^= 0x40; }, 27},
        {"DL4700 con troppi satelliti", LISTA_DL4700, "a.qvs", [](auto& b) { b[1] = 1; }, 28},
        {"DL4700 senza segno di apertura", LISTA_DL4700, "a.qvs", [](auto& b) { b[6] = 0; }, 31},
        {"REC-Z47 senza segno di apertura", LISTA_RECZ47, "a.wdb", [](auto& b) { b[0] = 0; }, 31},
        {"DL4700 come .z47", LISTA_DL4700, "b.z47", nullptr, 0},
        {"REC-T7 come .qvs", LISTA_RECT7, "b.qvs", nullptr, 0},
        {"REC-Z47 come .qvp", LISTA_RECZ47, "b.qvp", nullptr, 0},
        {"DL4700 troncato come .z47", LISTA_DL4700, "c.z47", tronca, 30},
        {"testo come .z47", LISTA_DL4700, "d.z47", [](auto& b) { b.assign(40, 'x'); }, 31},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The list is first written under a neutral name and its bytes are then stored again under
        // the tested one. In this way the writer works normally, and both the damage and the
        // misleading extension are added afterwards.
        auto byte = LeggiFileIntero(FileDiProva(c.scritto, "scritto"));
        // An empty function means no damage; calling it would throw, so it is tested first.
        if (c.danno) c.danno(byte);
        const std::string percorso = Percorso(c.aperto);
        ScriviFileAtomico(percorso, byte);
        messaggi.mostrati.clear();
        // The type is taken from the name, as for a file opened without a filter entry. For b.z47
        // it is a wrong guess that the open has to correct from the content.
        const bool aperta = ApriListaDiTipo(percorso, TipoListaDaFile(percorso));
        if (c.messaggio == 0) {
            ASSERT_TRUE(aperta);
            // The type checked is the one written, not the one the extension suggests.
            ControllaListaAperta(percorso, c.scritto);
            EXPECT_TRUE(messaggi.mostrati.empty());
        } else {
            EXPECT_FALSE(aperta);
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            EXPECT_EQ(messaggi.mostrati[0].testo, MsgConPercorso(c.messaggio, percorso));
        }
    }
}

TEST_F(ComandiFile, TypeWithoutAReaderIsRefusedWithMessage19) {
    std::string percorso = FileDiProva(LISTA_DL4700, "lista.qvs");
    RiempiLista(LISTA_DL4700, Percorso("vecchia.qvs"));
    // ApriLista reads with the type found in the model, so an unknown number placed here stands
    // for a type that has no reader. The three channels of the old list must still be there
    // afterwards.
    Lista().TipoListaAperta = 99;
    ApriLista(percorso);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().NumCanali(), 3);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(Messaggio(19, percorso, TipoMessaggio::Critico));
}

// The views that an open shows: the transponder view only when the list has transponders, then the view that
// had the focus, which gets it back.
TEST_F(ComandiFile, OpenShowsTheFocusedViewAgain) {
    // Keeps the in-memory views as they are and replaces only the showing of a view, which is
    // recorded in order. The order matters, because the view shown last is the one the user is
    // left with.
    struct VisteRegistrate : VisteInMemoria {
        void MostraVista(Vista v) override { mostrate.push_back(v); }
        std::vector<Vista> mostrate;
    };
    struct Caso {
        const char* nome;
        bool conTransponder;
        std::int16_t focus;
        std::vector<Vista> mostrate;
        Vista fuoco;
    };
    // With the focus on the transponders the view appears once, not twice. Without transponders
    // that view is skipped, and the focused one is shown directly.
    const Caso casi[] = {
        {"vuota, canali", false, VIS_CANALI, {Vista::Canali}, Vista::Canali},
        {"piena, canali", true, VIS_CANALI, {Vista::Transponder, Vista::Canali}, Vista::Canali},
        {"piena, transponder", true, VIS_TRANSPONDER, {Vista::Transponder}, Vista::Transponder},
        {"piena, satelliti", true, VIS_SATELLITI, {Vista::Transponder, Vista::Satelliti}, Vista::Satelliti},
        {"vuota, preferiti", false, VIS_PREFERITI, {Vista::Preferiti}, Vista::Preferiti},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RiempiLista(LISTA_DL4700);
        if (!c.conTransponder) {
            // The channels go together with the transponders, since a channel without its
            // transponder would be written with a link to nothing.
            Lista().TabCanali.clear();
            Lista().TabTransponder.clear();
        }
        std::string percorso = Percorso(std::string(c.nome) + ".qvs");
        ASSERT_TRUE(ScriviListaTipo(percorso, LISTA_DL4700));
        SvuotaLista();

        VisteRegistrate registrate;
        // The recorder is a local object and takes the place of the fixture's views just for the
        // open. It is replaced again right after, before it goes out of scope, or the service
        // would keep a pointer to a destroyed object.
        ImpostaServiziVista(&registrate);
        Lista().ListaCorrente = c.focus;
        Lista().TipoListaAperta = LISTA_DL4700;
        ApriLista(percorso);
        ImpostaServiziVista(&viste);

        EXPECT_TRUE(Lista().ListaAperta);
        EXPECT_EQ(registrate.mostrate, c.mostrate);
        EXPECT_EQ(registrate.Fuoco(), c.fuoco);
        // Showing the transponder view on the way must not change which view counts as the current
        // one.
        EXPECT_EQ(Lista().ListaCorrente, c.focus);
        EXPECT_EQ(registrate.NumeroRighe(Vista::Transponder), c.conTransponder ? 1 : 0);
    }
}

TEST_F(ComandiFile, CancelledOpenDialogChangesNothing) {
    RiempiLista(LISTA_DL4700, Percorso("vecchia.qvs"));
    // The dialog answers with a cancel. The list is not modified, so no save question comes before
    // it, and the test sees the cancel alone.
    dialoghi.Annulla();
    Mnu_ApriLista_Click();
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().NumCanali(), 3);
    EXPECT_EQ(Lista().NomeFileLista, Percorso("vecchia.qvs"));
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ComandiFile, MissingRecentFileIsReportedAndLeavesTheRecentFiles) {
    RiempiLista(LISTA_RECZ47, Percorso("aperta.z47"));
    std::string manca = Percorso("sparito.qvs");
    // The missing file stands between two others, so its removal must close the gap: b.qvs moves
    // up to the second place and the third becomes empty.
    FileRecente = {Percorso("a.qvs"), manca, Percorso("b.qvs"), ""};

    // Recent files are numbered from 1 in the menu, so 2 means FileRecente[1], the missing one.
    Mnu_FileRecenti_Click(2);

    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(Messaggio(10, manca, TipoMessaggio::Esclamazione));
    EXPECT_NE(messaggi.mostrati[0].testo.find(manca), std::string::npos);
    EXPECT_EQ(FileRecente[0], Percorso("a.qvs"));
    EXPECT_EQ(FileRecente[1], Percorso("b.qvs"));
    EXPECT_EQ(FileRecente[2], "");
    // The open list keeps its content, type, name and state.
    const auto& l = Lista();
    EXPECT_TRUE(l.ListaAperta);
    EXPECT_EQ(l.NumCanali(), 3);
    EXPECT_EQ(l.TipoListaAperta, LISTA_RECZ47);
    EXPECT_EQ(l.NomeFileLista, Percorso("aperta.z47"));
}

TEST_F(ComandiFile, RecentFileTypeComesFromDetection) {
    struct Caso {
        std::int16_t scritto;
        const char* nome;
        std::int16_t atteso;
    };
    const Caso casi[] = {
        {LISTA_RECQB8, "MAIUSCOLO.QVB", LISTA_RECQB8},
        {LISTA_RECQB8, "qb8.bin", LISTA_RECQB8}, // the 0x55AA55AA reader settles the model
        {LISTA_RECT7, "t7.bin", LISTA_RECT7},
        {LISTA_RECT5, "t5.bin", LISTA_RECT5},
        {LISTA_DLT6, "dlt6.bin", LISTA_DLT6},
        {LISTA_RECZ47, "lista.WDB", LISTA_RECZ47},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string percorso = FileDiProva(c.scritto, c.nome);
        // The file sits in the second place with the first one empty. Opening it must move it to
        // the head and not copy it, which is why the second place is checked to be empty at the
        // end.
        FileRecente = {"", percorso, "", ""};
        // The model says DL4700, which is wrong for every case of the table, so a correct type can
        // only come from examining the file or its name.
        Lista().TipoListaAperta = LISTA_DL4700;
        Mnu_FileRecenti_Click(2);
        ControllaListaAperta(percorso, c.atteso);
        EXPECT_EQ(FileRecente[1], "");
    }
}

TEST_F(ComandiFile, ListFromTheDecoderOpensUnnamedAndModified) {
    std::string percorso = FileDiProva(LISTA_DL4700, "ricevuta.tmp");
    FileRecente = {"/x/uno.qvs", "", "", ""};
    // This path is what makes the open treat the file as a list received from the decoder. An
    // ordinary open of the same file would take its name, put it among the recent ones and leave
    // the list unmodified.
    NomeFileTmpDecoder = percorso;
    Lista().TipoListaAperta = LISTA_DL4700;
    ApriLista(percorso);
    const auto& l = Lista();
    EXPECT_TRUE(l.ListaAperta);
    EXPECT_TRUE(l.FlagModificata);
    EXPECT_EQ(l.NomeFileLista, "");
    EXPECT_EQ(l.NumCanali(), 3);
    EXPECT_EQ(FileRecente[0], "/x/uno.qvs");
    // The title begins with a star for the unsaved state and the default name with the extension
    // of the type, since the temporary name must not be shown.
    EXPECT_EQ(viste.Titolo().rfind("*Nuova Lista.qvs", 0), 0u);
}

// The hourglass as the user sees it: each change, with whether the command's work was done by then.
class ClessidraSpia : public IClessidra {
public:
    // The object installs itself as the hourglass and its destructor removes it, so the service
    // does not keep a pointer to a spy that no longer exists when a case ends.
    explicit ClessidraSpia(std::function<bool()> fatto) : fatto_(std::move(fatto)) { ImpostaClessidra(this); }
    ~ClessidraSpia() override { ImpostaClessidra(nullptr); }
    // The question whether the work is done is put at the moment of each change. Asked after the
    // command, it would say nothing about the order.
    void Mostra(bool attiva) override { passi.emplace_back(attiva, fatto_()); }
    // Shown before the work and taken away after it, at once.
    bool CopreIlLavoro() const {
        // Looks for two neighbouring steps: shown while the work is not done, then hidden when it
        // is. A hide before the work ends, recorded as false and false, breaks the pair. The bound
        // is written as k + 1 so that an empty or single-step record does not wrap below zero.
        for (std::size_t k = 0; k + 1 < passi.size(); ++k)
            if (passi[k] == std::pair(true, false) && passi[k + 1] == std::pair(false, true)) return true;
        return false;
    }
    std::vector<std::pair<bool, bool>> passi;

private:
    std::function<bool()> fatto_;
};

// Reading or writing a large list takes a while: the hourglass shows for as long as it runs, whatever command
// reads or writes.
TEST_F(ComandiFile, TheHourglassShowsWhileAListIsReadOrWritten) {
    const std::string salvata = Percorso("salvata.qvs");
    const std::string comeAltro = Percorso("come.z47");
    const std::string esportata = Percorso("esportata.sdx");
    const std::string daAprire = FileDiProva(LISTA_DL4700, "da_aprire.qvs");
    struct Caso {
        const char* nome;
        std::function<void()> comando;
        std::function<bool()> fatto;
    };
    // Each case has a target of its own, so its condition is false until its own command has done
    // the work. For the three writing commands this is the file's existence. For the open it is
    // the list's name, which RiempiLista has just set to another file.
    const Caso casi[] = {
        {"Salva", [&] { Mnu_SalvaLista_Click(); }, [&] { return fs::exists(salvata); }},
        {"Salva come",
         [&] {
             dialoghi.Scegli(comeAltro, VoceFiltroDaTipo(LISTA_RECZ47));
             Mnu_SalvaListaCome_Click();
         },
         [&] { return fs::exists(comeAltro); }},
        {"Esporta",
         [&] {
             dialoghi.Scegli(esportata, 1);
             EsportaListaMenu(LISTA_SATCODX_V10);
         },
         [&] { return fs::exists(esportata); }},
        {"Apri",
         [&] {
             dialoghi.Scegli(daAprire, VoceFiltroDaTipo(LISTA_DL4700));
             Mnu_ApriLista_Click();
         },
         [&] { return Lista().NomeFileLista == daAprire; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RiempiLista(LISTA_DL4700, salvata, true);
        messaggi.mostrati.clear();
        // The spy is created after the list is filled and right before the command, so it records
        // the changes of that command alone.
        ClessidraSpia clessidra(c.fatto);
        c.comando();
        ASSERT_TRUE(c.fatto());
        EXPECT_TRUE(clessidra.CopreIlLavoro());
        ASSERT_FALSE(clessidra.passi.empty());
        // The last change must hide the hourglass, whatever happened in between, or it would stay
        // on screen after the command.
        EXPECT_FALSE(clessidra.passi.back().first);
    }
}

TEST_F(ComandiFile, SaveOfANamedListWritesItsOwnTypeWithoutDialog) {
    std::string percorso = Percorso("nominata.qvs");
    RiempiLista(LISTA_DL4700, percorso, true);
    // Saving under the list's own name is not an open, so the recent files must stay as they are
    // here.
    FileRecente = {"/x/uno.qvs", "", "", ""};
    Mnu_SalvaLista_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_FALSE(Lista().FlagModificata);
    EXPECT_EQ(viste.Titolo(), TitoloFinestra(percorso));
    EXPECT_EQ(FileRecente[0], "/x/uno.qvs");
    // Reads back as the same list.
    SvuotaLista();
    // The type must be set again before reading, because ApriLista chooses its reader from the
    // model.
    Lista().TipoListaAperta = LISTA_DL4700;
    ApriLista(percorso);
    EXPECT_EQ(Lista().NumCanali(), 3);
    EXPECT_TRUE(Lista().ListaAperta);
}

TEST_F(ComandiFile, SaveOfAnUnnamedListAsksANameButNeverChangesTheType) {
    RiempiLista(LISTA_DL4700, "", true);
    std::string percorso = Percorso("x.qvp");
    // Entry 2 of the Save dialog is "all files", not DL4700 as in the Open dialog, and the typed
    // extension is that of DL9200. Both tempt the command to change the type, which plain Save
    // must not do.
    dialoghi.Scegli(percorso, 2);
    Mnu_SalvaLista_Click();

    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    const auto& r = dialoghi.mostrati[0];
    EXPECT_EQ(r.tipo, TipoDialogoFile::Salva);
    EXPECT_EQ(r.titolo, "Salva Lista");
    // The filter offers the list's own type and all files only, which is why its preselected entry
    // is 1 whatever the type.
    EXPECT_EQ(r.filtro, "Lista Canali DL4700 (*.qvs)|*.qvs|Tutti i File (*.*)|*.*");
    EXPECT_EQ(r.filtroPredefinito, 1);
    EXPECT_EQ(r.nomeFile, "Nuova Lista");
    EXPECT_TRUE(r.cartellaDeveEsistere);
    EXPECT_TRUE(r.chiediSovrascrittura);

    const auto& l = Lista();
    EXPECT_EQ(l.TipoListaAperta, LISTA_DL4700);
    EXPECT_EQ(l.NomeFileLista, percorso);
    EXPECT_FALSE(l.FlagModificata);
    // A DL4700 list went into x.qvp.
    SvuotaLista();
    // The file is read as DL4700 despite its .qvp name, which shows what was really written into
    // it.
    Lista().TipoListaAperta = LISTA_DL4700;
    ApriLista(percorso);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().NumCanali(), 3);
}

TEST_F(ComandiFile, SaveOfAnUnnamedFamilyListSetsItsTypesDefaultHeader) {
    // The second value of each pair is the number expected at byte 24 of the default header, which
    // differs between the types of the family while the magic number at byte 0 is common to them.
    const std::pair<std::int16_t, std::uint32_t> casi[] = {
        {LISTA_DL9200, 0xFFFFD510u}, {LISTA_RECT7, 0x06F2D241u}, {LISTA_RECQB8, 0x07F0D241u}};
    for (auto [tipo, idModello] : casi) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        RiempiLista(tipo, "", true);
        // The 64 bytes are neither the magic number nor a known model, so finding the right values
        // afterwards shows that the save replaced the header and did not just keep it.
        Lista().HeaderDL9200.assign(64, 0x11); // a header that belongs to no list of this type
        dialoghi.Scegli(Percorso("famiglia" + std::to_string(tipo) + ".bin"), 1);
        Mnu_SalvaLista_Click();
        EXPECT_FALSE(Lista().FlagModificata);
        EXPECT_EQ(LongBE(Lista().HeaderDL9200, 0), MagicDL9200);
        EXPECT_EQ(LongBE(Lista().HeaderDL9200, 24), idModello);
    }
}

TEST_F(ComandiFile, CancelledSaveDialogChangesNothing) {
    RiempiLista(LISTA_DL4700, "", true);
    dialoghi.Annulla();
    // The false result is what callers go by: the save question, for one, must stop the command
    // that asked it when the dialog is cancelled.
    EXPECT_FALSE(SalvaLista());
    EXPECT_TRUE(Lista().FlagModificata);
    EXPECT_EQ(Lista().NomeFileLista, "");
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ComandiFile, FailedSaveIsReportedAndKeepsTheChosenName) {
    RiempiLista(LISTA_DL4700, "", true);
    // The folder "manca" is never created, so the dialog gives a valid-looking name that the
    // writer cannot use.
    std::string percorso = Percorso("manca/x.qvs");
    dialoghi.Scegli(percorso, 1);
    EXPECT_FALSE(SalvaLista());
    // One message, which names the file: no runtime error before it.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati.back().testo, MsgConPercorso(7, percorso));
    EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Critico);
    EXPECT_TRUE(Lista().FlagModificata);
    // The name stays even though nothing was written, while the modified mark stays too, so the
    // changes still count as unsaved.
    EXPECT_EQ(Lista().NomeFileLista, percorso);
    // The next Save goes to that name without asking.
    EXPECT_FALSE(SalvaLista());
    // The count is still that of the first dialog: the second attempt went straight to the kept
    // name and failed again without asking.
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);
}

TEST_F(ComandiFile, SaveAsToAnotherType) {
    RiempiLista(LISTA_DL4700, Percorso("a.qvs"), true);
    std::string percorso = Percorso("b.qvp");
    // Entry 3 is DL9200. In Save as, unlike in Save, the chosen entry changes the type of the
    // list.
    dialoghi.Scegli(percorso, 3);
    Mnu_SalvaListaCome_Click();

    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    const auto& r = dialoghi.mostrati[0];
    EXPECT_EQ(r.titolo, "Salva Lista Come...");
    // The preselected entry is 2, that of the list's present type, so accepting the dialog as it
    // stands keeps the type.
    EXPECT_EQ(r.filtroPredefinito, 2);
    EXPECT_EQ(r.nomeFile, Percorso("a"));
    EXPECT_NE(r.filtro.find("|Lista Canali NDP (*.ndp;*.cndp)|*.ndp;*.cndp|Tutti i File (*.*)|*.*"), std::string::npos);

    const auto& l = Lista();
    EXPECT_EQ(l.TipoListaAperta, LISTA_DL9200);
    EXPECT_EQ(l.NomeFileLista, percorso);
    EXPECT_FALSE(l.FlagModificata);
    // A DL4700 list has no header of this family, so the save must have supplied the default one
    // of the new type before writing.
    EXPECT_EQ(LongBE(l.HeaderDL9200, 24), 0xFFFFD510u);
    EXPECT_EQ(FileRecente[0], percorso);
    EXPECT_EQ(viste.Titolo(), TitoloFinestra(percorso));

    SvuotaLista();
    // Here the type comes from the new file's name, so the extension and the content are checked
    // to agree.
    Lista().TipoListaAperta = TipoListaDaFile(percorso);
    ApriLista(percorso);
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_DL9200);
    EXPECT_EQ(Lista().NumCanali(), 3);
}

TEST_F(ComandiFile, SaveAsAllFilesEntryTakesTheTypeFromTheExtension) {
    struct Caso {
        const char* nome;
        std::int16_t tipo;
    };
    // Under "all files" the extension decides if it is known: .qvp gives DL9200 and .z47 gives
    // REC-Z47. The extension .txt tells nothing, so that list stays DL4700.
    const Caso casi[] = {{"c.qvp", LISTA_DL9200}, {"d.txt", LISTA_DL4700}, {"e.z47", LISTA_RECZ47}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        RiempiLista(LISTA_DL4700, Percorso("a.qvs"), true);
        Lista().HeaderDL9200.clear(); // no header held: entering the family must set the default
        dialoghi.Scegli(Percorso(c.nome), 9);
        EXPECT_TRUE(SalvaListaCome());
        EXPECT_EQ(Lista().TipoListaAperta, c.tipo);
        if (FamigliaDL9200(c.tipo)) {
            EXPECT_EQ(LongBE(Lista().HeaderDL9200, 0), MagicDL9200);
        }
    }
}

TEST_F(ComandiFile, SaveAsWithinTheFamilyKeepsOrReplacesTheHeader) {
    // A REC-T7 list keeps the header read from its file when saved as REC-T7 again...
    RiempiLista(LISTA_RECT7, Percorso("a.bin"), true);
    auto& l = Lista();
    // Bytes 32 to 63 are filled with their own positions, a pattern that no default header would
    // hold by chance, so it can be recognised after the save.
    for (std::size_t i = 32; i < 64; ++i)
        l.HeaderDL9200[i] = static_cast<Byte>(i); // its own model text
    // The text is copied out before the save, because l refers to the model itself and would show
    // whatever the save left there.
    auto testo = std::vector<Byte>(l.HeaderDL9200.begin() + 32, l.HeaderDL9200.end());
    dialoghi.Scegli(Percorso("b.bin"), 4);
    EXPECT_TRUE(SalvaListaCome());
    EXPECT_EQ(std::vector<Byte>(l.HeaderDL9200.begin() + 32, l.HeaderDL9200.end()), testo);
    // ...and takes the DL9200 default when saved as DL9200.
    dialoghi.Scegli(Percorso("c.qvp"), 3);
    EXPECT_TRUE(SalvaListaCome());
    EXPECT_EQ(LongBE(l.HeaderDL9200, 24), 0xFFFFD510u);
    // The 21 characters from byte 32 to 52 are the model text of the DL9200 default, which must
    // have taken the place of the pattern put there above.
    EXPECT_EQ(std::string(l.HeaderDL9200.begin() + 32, l.HeaderDL9200.begin() + 53), "TOLVARO DL-9200REC DA");
}

TEST_F(ComandiFile, FailedSaveAsLeavesNameTypeAndHeader) {
    RiempiLista(LISTA_RECT7, Percorso("a.bin"), true);
    auto& l = Lista();
    // Header and section are copied by value. Saving as DL9200 needs another header, so a failed
    // save has to put the old ones back, and a mere reference could not show the difference.
    const auto header = l.HeaderDL9200;
    const auto sezione = l.SezioneF0DL9200;
    std::string percorso = Percorso("manca/b.qvp");
    dialoghi.Scegli(percorso, 3);
    EXPECT_FALSE(SalvaListaCome());
    EXPECT_TRUE(Messaggio(7, percorso, TipoMessaggio::Critico));
    EXPECT_EQ(l.TipoListaAperta, LISTA_RECT7);
    EXPECT_EQ(l.NomeFileLista, Percorso("a.bin"));
    EXPECT_TRUE(l.FlagModificata);
    EXPECT_EQ(l.HeaderDL9200, header);
    EXPECT_EQ(l.SezioneF0DL9200, sezione);
    // No file was written, so none may appear among the recent ones.
    EXPECT_EQ(FileRecente[0], "");
}

// A format that cannot hold the whole list says what it leaves out, with counts, once, before the file is
// written; the save goes on and succeeds. The list: three channels on a satellite, one on a terrestrial
// transponder, 20 favourite groups, the first with 101 entries of one TV channel.
TEST_F(ComandiFile, SaveAsTellsWhatTheFormatLeavesOut) {
    struct Caso {
        std::int16_t tipo;
        const char* nome;
        int voce;
        ElementiTralasciati atteso;
    };
    // The list has 20 groups and 101 + 19 = 120 entries. REC-Z47 keeps 12 groups: the 8 left out
    // cost one entry each and the first group loses 101 - 80 = 21. DL4700 keeps none and loses all
    // 120. DL9200 keeps 10 groups and cuts the first at 100 entries, losing 10 + 1. DLT6 keeps 16
    // groups, the 101 entries and the terrestrial transponder, so it loses only 4 groups of one
    // entry.
    const Caso casi[] = {
        // The entries: those of the groups left out, one each (all 101 of the first where none is kept), and those
        // past the places of a group that is written.
        {LISTA_RECZ47, "x.z47", 1, {.transponder = 1, .canali = 1, .gruppi = 8, .voci = 8 + 21}},
        {LISTA_DL4700, "x.qvs", 2, {.transponder = 1, .canali = 1, .gruppi = 20, .voci = 101 + 19}},
        {LISTA_DL9200, "x.qvp", 3, {.transponder = 1, .canali = 1, .gruppi = 10, .voci = 10 + 1}},
        {LISTA_RECT7, "x.qv2", 4, {.transponder = 1, .canali = 1, .gruppi = 12, .voci = 12 + 1}},
        {LISTA_RECQB8, "x.qvb", 5, {.transponder = 1, .canali = 1, .gruppi = 12, .voci = 12 + 1}},
        {LISTA_DLT6, "dlt6.bin", 6, {.gruppi = 4, .voci = 4}},
        {LISTA_RECT5, "t5.bin", 7, {.transponder = 1, .canali = 1, .gruppi = 4, .voci = 4}},
        {LISTA_NDP, "x.ndp", 8, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The list starts as NDP, the one type of the table that holds everything, so nothing has
        // been lost before the save under test.
        RiempiLista(LISTA_NDP, Percorso("a.ndp"), true);
        auto& l = Lista();
        DatiTransponder tp = TransponderDiProva(500, SatelliteTerrestre, 0);
        tp.IdTransponder = l.NuovoIdTransponder();
        // The terrestrial transponder belongs to no satellite, hence -1. It is the second one
        // added, which is why the channel below is built with index 1.
        tp.IdSatellite = -1;
        l.AggiungiTransponder(tp);
        DatiCanale ch = CanaleDiProva("Terra", 201, 1);
        ch.IdCanale = l.NuovoIdCanale();
        ch.IdTransponder = tp.IdTransponder;
        l.AggiungiCanale(ch);
        for (int g = 0; g < 20; ++g) {
            DatiPreferito p;
            ImpostaNome(p, "Gruppo " + std::to_string(g + 1));
            const int voci = g == 0 ? 101 : 1;
            // The count and the two vectors describe the same entries and must have the same
            // length. They all name the first channel, because what is tested is the number of
            // entries and not what they point to.
            p.NumVoci = static_cast<std::int16_t>(voci);
            p.IndiciCanali.assign(static_cast<std::size_t>(voci), 0);
            p.IdCanali.assign(static_cast<std::size_t>(voci), l.TabCanali[0].IdCanale);
            l.TabPreferiti.push_back(p);
        }
        // Cleared on each pass, so that the count of one below refers to this save.
        messaggi.mostrati.clear();
        const std::string percorso = Percorso(c.nome);
        dialoghi.Scegli(percorso, c.voce);
        EXPECT_TRUE(SalvaListaCome());
        EXPECT_EQ(l.TipoListaAperta, c.tipo);
        EXPECT_TRUE(fs::exists(percorso));
        // Where nothing is left out there must be no message at all, not one with zero counts.
        if (c.atteso.Nessuno()) {
            EXPECT_TRUE(messaggi.mostrati.empty());
            continue;
        }
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati(c.atteso)));
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    }
    // The REC-Z47 file holds its twelve groups, as before.
    SvuotaLista();
    // Read back to make sure that the counts in the message match the file: 20 groups less the 8
    // reported leave 12.
    Lista().TipoListaAperta = LISTA_RECZ47;
    ASSERT_TRUE(ApriLista(Percorso("x.z47")));
    EXPECT_EQ(Lista().NumPreferiti(), 12);
}

TEST_F(ComandiFile, SaveAsPackedNdpLeavesNoTemporaryFile) {
    // Counts the packer's temporary files in the system folder. It is shared with other programs
    // and earlier runs, so the number is compared with the one before the save and not with zero.
    auto temporanei = [] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            if (e.path().filename().string().rfind("NDFTmp", 0) == 0) ++n;
        return n;
    };
    const int prima = temporanei();
    RiempiLista(LISTA_DL4700, Percorso("a.qvs"), true);
    std::string percorso = Percorso("x.cndp");
    dialoghi.Scegli(percorso, 8);
    EXPECT_TRUE(SalvaListaCome());
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_NDP);
    EXPECT_GT(fs::file_size(percorso), 0u);
    EXPECT_EQ(temporanei(), prima);
    // The container unpacks to the NDP list that was packed.
    std::string piano = Percorso("x.ndp");
    // Unpacking to a plain file and opening that one checks the container by itself, before the
    // open of the packed file has to do both steps at once.
    ASSERT_TRUE(DecomprimiCNDF(percorso, piano));
    SvuotaLista();
    Lista().TipoListaAperta = LISTA_NDP;
    ApriLista(piano);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().NumCanali(), 3);
    // And the packed file itself opens again.
    SvuotaLista();
    ApriLista(percorso);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().NumCanali(), 3);
}

// The save question before New and Close: every answer, and a Yes whose save does not happen.
TEST_F(ComandiFile, SaveQuestionAnswers) {
    // Tells whether the command goes on after the question or stops there. It stops on Cancel, but
    // also on a Yes whose save is cancelled or fails, since going on would lose the changes.
    enum class Esito { Prosegue, Fermo };
    struct Caso {
        const char* nome;
        Risposta risposta;
        bool conNome;     // the list has a file name (else Save asks for one)
        bool salvaRiesce; // the save can write (else the folder is missing)
        Esito esito;
        bool scritto;
    };
    const Caso casi[] = {
        {"annulla", Risposta::Annulla, true, true, Esito::Fermo, false},
        {"no", Risposta::No, true, true, Esito::Prosegue, false},
        {"si", Risposta::Si, true, true, Esito::Prosegue, true},
        {"si, dialogo annullato", Risposta::Si, false, true, Esito::Fermo, false},
        {"si, salvataggio fallito", Risposta::Si, true, false, Esito::Fermo, false},
    };
    using Comando = void (*)();
    const std::pair<const char*, Comando> comandi[] = {{"nuova", Mnu_NuovaLista_Click},
                                                       {"chiudi", Mnu_ChiudiLista_Click}};
    int n = 0;
    for (const auto& [nomeComando, comando] : comandi)
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(nomeComando) + ": " + c.nome);
            // A new number for each case gives a file that cannot exist from an earlier one, so
            // its existence later means that this case wrote it. The failing case uses a folder
            // that is never created.
            std::string percorso =
                c.salvaRiesce ? Percorso("domanda" + std::to_string(++n) + ".qvs") : Percorso("manca/domanda.qvs");
            SvuotaLista();
            RiempiLista(LISTA_DL4700, c.conNome ? percorso : "", true);
            messaggi.mostrati.clear();
            messaggi.Rispondi(c.risposta);
            // Answers that an earlier case left unused are dropped, or the next save dialog would
            // take one of them. A cancel is then queued just for the list without a name, as the
            // others show no dialog.
            dialoghi.risposte.clear();
            if (!c.conNome) dialoghi.Annulla();

            comando();

            // At least one, since a failed save adds its own message after the question. The
            // question itself must be the first.
            ASSERT_GE(messaggi.mostrati.size(), 1u);
            EXPECT_EQ(messaggi.mostrati[0].testo, Msg(0));
            EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Domanda);
            EXPECT_EQ(messaggi.mostrati[0].pulsanti, PulsantiMessaggio::SiNoAnnulla);
            EXPECT_EQ(fs::exists(percorso), c.scritto);
            // When the command stops, the list must be untouched and still marked as modified.
            // When it goes on, New and Close both leave a model without channels, so one check
            // serves for the two.
            if (c.esito == Esito::Fermo) {
                EXPECT_EQ(Lista().NumCanali(), 3);
                EXPECT_TRUE(Lista().ListaAperta);
                EXPECT_TRUE(Lista().FlagModificata);
            } else {
                EXPECT_EQ(Lista().NumCanali(), 0);
            }
            if (!c.salvaRiesce) {
                EXPECT_TRUE(Messaggio(7, percorso, TipoMessaggio::Critico));
            }
        }
}

TEST_F(ComandiFile, SaveQuestionIsOnlyAskedForAModifiedOpenList) {
    RiempiLista(LISTA_DL4700, Percorso("a.qvs"), false);
    // True means that the command may go on. There are two reasons to go on without asking:
    // nothing was changed, or no list is open, in which case a leftover modified mark must not
    // count.
    EXPECT_TRUE(DomandaSalvataggio());
    Lista().ListaAperta = false;
    Lista().FlagModificata = true;
    EXPECT_TRUE(DomandaSalvataggio());
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ComandiFile, OpenAfterYesAndAFailedSaveStops) {
    std::string altro = FileDiProva(LISTA_DL4700, "altro.qvs");
    RiempiLista(LISTA_DL4700, "", true);
    // One channel is removed so that the list on screen has two and the file three; the count at
    // the end then tells which of them is in the model.
    Lista().TabCanali.pop_back();
    messaggi.Rispondi(Risposta::Si);
    dialoghi.Annulla(); // the save's dialog
    // This answer is queued for an Open dialog that should never appear. If the command went on
    // after the cancelled save it would use it, and the list would be replaced.
    dialoghi.Scegli(altro, 2);
    Mnu_ApriLista_Click();
    EXPECT_EQ(dialoghi.mostrati.size(), 1u); // the Open dialog never came
    EXPECT_EQ(Lista().NumCanali(), 2);
    EXPECT_TRUE(Lista().FlagModificata);
}

// A new list is not marked modified: nothing in it can be lost, so the next command that replaces it (an import,
// an open) asks no save question.
TEST_F(ComandiFile, NewListOfTheDefaultType) {
    const std::pair<std::int16_t, const char*> casi[] = {
        {LISTA_DL4700, "Nuova Lista.qvs - [DL4700] - "},
        {LISTA_RECQB8, "Nuova Lista.bin - [REC-QB8] - "},
        {LISTA_RECZ47, "Nuova Lista.z47 - [REC-Z47] - "},
    };
    for (auto [tipo, titolo] : casi) {
        SCOPED_TRACE(titolo);
        RiempiLista(LISTA_DL4700, Percorso("a.qvs"), false);
        // The header is emptied first, so a magic number found later can only have been put there
        // by the new list.
        Lista().HeaderDL9200.clear();
        // The type of a new list comes from this setting and not from the list that was open
        // before, which is DL4700 in each case.
        TipoListaDefault = tipo;
        Mnu_NuovaLista_Click();
        const auto& l = Lista();
        EXPECT_TRUE(l.ListaAperta);
        EXPECT_TRUE(l.ModalitaUnione);
        EXPECT_FALSE(l.FlagModificata);
        EXPECT_EQ(l.NomeFileLista, "");
        EXPECT_EQ(l.NumCanali(), 0);
        EXPECT_EQ(l.TipoListaAperta, tipo);
        EXPECT_EQ(LivelloUndo(), 0);
        EXPECT_EQ(viste.Titolo(), std::string(titolo) + TitoloApplicazione);
        EXPECT_TRUE(viste.PulsanteAbilitato("SalvaLista"));
        // Compares two conditions: the header must be there for a type of the family and must be
        // absent for the others.
        EXPECT_EQ(LongBE(l.HeaderDL9200, 0) == MagicDL9200, FamigliaDL9200(tipo));
        messaggi.mostrati.clear();
        // The question must let the command pass without a message, which is what an unmodified
        // new list is for.
        EXPECT_TRUE(DomandaSalvataggio());
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

TEST_F(ComandiFile, CloseLeavesNoList) {
    RiempiLista(LISTA_DL4700, Percorso("a.qvs"), false);
    Mnu_ChiudiLista_Click();
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(Lista().NumCanali(), 0);
    // Closing must bring back the program's plain title and switch off what needs a list, the same
    // state that a program without a list shows.
    EXPECT_EQ(viste.Titolo(), TitoloApplicazione);
    EXPECT_FALSE(viste.PulsanteAbilitato("SalvaLista"));
    EXPECT_FALSE(viste.VistaAbilitata(Vista::Canali));
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// A satellite without a name at 0.0 degrees, with its own antenna and transponders, keeps its slot when the list
// is read back: the next satellite of the file does not take that slot for a free one.
TEST_F(ComandiFile, SatelliteSenzaNomeAZeroGradiTieneIlSuoSlot) {
    for (std::int16_t tipo : {LISTA_DL4700, LISTA_RECZ47, LISTA_DL9200, LISTA_RECT7}) {
        SCOPED_TRACE(tipo);
        SvuotaLista();
        auto& l = Lista();
        // Slot 0 has no name and position 0, just like a free slot. Its LNB and the transponder
        // added below are the signs that it is in use.
        l.TabLNB[0] = DatiLNB{1, 3, 3, 0x42, 0, 0}; // its own LNB, DiSEqC port 4
        ImpostaNome(l.TabSatelliti[1], "Eutelsat 5W");
        // Positions are in tenths of a degree east, so 5 degrees west is 360 - 5 = 355.0, written
        // 3550.
        l.TabSatelliti[1].Gradi = 3550;
        // One transponder goes on each slot, and the frequency serves as a label: 12000 belongs to
        // the nameless slot and 11000 to Eutelsat.
        for (auto [freq, slot] : {std::pair<std::int16_t, Byte>{12000, 0}, {11000, 1}}) {
            DatiTransponder tp = TransponderDiProva(freq, slot, 0);
            tp.IdTransponder = l.NuovoIdTransponder();
            tp.IdSatellite = slot;
            const auto t = l.AggiungiTransponder(tp);
            // The index returned when the transponder was added links the channel to it, next to
            // the id, so both links agree from the start.
            DatiCanale c = CanaleDiProva("Canale " + std::to_string(freq), freq, t);
            c.IdCanale = l.NuovoIdCanale();
            c.IdTransponder = tp.IdTransponder;
            l.AggiungiCanale(c);
        }
        l.TipoListaAperta = tipo;
        l.ListaAperta = true;
        if (FamigliaDL9200(tipo)) ImpostaHeaderDL9200(tipo);
        const std::string percorso = Percorso("senzanome");
        ASSERT_TRUE(ScriviListaTipo(percorso, tipo));

        SvuotaLista();
        l.TipoListaAperta = tipo;
        ApriLista(percorso);
        ASSERT_TRUE(l.ListaAperta);
        ASSERT_EQ(l.NumTransponder(), 2);
        // The transponders are told apart by frequency and not by place, because the order and the
        // slots after reading are up to the format.
        for (const auto& tp : l.TabTransponder) {
            const auto& sat = l.TabSatelliti[tp.IndiceSatellite];
            if (tp.Frequenza == 12000) {
                EXPECT_EQ(sat.LenNome, 0);
                EXPECT_EQ(sat.Gradi, 0);
                if (tipo == LISTA_DL4700 || tipo == LISTA_RECZ47) {
                    EXPECT_EQ(l.TabLNB[tp.IndiceSatellite], l.TabLNB[0]);
                }
            } else {
                EXPECT_EQ(sat.Nome, "Eutelsat 5W");
                EXPECT_EQ(sat.Gradi, 3550);
            }
        }
        // If the second satellite had taken the nameless slot, both transponders would point to
        // the same one.
        EXPECT_NE(l.TabTransponder[0].IndiceSatellite, l.TabTransponder[1].IndiceSatellite);
        // The count is 1 although two slots are in use: the nameless satellite at position 0 is
        // not counted.
        EXPECT_EQ(ContaSatelliti(), 1);
    }
}

// Save as proposes the list's name without its extension; a dot in a folder name is not one.
TEST_F(ComandiFile, SaveAsProposesTheNameWithoutItsExtension) {
    for (auto [nome, proposto] :
         {std::pair{"/home/u/v1.2/lista", "/home/u/v1.2/lista"}, {"/home/u/v1.2/lista.qvs", "/home/u/v1.2/lista"}}) {
        RiempiLista(LISTA_DL4700, nome);
        // The dialog is cancelled, so only the proposed name matters and the folders of these
        // paths need not exist.
        dialoghi.Annulla();
        EXPECT_FALSE(SalvaListaCome());
        EXPECT_EQ(dialoghi.mostrati.back().nomeFile, proposto);
    }
}

// Save as adds the chosen type's extension to a name without one, or with one that would open as another type,
// so that what is saved opens again as what it is.
TEST_F(ComandiFile, SaveAsAddsTheChosenTypesExtension) {
    // An extension of another type is kept and the right one added after it: x.ndp saved as
    // REC-Z47 becomes x.ndp.z47. One that already suits the type is left alone, in capitals as
    // well. In v1.2/lista the dot belongs to the folder, so the name counts as having no
    // extension.
    const struct {
        const char* nome;
        int voce;
        const char* scritto;
        std::int16_t tipo;
    } casi[] = {
        {"saveas_from_dl4700", 1, "saveas_from_dl4700.z47", LISTA_RECZ47},
        {"x.ndp", 1, "x.ndp.z47", LISTA_RECZ47},
        {"y.WDB", 1, "y.WDB", LISTA_RECZ47},
        {"t7", 4, "t7.bin", LISTA_RECT7},
        {"q.qvb", 5, "q.qvb", LISTA_RECQB8},
        {"n", 8, "n.ndp", LISTA_NDP},
        {"p.cndf", 8, "p.cndf", LISTA_NDP},
        {"v1.2/lista", 2, "v1.2/lista.qvs", LISTA_DL4700},
        {"tutti", 9, "tutti", LISTA_DL4700}, // "all files": no type chosen, the name as typed
    };
    // The folder has to exist for the one case that saves into it; otherwise that save would fail
    // for a reason that has nothing to do with the extension.
    fs::create_directory(Percorso("v1.2"));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RiempiLista(LISTA_DL4700, Percorso("a.qvs"), true);
        dialoghi.Scegli(Percorso(c.nome), c.voce);
        ASSERT_TRUE(SalvaListaCome());
        EXPECT_EQ(Lista().NomeFileLista, Percorso(c.scritto));
        EXPECT_TRUE(fs::exists(Percorso(c.scritto)));
        EXPECT_EQ(FileRecente[0], Percorso(c.scritto));
        // The "all files" case is not reopened by name, because "tutti" has no extension to take
        // the type from.
        if (c.voce != 9) {
            SvuotaLista();
            // The model is set to DL4700 before reopening, so that the type found afterwards is
            // known to come from the file and its name.
            Lista().TipoListaAperta = LISTA_DL4700;
            ASSERT_TRUE(ApriListaDiTipo(Percorso(c.scritto), TipoListaDaFile(Percorso(c.scritto))));
            EXPECT_EQ(Lista().TipoListaAperta, c.tipo);
        }
    }
    // Save of a new list: the proposed name gets the type's extension too.
    RiempiLista(LISTA_DL4700, "", true);
    // The dialog returns the proposed name unchanged, as when the user just confirms it. The
    // extension must then be added by plain Save too.
    dialoghi.Scegli(Percorso("Nuova Lista"), 1);
    ASSERT_TRUE(SalvaLista());
    EXPECT_EQ(Lista().NomeFileLista, Percorso("Nuova Lista.qvs"));
}

TEST(ComandiFileFiltri, EntriesAndTypes) {
    const std::int16_t perVoce[] = {LISTA_RECZ47, LISTA_DL4700, LISTA_DL9200, LISTA_RECT7,
                                    LISTA_RECQB8, LISTA_DLT6,   LISTA_RECT5,  LISTA_NDP};
    // For the eight entries the two functions must be the inverse of each other, so an entry shown
    // for a type gives that type back when chosen.
    for (int voce = 1; voce <= 8; ++voce) {
        EXPECT_EQ(TipoDaVoceFiltro(voce), perVoce[voce - 1]) << voce;
        EXPECT_EQ(VoceFiltroDaTipo(perVoce[voce - 1]), voce) << voce;
    }
    // Entry 9 has no way back: it gives NDP, whose own entry is 8.
    EXPECT_EQ(TipoDaVoceFiltro(9), LISTA_NDP); // "all files" opens with the NDP reader
    // Types without an entry of their own preselect the first one.
    EXPECT_EQ(VoceFiltroDaTipo(0), 1);
    // A type that has no entry in the dialog still needs a valid preselection, so it falls back to
    // 1, as does the number 0.
    EXPECT_EQ(VoceFiltroDaTipo(LISTA_CLARKETECH), 1);
}
