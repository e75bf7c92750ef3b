// The provider manager: the working copy (add before the current row, rename, delete, block moves), the relink
// of the channels on Ok, Cancel leaving the list alone, and the selection of a provider's channels.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "ListaDiProva.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Undo.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/CopiaProvider.h"
#include "selection/FrmModProvider.h"
#include "selection/FrmProvider.h"
#include "selection/TrascinaRighe.h"

namespace {

// Row numbers of the selection, counted from 1 and in ascending order, so comparisons do not
// depend on the order in which rows were selected.
std::vector<int> Selezionate(const VistaLista* l) {
    std::vector<int> r;
    for (int i = 1; i <= l->NumeroRighe(); ++i)
        if (l->Selezionata(i)) r.push_back(i);
    return r;
}

class Provider : public ListaDiProva {
protected:
    // Five providers A to E with keys 20 to 24; channel i belongs to provider i % 5.
    void SetUp() override {
        ListaDiProva::SetUp();
        Prepara();
    }
    // Kept apart from SetUp so that a test applying changes in a loop can rebuild the same start.
    // With seven channels, A owns 0 and 5, B owns 1 and 6, and C, D and E own one each. Index and
    // key are written together because each channel stores both and they must name the same
    // provider.
    void Prepara() {
        m().TabProvider.clear();
        for (int i = 0; i < 5; ++i)
            m().TabProvider.push_back(
                DatiProvider{1, std::string(1, static_cast<char>('A' + i)), static_cast<std::int16_t>(20 + i)});
        // The first key after the 20 to 24 in use; the next provider added receives it.
        m().ProssimoIdProvider = 25;
        for (std::size_t i = 0; i < m().TabCanali.size(); ++i) {
            m().TabCanali.Scrivi(i).IndiceProvider = static_cast<std::int16_t>(i % 5);
            m().TabCanali.Scrivi(i).IdProvider = static_cast<std::int16_t>(20 + i % 5);
        }
        SalvaStatoIniziale();
    }
    // Joins the names in row order, so one string such as "ACE" checks both which providers are
    // left and how they are arranged.
    static std::string Nomi(const CopiaProvider& c) {
        std::string n;
        for (const auto& p : c.Tab())
            n += p.Nome;
        return n;
    }
    // The name dialog answers with nome, or cancels for an empty one.
    static void Risponde(FrmProvider& f, const std::string& nome) {
        // Follows the name dialog's contract: the answer goes into the shared TmpProvider and
        // OkProvider is set. A cancel returns without setting it. The name is captured by value
        // because the function is called later, from the button handlers.
        f.MostraNome = [nome](QWidget*) {
            if (nome.empty()) return;
            ImpostaNome(Lista().TmpProvider, nome);
            Lista().OkProvider = true;
        };
    }
};

TEST_F(Provider, AggiuntaDavantiAllaRigaCorrenteOInCoda) {
    CopiaProvider c;
    // The new provider takes row 3 and pushes C down. The key passed in, -1, is not used: the copy
    // hands out its own next key, 25.
    EXPECT_EQ(c.Aggiungi(DatiProvider{1, "X", -1}, 3), 3);
    EXPECT_EQ(Nomi(c), "ABXCDE");
    EXPECT_EQ(c.Tab()[2].IdProvider, 25);
    // Row 6 is the last one here, and then the new provider goes behind it, not in front. Row 0,
    // used in the next addition, stands for no current row and also appends.
    EXPECT_EQ(c.Aggiungi(DatiProvider{1, "Y", -1}, 6), 7);
    EXPECT_EQ(Nomi(c), "ABXCDEY");
    EXPECT_EQ(c.Aggiungi(DatiProvider{1, "Z", -1}, 0), 8);
    EXPECT_EQ(c.ProssimoId(), 28);
    // Until this call the counter has advanced only in the copy: three additions took keys 25, 26
    // and 27, leaving 28.
    c.Applica();
    EXPECT_EQ(m().ProssimoIdProvider, 28);
}

TEST_F(Provider, CancellaRigheScelteORinumera) {
    CopiaProvider c;
    // The row numbers all refer to the table before the call, so B and D go. If the numbering
    // shifted between the two removals, row 4 would by then be E and the result "ACD".
    c.Cancella({2, 4});
    EXPECT_EQ(Nomi(c), "ACE");
    // A later call counts in the shortened table, where A, C and E are now rows 1 to 3.
    c.Cancella({1, 2, 3});
    EXPECT_EQ(c.Num(), 0);
}

TEST_F(Provider, SpostamentiDiBlocco) {
    struct Caso {
        std::vector<int> righe;
        int bersaglio;
        std::string dopo;
        int nuova;
    };
    // The block lands right in front of the target row, and the result is its new first row. For
    // rows 1 and 5 dropped on 3, A and E close up before C: "BAECD", starting at row 2. A block
    // already in place still returns its row, as with 2 and 3 on 4. The result is 0 when the
    // target is part of the block, when no rows are given, or when the target is 0.
    for (const auto& caso : {Caso{{1}, 3, "BACDE", 2}, Caso{{4}, 2, "ADBCE", 2}, Caso{{2, 3}, 4, "ABCDE", 2},
                             Caso{{2, 3}, 3, "ABCDE", 0}, Caso{{1, 5}, 3, "BAECD", 2}, Caso{{5}, 1, "EABCD", 1},
                             Caso{{1}, 5, "BCDAE", 4}, Caso{{}, 2, "ABCDE", 0}, Caso{{2}, 0, "ABCDE", 0}}) {
        // Each case gets a fresh copy, since moves made by an earlier one would change what the
        // row numbers mean.
        CopiaProvider c;
        EXPECT_EQ(c.Sposta(caso.righe, caso.bersaglio), caso.nuova) << caso.dopo;
        EXPECT_EQ(Nomi(c), caso.dopo);
    }
}

TEST_F(Provider, OkRicollegaICanaliPerChiave) {
    CopiaProvider c;
    c.Sposta({1}, 4);                          // B C A D E
    c.Cancella({2});                           // B A D E: C goes
    // The key 0 passed here must be ignored: B keeps 21, by which its channels are found again
    // when the copy is applied.
    c.Rinomina(1, DatiProvider{4, "Bbbb", 0}); // its key stays
    const int livello = Livello();
    c.Applica();
    // Move, deletion and rename are together one undo step, recorded when the copy is applied.
    EXPECT_EQ(Livello(), livello + 1);
    EXPECT_EQ(m().NumProvider(), 4);
    EXPECT_EQ(m().TabProvider[0].Nome, "Bbbb");
    EXPECT_EQ(m().TabProvider[0].IdProvider, 21);
    const auto& ch = m().TabCanali;
    // Relinking goes by key: A still has key 20 but now stands second in B A D E, so its channels
    // get index 1. A channel whose key is gone gets -1 in both fields.
    EXPECT_EQ(ch[0].IndiceProvider, 1); // A
    EXPECT_EQ(ch[0].IdProvider, 20);
    EXPECT_EQ(ch[1].IndiceProvider, 0);  // B
    EXPECT_EQ(ch[2].IndiceProvider, -1); // C was deleted
    EXPECT_EQ(ch[2].IdProvider, -1);
    EXPECT_EQ(ch[3].IndiceProvider, 2); // D
    EXPECT_EQ(ch[5].IndiceProvider, 1); // A again
    EXPECT_EQ(viste.Note("CanaliPreferito").size(), 1u);
}

// A counter that has run out (-1 after 32767 was handed out) or is about to: new providers still get keys no other
// provider has, never the "no provider" key, and the channels keep their providers on Ok.
TEST_F(Provider, ContatoreEsauritoRinumeraNonDaLaChiaveMenoUno) {
    // With the counter at -1 no key is left, and at 32767, the largest 16-bit value, there is one
    // for two additions. Both cases must still give seven different keys.
    for (std::int16_t contatore : {std::int16_t{-1}, std::int16_t{32767}}) {
        m().ProssimoIdProvider = contatore;
        m().TabCanali.Scrivi(6).IndiceProvider = -1; // a channel without provider stays without
        m().TabCanali.Scrivi(6).IdProvider = -1;
        CopiaProvider c;
        c.Aggiungi(DatiProvider{1, "X", 0}, 0);
        // X was appended and Y goes in front of B, so the order is A Y B C D E X. B to E have
        // moved by one index, which the check after Applica has to find in their channels.
        c.Aggiungi(DatiProvider{1, "Y", 0}, 2);
        std::vector<int> chiavi;
        for (const auto& p : c.Tab()) {
            EXPECT_NE(p.IdProvider, -1) << contatore;
            chiavi.push_back(p.IdProvider);
        }
        // Sorting brings equal keys next to each other, so adjacent_find reaching the end means
        // there is no duplicate.
        std::sort(chiavi.begin(), chiavi.end());
        EXPECT_EQ(std::adjacent_find(chiavi.begin(), chiavi.end()), chiavi.end()) << contatore;
        // The result holds channel rows counted from 1: A's channels 0 and 5 are rows 1 and 6. It
        // must be right before Applica, even if the copy has changed the keys.
        EXPECT_EQ(c.CanaliDi({1}).righe, (std::vector<int>{1, 6})) << contatore; // A's channels
        c.Applica();
        const auto& l = Lista();
        for (std::size_t i = 0; i < l.TabCanali.size(); ++i) {
            const auto& ch = l.TabCanali[i];
            if (i == 6) {
                EXPECT_EQ(ch.IndiceProvider, -1) << contatore;
                continue;
            }
            // The index is used to reach into the provider table just below, so the test has to
            // stop here if it is negative.
            ASSERT_GE(ch.IndiceProvider, 0) << contatore << " " << i;
            const auto& p = l.TabProvider[static_cast<std::size_t>(ch.IndiceProvider)];
            // The owner is checked by name, because the additions shift positions and renumbering
            // may change keys; only the name still tells which provider the channel had at the
            // start.
            EXPECT_EQ(p.Nome, std::string(1, static_cast<char>('A' + i % 5))) << contatore << " " << i;
            EXPECT_EQ(ch.IdProvider, p.IdProvider) << contatore << " " << i;
        }
        // Applica has changed both tables, so they are rebuilt before the second counter value is
        // tried.
        Prepara();
    }
}

TEST_F(Provider, AnnullaLasciaLaListaComEra) {
    const auto tab = m().TabProvider;
    const auto canali = m().TabCanali;
    const int livello = Livello();
    {
        FrmProvider f;
        Risponde(f, "Nuovo");
        f.BAggiungi_Click();
        f.ListaProvider->DeselezionaTutto();
        f.ListaProvider->Seleziona(1, true);
        f.BCancella_Click();
        // One addition and one deletion bring the working copy back to five rows. It has spent a
        // key meanwhile, and the counter still being 25 after Cancel shows that this stayed in the
        // copy.
        EXPECT_EQ(f.LabNumProvider->text(), QStringLiteral("5"));
        f.BAnnulla_Click();
    }
    EXPECT_EQ(m().TabProvider, tab);
    EXPECT_EQ(m().TabCanali, canali);
    EXPECT_EQ(m().ProssimoIdProvider, 25);
    EXPECT_EQ(Livello(), livello);
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(Provider, FinestraAggiungeRinominaECancella) {
    FrmProvider f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Provider"));
    EXPECT_EQ(f.LabNumProvider->text(), QStringLiteral("5"));
    EXPECT_EQ(f.ListaProvider->TestoCella(2, 2), QStringLiteral("B"));
    // The dialog opens with row 1 selected. Seleziona adds to the selection, which is why tests
    // that need another row alone clear it first.
    EXPECT_EQ(Selezionate(f.ListaProvider), std::vector<int>{1});
    f.ListaProvider->DeselezionaTutto();
    f.ListaProvider->Seleziona(3, true);
    Risponde(f, "  Sky  ");
    f.BAggiungi_Click();
    EXPECT_EQ(Nomi(f.Copia()), "AB  Sky  CDE");
    // The blanks around the name are kept and counted: 2 + 3 + 2.
    EXPECT_EQ(f.Copia().Tab()[2].LenNome, 7);
    EXPECT_EQ(f.ListaProvider->ContaSelezionati(), 1);
    EXPECT_TRUE(f.ListaProvider->Selezionata(3));
    // C has moved to row 4, and the number shown in the first column must be rewritten for the
    // rows behind the new one.
    EXPECT_EQ(f.ListaProvider->TestoCella(4, 1), QStringLiteral("4"));
    EXPECT_EQ(f.LabNumProvider->text(), QStringLiteral("6"));
    Risponde(f, "Sat");
    f.BModifica_Click();
    EXPECT_EQ(f.ListaProvider->TestoCella(3, 2), QStringLiteral("Sat"));
    // Renaming keeps the key 25 that the provider got when it was added.
    EXPECT_EQ(f.Copia().Tab()[2].IdProvider, 25);
    Risponde(f, "");
    f.BModifica_Click();
    EXPECT_EQ(f.ListaProvider->TestoCella(3, 2), QStringLiteral("Sat"));
    // Row 3, the renamed provider, is still selected, so the deletion takes it together with A.
    f.ListaProvider->Seleziona(1, true);
    f.BCancella_Click();
    EXPECT_EQ(Nomi(f.Copia()), "BCDE");
    EXPECT_EQ(f.ListaProvider->ContaSelezionati(), 0);
    EXPECT_FALSE(f.BModifica->isEnabled());
    EXPECT_FALSE(f.BCancella->isEnabled());
    const int livello = Livello();
    f.BOk_Click();
    EXPECT_EQ(Livello(), livello + 1);
    EXPECT_EQ(m().NumProvider(), 4);
    // Key 25 counts as used although its provider was deleted before Ok; it is not handed out
    // again.
    EXPECT_EQ(m().ProssimoIdProvider, 26);
}

TEST_F(Provider, SenzaProviderEUnNuovoDiventaRigaUno) {
    m().TabProvider.clear();
    FrmProvider f;
    EXPECT_EQ(f.LabNumProvider->text(), QStringLiteral("0"));
    EXPECT_FALSE(f.BModifica->isEnabled());
    EXPECT_FALSE(f.BCancella->isEnabled());
    Risponde(f, "Primo");
    // With no row to stand in front of, the new provider becomes row 1 and is selected, which
    // enables Modify again.
    f.BAggiungi_Click();
    EXPECT_EQ(Nomi(f.Copia()), "Primo");
    EXPECT_TRUE(f.BModifica->isEnabled());
}

TEST_F(Provider, TrascinamentoNellaFinestra) {
    FrmProvider f;
    f.ListaProvider->DeselezionaTutto();
    f.ListaProvider->Seleziona(2, true);
    f.ListaProvider->Seleziona(3, true);
    // B and C go in front of E. The selection and the current row must follow them to rows 3 and
    // 4, or the next command would act on A's neighbours instead.
    f.ListaProvider_OLEDragDrop(5);
    EXPECT_EQ(Nomi(f.Copia()), "ADBCE");
    EXPECT_EQ(Selezionate(f.ListaProvider), (std::vector<int>{3, 4}));
    EXPECT_EQ(f.ListaProvider->Corrente(), 3);
    EXPECT_EQ(f.ListaProvider->TestoCella(3, 2), QStringLiteral("B"));
    f.ListaProvider_OLEDragDrop(4); // onto a dragged row: nothing moves
    EXPECT_EQ(Nomi(f.Copia()), "ADBCE");
    // 0 means that the drop hit no row, and nothing moves.
    f.ListaProvider_OLEDragDrop(0);
    EXPECT_EQ(Nomi(f.Copia()), "ADBCE");
}

TEST_F(Provider, ClicDestroSuUnaRigaNonSelezionata) {
    FrmProvider f;
    // The click point comes from the rectangle of row 5, so the dialog needs a size and a finished
    // layout before it is asked for.
    f.resize(400, 400);
    f.show();
    QApplication::processEvents();
    for (int r : {1, 2, 3})
        f.ListaProvider->Seleziona(r, true);
    f.ListaProvider->Sincronizza();
    const QPoint quinta = f.ListaProvider->RettangoloRiga(5).center();
    // A press on a row outside the selection replaces the selection with that row. The same press
    // repeated finds the row selected and leaves things as they are.
    f.ListaProvider_MouseDown(quinta);
    EXPECT_EQ(Selezionate(f.ListaProvider), (std::vector<int>{5}));
    f.ListaProvider_MouseDown(quinta);
    EXPECT_EQ(Selezionate(f.ListaProvider), (std::vector<int>{5}));
    f.ListaProvider->DeselezionaTutto();
    // Opening the menu is what updates its entries, so the slot is called before the entry's state
    // is read.
    f.Mnu_File_Click();
    EXPECT_FALSE(f.Mnu_SelezionaCanaliPr->isEnabled());
}

// Mended: Delete with nothing selected deletes nothing.
TEST_F(Provider, CancellaSenzaSelezioneNonCancella) {
    FrmProvider f;
    // Needed because the dialog opens with row 1 selected.
    f.ListaProvider->DeselezionaTutto();
    f.BCancella_Click();
    EXPECT_EQ(Nomi(f.Copia()), "ABCDE");
}

TEST_F(Provider, NomeVuotoRifiutatoDalDialogoDelNome) {
    m().ModoEditor = MODO_INSERISCI;
    m().TmpProvider = DatiProvider{0, "", -1};
    FrmModProvider d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Inserisci Provider"));
    // Blanks alone are refused and OkProvider stays false, yet the dialog can be used again. The
    // second name is taken with its outer blanks, 2 + 3 + 2 characters, so blanks are tested for
    // but not trimmed.
    d.TNome->setText(QStringLiteral("   "));
    d.BOk_Click();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Bisogna inserire un nome!");
    EXPECT_FALSE(m().OkProvider);
    d.TNome->setText(QStringLiteral("  Abc  "));
    d.BOk_Click();
    EXPECT_TRUE(m().OkProvider);
    EXPECT_EQ(m().TmpProvider.Nome, "  Abc  ");
    EXPECT_EQ(m().TmpProvider.LenNome, 7);
}

// Runs against the main window and its channel list. The list starts with two providers, RAI on
// row 1 and Mediaset on row 2.
class ProviderFinestra : public FinestraConLista {};

TEST_F(ProviderFinestra, SelezionaICanaliDelProvider) {
    m().TabCanali.Scrivi(2).IndiceProvider = 1;
    m().TabCanali.Scrivi(2).IdProvider = 11;
    m().TabCanali.Scrivi(5).IndiceProvider = 1;
    m().TabCanali.Scrivi(5).IdProvider = 11;
    // An earlier selection that the command has to replace: row 7 is absent from the expected
    // result.
    f().SelezionaRiga(Vista::Canali, 7, true);
    FrmProvider d(&f());
    d.ListaProvider->Seleziona(2, true);
    d.Mnu_SelezionaCanaliPr_Click();
    Elabora();
    // The dialog opened with row 1 selected and row 2 was added, so the channels of both providers
    // are expected: row 1 from RAI, rows 3 and 6 from Mediaset.
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(f().ElementoCorrente(Vista::Canali), 3);
    // Mended: after the rows moved in the window, the command still finds each provider's own channels.
    d.ListaProvider->DeselezionaTutto();
    d.ListaProvider->Seleziona(2, true);
    d.ListaProvider_OLEDragDrop(1); // Mediaset, RAI
    d.ListaProvider->DeselezionaTutto();
    d.ListaProvider->Seleziona(2, true); // now RAI
    d.Mnu_SelezionaCanaliPr_Click();
    // The move exists only in the working copy, so the channels still carry the old indices.
    // Looked up by row position, row 2 would give Mediaset's channels 3 and 6; the provider's own
    // channel is row 1.
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), (std::vector<int>{1}));
    // A new provider has no channels: the channel list ends without selection.
    d.MostraNome = [](QWidget*) {
        ImpostaNome(Lista().TmpProvider, "Nuovo");
        Lista().OkProvider = true;
    };
    d.ListaProvider->DeselezionaTutto();
    // The added provider becomes the selected row, so the command that follows acts on it.
    d.BAggiungi_Click();
    d.Mnu_SelezionaCanaliPr_Click();
    EXPECT_TRUE(f().RigheSelezionate(Vista::Canali).empty());
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(ProviderFinestra, CtrlF5ApreIlGestore) {
    bool aperto = false;
    QuandoSiApre<FrmProvider>([&](FrmProvider& d) {
        aperto = true;
        // The inner answer is registered while the manager is open and before its Add button is
        // clicked, as that click opens the name dialog and waits for it.
        QuandoSiApre<FrmModProvider>([](FrmModProvider& n) {
            n.TNome->setText(QStringLiteral("Terzo"));
            n.BOk->click();
        });
        d.BAggiungi->click();
        d.BOk->click();
    });
    Premi(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(aperto);
    // The two providers of the test list plus the one added, applied by the manager's Ok.
    ASSERT_EQ(m().NumProvider(), 3);
    EXPECT_TRUE(m().FlagModificata);
}

} // namespace

namespace {

// Adds what the drag tests need: a list long enough to scroll, access to the viewport and the drop
// highlight, and real drag events sent without a mouse.
class TrascinaProvider : public Provider {
protected:
    // Providers "P1" to "P60" with keys 20 to 79: more rows than the list shows at once.
    void MoltiProvider() {
        m().TabProvider.clear();
        for (int i = 1; i <= 60; ++i) {
            DatiProvider p;
            ImpostaNome(p, "P" + std::to_string(i));
            p.IdProvider = static_cast<std::int16_t>(19 + i);
            m().TabProvider.push_back(p);
        }
        m().ProssimoIdProvider = 80;
        SalvaStatoIniziale();
    }
    // The dialog at a fixed size, on screen.
    static void Mostra(FrmProvider& f) {
        f.setFixedSize(420, 420);
        f.show();
        QApplication::processEvents();
    }
    static QWidget* Area(const FrmProvider& f) { return f.ListaProvider->Vista()->viewport(); }
    static QFrame* Evidenza(const FrmProvider& f) { return Area(f)->findChild<QFrame*>("EvidenzaRilascio"); }
    // Asks the list's own drag helper for the data, so a drop is recognised as coming from that
    // list. The caller owns the result. If the helper is missing, empty data is returned and the
    // test fails on an expectation instead of a null pointer.
    static std::unique_ptr<QMimeData> Dati(const FrmProvider& f) {
        auto* t = f.ListaProvider->findChild<TrascinaRighe*>();
        return std::unique_ptr<QMimeData>(t ? t->DatiTrascinamento() : new QMimeData);
    }
    // The row of the provider named nome in the working copy; 0 when there is none.
    static int Posizione(const FrmProvider& f, const std::string& nome) {
        const auto& tab = f.Copia().Tab();
        for (std::size_t i = 0; i < tab.size(); ++i)
            if (tab[i].Nome == nome) return static_cast<int>(i) + 1;
        return 0;
    }
    // A drag over the list, sent to its viewport as the platform sends a user's: the event's acceptance.
    template <class Evento> static bool Invia(const FrmProvider& f, const QMimeData& dati, const QPoint& p) {
        // One template serves enter, move and drop, since the three event types can be built from
        // the same arguments.
        Evento e(p, Qt::MoveAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Area(f), &e);
        return e.isAccepted();
    }
};

// The band of pixel rows a rectangle covers.
std::pair<int, int> Fascia(const QRect& r) {
    return {r.top(), r.bottom()};
}

// Rows dragged with the pointer standing near the bottom or the top edge: every event scrolls the list by one row,
// the highlight then stands on the row under the pointer, also after any other scroll meanwhile, and the drop lands
// exactly on the highlighted row.
class TrascinaProviderAlBordo : public TrascinaProvider, public ::testing::WithParamInterface<bool> {};

TEST_P(TrascinaProviderAlBordo, LEvidenzaStaSullaRigaSottoIlPuntatoreELeRigheViArrivano) {
    const bool basso = GetParam();
    const int passo = basso ? 1 : -1;
    MoltiProvider();
    FrmProvider f;
    Mostra(f);
    VistaLista& l = *f.ListaProvider;
    // The dragged row is at the end opposite to the pointer, so the list has room to scroll: from
    // row 1 downwards, or from row 60 upwards.
    const int trascinata = basso ? 1 : l.NumeroRighe();
    l.DeselezionaTutto();
    l.Seleziona(trascinata, true);
    l.RendiVisibile(trascinata);
    QApplication::processEvents();
    // Remembered by name, because the row numbers change with the drop.
    const std::string nomeTrascinata = f.Copia().Tab()[static_cast<std::size_t>(trascinata - 1)].Nome;
    // Three pixels inside the edge, and the same point for the whole drag: whatever changes under
    // it comes from scrolling.
    const QPoint p(40, basso ? Area(f)->height() - 3 : 3);
    const auto dati = Dati(f);
    QFrame* evidenza = Evidenza(f);
    ASSERT_NE(evidenza, nullptr);
    auto evidenzaSottoIlPuntatore = [&](const char* dopo) {
        const int riga = l.RigaInPunto(p);
        ASSERT_NE(riga, 0) << dopo;
        EXPECT_TRUE(evidenza->isVisible()) << dopo;
        EXPECT_EQ(Fascia(evidenza->geometry()), Fascia(l.RettangoloRiga(riga))) << dopo;
    };
    for (int mossa = 0; mossa <= 3; ++mossa) {
        const int prima = l.PrimaRigaVisibile();
        // A drag begins with an enter event and goes on with moves. The enter must scroll by one
        // row as well, so the four events shift the list by four rows.
        ASSERT_TRUE(mossa == 0 ? Invia<QDragEnterEvent>(f, *dati, p) : Invia<QDragMoveEvent>(f, *dati, p));
        EXPECT_EQ(l.PrimaRigaVisibile(), prima + passo) << "move " << mossa;
        evidenzaSottoIlPuntatore("a move");
        // Work left in the event queue must neither scroll the list further nor leave the
        // highlight behind.
        QApplication::processEvents();
        evidenzaSottoIlPuntatore("the events after a move");
    }
    QScrollBar* barra = l.Vista()->verticalScrollBar();
    // This scroll comes from the bar and not from a drag event, so the highlight has to follow
    // without the pointer having moved.
    barra->setValue(barra->value() + passo);
    evidenzaSottoIlPuntatore("another scroll");
    // The target is read from where the highlight is drawn, not from the pointer, so the drop is
    // held to what the user sees.
    const int evidenziata = l.RigaInPunto(evidenza->geometry().center());
    ASSERT_NE(evidenziata, 0);
    const std::string bersaglio = f.Copia().Tab()[static_cast<std::size_t>(evidenziata - 1)].Nome;
    ASSERT_TRUE(Invia<QDropEvent>(f, *dati, p));
    EXPECT_FALSE(evidenza->isVisible());
    // The dragged row stands right in front of the row it was dropped on.
    ASSERT_NE(Posizione(f, nomeTrascinata), 0);
    // Dropping P1 on P10, for example, takes P1 out and puts it between P9 and P10: positions 9
    // and 10.
    EXPECT_EQ(Posizione(f, nomeTrascinata) + 1, Posizione(f, bersaglio));
    EXPECT_EQ(Selezionate(f.ListaProvider), std::vector<int>{Posizione(f, nomeTrascinata)});
}

// Runs the test once for each edge: true puts the pointer at the bottom, false at the top.
INSTANTIATE_TEST_SUITE_P(Bordi, TrascinaProviderAlBordo, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "InBasso" : "InAlto"); });

