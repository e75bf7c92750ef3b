// The channel editor and its audio PIDs, driven as the user would: what each field shows, what Ok stores, the
// checks of the number fields, the satellite and transponder pickers and the favourite groups.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "GuidaDialoghi.h"
#include "ListaDiProva.h"
#include "editing/AudioPid.h"
#include "editing/ComandiModifica.h"
#include "editing/FrmAudioPid.h"
#include "editing/FrmModCanale.h"
#include "model/Undo.h"
#include "platform/qt/widget/VistaLista.h"
#include "support/qt/AttesaDialogo.h"

namespace {

// Opens the channel editor on a small list, changes its fields as a user would and checks what Ok
// or Annulla leaves in the model. The editor is constructed from the record and from ModoEditor,
// so both must be set first. Audio PID edits go to the working copy TmpCanale and reach the
// channel record only with the channel editor's Ok. Refusals are read from messaggi, and OkCanale
// tells whether the edit was accepted.
class EditoreCanale : public ListaEditing {
protected:
    void SetUp() override {
        ListaEditing::SetUp();
        ImpostaNome(m().TabSatelliti[0], "Astra");
        // Degrees are in tenths going east: 192 is shown as 19.2 E, and 3550 as 3600 - 3550 = 50,
        // that is 5.0 W.
        m().TabSatelliti[0].Gradi = 192;
        ImpostaNome(m().TabSatelliti[4], "West");
        m().TabSatelliti[4].Gradi = 3550;
        Transponder(4);
        // Transponder 1 goes to satellite 4 and transponder 2 to the terrestrial entry, while 0
        // and 3 stay on satellite 0. The picker tests count on this split.
        m().TabTransponder.Scrivi(1).IndiceSatellite = 4;
        m().TabTransponder.Scrivi(2).IndiceSatellite = SatelliteTerrestre;
        m().TabTransponder.Scrivi(2).Frequenza = 4820;
        m().TabTransponder.Scrivi(2).SymbolRate = 0;
        Canali(2);
        m().ModoEditor = MODO_MODIFICA;
    }
    // Looked up at each call, so a check after Ok reads the record as it then stands.
    DatiCanale& C0() { return m().TabCanali.Scrivi(0); }
    QLineEdit* Testo(QWidget& d, const char* nome) { return Campo<QLineEdit>(d, nome); }
};

TEST_F(EditoreCanale, NumeriSenzaSegnoEPMTNessuno) {
    C0().PMT = -1;
    // The record keeps signed 16-bit numbers and the fields show them unsigned: -25536 + 65536 =
    // 40000, and -1 becomes 65535. Ok must turn both back without loss.
    C0().SID = -25536;
    FrmModCanale d(0);
    EXPECT_EQ(Testo(d, "TPMT")->text(), "65535");
    EXPECT_EQ(Testo(d, "TSid")->text(), "40000");
    d.BOk()->click();
    EXPECT_EQ(C0().PMT, -1);
    EXPECT_EQ(C0().SID, -25536);
    EXPECT_TRUE(m().OkCanale);
    EXPECT_EQ(LivelloUndo(), 1);
}

// Three ways of saying none end as the same -1: a PMT of 0, an empty ECM, and 65535, which is -1
// in 16 signed bits.
TEST_F(EditoreCanale, PMTZeroEECMVuotoSonoNessuno) {
    FrmModCanale d(0);
    Testo(d, "TPMT")->setText("0");
    Testo(d, "TVEcm")->setText("");
    Testo(d, "TAEcm")->setText("65535");
    d.BOk()->click();
    EXPECT_EQ(C0().PMT, -1);
    EXPECT_EQ(C0().VEcm, -1);
    EXPECT_EQ(C0().AEcm, -1);
}

TEST_F(EditoreCanale, EsadecimaleRiscrittoAllUscitaDalCampo) {
    FrmModCanale d(0);
    Mostra(d);
    auto* vpid = Testo(d, "TVPid");
    // 0x1FFF is 8191, the highest value a 13-bit PID can have, so it passes and is only rewritten
    // in decimal.
    vpid->setText("0x1FFF");
    Sposta(vpid, Testo(d, "TSid"));
    EXPECT_EQ(vpid->text(), "8191");
    EXPECT_TRUE(messaggi.mostrati.empty());
    vpid->setText("0x2000");
    Sposta(vpid, Testo(d, "TSid"));
    // The text is converted before the range is checked, so the refused 0x2000 also stays in the
    // field as decimal 8192.
    EXPECT_EQ(vpid->text(), "8192");
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il valore deve essere compreso tra 0 e 8191!");
    // The refusal brings the keyboard back to the field that must be corrected.
    EXPECT_EQ(QApplication::focusWidget(), vpid);
}

TEST_F(EditoreCanale, ECMSvuotatoDiventa65535) {
    FrmModCanale d(0);
    Mostra(d);
    auto* ecm = Testo(d, "TVEcm");
    // Blanks alone count as empty, and the field then shows 65535, the unsigned form of none.
    ecm->setText("  ");
    Sposta(ecm, Testo(d, "TSid"));
    EXPECT_EQ(ecm->text(), "65535");
}

// A value typed and confirmed with Enter is checked by Ok: it cannot overflow its field.
TEST_F(EditoreCanale, OkControllaICampiPrimaDiScrivere) {
    FrmModCanale d(0);
    Mostra(d);
    auto* sid = Testo(d, "TSid");
    sid->setFocus();
    // 70000 does not fit 16 bits and would wrap to 4464 if it were stored unchecked.
    sid->setText("70000");
    d.BOk()->click();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il valore deve essere compreso tra 0 e 65535!");
    EXPECT_FALSE(m().OkCanale);
    EXPECT_EQ(C0().SID, 100);
    // A refused Ok leaves the dialog open, so the same editor can be corrected and confirmed.
    EXPECT_TRUE(d.isVisible());
    sid->setText("0x10");
    d.BOk()->click();
    EXPECT_EQ(C0().SID, 16);
}

// The editor has one video and one teletext field. Ok therefore cuts a record with several of
// either down to the first one, and the video type becomes 255.
TEST_F(EditoreCanale, RadioSenzaVideoEUnSoloPidVideoETeletext) {
    C0().NumVPid = 3;
    C0().VPid = {512, 513, 514};
    C0().TipoVPid = {1, 2, 3};
    C0().NumTPid = 2;
    // The teletext value carries a mark above the PID: 0x4021 is 0x4000, shown by the CSub tick,
    // plus 0x21, shown as 33. Ok must join the two again.
    C0().TPid = {0x4021, 40};
    C0().TipoTPid = {0, 0};
    {
        FrmModCanale d(0);
        EXPECT_EQ(Testo(d, "TTPid")->text(), "33");
        EXPECT_TRUE(Campo<QCheckBox>(d, "CSub")->isChecked());
        d.BOk()->click();
    }
    EXPECT_EQ(C0().VPid, (std::vector<std::int16_t>{512}));
    EXPECT_EQ(C0().TipoVPid, (std::vector<Byte>{255}));
    EXPECT_EQ(C0().TPid, (std::vector<std::int16_t>{0x4021}));
    // A second editor is built because the first has stored its result; this one starts from the
    // record already cut to one PID.
    FrmModCanale d(0);
    Campo<QRadioButton>(d, "ORadio")->setChecked(true);
    EXPECT_FALSE(Testo(d, "TVPid")->isEnabled());
    Testo(d, "TVPid")->setText("99999"); // a disabled field is not checked
    d.BOk()->click();
    EXPECT_EQ(C0().NumVPid, 0);
    // Radio sets the count to 0 but leaves one entry in the vector, with value 0.
    EXPECT_EQ(C0().VPid[0], 0);
    EXPECT_TRUE(C0().Flag & FlagRadio);
}

TEST_F(EditoreCanale, SatelliteETransponder) {
    C0().IndiceTransponder = 2;
    FrmModCanale d(0);
    auto* sat = Campo<QComboBox>(d, "CSatellite");
    auto* tp = Campo<QComboBox>(d, "CTransponder");
    EXPECT_EQ(sat->currentText(), "Terrestrial");
    // The leading number is the index plus one, so index 2 reads 0003. Frequency 4820 is 482 MHz,
    // which is UHF channel 22.
    EXPECT_EQ(tp->currentText(), "0003 - 4820 - Ch.22 (8 MHz)");
    EXPECT_EQ(sat->itemText(0), QString::fromUtf8("01 - 019.2\u00B0E Astra"));
    EXPECT_EQ(sat->itemText(4), QString::fromUtf8("05 - 005.0\u00B0W West"));
    sat->setCurrentIndex(0);
    // Changing the satellite refills the transponder box with that satellite's own, here 0 and 3,
    // and selects the first.
    ASSERT_EQ(tp->count(), 2);
    EXPECT_EQ(tp->currentText(), "0001 - 10000 V 27500 Auto");
    d.BOk()->click();
    // The index and the id of the transponder must move together.
    EXPECT_EQ(C0().IndiceTransponder, 0);
    EXPECT_EQ(C0().IdTransponder, 0);
}

TEST_F(EditoreCanale, TransponderSuUnoSlotFuoriDalleSessantaquattro) {
    // Satellite index 100 has no entry in the satellite box. The transponder must still be listed
    // and selected, or an Ok would move the channel elsewhere.
    m().TabTransponder.Scrivi(3).IndiceSatellite = 100;
    C0().IndiceTransponder = 3;
    FrmModCanale d(0);
    EXPECT_EQ(Campo<QComboBox>(d, "CSatellite")->currentIndex(), -1);
    // The entry's data holds the transponder's index in the table, which is not its position in
    // the box.
    EXPECT_EQ(Campo<QComboBox>(d, "CTransponder")->currentData().toInt(), 3);
    d.BOk()->click();
    EXPECT_TRUE(m().OkCanale);
    EXPECT_EQ(C0().IndiceTransponder, 3);
}

TEST_F(EditoreCanale, AllAperturaFrequenzeAllineate) {
    // A four-digit frequency is padded to five places so that the entries line up. Both the R and
    // the 3/4 come from the single PolModFec byte.
    m().TabTransponder.Scrivi(0).Frequenza = 3880;
    m().TabTransponder.Scrivi(0).PolModFec = 0x32;
    FrmModCanale d(0);
    EXPECT_EQ(Campo<QComboBox>(d, "CTransponder")->currentText(), "0001 -  3880 R 27500 3/4");
}

TEST_F(EditoreCanale, SatelliteSenzaTransponderRifiutatoDaOk) {
    FrmModCanale d(0);
    // No transponder points to satellite 9, so the transponder box has nothing to offer. The
    // refusal comes at Ok and not at the choice.
    Campo<QComboBox>(d, "CSatellite")->setCurrentIndex(9);
    EXPECT_FALSE(Campo<QComboBox>(d, "CTransponder")->isEnabled());
    d.BOk()->click();
    ASSERT_FALSE(messaggi.mostrati.empty());
    EXPECT_EQ(messaggi.mostrati.back().testo, "Bisogna selezionare un Satellite che abbia almeno un Transponder!");
    EXPECT_FALSE(m().OkCanale);
}

TEST_F(EditoreCanale, NuovoCanaleSenzaTransponder) {
    m().TabTransponder.clear();
    m().ModoEditor = MODO_INSERISCI;
    FrmModCanale d(0);
    EXPECT_EQ(d.windowTitle(), "Inserisci Canale");
    EXPECT_FALSE(d.BOk()->isEnabled());
    EXPECT_FALSE(Campo<QComboBox>(d, "CTransponder")->isEnabled());
    // A new channel needs a name before Ok is enabled. The missing transponder does not keep the
    // button disabled; it is reported on the click.
    Testo(d, "TNome")->setText("X");
    EXPECT_TRUE(d.BOk()->isEnabled());
    d.BOk()->click();
    EXPECT_EQ(messaggi.mostrati.back().testo, "Bisogna selezionare un Satellite che abbia almeno un Transponder!");
}

// Insert mode starts from fixed defaults and not from the channel at the insertion point; the
// first transponder is preselected.
TEST_F(EditoreCanale, NuovoCanaleValoriIniziali) {
    m().ModoEditor = MODO_INSERISCI;
    FrmModCanale d(0);
    EXPECT_EQ(Campo<QComboBox>(d, "CVolume")->currentText(), "100");
    EXPECT_EQ(Campo<QComboBox>(d, "CProvider")->currentIndex(), 0);
    EXPECT_EQ(Campo<QComboBox>(d, "CAudioMode")->currentText(), "Stereo");
    EXPECT_EQ(Campo<QComboBox>(d, "CFormatoVideo")->currentText(), "MPG");
    EXPECT_TRUE(Campo<QRadioButton>(d, "OTuner0")->isChecked());
    EXPECT_EQ(Campo<QComboBox>(d, "CTransponder")->currentData().toInt(), 0);
}

TEST_F(EditoreCanale, VolumeAudioModeFlagECAS) {
    C0().Volume = 150;
    // The top three bits are the audio mode and the low five the default audio PID: 0x62 is mode
    // 0x60 with default 2. No entry matches that mode, so none is selected and Ok keeps the byte
    // whole.
    C0().Audio = 0x62;
    C0().Flag = 0x08 | FlagSalta;
    C0().CAS = CodVia | 0x8000;
    FrmModCanale d(0);
    EXPECT_EQ(Campo<QComboBox>(d, "CVolume")->currentText(), "100");
    EXPECT_EQ(Campo<QComboBox>(d, "CAudioMode")->currentIndex(), -1);
    EXPECT_TRUE(Campo<QCheckBox>(d, "CSkip")->isChecked());
    EXPECT_TRUE(Campo<QCheckBox>(d, "CCodVia")->isChecked());
    d.BOk()->click();
    // This editor is never shown, and its Ok writes the 100 on display. On an editor opened with
    // Mostra, an untouched 150 is kept.
    EXPECT_EQ(C0().Volume, 100);
    EXPECT_EQ(C0().Audio, 0x62);
    // Ok drops the flag 0x08 and the CAS bit 0x8000, and keeps what the ticks stand for.
    EXPECT_EQ(C0().Flag, FlagSalta);
    EXPECT_EQ(C0().CAS, CodVia);
}

TEST_F(EditoreCanale, CASConBit31NonSpuntaNulla) {
    // Bit 31 makes the signed value negative. That, even with bit 0 set beside it, must not tick
    // the box.
    C0().CAS = static_cast<std::int32_t>(0x80000001u);
    FrmModCanale d(0);
    EXPECT_FALSE(Campo<QCheckBox>(d, "CCodVia")->isChecked());
}

TEST_F(EditoreCanale, GruppiSpuntatiEToltiInModifica) {
    DatiPreferito a, b;
    ImpostaNome(a, "News");
    // NumVoci and the two vectors describe the same entries and must be filled in step.
    a.NumVoci = 1, a.IndiciCanali = {0}, a.IdCanali = {0};
    ImpostaNome(b, "Film");
    b.NumVoci = 1, b.IndiciCanali = {1}, b.IdCanali = {1};
    m().TabPreferiti = {a, b};
    FrmModCanale d(0);
    auto* gruppi = Campo<QListWidget>(d, "ListaPreferiti");
    ASSERT_EQ(gruppi->count(), 2);
    EXPECT_EQ(gruppi->item(0)->text(), "1 News");
    EXPECT_EQ(gruppi->item(0)->checkState(), Qt::Checked);
    gruppi->item(0)->setCheckState(Qt::Unchecked);
    gruppi->item(1)->setCheckState(Qt::Checked);
    d.BOk()->click();
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 0);
    // A ticked group gets the channel at its end, after the entries it already had: {1} becomes
    // {1, 0}.
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{1, 0}));
}

