// The symbol-rate list: the distinct rates in order of first appearance, the unsigned search by value or range,
// the selection of the transponders that use chosen rates, and the search fields' rules.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ListaDiProva.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Undo.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/FrmSR.h"
#include "selection/TabellaSymbolRate.h"
#include "support/ComeUtente.h"

namespace {

// Gathers the selected rows in ascending order, counting from 1 as the list does.
std::vector<int> Selezionate(const VistaLista* l) {
    std::vector<int> r;
    for (int i = 1; i <= l->NumeroRighe(); ++i)
        if (l->Selezionata(i)) r.push_back(i);
    return r;
}

class SymbolRate : public FinestraConLista {
protected:
    // Satellite rates 27500, 22000, 27500, 40000 and a terrestrial transponder with bandwidth code 1.
    void SetUp() override {
        FinestraConLista::SetUp();
        const auto t = m().TabTransponder.ScriviTutto();
        t[0].SymbolRate = 27500;
        t[1].SymbolRate = 22000;
        t[2].SymbolRate = 27500;
        // The terrestrial record starts at index 3 and the one with 40000, stored as 40000 - 65536
        // = -25536, at index 4. The swap puts the terrestrial one last, leaving the satellite
        // rates in rows 1 to 4.
        t[3].SymbolRate = 1;
        t[4].SymbolRate = -25536;
        std::swap(t[3], t[4]);
        // Channels refer to transponders by index, so those on the terrestrial one must follow it
        // from 3 to 4 after the swap.
        for (auto& c : m().TabCanali.ScriviTutto())
            if (c.IndiceTransponder == 3) c.IndiceTransponder = 4;
    }
};

TEST_F(SymbolRate, OrdineDiPrimaComparsaSenzaTerrestri) {
    // The second 27500 adds no row and the terrestrial code 1 is left out. Rates stay signed in
    // the table, so 40000 appears as -25536 here and turns unsigned only in the list's text.
    EXPECT_EQ(CostruisciTabSR(), (std::vector<std::int16_t>{27500, 22000, -25536}));
    FrmSR d(&f());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Symbol Rate"));
    EXPECT_EQ(d.LabNumSR->text(), QStringLiteral("3"));
    EXPECT_EQ(d.ListaSR->TestoCella(3, 1), QStringLiteral("3"));
    EXPECT_EQ(d.ListaSR->TestoCella(3, 2), QStringLiteral("40000"));
    EXPECT_EQ(Selezionate(d.ListaSR), std::vector<int>{1});
}

TEST_F(SymbolRate, RicercaPerValoreOIntervalloSenzaSegno) {
    const auto tab = CostruisciTabSR();
    struct Caso {
        std::int64_t da, a;
        std::vector<int> righe;
    };
    // An upper bound of 0 or less means a search for the single lower value, while a bound below
    // the lower value finds nothing. The 40000 case needs the unsigned reading: as -25536 the rate
    // would fall outside the range. Results are row numbers from 1.
    for (const auto& c : {Caso{22000, 0, {2}}, Caso{22000, -1, {2}}, Caso{22000, 30000, {1, 2}}, Caso{30000, 22000, {}},
                          Caso{40000, 65535, {3}}, Caso{0, 0, {}}})
        EXPECT_EQ(RigheSRCercate(tab, c.da, c.a), c.righe) << c.da << " " << c.a;
}

TEST_F(SymbolRate, IlPulsanteDiRicerca) {
    FrmSR d(&f());
    // The upper field and the button depend on the lower field having text, since a range cannot
    // start without it.
    EXPECT_FALSE(d.TRicercaA->isEnabled());
    EXPECT_FALSE(d.BRicercaSR->isEnabled());
    d.TRicercaDa->setText(QStringLiteral("22000"));
    EXPECT_TRUE(d.TRicercaA->isEnabled());
    EXPECT_TRUE(d.BRicercaSR->isEnabled());
    d.TRicercaA->setText(QStringLiteral("30000"));
    d.BRicercaSR_Click();
    EXPECT_EQ(Selezionate(d.ListaSR), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.ListaSR->Corrente(), 1);
    d.TRicercaDa->clear();
    EXPECT_FALSE(d.TRicercaA->isEnabled());
    EXPECT_FALSE(d.BRicercaSR->isEnabled());
    // Clearing the lower field disables the upper one but keeps its text, so the bound is there
    // again when a new lower value is entered.
    EXPECT_EQ(d.TRicercaA->text(), QStringLiteral("30000"));
    // Letters cannot be typed.
    d.TRicercaDa->insert(QStringLiteral("12a"));
    EXPECT_EQ(d.TRicercaDa->text(), QStringLiteral(""));
    d.TRicercaDa->insert(QStringLiteral("123456"));
    EXPECT_EQ(d.TRicercaDa->text(), QStringLiteral("12345"));
}

TEST_F(SymbolRate, UnValoreOltre65535NonLasciaUscireDalCampo) {
    FrmSR d(&f());
    d.show();
    // Keyboard focus moves only inside the active window, so the dialog is made active before the
    // fields trade focus.
    QApplication::setActiveWindow(&d);
    d.TRicercaDa->setFocus();
    // Five digits fit the field, so 70000 can be entered and is stopped only on leaving it, with a
    // beep, no message and the focus put back.
    d.TRicercaDa->setText(QStringLiteral("70000"));
    d.TRicercaA->setFocus(Qt::TabFocusReason);
    Elabora();
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(d.focusWidget(), d.TRicercaDa);
}

TEST_F(SymbolRate, SelezionaITransponderDeiRateScelti) {
    f().Mnu_VisCanali_Click();
    // Transponder 2 has the rate 22000, which is not chosen, so it must lose its selection.
    f().SelezionaRiga(Vista::Transponder, 2, true);
    FrmSR d(&f());
    d.ListaSR->DeselezionaTutto();
    d.ListaSR->Seleziona(1, true);
    d.ListaSR->Seleziona(3, true);
    d.Mnu_SelezionaTransponderSR_Click();
    Elabora();
    // List rows 1 and 3 are 27500 and 40000: the first is used by transponders 1 and 3, the second
    // by 4. The current element ends on the last of them.
    EXPECT_EQ(f().RigheSelezionate(Vista::Transponder), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(f().ElementoCorrente(Vista::Transponder), 4);
    EXPECT_EQ(m().ListaCorrente, VIS_CANALI); // the view is not switched
    EXPECT_FALSE(m().FlagModificata);
    d.ListaSR->DeselezionaTutto();
    // With no rate chosen the command still runs and leaves no transponder selected.
    d.Mnu_SelezionaTransponderSR_Click();
    EXPECT_TRUE(f().RigheSelezionate(Vista::Transponder).empty());
}

// Kept: a terrestrial transponder whose bandwidth code equals a chosen rate of 0 to 3 is selected with it.
TEST_F(SymbolRate, UnTerrestreConLoStessoCodiceESelezionato) {
    // With this rate the table becomes 27500, 1, -25536. Row 2 therefore matches transponder 2 and
    // also the terrestrial transponder 5, whose bandwidth code is 1.
    m().TabTransponder.Scrivi(1).SymbolRate = 1;
    FrmSR d(&f());
    ASSERT_EQ(d.TabSR()[1], 1);
    d.ListaSR->DeselezionaTutto();
    d.ListaSR->Seleziona(2, true);
    d.Mnu_SelezionaTransponderSR_Click();
    EXPECT_EQ(f().RigheSelezionate(Vista::Transponder), (std::vector<int>{2, 5}));
}

TEST_F(SymbolRate, SenzaTransponderSatellitari) {
    // The table shrinks to the terrestrial transponder alone, so there are no rates and the search
    // has nothing to work on; only closing remains possible.
    m().TabTransponder = {m().TabTransponder[4]};
    RiempiTutteLeViste();
    FrmSR d(&f());
    EXPECT_EQ(d.LabNumSR->text(), QStringLiteral("0"));
    EXPECT_FALSE(d.ListaSR->isEnabled());
    EXPECT_FALSE(d.TRicercaDa->isEnabled());
    EXPECT_FALSE(d.BRicercaSR->isEnabled());
    EXPECT_TRUE(d.BChiudi->isEnabled());
}

TEST_F(SymbolRate, MenuContestualeECtrlF6) {
    bool aperto = false;
    // The actions are registered before the key is pressed, as they run while the dialog is open.
    // The flag proves that they ran: without it, a dialog that never opened would skip the checks
    // inside unnoticed.
    QuandoSiApre<FrmSR>([&](FrmSR& d) {
        aperto = true;
        d.ListaSR->DeselezionaTutto();
        // Opening the menu brings the command's state up to date, so Mnu_File_Click is called
        // again after each change of selection.
        d.Mnu_File_Click();
        EXPECT_FALSE(d.Mnu_SelezionaTransponderSR->isEnabled());
        d.ListaSR->Seleziona(2, true);
        d.Mnu_File_Click();
        EXPECT_TRUE(d.Mnu_SelezionaTransponderSR->isEnabled());
        ComeUtente([&] { d.Mnu_SelezionaTransponderSR->trigger(); });
        d.BChiudi->click();
    });
    Premi(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(aperto);
    EXPECT_EQ(f().RigheSelezionate(Vista::Transponder), (std::vector<int>{2}));
}

TEST_F(SymbolRate, VociDelMenuSoloConUnaListaAperta) {
    m().ListaAperta = false;
    // The entries are enabled or disabled when the menu opens, so the call is repeated after the
    // flag changes.
    f().Mnu_Visualizza_Click();
    EXPECT_FALSE(f().Azione("Mnu_VisSymbolRate")->isEnabled());
    EXPECT_FALSE(f().Azione("Mnu_VisProvider")->isEnabled());
    m().ListaAperta = true;
    f().Mnu_Visualizza_Click();
    EXPECT_TRUE(f().Azione("Mnu_VisSymbolRate")->isEnabled());
    EXPECT_TRUE(f().Azione("Mnu_VisProvider")->isEnabled());
}

} // namespace