// Files, or rows of another list (another provider dialog's, a main view's), dropped on the list change nothing.
TEST_F(TrascinaProvider, RilascioDaFuoriRifiutato) {
    FrmProvider f;
    FrmProvider altro;
    VistaLista vista(ModoVista::Dettagli);
    Mostra(f);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/tmp/lista.qvs")});
    const auto altroDialogo = Dati(altro);
    const std::unique_ptr<QMimeData> altraVista(vista.DatiTrascinamento());
    const QPoint p = f.ListaProvider->RettangoloRiga(3).center();
    // The second source is the same kind of dialog, so its rows look like the list's own; only
    // their origin differs. Each of the three must be refused at every stage, without the
    // highlight showing up.
    for (const QMimeData* dati : {&file, altroDialogo.get(), altraVista.get()}) {
        EXPECT_FALSE(Invia<QDragEnterEvent>(f, *dati, p));
        EXPECT_FALSE(Invia<QDragMoveEvent>(f, *dati, p));
        EXPECT_FALSE(Evidenza(f)->isVisible());
        EXPECT_FALSE(Invia<QDropEvent>(f, *dati, p));
    }
    EXPECT_EQ(Nomi(f.Copia()), "ABCDE");
    // The list's own rows are taken at the same point.
    EXPECT_TRUE(Invia<QDragEnterEvent>(f, *Dati(f), p));
}