// In insert mode the groups start unticked (the insertion point's channel is not the new one) and the ticks
// reach the insert command.
TEST_F(EditoreCanale, InInserimentoNessunaSpuntaEGruppiAlComando) {
    DatiPreferito a;
    ImpostaNome(a, "News");
    a.NumVoci = 1, a.IndiciCanali = {0}, a.IdCanali = {0};
    m().TabPreferiti = {a};
    m().ModoEditor = MODO_INSERISCI;
    FrmModCanale d(0);
    auto* gruppi = Campo<QListWidget>(d, "ListaPreferiti");
    EXPECT_EQ(gruppi->item(0)->checkState(), Qt::Unchecked);
    gruppi->item(0)->setCheckState(Qt::Checked);
    Testo(d, "TNome")->setText("Nuovo");
    d.BOk()->click();
    // One flag for each favourite group, in table order.
    EXPECT_EQ(GruppiNuovoCanale, (std::vector<bool>{true}));
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 1); // nothing applied by the editor itself
}

TEST_F(EditoreCanale, AnnullaLasciaTuttoComEra) {
    C0().NumAPid = 1;
    C0().APid = {100};
    C0().LinguaAPid = {0};
    // A copy by value, taken before the editor opens, so that the whole record can be compared at
    // the end.
    const DatiCanale prima = C0();
    FrmModCanale d(0);
    // Must come after the constructor, which fills TmpCanale. The removal touches only that
    // working copy, and Annulla leaves the record alone.
    EliminaAudioPid(m().TmpCanale, 0);
    Testo(d, "TNome")->setText("Altro");
    d.BAnnulla()->click();
    EXPECT_EQ(C0(), prima);
    EXPECT_FALSE(m().OkCanale);
}

