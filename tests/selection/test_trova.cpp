// The find dialog: its criteria, the selection it leaves, the remembered text of each list, and the find-next
// keys that use it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ListaDiProva.h"
#include "mainwindow/FrmPrincipale.h"
#include "selection/CriteriTrova.h"
#include "selection/FrmTrova.h"

namespace {

class Trova : public FinestraConLista {
protected:
    std::vector<int> Selezionate(Vista v) { return f().RigheSelezionate(v); }
    // Opens the dialog on the focused view, lets prepara set it up, presses Trova.
    void Cerca(const std::function<void(FrmTrova&)>& prepara) {
        // A new dialog is built for each search, so it starts with the text remembered for the
        // list. The handler is called directly and therefore runs even where the button would be
        // disabled.
        FrmTrova d(&f());
        prepara(d);
        d.BTrova_Click();
        Elabora();
    }
};

TEST_F(Trova, TestoConESenzaMaiuscole) {
    Cerca([](FrmTrova& d) { d.TTesto->setText(QStringLiteral("rA")); });
    // Without the case option "rA" matches "Rai 1" and "Radio". With it only "Ra" does, and a
    // search that finds nothing clears the earlier selection but is still remembered.
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{1, 3}));
    EXPECT_EQ(f().ElementoCorrente(Vista::Canali), 1);
    Cerca([](FrmTrova& d) {
        d.TTesto->setText(QStringLiteral("Ra"));
        d.CMaiuscole->setChecked(true);
    });
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{1, 3}));
    Cerca([](FrmTrova& d) {
        d.TTesto->setText(QStringLiteral("rA"));
        d.CMaiuscole->setChecked(true);
    });
    EXPECT_TRUE(Selezionate(Vista::Canali).empty());
    EXPECT_EQ(m().TestoTrovaCanali, "rA");
}

TEST_F(Trova, IlNumeroDellaRigaFaParteDelTesto) {
    Cerca([](FrmTrova& d) { d.TTesto->setText(QStringLiteral("5")); });
    // No name is needed for the match: the digit is found in the row number 0005.
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{5}));
}

TEST_F(Trova, CriteriSenzaTesto) {
    struct Caso {
        const char* nome;
        std::function<void(FrmTrova&)> prepara;
        std::vector<int> attese;
    };
    // Stored as -1, this SID must be found both as 65535 and as 0xFFFF.
    m().TabCanali.Scrivi(2).SID = -1;
    // Criteria left at their first choice still count: the first provider finds channel 1 only.
    // Entry 64 of the satellite box comes after the 64 slots and stands for terrestrial. In the
    // last case the text and the satellite must both match.
    const Caso casi[] = {
        {"SID 65535", [](FrmTrova& d) { d.CSID->setChecked(true), d.TSid->setText("65535"); }, {3}},
        {"SID esadecimale", [](FrmTrova& d) { d.CSID->setChecked(true), d.TSid->setText("0xFFFF"); }, {3}},
        {"SID vuoto", [](FrmTrova& d) { d.CSID->setChecked(true); }, {}},
        {"lingua vuota", [](FrmTrova& d) { d.CAudioPID->setChecked(true); }, {1, 2, 3, 4, 5, 6}},
        {"lingua ITA", [](FrmTrova& d) { d.CAudioPID->setChecked(true), d.CLingueAudio->setCurrentIndex(10); }, {4}},
        {"provider", [](FrmTrova& d) { d.CkProvider->setChecked(true); }, {1}},
        {"terrestre", [](FrmTrova& d) { d.CkSatellite->setChecked(true), d.CSatellite->setCurrentIndex(64); }, {5}},
        {"satellite 2 e testo",
         [](FrmTrova& d) { d.CkSatellite->setChecked(true), d.CSatellite->setCurrentIndex(1), d.TTesto->setText("a"); },
         {3, 6, 7}},
    };
    for (const auto& c : casi) {
        // Row 2 is selected before each case, so an empty result shows that the search cleared it
        // and not that nothing was selected.
        f().SelezionaRiga(Vista::Canali, 2, true);
        Cerca(c.prepara);
        EXPECT_EQ(Selezionate(Vista::Canali), c.attese) << c.nome;
    }
    // An empty SID field is searched as 0. In the case above no channel had that SID and nothing
    // was found; now channel 2 has it.
    m().TabCanali.Scrivi(1).SID = 0;
    Cerca([](FrmTrova& d) {
        EXPECT_EQ(d.TTesto->text(), QStringLiteral("a")); // the text of the last search
        d.TTesto->clear();
        d.CSID->setChecked(true);
    });
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{2}));
}

TEST_F(Trova, TroveAbilitatoDaTestoOCriterio) {
    FrmTrova d(&f());
    EXPECT_FALSE(d.BTrova->isEnabled());
    EXPECT_TRUE(d.CSID->isEnabled());
    EXPECT_EQ(d.CLingueAudio->count(), 25);
    EXPECT_EQ(d.CProvider->itemText(0), QStringLiteral("001 - RAI"));
    EXPECT_EQ(d.CSatellite->count(), 65);
    EXPECT_EQ(d.CSatellite->itemText(64), QStringLiteral("Terrestrial"));
    // Blanks do not count as text, and the SID box needs a value beside its tick. A ticked
    // satellite is enough alone, since its box always holds a choice.
    d.TTesto->setText(QStringLiteral("   "));
    EXPECT_FALSE(d.BTrova->isEnabled());
    d.CSID->setChecked(true);
    EXPECT_FALSE(d.BTrova->isEnabled());
    d.TSid->setText(QStringLiteral("1"));
    EXPECT_TRUE(d.BTrova->isEnabled());
    d.CSID->setChecked(false);
    d.CkSatellite->setChecked(true);
    EXPECT_TRUE(d.BTrova->isEnabled());
}

