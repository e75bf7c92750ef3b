// Naming favourite groups and adding channels to a group: the group table, the filters and order of the adding
// dialog, the one undo step, and the refusals.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include "ListaDiProva.h"
#include "editing/ComandiModifica.h"
#include "mainwindow/FrmPrincipale.h"
#include "selection/Finestre.h"
#include "selection/FrmInsPreferiti.h"
#include "selection/FrmModPreferito.h"
#include "selection/GruppiPreferiti.h"
#include "selection/ListaOrdinabile.h"

namespace {

// Names the suite for the naming dialog and adds no set-up. The tests rely on the list it starts
// with: two groups, index 0 "Preferiti" holding channels 0 and 3, and index 1.
class NomePreferito : public ListaDiProva {};

TEST_F(NomePreferito, NuovoGruppoInCodaSenzaVoci) {
    m().ModoEditor = MODO_INSERISCI;
    // Index 2 is one past the last of the two groups, so Ok has to append an entry instead of
    // overwriting one.
    FrmModPreferito f(2);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Inserisci Preferito"));
    EXPECT_TRUE(f.TNome->text().isEmpty());
    EXPECT_EQ(f.TNome->maxLength(), 254);
    // Outer blanks are part of the name: 2 + 5 + 2 characters give the LenNome of 9 expected
    // below.
    f.TNome->setText(QStringLiteral("  Sport  "));
    // Read after the dialog is built, so the difference checked at the end counts the Ok alone.
    const int livello = Livello();
    f.BOk_Click();
    ASSERT_EQ(m().TabPreferiti.size(), 3u);
    EXPECT_EQ(m().TabPreferiti[2].Nome, "  Sport  ");
    EXPECT_EQ(m().TabPreferiti[2].LenNome, 9);
    EXPECT_EQ(m().TabPreferiti[2].NumVoci, 0);
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3}));
    EXPECT_TRUE(m().OkPreferito);
    EXPECT_EQ(Livello(), livello + 1);
}

TEST_F(NomePreferito, RinominaTieneLeVoci) {
    m().ModoEditor = MODO_MODIFICA;
    FrmModPreferito f(0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Modifica Preferito"));
    EXPECT_EQ(f.TNome->text(), QStringLiteral("Preferiti"));
    f.TNome->setText(QStringLiteral("Film"));
    f.BOk_Click();
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Film");
    // LenNome has to follow the new text; left alone it would still hold the 9 of "Preferiti".
    EXPECT_EQ(m().TabPreferiti[0].LenNome, 4);
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3}));
    EXPECT_EQ(m().TabPreferiti.size(), 2u);
}

// A new group's name left blank, untouched or typed as blanks, is refused with the message, and the dialog stays.
TEST_F(NomePreferito, NomeDiSoliBlankRifiutatoPoiAnnulla) {
    for (const char* digitato : {"", "   "}) {
        SCOPED_TRACE(std::string("typed \"") + digitato + "\"");
        // Both passes share one fixture, so the recorded messages and beeps are reset; otherwise
        // the second pass would count two of each.
        messaggi.mostrati.clear();
        messaggi.beep = 0;
        m().ModoEditor = MODO_INSERISCI;
        const auto prima = m().TabPreferiti;
        FrmModPreferito f(2);
        // For the empty string setText is skipped, which makes that pass test a field nobody has
        // touched.
        if (*digitato) f.TNome->setText(QString::fromLatin1(digitato));
        f.BOk_Click();
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, "Bisogna inserire un nome!");
        EXPECT_EQ(messaggi.beep, 1);
        // 0 is QDialog::Rejected, which is also the value before a dialog is closed: the refused
        // Ok has not accepted it.
        EXPECT_EQ(f.result(), 0);
        f.BAnnulla_Click();
        EXPECT_EQ(m().TabPreferiti, prima);
        EXPECT_FALSE(m().OkPreferito);
    }
}

