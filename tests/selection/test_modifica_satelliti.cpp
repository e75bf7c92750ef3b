// The bulk satellite editor: the ten ordered steps on each selected slot, the frequency codes recomputed from the
// texts, and the dialog's rules and checks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ListaDiProva.h"
#include "selection/FrmModDatiSatelliti.h"
#include "selection/ModificaDatiSatelliti.h"

namespace {

// Checks the bulk satellite edit first on loose DatiLNB and DatiSatellite records, with
// ApplicaASlot and no model, and then through FrmModDatiSatelliti on the small list. Each table
// case gives a record before, a choice to tick and the whole record expected after, so a field
// changed by mistake fails the comparison too. The dialog tests follow the path from widgets to
// the tables of the model, including the checks that can stop an Ok before anything is written.
struct Caso {
    const char* nome;
    DatiLNB prima;
    std::function<void(SceltaDatiSatelliti&)> scegli;
    DatiLNB dopo;
};

// The defaults stand for a plain slot: power 3, no switch and port byte 0. A case then spells out
// just the bytes it is about.
DatiLNB Lnb(Byte tipo, std::int16_t l, std::int16_t h, Byte alim = 3, Byte sw = 0, Byte porta = 0) {
    DatiLNB x;
    x.LNBType = tipo;
    x.LNBFreqL = l;
    x.LNBFreqH = h;
    x.Alimentazione = alim;
    x.Switch = sw;
    x.SwitchPort = porta;
    return x;
}

// The bytes are packed. In LNBType 0x40 marks universal and 0x80 ocs, with a frequency code below:
// 9750 alone gives 2, 9750 with 10600 gives 1, and an unlisted 9800 gives 0. In Alimentazione the
// low two bits are the power, 0x04 the 22 kHz tone and 0x08 the 12 V. In Switch the low two bits
// are the switch, the next two the motor and 0x80 the skew.
TEST(PassiSatelliti, OgniSpuntaCambiaSoloIlSuoCampo) {
    // Some cases pin the order of the steps. With universal and 22 kHz ticked together, the type
    // is set first, which clears the tone (0x07 to 0x03), and the later tone step then skips a
    // universal LNB. Changing the type alone keeps the frequency code, and an ocs LNB keeps its
    // code even when its frequencies change.
    const Caso casi[] = {
        {"universale su singolo con 22 kHz", Lnb(0x02, 9750, 0, 0x07),
         [](SceltaDatiSatelliti& s) { s.tipoLNB = true, s.voceTipoLNB = 1; }, Lnb(0x42, 9750, 0, 0x03)},
        {"singolo su universale", Lnb(0x41, 9750, 10600),
         [](SceltaDatiSatelliti& s) { s.tipoLNB = true, s.voceTipoLNB = 0; }, Lnb(0x01, 9750, 10600)},
        {"ocs", Lnb(0x05, 0, 0), [](SceltaDatiSatelliti& s) { s.tipoLNB = true, s.voceTipoLNB = 2; }, Lnb(0x85, 0, 0)},
        {"9750 su singolo", Lnb(0x05, 10600, 0), [](SceltaDatiSatelliti& s) { s.freqL = true, s.testoFreqL = "9750"; },
         Lnb(0x02, 9750, 0)},
        {"9800 scritto a mano", Lnb(0x05, 10600, 0),
         [](SceltaDatiSatelliti& s) { s.freqL = true, s.testoFreqL = "9800"; }, Lnb(0x00, 9800, 0)},
        {"5700", Lnb(0x05, 10600, 0), [](SceltaDatiSatelliti& s) { s.freqL = true, s.testoFreqL = "5700"; },
         Lnb(0x00, 5700, 0)},
        {"universale L e H insieme", Lnb(0x41, 9750, 10600),
         [](SceltaDatiSatelliti& s) { s.freqL = s.freqH = true, s.testoFreqL = "9750", s.testoFreqH = "10750"; },
         Lnb(0x42, 9750, 10750)},
        {"H con blank", Lnb(0x40, 9750, 0), [](SceltaDatiSatelliti& s) { s.freqH = true, s.testoFreqH = "10600 "; },
         Lnb(0x41, 9750, 10600)},
        {"ocs solo frequenze", Lnb(0x83, 1, 2),
         [](SceltaDatiSatelliti& s) { s.freqL = s.freqH = true, s.testoFreqL = "9750", s.testoFreqH = "10600"; },
         Lnb(0x83, 9750, 10600)},
        {"alimentazione", Lnb(0x41, 0, 0, 0xFC),
         [](SceltaDatiSatelliti& s) { s.alimentazione = true, s.voceAlimentazione = 2; }, Lnb(0x41, 0, 0, 0xFE)},
        {"22 kHz su singolo", Lnb(0x01, 0, 0, 0x03), [](SceltaDatiSatelliti& s) { s.k22 = true, s.val22KHz = true; },
         Lnb(0x01, 0, 0, 0x07)},
        {"22 kHz su universale", Lnb(0x41, 0, 0, 0x03), [](SceltaDatiSatelliti& s) { s.k22 = true, s.val22KHz = true; },
         Lnb(0x41, 0, 0, 0x03)},
        {"universale e 22 kHz", Lnb(0x01, 0, 0, 0x07),
         [](SceltaDatiSatelliti& s) { s.tipoLNB = true, s.voceTipoLNB = 1, s.k22 = true, s.val22KHz = true; },
         Lnb(0x41, 0, 0, 0x03)},
        {"12 V", Lnb(0x41, 0, 0, 0x0B), [](SceltaDatiSatelliti& s) { s.v12 = true, s.val12V = false; },
         Lnb(0x41, 0, 0, 0x03)},
        {"switch 1.0 porta 3", Lnb(0x41, 0, 0, 3, 0x80, 0x51),
         [](SceltaDatiSatelliti& s) { s.switchDiseqc = true, s.voceSwitch = 1, s.portaSwitch10 = 2; },
         Lnb(0x41, 0, 0, 3, 0x81, 0x52)},
        {"switch 1.0/1.1 porte 2 e 16", Lnb(0x41, 0, 0, 3, 0x00, 0x00),
         [](SceltaDatiSatelliti& s) {
             // Switch entry 2 is stored as 3 in the low bits. The ports share one byte, 1.0 in the
             // low nibble and 1.1 in the high one, both counted from 0, so ports 2 and 16 give
             // 0xF1.
             s.switchDiseqc = true, s.voceSwitch = 2, s.portaSwitch10 = 1, s.portaSwitch11 = 15;
         },
         Lnb(0x41, 0, 0, 3, 0x03, 0xF1)},
        {"switch off tiene le porte", Lnb(0x41, 0, 0, 3, 0x87, 0x21),
         [](SceltaDatiSatelliti& s) { s.switchDiseqc = true, s.voceSwitch = 0, s.portaSwitch10 = 3; },
         Lnb(0x41, 0, 0, 3, 0x84, 0x21)},
        {"usals", Lnb(0x41, 0, 0, 3, 0x87), [](SceltaDatiSatelliti& s) { s.motore = true, s.voceMotore = 2; },
         Lnb(0x41, 0, 0, 3, 0x8B)},
        {"skew", Lnb(0x41, 0, 0, 3, 0x03), [](SceltaDatiSatelliti& s) { s.skew = true, s.valSkew = true; },
         Lnb(0x41, 0, 0, 3, 0x83)},
    };
    for (const auto& c : casi) {
        DatiLNB l = c.prima;
        DatiSatellite sat;
        // A fresh choice for each case, so that no tick carries over from the one before.
        SceltaDatiSatelliti s;
        c.scegli(s);
        ApplicaASlot(s, l, sat);
        EXPECT_EQ(l, c.dopo) << c.nome;
    }
}

TEST(PassiSatelliti, IdDiSEqC) {
    DatiLNB l;
    DatiSatellite sat;
    SceltaDatiSatelliti s;
    s.diseqcID = true;
    s.testoDiseqcID = "255";
    ApplicaASlot(s, l, sat);
    EXPECT_EQ(sat.DiSEqCID, 255);
    // Applied to the same record, which now holds 255, so the 0 below proves that an empty text
    // writes zero and does not merely leave the field alone.
    s.testoDiseqcID = "";
    ApplicaASlot(s, l, sat);
    EXPECT_EQ(sat.DiSEqCID, 0);
}

class ModificaSatelliti : public ListaDiProva {};

TEST_F(ModificaSatelliti, SoloLeRigheSelezionateAncheVuote) {
    // Row 40 is slot 39, which holds no satellite in the small list; its LNB settings must be
    // written all the same.
    Seleziona(Vista::Satelliti, {2, 40});
    FrmModDatiSatelliti f;
    EXPECT_FALSE(f.BOk->isEnabled());
    EXPECT_EQ(f.CLNBType->currentText(), QStringLiteral("Universal"));
    EXPECT_EQ(f.CLNBFreqL->currentText(), QStringLiteral("9750"));
    EXPECT_EQ(f.CLNBFreqH->currentText(), QStringLiteral("10600"));
    EXPECT_EQ(f.CLNBPower->currentText(), QStringLiteral("On (Auto)"));
    EXPECT_FALSE(f.CSwitchPort10->isEnabled());
    f.CkSkew->setChecked(true);
    f.CSkew->setChecked(true);
    f.BOk_Click();
    EXPECT_EQ(m().TabLNB[1].Switch & 0x80, 0x80);
    EXPECT_EQ(m().TabLNB[39].Switch & 0x80, 0x80);
    EXPECT_EQ(m().TabLNB[0].Switch & 0x80, 0);
    // One redraw for each selected slot, noted with its index counted from 0, and none for slot 0.
    EXPECT_EQ(viste.Note("Satellite"), (std::vector<std::string>{"Satellite 1", "Satellite 39"}));
    EXPECT_TRUE(m().OkSatellite);
}

TEST_F(ModificaSatelliti, LePorteSeguonoLoSwitch) {
    FrmModDatiSatelliti f;
    f.CkSwitch->setChecked(true);
    EXPECT_TRUE(f.CSwitch->isEnabled());
    // The tick alone is not enough: the switch list still stands at its first entry, off, which
    // has no ports. Entry 1 opens the 1.0 port and entry 2 the 1.1 port as well.
    EXPECT_FALSE(f.CSwitchPort10->isEnabled());
    f.CSwitch->setCurrentIndex(1);
    EXPECT_TRUE(f.CSwitchPort10->isEnabled());
    EXPECT_FALSE(f.CSwitchPort11->isEnabled());
    f.CSwitch->setCurrentIndex(2);
    EXPECT_TRUE(f.CSwitchPort11->isEnabled());
    // Sixteen entries, indices 0 to 15, exactly fill the four bits the port has in SwitchPort.
    EXPECT_EQ(f.CSwitchPort11->count(), 16);
    f.CkSwitch->setChecked(false);
    EXPECT_FALSE(f.CSwitchPort10->isEnabled());
    EXPECT_FALSE(f.CSwitchPort11->isEnabled());
    EXPECT_FALSE(f.BOk->isEnabled());
    // In spite of its prefix this is the tick box of the ID; the text belongs to MDiSEqCID.
    f.CDiSEqCID->setChecked(true);
    EXPECT_TRUE(f.BOk->isEnabled());
}

// Mended: Ok checks the DiSEqC ID and the frequencies again, so nothing overflows its field.
TEST_F(ModificaSatelliti, OkRifiutaValoriCheNonStannoNelCampo) {
    Seleziona(Vista::Satelliti, {1});
    const auto prima = m().TabLNB;
    FrmModDatiSatelliti f;
    f.show();
    f.CDiSEqCID->setChecked(true);
    f.MDiSEqCID->setText(QStringLiteral("256"));
    f.BOk_Click();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il valore deve essere compreso tra 0 e 255!");
    // Makes the ID valid so that the next Ok gets past it and stops at the frequency. The messages
    // are not cleared in between, hence the count of two.
    f.MDiSEqCID->setText(QStringLiteral("25"));
    f.CkLNBFreqH->setChecked(true);
    // The frequency is stored in a signed 16-bit field, so 32767 is the highest value it can hold.
    f.CLNBFreqH->setEditText(QStringLiteral("40000"));
    f.BOk_Click();
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[1].testo, "Il valore deve essere compreso tra 0 e 32767!");
    // The ID was already valid at the second Ok, yet the LNB table and OkSatellite are untouched:
    // a refused field stops the whole edit.
    EXPECT_EQ(m().TabLNB, prima);
    EXPECT_FALSE(m().OkSatellite);
    // Blanks around the number are accepted, and Ok puts the trimmed text back into the box before
    // writing 10750.
    f.CLNBFreqH->setEditText(QStringLiteral(" 10750 "));
    f.BOk_Click();
    EXPECT_EQ(f.CLNBFreqH->currentText(), QStringLiteral("10750"));
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 25);
    EXPECT_EQ(m().TabLNB[0].LNBFreqH, 10750);
}

} // namespace