TEST_F(Trova, TransponderSatellitiEVociDiGruppo) {
    f().Mnu_VisTransponder_Click();
    Cerca([](FrmTrova& d) {
        // The criteria follow the view: transponders have a satellite but no SID, and satellites
        // can be searched by text only.
        EXPECT_FALSE(d.CSID->isEnabled());
        EXPECT_TRUE(d.CkSatellite->isEnabled());
        d.CkSatellite->setChecked(true);
        d.CSatellite->setCurrentIndex(64);
    });
    EXPECT_EQ(Selezionate(Vista::Transponder), (std::vector<int>{4}));
    f().Mnu_VisSatelliti_Click();
    Cerca([](FrmTrova& d) {
        EXPECT_FALSE(d.CkSatellite->isEnabled());
        d.TTesto->setText(QStringLiteral("&"));
    });
    EXPECT_EQ(Selezionate(Vista::Satelliti), (std::vector<int>{2}));
    f().Mnu_VisPreferiti_Click();
    f().SelezionaRiga(Vista::Preferiti, 1, true);
    f().RiempiCanaliPreferito();
    Cerca([](FrmTrova& d) { d.TTesto->setText(QStringLiteral("hd")); });
    // In a group the result is the place of the entry within the group, not the number of the
    // channel.
    EXPECT_EQ(Selezionate(Vista::CanaliPre), (std::vector<int>{2}));
}

TEST_F(Trova, TestoRicordatoPerListaSenzaBlankConLeMaiuscole) {
    Cerca([](FrmTrova& d) { d.TTesto->setText(QStringLiteral("  Nessuno  ")); });
    EXPECT_TRUE(Selezionate(Vista::Canali).empty());
    // The text is kept without its outer blanks even though the search found nothing.
    EXPECT_EQ(m().TestoTrovaCanali, "Nessuno");
    f().Mnu_VisTransponder_Click();
    {
        FrmTrova d(&f());
        EXPECT_TRUE(d.TTesto->text().isEmpty());
        d.TTesto->setText(QStringLiteral("115"));
        // Cancel must not store the text, so the transponder list keeps an empty one.
        d.BAnnulla_Click();
    }
    EXPECT_TRUE(m().TestoTrovaTransponder.empty());
    f().Mnu_VisCanali_Click();
    FrmTrova d(&f());
    EXPECT_EQ(d.TTesto->text(), QStringLiteral("Nessuno"));
    // The remembered text enables the button as soon as the dialog opens.
    EXPECT_TRUE(d.BTrova->isEnabled());
}

TEST_F(Trova, F3ContinuaConIlTestoDellaLista) {
    Cerca([](FrmTrova& d) { d.TTesto->setText(QStringLiteral("a")); });
    EXPECT_EQ(f().ElementoCorrente(Vista::Canali), 1);
    f().TrovaSuccessivo(false);
    // Find next starts from the current row and selects just one match, going from 1 to 3 and then
    // 6, while the dialog selects every match at once. With true it goes backwards.
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{3}));
    f().TrovaSuccessivo(false);
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{6}));
    f().TrovaSuccessivo(true);
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{3}));
    // Another list has its own text, still empty: F3 does nothing there.
    f().Mnu_VisTransponder_Click();
    f().SelezionaRiga(Vista::Transponder, 2, true);
    f().TrovaSuccessivo(false);
    EXPECT_EQ(Selezionate(Vista::Transponder), (std::vector<int>{2}));
}

TEST_F(Trova, CtrlFApreIlDialogoEPoiMostraLaRiga) {
    bool aperto = false;
    QuandoSiApre<FrmTrova>([&](FrmTrova& d) {
        aperto = true;
        d.TTesto->setText(QStringLiteral("Radio"));
        d.BTrova->click();
    });
    // The dialog works on the view that has the focus, so the channel list takes it before the
    // keys are pressed.
    f().ListaVista(Vista::Canali)->setFocus();
    Premi(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(aperto);
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{3}));
    // The channel panel shows the channel found.
    ASSERT_NE(f().EtichettaInfo("LabSatellite"), nullptr);
    EXPECT_EQ(f().EtichettaInfo("LabSatellite")->text(), QStringLiteral("Hot & Bird"));
}

// Mended: Enter presses Trova while the SID field may still hold unchecked text; the field is normalised and
// checked first, as when it loses the focus.
TEST_F(Trova, IlSidSiControllaAncheConInvio) {
    m().TabCanali.Scrivi(3).SID = 31;
    Cerca([](FrmTrova& d) {
        d.CSID->setChecked(true);
        // Setting the text does not move the focus, so the value is still unconverted when the
        // search starts; 0x1F is 31, the SID given to channel 4.
        d.TSid->setText(QStringLiteral("0x1F"));
    });
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{4}));
    const auto prima = Selezionate(Vista::Canali);
    FrmTrova d(&f());
    d.show();
    d.CSID->setChecked(true);
    d.TSid->setText(QStringLiteral("70000"));
    d.BTrova_Click();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il valore deve essere compreso tra 0 e 65535!");
    // The dialog was not accepted: one message appears, the result stays 0 and the selection of
    // the previous search is untouched.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(Selezionate(Vista::Canali), prima);
}

TEST(CriteriTrovaSoli, ValoreSID) {
    // The value is returned as a signed 16-bit number, to compare directly with the stored SID:
    // from 32768 up, 65536 is subtracted, so 65535 gives -1.
    EXPECT_EQ(ValoreSID("65535"), -1);
    EXPECT_EQ(ValoreSID("32768"), -32768);
    EXPECT_EQ(ValoreSID(""), 0);
    EXPECT_EQ(ValoreSID("1234"), 1234);
}

} // namespace