// ---- Audio PIDs ----

class AudioPidTest : public EditoreCanale {
protected:
    // Gives channel 0 three audio PIDs with the second as default: 0x21 is mode 0x20 plus index 1.
    // The third carries the AC3 and DTS marks in the same 16-bit value as its PID, and the second
    // has a language past the known codes.
    void TreAudio() {
        C0().NumAPid = 3;
        C0().APid = {101, 102, static_cast<std::int16_t>(103 | PidAC3 | PidDTS)};
        C0().LinguaAPid = {0, 30, LinguaNessuna};
        C0().Audio = 0x21; // default 1, audio mode bits kept
    }
    // Rows count from 1, so row 1 is PID index 0. Column 1 is the PID with a star on the default,
    // column 2 the language and column 3 the audio format.
    QString Cella(FrmModCanale& d, int riga, int colonna) { return d.ListAudioPid()->TestoCella(riga, colonna); }
};

TEST_F(AudioPidTest, ListaColonneEDefault) {
    TreAudio();
    FrmModCanale d(0);
    EXPECT_EQ(Cella(d, 1, 1), "101");
    EXPECT_EQ(Cella(d, 2, 1), "102*");
    EXPECT_EQ(Cella(d, 1, 2), "ENG");
    EXPECT_EQ(Cella(d, 2, 2), " ");                        // a language past the codes shows blank...
    // Opening the editor already corrects the language in the working copy, before any edit.
    EXPECT_EQ(m().TmpCanale.LinguaAPid[1], LinguaNessuna); // ...and becomes none
    // The third PID has both marks, and the column shows AC3.
    EXPECT_EQ(Cella(d, 3, 3), "AC3");
}