// Mended: the group count is one byte; a 256th group is refused before the dialog opens.
TEST_F(NomePreferito, IlDuecentocinquantaseiesimoGruppoERifiutato) {
    // 255 is the largest count an unsigned byte holds. Copies of group 1 fill the table up to it,
    // so index 255 below would be the 256th group.
    while (m().TabPreferiti.size() < 255)
        m().TabPreferiti.push_back(m().TabPreferiti[1]);
    m().ModoEditor = MODO_INSERISCI;
    EXPECT_FALSE(MostraFrmModPreferito(nullptr, 255));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("Overflow"), std::string::npos);
    EXPECT_EQ(m().TabPreferiti.size(), 255u);
    // The limit also holds when the saving function is called without the dialog. Here it is
    // reported by an exception, and the table must keep its 255 entries.
    EXPECT_THROW(SalvaNomePreferito("Altro", 255), ErroreRuntime);
    EXPECT_EQ(m().TabPreferiti.size(), 255u);
    // Renaming is still possible.
    m().ModoEditor = MODO_MODIFICA;
    // The answer is registered before the dialog is shown, because the showing call below returns
    // only after the dialog has been closed.
    QuandoSiApre<FrmModPreferito>([](FrmModPreferito& d) {
        d.TNome->setText(QStringLiteral("Ultimo"));
        d.BOk->click();
    });
    // Index 254 is the last existing group, so this call adds nothing and the full table is no
    // obstacle.
    EXPECT_TRUE(MostraFrmModPreferito(nullptr, 254));
    EXPECT_EQ(m().TabPreferiti[254].Nome, "Ultimo");
}

class InsPreferiti : public ListaDiProva {
protected:
    // Selects group row 1, which is index 0, and fills its channel view. The notes are cleared
    // last, so a test counts only the view updates it causes itself.
    void SetUp() override {
        ListaDiProva::SetUp();
        viste.SelezionaRiga(Vista::Preferiti, 1, true);
        viste.RiempiCanaliPreferito();
        viste.note.clear();
    }
    // Gives the text of column 3 for each row shown, from top to bottom. Rows are numbered from 1,
    // and as the result keeps the display order it serves to check both filters and sorting.
    static std::vector<std::string> Canali(const FrmInsPreferiti& f) {
        std::vector<std::string> c;
        for (int r = 1; r <= f.Righe().NumeroRighe(); ++r)
            c.push_back(f.Righe().TestoCella(r, 3));
        return c;
    }
};

