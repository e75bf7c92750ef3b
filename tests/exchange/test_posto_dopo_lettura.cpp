// Where the user's place is in the views once a list is read: a list that takes the place of the open one starts
// at its first channel, a merge selects what it brought, and a list kept after a refused or undone read comes back
// with every view's selected rows and current row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/ApriLista.h"
#include "exchange/ImportaDiProva.h"
#include "model/ElementiCorrenti.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/file/FileBinario.h"

namespace {

using PostoDopoLettura = ImportaDiProva;

// The channel view as the user left it: its selected rows, and its current row.
struct Posto {
    std::vector<int> selezionate;
    int corrente;
    bool operator==(const Posto&) const = default;
};

Posto PostoCanali(const IServiziVista& v) {
    return {v.RigheSelezionate(Vista::Canali), v.ElementoCorrente(Vista::Canali)};
}

void PrintTo(const Posto& p, std::ostream* os) {
    *os << "current " << p.corrente << ", selected";
    for (int r : p.selezionate)
        *os << ' ' << r;
}

} // namespace

// Open, and an import that replaces the list, leave row 1 current and the only row selected, whatever the list
// before showed and however many channels the reading frame selected as it added them.
TEST_F(PostoDopoLettura, UnaListaCheSostituisceIniziaDalPrimoCanale) {
    const std::string file = FileDiProva(LISTA_DL4700, "lista.qvs", 5);
    struct Caso {
        const char* nome;
        std::function<void()> leggi;
    };
    const Caso casi[] = {
        {"open", [&] { EXPECT_TRUE(ApriListaDiTipo(file, LISTA_DL4700)); }},
        {"import replacing the open list", [&] { ImportaRispondendo(file, LISTA_DL4700, {Risposta::No}); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RiempiLista(LISTA_DL4700, "L", 130, 12000, 8);
        viste.SelezionaRiga(Vista::Canali, 3, true);
        viste.SelezionaRiga(Vista::Canali, 7, true);
        viste.ImpostaCorrente(Vista::Canali, 7, 0);
        c.leggi();
        ASSERT_EQ(Nomi(), (std::vector<std::string>{"F0", "F1", "F2", "F3", "F4"}));
        EXPECT_EQ(PostoCanali(viste), (Posto{{1}, 1}));
        EXPECT_EQ(CanaleCorrente(), 0);
        ChiudiLista();
    }
}

// A merge still selects the channels it brought, where they went in, and the user's channel stays selected below them.
TEST_F(PostoDopoLettura, UnaUnioneSelezionaICanaliAggiunti) {
    const std::string file = FileDiProva(LISTA_DL4700, "lista.qvs", 2);
    RiempiLista(LISTA_DL4700, "L", 130, 12000, 4);
    viste.SelezionaRiga(Vista::Canali, 2, true);
    ImportaRispondendo(file, LISTA_DL4700, {Risposta::Si});
    ASSERT_EQ(Nomi(), (std::vector<std::string>{"L0", "F0", "F1", "L1", "L2", "L3"}));
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), (std::vector<int>{2, 3, 4}));
}

// A list kept after a file that cannot be read, or after a "No" to replacing it with a list without channels, gives
// back each view's current row even when it was not selected: a paste that follows goes where it would have gone.
TEST_F(PostoDopoLettura, UnaListaTenutaRidaLaRigaCorrenteNonSelezionata) {
    const std::string rotto = cartella + "/rotto.qvs";
    ScriviFileAtomico(rotto, std::vector<Byte>(100, 0x41));
    const std::string vuoto = FileDiProva(LISTA_DL4700, "vuoto.qvs", 0);
    struct Caso {
        const char* nome;
        std::function<void()> leggi;
    };
    const Caso casi[] = {
        {"a file that cannot be opened", [&] { EXPECT_FALSE(ApriLista(rotto)); }},
        {"a file that cannot be imported", [&] { ImportaRispondendo(rotto, LISTA_DL4700, {Risposta::No}); }},
        {"No to a list without channels",
         [&] {
             ImportaRispondendo(vuoto, LISTA_DL4700, {Risposta::No, Risposta::No});
             EXPECT_TRUE(Mostrato(MsgSostituireSenzaCanali));
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RiempiLista(LISTA_DL4700, "L", 130, 12000, 6);
        Lista().TipoListaAperta = LISTA_DL4700;
        // Rows 2 and 5 selected, then row 4 made current and unselected again (a Ctrl+click on a selected row).
        for (int r : {2, 5, 4})
            viste.SelezionaRiga(Vista::Canali, r, true);
        viste.SelezionaRiga(Vista::Canali, 4, false);
        viste.SelezionaRiga(Vista::Transponder, 1, true);
        viste.SelezionaRiga(Vista::Transponder, 1, false);
        c.leggi();
        ASSERT_EQ(Nomi(), (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4", "L5"}));
        EXPECT_EQ(PostoCanali(viste), (Posto{{2, 5}, 4}));
        EXPECT_EQ(viste.ElementoCorrente(Vista::Transponder), 1);
        EXPECT_EQ(viste.ContaSelezionati(Vista::Transponder), 0);
        ChiudiLista();
    }
}