TEST_F(AudioPidTest, IlPrimoAggiuntoEIlPredefinito) {
    FrmModCanale d(0);
    // The wait must be set up before the click, because BAPidAdd_Click returns only once the audio
    // dialog has closed. The function given here works that dialog while it is open.
    AttesaDialogo<FrmAudioPid> attesa([](FrmAudioPid& a) {
        EXPECT_EQ(a.windowTitle(), "Inserisci PID Audio");
        EXPECT_FALSE(a.BOk()->isEnabled());
        Campo<QLineEdit>(a, "TAPid")->setText("0x100");
        a.BOk()->click();
    });
    d.BAPidAdd_Click();
    EXPECT_TRUE(attesa.Mostrato());
    // 0x100 is 256. With an empty list the new PID takes index 0, which is the default, so it gets
    // the star without CDefault being ticked.
    EXPECT_EQ(Cella(d, 1, 1), "256*");
    EXPECT_EQ(d.ListAudioPid()->Corrente(), 1);
    d.BOk()->click();
    EXPECT_EQ(C0().NumAPid, 1);
    EXPECT_EQ(C0().APid[0], 256);
    EXPECT_EQ(C0().LinguaAPid[0], LinguaNessuna);
}

// Adding and modifying, the audio PID dialog opens with the keyboard in the PID: the digits typed land there, and
// Return confirms them.
TEST_F(AudioPidTest, LaTastieraENelPidEInvioConferma) {
    TreAudio();
    for (bool aggiungi : {true, false}) {
        SCOPED_TRACE(aggiungi ? "add" : "modify");
        // This editor is never confirmed, so the record still has its three PIDs when the second
        // pass begins.
        FrmModCanale d(0);
        Mostra(d);
        d.ListAudioPid()->Seleziona(1, true);
        AttesaDialogo<FrmAudioPid> attesa([](FrmAudioPid& a) {
            auto* pid = Campo<QLineEdit>(a, "TAPid");
            // Focus may arrive only after the dialog is shown, so the test waits for it; keys sent
            // earlier could miss the field.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pid; }));
            pid->selectAll();
            QTest::keyClicks(pid, "300");
            QTest::keyClick(pid, Qt::Key_Return);
            EXPECT_EQ(a.result(), QDialog::Accepted);
        });
        aggiungi ? d.BAPidAdd_Click() : d.BAPidMod_Click();
        EXPECT_TRUE(attesa.Mostrato());
        // An added PID lands at index 3, after the existing three, while a modified one stays at
        // index 0. The mask leaves out the format marks above the 13 PID bits.
        EXPECT_EQ(m().TmpCanale.APid[aggiungi ? 3 : 0] & 0x1FFF, 300);
    }
}