TEST_F(InsPreferiti, ICanaliFuoriDalGruppoConIFiltri) {
    FrmInsPreferiti f(0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Inserimento Preferiti - Preferiti"));
    EXPECT_EQ(f.ListaInsPreferiti->NumeroColonne(), 12);
    // Group 0 already holds channels 0 and 3, so the other five of the seven are offered, in list
    // order: 1, 2, 4, 5 and 6.
    EXPECT_EQ(Canali(f), (std::vector<std::string>{"Sky", "Radio", "DTT", "Salta", "Dati"}));
    EXPECT_FALSE(f.BOk->isEnabled());
    EXPECT_EQ(f.CSatellite->count(), 66);
    EXPECT_EQ(f.CTransponder->count(), 1);
    // Choosing a satellite refills the transponder box as well as the rows: its first entry plus
    // two transponders make 3. While that first entry is current, the satellite's channels are all
    // listed.
    f.CSatellite->setCurrentIndex(2); // Hot & Bird
    EXPECT_EQ(f.CTransponder->count(), 3);
    EXPECT_EQ(f.CTransponder->itemText(1), QStringLiteral("11538 H"));
    EXPECT_EQ(Canali(f), (std::vector<std::string>{"Radio", "Salta", "Dati"}));
    f.CTransponder->setCurrentIndex(2); // 12000, no channels
    EXPECT_TRUE(Canali(f).empty());
    f.CSatellite->setCurrentIndex(65); // terrestrial
    EXPECT_EQ(f.CTransponder->itemText(1), QStringLiteral("8580 (8 MHz)"));
    EXPECT_EQ(Canali(f), (std::vector<std::string>{"DTT"}));
    f.CSatellite->setCurrentIndex(3); // a slot without transponders
    EXPECT_EQ(f.CTransponder->count(), 1);
    EXPECT_TRUE(Canali(f).empty());
    // Entry 0 lifts the satellite filter, so the five channels return and the transponder box is
    // back to its single entry.
    f.CSatellite->setCurrentIndex(0);
    EXPECT_EQ(f.CTransponder->count(), 1);
    EXPECT_EQ(Canali(f).size(), 5u);
}

// At the width the dialog opens with, every name, provider and satellite shows whole: the other columns give up
// their shares first.
TEST_F(InsPreferiti, NomiInteriAllaLarghezzaDiApertura) {
    // The long names are set before the dialog is built, since its rows and opening widths are
    // derived from them.
    for (auto& c : m().TabCanali.ScriviTutto())
        if (c.Nome == "Sky") ImpostaNome(c, "Bayerisches Fernsehen HD");
    ImpostaNome(m().TabSatelliti[1], "Hot Bird 13C");
    FrmInsPreferiti f(0);
    f.show();
    QApplication::processEvents();
    auto* tv = qobject_cast<QTreeView*>(f.ListaInsPreferiti->Vista());
    ASSERT_NE(tv, nullptr);
    // Text is measured in the bold form of the view's font, so the columns must have room for bold
    // rows too.
    QFont grassetto = tv->font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    // With no rows the loop below would check nothing and the test would pass without proving
    // anything.
    ASSERT_GT(f.Righe().NumeroRighe(), 0);
    for (int r = 1; r <= f.Righe().NumeroRighe(); ++r)
        for (int c : {3, 10, 12})
            EXPECT_GE(tv->header()->sectionSize(c - 1),
                      fm.horizontalAdvance(QString::fromStdString(f.Righe().TestoCella(r, c))))
                << "row " << r << " column " << c;
}

TEST_F(InsPreferiti, ISpuntatiEntranoNellOrdineDellaLista) {
    FrmInsPreferiti f(0);
    auto& l = f.Righe();
    l.ClicColonna(3); // by name: Dati, DTT, Radio, Salta, Sky
    l.ClicColonna(3); // reversed
    EXPECT_EQ(Canali(f), (std::vector<std::string>{"Sky", "Salta", "Radio", "DTT", "Dati"}));
    // Rows 1, 3 and 5 of the reversed list are Sky, Radio and Dati, channels 1, 2 and 6. They are
    // appended in that order behind 0 and 3; ticked in the ascending list they would come as 6, 2,
    // 1.
    l.Spunta(1, true);
    l.Spunta(3, true);
    l.Spunta(5, true);
    f.AbilitaOk();
    EXPECT_TRUE(f.BOk->isEnabled());
    const int livello = Livello();
    f.BOk_Click();
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3, 1, 2, 6}));
    EXPECT_EQ(m().TabPreferiti[0].IdCanali, (std::vector<std::int16_t>{0, 3, 1, 2, 6}));
    EXPECT_EQ(Livello(), livello + 1);
    EXPECT_EQ(viste.NumeroRighe(Vista::CanaliPre), 5);
    // Row 2 of the main channel list is channel 1, just added, so its tick there must have been
    // brought up to date.
    EXPECT_TRUE(viste.RigaSpuntata(Vista::Canali, 2));
    // The counters are refreshed once for the whole addition, not once per channel.
    EXPECT_EQ(viste.Note("Contatori").size(), 1u);
}

TEST_F(InsPreferiti, AnnullaONessunaSpuntaNonRegistraNulla) {
    const int livello = Livello();
    {
        FrmInsPreferiti f(0);
        f.Righe().Spunta(1, true);
        f.BAnnulla_Click();
    }
    {
        FrmInsPreferiti f(0);
        // The slot is called directly because the button is disabled while nothing is ticked. The
        // dialog still closes as accepted, but no undo step may appear.
        f.BOk_Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Livello(), livello);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 2);
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(InsPreferiti, GruppoCheHaGiaTuttiICanali) {
    auto& g = m().TabPreferiti.Scrivi(1);
    // The index list, the id list and NumVoci describe the same entries and have to be changed
    // together.
    g.IndiciCanali = {0, 1, 2, 3, 4, 5, 6};
    g.IdCanali = g.IndiciCanali;
    g.NumVoci = 7;
    FrmInsPreferiti f(1);
    EXPECT_EQ(f.Righe().NumeroRighe(), 0);
    EXPECT_FALSE(f.BOk->isEnabled());
}

