// A replacing import that brings no channel: a file cut before its channels is refused as one cut short, and a
// whole file without channels asks before it takes the place of a list that has some. A list kept is the list as
// it was: its channels, title, modified mark, undo history and current channel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/ApriLista.h"
#include "exchange/ImportaDiProva.h"
#include "exchange/TabellaFormati.h"
#include "model/ElementiCorrenti.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/file/FileBinario.h"

namespace {

class ImportaSenzaCanali : public ImportaDiProva {
protected:
    // A saved list of three channels, "L0" to "L2", the third one current.
    void ListaSalvata() {
        RiempiLista(LISTA_DL4700, "L", 130, 12000);
        Lista().NomeFileLista = cartella + "/lista.qvs";
        viste.AggiornaTitolo(Lista().NomeFileLista);
        ImpostaPosto(Vista::Canali, PostoVista::SuRiga(3));
        SalvaStatoIniziale();
        titolo = viste.Titolo();
        livello = LivelloUndo();
    }

    void ControllaListaIntatta() {
        const auto& m = Lista();
        EXPECT_EQ(Nomi(), (std::vector<std::string>{"L0", "L1", "L2"}));
        EXPECT_EQ(m.NumTransponder(), 1);
        EXPECT_EQ(ContaSatelliti(), 1);
        EXPECT_TRUE(m.TabPreferiti.empty());
        EXPECT_EQ(m.NomeFileLista, cartella + "/lista.qvs");
        EXPECT_EQ(viste.Titolo(), titolo);
        EXPECT_FALSE(m.FlagModificata);
        EXPECT_EQ(LivelloUndo(), livello);
        EXPECT_EQ(CanaleCorrente(), 2);
    }

    // The file of a list of canali channels, written by the export of codice (or its save, for a native type).
    std::string FileEsportato(std::int16_t codice, const std::string& nome, int canali) {
        const auto& esporta = FormatoDi(codice)->esporta;
        if (!esporta) return FileDiProva(codice, nome, canali);
        RiempiLista(LISTA_DL4700, "F", 192, 11000, canali);
        const std::string percorso = cartella + "/" + nome;
        EXPECT_TRUE(esporta->scrivi(percorso, false)) << nome;
        ChiudiLista();
        SvuotaLista();
        return percorso;
    }

    const MessaggioMostrato* Domanda() const {
        for (const auto& m : messaggi.mostrati)
            if (m.testo == Msg(MsgSostituireSenzaCanali)) return &m;
        return nullptr;
    }

    std::string titolo;
    std::int32_t livello = 0;
};

std::size_t PrimaDeiCanaliHyundai(const std::string& testo) {
    return testo.find("[DIGITAL CHANNEL]");
}

// After the satellite and transponder lines, before the empty line that opens the program block.
std::size_t PrimaDeiProgrammi(const std::string& testo) {
    return testo.rfind("\r\n\r\n", testo.find("[program information]")) + 2;
}

struct CasoTroncato {
    const char* nome;
    std::int16_t codice;
    std::size_t (*taglio)(const std::string& testo);
};

const CasoTroncato CasiTroncati[] = {
    {"Hyundai 32", LISTA_HYUNDAI32, PrimaDeiCanaliHyundai},
    {"Hyundai 40", LISTA_HYUNDAI40, PrimaDeiCanaliHyundai},
    {"Iotronic 7121", LISTA_IOTRONIC7121, PrimaDeiProgrammi},
    {"Coship 2500", LISTA_COSHIP2500, PrimaDeiProgrammi},
};

std::int16_t CodiceImporta(std::int16_t esporta) {
    return esporta == LISTA_HYUNDAI32 || esporta == LISTA_HYUNDAI40 ? std::int16_t{LISTA_HYUNDAI} : esporta;
}

} // namespace

// A text list that ends before the part its writers always write for the channels (the Hyundai channel heading,
// the Iotronic and Coship program block) was cut: replacing, the list stays and the file is named as unreadable;
// merging, what the file holds comes in and the summary says the file ended early.
TEST_F(ImportaSenzaCanali, UnFileTroncatoPrimaDeiCanaliNonSostituisceLaLista) {
    for (const auto& c : CasiTroncati) {
        SCOPED_TRACE(c.nome);
        const std::string intero = FileEsportato(c.codice, "intero.txt", 3);
        const auto byte = LeggiFileIntero(intero);
        const std::string testo(byte.begin(), byte.end());
        const std::size_t taglio = c.taglio(testo);
        ASSERT_LT(taglio, testo.size());
        const std::string file = cartella + "/troncato.txt";
        ScriviFileAtomico(file, std::vector<Byte>(byte.begin(), byte.begin() + static_cast<std::ptrdiff_t>(taglio)));

        ListaSalvata();
        // Replace; were the channels' question asked, it would be answered "Sì".
        ImportaRispondendo(file, CodiceImporta(c.codice), {Risposta::No, Risposta::Si});
        ControllaListaIntatta();
        EXPECT_EQ(Domanda(), nullptr);
        ASSERT_FALSE(messaggi.mostrati.empty());
        EXPECT_EQ(messaggi.mostrati.back().testo, TestoMsgConPercorso(19, file));
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Critico);

        ImportaRispondendo(file, CodiceImporta(c.codice), {Risposta::Si});
        EXPECT_EQ(Nomi(), (std::vector<std::string>{"L0", "L1", "L2"}));
        EXPECT_GE(ContaSatelliti(), 2);
        // The merge question, then one box: the summary, which the file's error makes a warning.
        ASSERT_EQ(messaggi.mostrati.size(), 2u);
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Esclamazione);
        EXPECT_NE(messaggi.mostrati.back().testo.find("N.62"), std::string::npos) << messaggi.mostrati.back().testo;
        ChiudiLista();
    }
}