TEST_F(AudioPidTest, AnnullatoNonAggiungeMaSelezionaLUltima) {
    TreAudio();
    FrmModCanale d(0);
    AttesaDialogo<FrmAudioPid> attesa([](FrmAudioPid& a) { a.BAnnulla()->click(); });
    d.BAPidAdd_Click();
    EXPECT_TRUE(attesa.Mostrato());
    EXPECT_EQ(m().TmpCanale.NumAPid, 3);
    // Even after a cancelled insertion the selection moves from nothing to the last row.
    EXPECT_EQ(d.ListAudioPid()->Corrente(), 3);
}

TEST_F(AudioPidTest, IlDuecentocinquantaseiesimoERifiutato) {
    // The list is full at 255. The count and both vectors are filled to the same length so that
    // the record is consistent.
    C0().NumAPid = 255;
    C0().APid.assign(255, 100);
    C0().LinguaAPid.assign(255, LinguaNessuna);
    FrmModCanale d(0);
    d.BAPidAdd_Click(); // no dialog is opened: it would wait here
    EXPECT_EQ(m().TmpCanale.NumAPid, 255);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
}

TEST_F(AudioPidTest, DefaultOltreIlTrentaduesimoRifiutato) {
    C0().NumAPid = 40;
    C0().APid.assign(40, 100);
    C0().LinguaAPid.assign(40, LinguaNessuna);
    // FrmAudioPid edits TmpCanale at the given index. With no channel editor to fill it, the test
    // must copy the record there itself.
    m().TmpCanale = C0();
    // The default index has five bits, 0 to 31. Index 35 would not fit, so the click is undone
    // with a message and the default stays at 0.
    FrmAudioPid a(35);
    auto* def = Campo<QCheckBox>(a, "CDefault");
    def->click();
    EXPECT_FALSE(def->isChecked());
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    a.BOk()->click();
    EXPECT_EQ(IndiceDefault(m().TmpCanale), 0);
    // Index 31 is the thirty-second PID and the last that can be the default.
    FrmAudioPid b(31);
    Campo<QCheckBox>(b, "CDefault")->click();
    b.BOk()->click();
    EXPECT_EQ(IndiceDefault(m().TmpCanale), 31);
}

