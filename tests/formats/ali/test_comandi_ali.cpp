// The ALi models through the import and export commands: the pickers' codes reach the reader and the writer,
// with the dialogs' filters and proposed names, and the commands' own messages.
#include <gtest/gtest.h>

#include "ProvaALi.h"
#include "exchange/EsportaLista.h"
#include "exchange/ImportaLista.h"
#include "model/Modello.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"

namespace {

class ComandiALi : public ModelloPulito {
protected:
    // Fills one satellite, one transponder and three channels, with no favourite group. The views
    // are filled after the tables, since they are built from them.
    void ListaAperta() {
        ImpostaNome(m().TabSatelliti[0], "Astra");
        m().TabSatelliti[0].Gradi = 192;
        m().TabTransponder.push_back(TransponderDiProva(11778, 0, 1));
        for (int k = 0; k < 3; ++k) {
            auto c = CanaleDiProva("C" + std::to_string(k), static_cast<std::int16_t>(100 + k));
            c.IdCanale = static_cast<std::int16_t>(k);
            c.IndiceProvider = -1;
            m().TabCanali.push_back(c);
        }
        m().NomeFileLista = "/home/u/lista.ndp";
        RiempiTutteLeViste();
        m().ListaAperta = true;
    }
    DialoghiScriptati dialoghi;
};

} // namespace

TEST_F(ComandiALi, EsportaPoiImporta) {
    ListaAperta();
    const std::string percorso = CartellaTemporanea() + "/lista.upd";
    // The template comes first because the settings name it; both files must stay on disk until
    // the export has run.
    FileNelProgramma modello("modello-ali", ModelloDiProva());
    ImpostazioniDiProva ini("[LISTA_ALI_MVISION400HD]\nFileSetting=" + modello.Nome() + "\n");
    dialoghi.Scegli(percorso, 1);
    EsportaListaMenu(LISTA_ALI_MVISION400HD);
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Esporta Lista M-Vision 400HD");
    // The proposed name is the open list's path with the model's extension in place of .ndp.
    EXPECT_EQ(dialoghi.mostrati[0].nomeFile, "/home/u/lista.upd");
    // rfind from position 0 compares only the start of the filter, leaving its remaining entries
    // free.
    EXPECT_EQ(dialoghi.mostrati[0].filtro.rfind("Lista Canali M-Vision 400HD (*.upd;*.upb)|*.upd;*.upb|", 0), 0u);
    ASSERT_FALSE(messaggi.mostrati.empty());
    EXPECT_EQ(messaggi.mostrati.back().testo, "Esportazione riuscita!");

    // The list is closed and emptied so that the counts below can come only from the file.
    ChiudiLista();
    SvuotaLista();
    dialoghi.Scegli(percorso, 1);
    std::int16_t codice = LISTA_ALI_MVISION400HD;
    ImportaListaMenu(codice);
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Importa Lista M-Vision 400HD");
    EXPECT_TRUE(m().ListaAperta);
    EXPECT_EQ(m().NumCanali(), 3);
    // Eight groups come back although none was exported: the number is the model's own, not the
    // list's.
    EXPECT_EQ(messaggi.mostrati.back().testo, "Canali: 3\r\nTransponder: 1\r\nSatelliti: 1\r\nPreferiti: 8");
}

TEST_F(ComandiALi, ImportazioneRifiutata) {
    const std::string percorso = CartellaTemporanea() + "/rotto.udf";
    // A thousand equal bytes hold none of the database's markers, so the reader must refuse them
    // and leave no list open.
    ScriviTutto(percorso, Bytes(1000, 0x41));
    dialoghi.Scegli(percorso, 1);
    std::int16_t codice = LISTA_ALI_NEXPRO2012USB;
    ImportaListaMenu(codice);
    EXPECT_FALSE(m().ListaAperta);
    EXPECT_EQ(messaggi.mostrati.back().testo, "Importazione non riuscita!");
}