// A whole file without channels asks before it replaces a list that has some: "No", the default, keeps the list as
// it was; "Sì" replaces it, as any replacing import does.
TEST_F(ImportaSenzaCanali, UnFileSenzaCanaliChiedePrimaDiSostituire) {
    struct File {
        const char* nome;
        std::int16_t esporta;
    };
    const File files[] = {
        {"DL4700", LISTA_DL4700}, {"Iotronic 7121", LISTA_IOTRONIC7121}, {"Coship 2500", LISTA_COSHIP2500}};
    for (const auto& f : files) {
        const std::string file = FileEsportato(f.esporta, std::string("vuoto ") + f.nome, 0);
        for (const bool si : {false, true}) {
            SCOPED_TRACE(std::string(f.nome) + (si ? ", Sì" : ", No"));
            ListaSalvata();
            // Behind the question the window still shows the list it is about.
            int vistiDietro = 0;
            messaggi.mentreMostrato = [&](const MessaggioMostrato& d) {
                if (d.testo != Msg(MsgSostituireSenzaCanali)) return;
                ++vistiDietro;
                EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 3);
                EXPECT_EQ(viste.NumeroRighe(Vista::Transponder), 1);
                EXPECT_EQ(Nomi(), (std::vector<std::string>{"L0", "L1", "L2"}));
                EXPECT_EQ(viste.Titolo(), titolo);
            };
            if (si)
                ImportaRispondendo(file, CodiceImporta(f.esporta), {Risposta::No, Risposta::Si});
            else
                ImportaRispondendo(file, CodiceImporta(f.esporta), {Risposta::No}); // the question's default
            messaggi.mentreMostrato = nullptr;
            EXPECT_EQ(vistiDietro, 1);
            const auto* domanda = Domanda();
            ASSERT_NE(domanda, nullptr);
            EXPECT_EQ(domanda->tipo, TipoMessaggio::Domanda);
            EXPECT_EQ(domanda->pulsanti, PulsantiMessaggio::SiNo);
            EXPECT_EQ(domanda->predefinita, Risposta::No);
            if (si) {
                const auto& m = Lista();
                EXPECT_EQ(m.NumCanali(), 0);
                EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 0);
                EXPECT_EQ(viste.NumeroRighe(Vista::Transponder), m.NumTransponder());
                EXPECT_NE(viste.Titolo(), titolo);
                EXPECT_GE(m.NumTransponder(), 1);
                EXPECT_EQ(m.TabTransponder[0].Frequenza, 11000);
                EXPECT_TRUE(m.NomeFileLista.empty());
                EXPECT_TRUE(m.FlagModificata);
                EXPECT_EQ(LivelloUndo(), 1); // the empty list, then the import
                EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Informazione);
                EXPECT_EQ(messaggi.mostrati.back().testo.rfind("Canali: 0", 0), 0u) << messaggi.mostrati.back().testo;
            } else {
                ControllaListaIntatta();
                EXPECT_EQ(messaggi.mostrati.size(), 2u); // the merge question, then this one: nothing more
            }
            ChiudiLista();
        }
    }
}

// "No" keeps the list's whole undo history: the levels below it and those it can redo.
TEST_F(ImportaSenzaCanali, UnNoTieneLaStoriaDiUndo) {
    const std::string file = FileEsportato(LISTA_DL4700, "vuoto.qvs", 0);
    ListaSalvata();
    for (const char* nome : {"Uno", "Due", "Tre"}) {
        ImpostaNome(Lista().TabCanali.Scrivi(0), nome);
        ListaModificata();
    }
    ApplicaUndo();
    ImportaRispondendo(file, LISTA_DL4700, {Risposta::No, Risposta::No});
    ASSERT_NE(Domanda(), nullptr);
    EXPECT_EQ(LivelloUndo(), 2);
    EXPECT_EQ(LivelloRedo(), 3);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Due", "L1", "L2"}));
    ApplicaRedo();
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Tre", "L1", "L2"}));
    for (const char* nome : {"Due", "Uno", "L0"}) {
        ApplicaUndo();
        EXPECT_EQ(Nomi().front(), nome);
    }
    EXPECT_EQ(LivelloUndo(), 0);
}

// A file of one ALi model imported under another model of the picker reads as one satellite and the model's empty
// groups, without a channel: the question keeps the list.
TEST_F(ImportaSenzaCanali, UnFileALiDiUnAltroModelloChiedePrimaDiSostituire) {
    const std::string file = FileEsportato(LISTA_ALI_GENERIC_CAS, "lista.udf", 3);
    for (const std::int16_t modello : {LISTA_ALI_EDISIONMINI, LISTA_ALI_GOLDENMEDIA9080}) {
        SCOPED_TRACE(modello);
        ListaSalvata();
        ImportaRispondendo(file, modello, {Risposta::No});
        EXPECT_NE(Domanda(), nullptr);
        ControllaListaIntatta();

        ImportaRispondendo(file, modello, {Risposta::No, Risposta::Si});
        EXPECT_EQ(Lista().NumCanali(), 0);
        EXPECT_TRUE(Lista().FlagModificata);
        ChiudiLista();
    }
}

// A replacing import that is refused gives the list back with its current channel, as it gives back the rest.
TEST_F(ImportaSenzaCanali, UnaSostituzioneRifiutataRidaIlCanaleCorrente) {
    const std::string rotto = cartella + "/rotto.qvs";
    ScriviFileAtomico(rotto, std::vector<Byte>(100, 0x41));
    ListaSalvata();
    ImportaRispondendo(rotto, LISTA_DL4700, {Risposta::No});
    EXPECT_TRUE(Mostrato(35));
    ControllaListaIntatta();
}