TEST_F(AudioPidTest, ModificaConUnPidFuoriIntervalloNonChiude) {
    TreAudio();
    m().TmpCanale = C0();
    FrmAudioPid a(0);
    Campo<QLineEdit>(a, "TAPid")->setText("9000");
    a.BOk()->click();
    EXPECT_EQ(messaggi.mostrati.back().testo, "Il valore deve essere compreso tra 0 e 8191!");
    // The range check comes before anything is written, so the working copy still holds the old
    // PID.
    EXPECT_EQ(m().TmpCanale.APid[0], 101);
}

// The default is stored as an index, so deleting a PID before it must lower it: removing 101 takes
// it from 1 to 0, still on 102. Deleting 102 itself leaves index 0, now 103.
TEST_F(AudioPidTest, EliminaIlPredefinitoEQuelloPrima) {
    TreAudio();
    FrmModCanale d(0);
    d.ListAudioPid()->Seleziona(1, true);
    d.BAPidCanc_Click();
    EXPECT_EQ(Cella(d, 1, 1), "102*"); // the star stays on its PID
    d.ListAudioPid()->Seleziona(1, true);
    d.BAPidCanc_Click();
    EXPECT_EQ(Cella(d, 1, 1), "103*"); // the default went: index 0 is the default
    d.ListAudioPid()->Seleziona(1, true);
    d.BAPidCanc_Click();
    EXPECT_EQ(d.ListAudioPid()->NumeroRighe(), 0);
}