TEST_F(TrascinaProvider, UnaPressioneSuUnaRigaSelezionataTieneLaSelezione) {
    FrmProvider f;
    f.resize(400, 400);
    f.show();
    QApplication::processEvents();
    for (int r : {1, 2, 3})
        f.ListaProvider->Seleziona(r, true);
    f.ListaProvider->Sincronizza();
    QWidget* area = f.ListaProvider->Vista()->viewport();
    const QPoint punto = f.ListaProvider->RettangoloRiga(2).center();
    auto manda = [&](QEvent::Type tipo) {
        // Qt reports the buttons still held after the event, so the release carries none while the
        // press carries the left one.
        QMouseEvent e(tipo, punto, area->mapToGlobal(punto), Qt::LeftButton,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        QApplication::processEvents();
    };
    // The press may be the start of a drag of all three rows, so the selection must not shrink
    // yet; that is decided on release.
    manda(QEvent::MouseButtonPress);
    EXPECT_EQ(Selezionate(f.ListaProvider), (std::vector<int>{1, 2, 3}));
    // Released without a drag: the row alone stays selected, as after a plain click.
    manda(QEvent::MouseButtonRelease);
    EXPECT_EQ(Selezionate(f.ListaProvider), (std::vector<int>{2}));
    EXPECT_TRUE(f.BCancella->isEnabled());
}

} // namespace