TEST_F(InsPreferiti, InvioEDoppioClicInvertonoLeSpunte) {
    FrmInsPreferiti f(0);
    f.ListaInsPreferiti->Seleziona(1, true);
    f.ListaInsPreferiti->Seleziona(2, true);
    // Enter inverts each selected row, here 1 and 2, whereas the double click further down inverts
    // the current row alone.
    f.ListaInsPreferiti_Invio();
    EXPECT_TRUE(f.Righe().Spuntata(1));
    EXPECT_TRUE(f.Righe().Spuntata(2));
    EXPECT_TRUE(f.BOk->isEnabled());
    f.ListaInsPreferiti_DblClick(); // the current row: 2
    EXPECT_FALSE(f.Righe().Spuntata(2));
    // A reload through a filter drops every tick.
    f.CSatellite->setCurrentIndex(1);
    EXPECT_FALSE(f.BOk->isEnabled());
    // Mended: no selected row, nothing toggled.
    f.ListaInsPreferiti->DeselezionaTutto();
    f.ListaInsPreferiti_DblClick();
    EXPECT_EQ(f.Righe().ContaSpuntate(), 0);
}

TEST_F(InsPreferiti, UnClicSullaCasellaLaSpunta) {
    FrmInsPreferiti f(0);
    f.show();
    QApplication::processEvents();
    QAbstractItemView* v = f.ListaInsPreferiti->Vista();
    const QModelIndex i = v->model()->index(1, 0);
    QStyleOptionViewItem o;
    o.initFrom(v);
    o.rect = v->visualRect(i);
    o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    // The style is asked where it draws the check box, so the click hits it whatever the
    // platform's margins. The option needs HasCheckIndicator, or the style would reserve no place
    // for a box.
    const QPoint punto = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, v).center();
    QMouseEvent premi(QEvent::MouseButtonPress, punto, v->viewport()->mapToGlobal(punto), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Item views receive mouse input on their viewport. The press alone sets the tick, and Ok is
    // enabled without the test calling AbilitaOk, which proves the list reports the change to the
    // dialog.
    QApplication::sendEvent(v->viewport(), &premi);
    EXPECT_TRUE(f.Righe().Spuntata(2));
    EXPECT_TRUE(f.BOk->isEnabled());
}

class InsPreferitiFinestra : public FinestraConLista {};

TEST_F(InsPreferitiFinestra, IlTastoInsDelleVociApreIlDialogo) {
    f().Mnu_VisPreferiti_Click();
    f().SelezionaRiga(Vista::Preferiti, 2, true);
    f().RiempiCanaliPreferito();
    // The Insert key goes to the widget with the focus, so the group's channel list must have it
    // before the key is sent.
    f().ListaVista(Vista::CanaliPre)->setFocus();
    Elabora();
    bool aperto = false;
    // Registered before the key press that opens the dialog. The flag shows that this code ran;
    // without it the checks inside could be skipped unnoticed.
    QuandoSiApre<FrmInsPreferiti>([&](FrmInsPreferiti& d) {
        aperto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Inserimento Preferiti - Vuoto"));
        d.Righe().Spunta(1, true);
        d.AbilitaOk();
        d.BOk->click();
    });
    Premi(Qt::Key_Insert);
    EXPECT_TRUE(aperto);
    // The group was empty, so no channel was left out of the dialog and its row 1 is channel 0.
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{0}));
    EXPECT_EQ(f().NumeroRighe(Vista::CanaliPre), 1);
}

// Mended: with no group selected the command of the Insert key opens nothing.
TEST_F(InsPreferitiFinestra, SenzaGruppoSelezionatoNonSiApre) {
    f().Mnu_VisPreferiti_Click();
    f().ListaVista(Vista::Preferiti)->Riempi(2); // rows, but no current one
    EXPECT_EQ(f().ElementoCorrente(Vista::Preferiti), 0);
    AggiungiVociAlGruppo();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 2);
}

} // namespace