TEST_F(AudioPidTest, TrascinataLaTerzaSullaPrima) {
    TreAudio();
    FrmModCanale d(0);
    d.ListAudioPid()->Seleziona(3, true);
    // The selected row is the one dragged and the argument is the row it is dropped on. PID 103
    // moves to the front and pushes the others down, so the default index goes from 1 to 2 to stay
    // on 102.
    d.RilasciaAudioPid(1);
    EXPECT_EQ(Cella(d, 1, 1), "103");
    EXPECT_EQ(Cella(d, 2, 1), "101");
    EXPECT_EQ(Cella(d, 3, 1), "102*");
    d.ListAudioPid()->Seleziona(2, true);
    // Dropping a row on itself changes neither the order nor the selection.
    d.RilasciaAudioPid(2);
    EXPECT_EQ(Cella(d, 2, 1), "101");
    EXPECT_EQ(d.ListAudioPid()->Corrente(), 2);
}

} // namespace

// ---- What the user changed, on the editor shown as the user sees it ----

// A value the list does not offer is shown as one it does (a volume of 150 as 100, the format bit 3 as MPG) and an Ok
// that leaves it alone keeps it; the user who picks the value shown gets that value written.
TEST_F(EditoreCanale, IlValoreMostratoAlPostoDiUnAltroSceltoVieneScritto) {
    for (bool scelto : {false, true}) {
        SCOPED_TRACE(scelto ? "picked" : "left alone");
        // Both values are set again on each pass, because the Ok of the previous one may have
        // written them.
        C0().Volume = 150;
        C0().TunerVideo = 0x0C;
        FrmModCanale d(0);
        Mostra(d);
        auto* volume = Campo<QComboBox>(d, "CVolume");
        auto* formato = Campo<QComboBox>(d, "CFormatoVideo");
        ASSERT_EQ(volume->currentText(), "100");
        ASSERT_EQ(formato->currentText(), "MPG");
        if (scelto) {
            // Picking the entry already shown leaves the text as it was, so comparing texts cannot
            // reveal the choice; the editor has to notice the picking itself.
            ScegliDiNuovo(volume);
            ScegliDiNuovo(formato);
        }
        ASSERT_EQ(volume->currentText(), "100");
        ASSERT_EQ(formato->currentText(), "MPG");
        d.BOk()->click();
        EXPECT_EQ(C0().Volume, scelto ? 100 : 150);
        // The picked MPG clears both bits of 0x0C; left alone, they survive.
        EXPECT_EQ(C0().TunerVideo, scelto ? 0x00 : 0x0C);
    }
}

// A value typed and then typed back, or a character typed and deleted, is no change: the Ok is an Annulla.
TEST_F(EditoreCanale, UnTestoDigitatoERimessoNonECambiato) {
    const DatiCanale prima = C0();
    FrmModCanale d(0);
    Mostra(d);
    auto* nome = Testo(d, "TNome");
    // The keys below go to the name, so the editor must open with the keyboard there.
    ASSERT_EQ(QApplication::focusWidget(), nome);
    QTest::keyClick(nome, Qt::Key_End);
    QTest::keyClicks(nome, "x");
    QTest::keyClick(nome, Qt::Key_Backspace);
    auto* sid = Testo(d, "TSid");
    sid->setFocus();
    sid->selectAll();
    QTest::keyClicks(sid, "7");
    sid->selectAll();
    QTest::keyClicks(sid, "100");
    EXPECT_EQ(nome->text(), "C1");
    d.BOk()->click();
    // Ok closes the dialog as rejected, so no undo level is saved for an edit that changed
    // nothing.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(m().OkCanale);
    EXPECT_EQ(C0(), prima);
    EXPECT_EQ(LivelloUndo(), 0);
}

// A value the record holds outside the field's range (a PCR of -1, shown 65535) is no value the user typed: the
// keyboard passes through the field with Tab without a message and goes on.
TEST_F(EditoreCanale, TabAttraversoUnValoreFuoriIntervalloNonToccato) {
    C0().PCR = -1;
    FrmModCanale d(0);
    Mostra(d);
    auto* pcr = Testo(d, "TPCR");
    ASSERT_EQ(pcr->text(), "65535");
    pcr->setFocus();
    QApplication::processEvents();
    QTest::keyClick(pcr, Qt::Key_Tab);
    // A few rounds of events let a delayed message or a return of focus happen before the checks,
    // which could otherwise pass too early.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_NE(QApplication::focusWidget(), pcr);
    d.BOk()->click();
    EXPECT_EQ(C0().PCR, -1);
}

// What the audio PID editor changes alone (a language, the AC3 or DTS mark, the default) reaches the record with the
// channel editor's Ok, which has no field of its own changed.
TEST_F(AudioPidTest, UnCambioSoloNelPidAudioVaNelCanale) {
    struct Caso {
        const char* nome;
        std::function<void(FrmAudioPid&)> cambia;
        std::function<void(const DatiCanale&)> verifica;
    };
    const Caso casi[] = {
        {"language", [](FrmAudioPid& a) { Campo<QComboBox>(a, "CLingua")->setCurrentIndex(3); },
         [](const DatiCanale& c) { EXPECT_EQ(c.LinguaAPid[1], 2); }},
        {"AC3", [](FrmAudioPid& a) { Campo<QCheckBox>(a, "CAC3")->click(); },
         [](const DatiCanale& c) { EXPECT_EQ(c.APid[1], 102 | PidAC3); }},
        {"DTS", [](FrmAudioPid& a) { Campo<QCheckBox>(a, "CDTS")->click(); },
         [](const DatiCanale& c) { EXPECT_EQ(c.APid[1], 102 | PidDTS); }},
        {"default", [](FrmAudioPid& a) { Campo<QCheckBox>(a, "CDefault")->click(); },
         [](const DatiCanale& c) { EXPECT_EQ(IndiceDefault(c), 0); }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The previous case stored its change in the record, so each case starts again from the
        // same three PIDs.
        TreAudio();
        FrmModCanale d(0);
        Mostra(d);
        d.ListAudioPid()->Seleziona(2, true);
        AttesaDialogo<FrmAudioPid> attesa([&caso](FrmAudioPid& a) {
            caso.cambia(a);
            a.BOk()->click();
        });
        d.BAPidMod_Click();
        ASSERT_TRUE(attesa.Mostrato());
        d.BOk()->click();
        EXPECT_TRUE(m().OkCanale);
        caso.verifica(C0());
        // Whatever the change, the audio mode bits that share the byte with the default index must
        // stay 0x20.
        EXPECT_EQ(C0().Audio & 0xE0, 0x20);
    }
}
