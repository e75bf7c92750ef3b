// The transponder editor: what a new and a stored transponder show, the encodings Ok writes, the FEC lists
// across transmission changes, terrestrial transponders, values the lists cannot show, and its channel list.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "GuidaDialoghi.h"
#include "ListaDiProva.h"
#include "editing/Dialoghi.h"
#include "editing/FrmModTransponder.h"
#include "editing/TestiEditori.h"
#include "platform/qt/widget/VistaLista.h"

namespace {

// Drives the transponder editor through its widgets and compares what it shows with what Ok
// writes. The fixture prepares two transponders and edit mode. A test changes the stored record
// before it builds the dialog, because the fields are filled as the dialog opens; it then sets
// widgets by name, clicks Ok and reads the record back. In insert mode the table is left alone and
// the result waits in TmpTransponder for the caller. Several fields show a stored signed number as
// unsigned, and PolModFec packs polarisation, system and FEC into one byte.
class EditoreTransponder : public ListaEditing {
protected:
    void SetUp() override {
        ListaEditing::SetUp();
        ImpostaNome(m().TabSatelliti[0], "A&B");
        m().TabSatelliti[0].Gradi = 192;
        Transponder(2);
        // The high nibble is the FEC (3 is 3/4), bits 2-3 the system (0 is DVB-S, 3 is DVB-S2) and
        // the low two bits the polarisation (1 is H).
        m().TabTransponder.Scrivi(0).PolModFec = 0x31; // H, 3/4, DVB-S
        m().TabTransponder.Scrivi(0).GMTError = GMTNessuno;
        m().ModoEditor = MODO_MODIFICA;
    }
    DatiTransponder& T0() { return m().TabTransponder.Scrivi(0); }
    QLineEdit* Testo(QWidget& d, const char* n) { return Campo<QLineEdit>(d, n); }
    QComboBox* Lista_(QWidget& d, const char* n) { return Campo<QComboBox>(d, n); }
};

TEST_F(EditoreTransponder, NuovoTransponder) {
    // The mode must be set before the dialog is built: it then shows defaults, although index 0
    // names a stored record with H and 3/4.
    m().ModoEditor = MODO_INSERISCI;
    FrmModTransponder d(0);
    EXPECT_EQ(d.windowTitle(), "Inserisci Transponder");
    EXPECT_EQ(Testo(d, "TNome")->text(), "");
    EXPECT_EQ(Testo(d, "TFrequenza")->text(), "0");
    EXPECT_EQ(Lista_(d, "CPolarita")->currentText(), "V");
    EXPECT_EQ(Lista_(d, "CTrasmissione")->currentText(), "DVB-S");
    EXPECT_EQ(Lista_(d, "CFec")->currentText(), "Auto");
    EXPECT_EQ(Testo(d, "TSR")->text(), "0");
    // The stored NID is -1, shown as the unsigned 16-bit value 65535.
    EXPECT_EQ(Testo(d, "TNID")->text(), "65535");
    EXPECT_EQ(Testo(d, "TTID")->text(), "0");
    EXPECT_EQ(Testo(d, "TGMTError")->text(), "");
    EXPECT_EQ(Lista_(d, "CSpectrum")->currentText(), "Off");
    EXPECT_FALSE(Campo<QCheckBox>(d, "CkPilot")->isChecked());
    EXPECT_EQ(Lista_(d, "CSatellite")->currentIndex(), 0);
    // Slot 0 is listed as 01, 192 tenths of a degree as 019.2, and the ampersand in the name is
    // doubled.
    EXPECT_EQ(Lista_(d, "CSatellite")->itemText(0), QString::fromUtf8("01 - 019.2\u00B0E A&&B"));
    EXPECT_EQ(d.ListaCanaliTr()->NumeroRighe(), 0);
    d.BOk()->click();
    EXPECT_TRUE(m().OkTransponder);
    EXPECT_EQ(m().NumTransponder(), 2); // the caller inserts it
}

// Values above the signed range wrap when stored: 40000 - 65536 = -25536 in 16 bits, and
// 3000000000 - 4294967296 = -1294967296 in 32. Reopening must undo the wrap, or an untouched field
// would show a negative number. Hexadecimal input is accepted too: 0x2EE0 is 12000.
TEST_F(EditoreTransponder, ValoriSenzaSegnoGMTEEsadecimale) {
    FrmModTransponder d(0);
    Testo(d, "TFrequenza")->setText("40000");
    Testo(d, "TSR")->setText("0x2EE0");
    Testo(d, "TGMTError")->setText("3000000000");
    Testo(d, "TNome")->setText("  Nome  ");
    d.BOk()->click();
    EXPECT_EQ(T0().Frequenza, -25536);
    EXPECT_EQ(T0().SymbolRate, 12000);
    EXPECT_EQ(T0().GMTError, -1294967296);
    EXPECT_EQ(T0().Nome, "Nome");
    EXPECT_EQ(T0().LenNome, 4);
    FrmModTransponder e(0);
    EXPECT_EQ(Testo(e, "TFrequenza")->text(), "40000");
    EXPECT_EQ(Testo(e, "TGMTError")->text(), "3000000000");
    // A typed 0 is stored as GMTNessuno, the value that an empty field stands for.
    Testo(e, "TGMTError")->setText("0");
    e.BOk()->click();
    EXPECT_EQ(T0().GMTError, GMTNessuno);
}

TEST_F(EditoreTransponder, FuoriIntervalloTieneIlFuocoEOkRifiuta) {
    FrmModTransponder d(0);
    Mostra(d);
    auto* f = Testo(d, "TFrequenza");
    f->setText("70000");
    // Leaving the field runs its range check, which reports the error and brings the focus back.
    Sposta(f, Testo(d, "TSR"));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il valore deve essere compreso tra 0 e 65535!");
    EXPECT_EQ(QApplication::focusWidget(), f);
    Testo(d, "TFreqDrift")->setText("256");
    // The frequency is made valid again so that the drift, one past 255, is what Ok refuses.
    f->setText("1");
    d.BOk()->click();
    EXPECT_EQ(messaggi.mostrati.back().testo, "Il valore deve essere compreso tra 0 e 255!");
    EXPECT_FALSE(m().OkTransponder);
}

// Changing the system refills the FEC list and looks for the same rate by its text, not by its
// index. A rate that the new list lacks, such as 8/9 on going back to DVB-S, falls back to Auto.
TEST_F(EditoreTransponder, FecTraDVBSEDVBS2) {
    FrmModTransponder d(0);
    auto* fec = Lista_(d, "CFec");
    auto* tx = Lista_(d, "CTrasmissione");
    EXPECT_EQ(fec->currentText(), "3/4");
    tx->setCurrentIndex(1);
    EXPECT_EQ(fec->count(), 9);
    EXPECT_EQ(fec->currentText(), "3/4");
    EXPECT_TRUE(Campo<QCheckBox>(d, "CkPilot")->isEnabled());
    tx->setCurrentIndex(0);
    EXPECT_EQ(fec->currentText(), "3/4");
    tx->setCurrentIndex(1);
    fec->setCurrentIndex(5); // 8/9
    tx->setCurrentIndex(0);
    EXPECT_EQ(fec->currentText(), "Auto");
}

TEST_F(EditoreTransponder, DVBS2ConFecZeroLoTiene) {
    // DVB-S2 with a FEC nibble of 0, which matches no entry of the DVB-S2 list; Ok must not
    // replace it with a default.
    T0().PolModFec = 0x0C;
    FrmModTransponder d(0);
    EXPECT_EQ(Lista_(d, "CFec")->currentIndex(), -1);
    d.BOk()->click();
    EXPECT_EQ(T0().PolModFec, 0x0C);
}

TEST_F(EditoreTransponder, Sistema08SalvatoComeDVBS) {
    // System bits 10 match no entry, so the six DVB-S rates are offered. Ok clears those bits and
    // keeps the rest: 0x38 becomes 0x30, still FEC 3.
    T0().PolModFec = 0x38;
    FrmModTransponder d(0);
    EXPECT_EQ(Lista_(d, "CTrasmissione")->currentIndex(), -1);
    EXPECT_EQ(Lista_(d, "CFec")->count(), 6);
    d.BOk()->click();
    EXPECT_EQ(T0().PolModFec, 0x30);
}

// Going terrestrial clears the fields that belong to satellite reception, so nothing of the old
// DVB-S2 record survives in them.
TEST_F(EditoreTransponder, DiventaTerrestre) {
    T0().PolModFec = 0x0D;
    T0().Pilot = 1;
    T0().NID = T0().TID = T0().ONID = 5;
    FrmModTransponder d(0);
    Lista_(d, "CTrasmissione")->setCurrentIndex(3);
    EXPECT_TRUE(Lista_(d, "CBandwidth")->isEnabled());
    EXPECT_FALSE(Lista_(d, "CSatellite")->isEnabled());
    Lista_(d, "CBandwidth")->setCurrentIndex(2);
    d.BOk()->click();
    EXPECT_EQ(T0().IndiceSatellite, SatelliteTerrestre);
    EXPECT_EQ(T0().IdSatellite, -1);
    EXPECT_EQ(T0().PolModFec, 0);
    EXPECT_EQ(T0().NID, 0);
    EXPECT_EQ(T0().ONID, 0);
    EXPECT_EQ(T0().Pilot, 0);
    // A terrestrial record keeps its bandwidth in SymbolRate, as the index of the chosen entry.
    EXPECT_EQ(T0().SymbolRate, 2);
}

// Values the lists cannot show open with no entry and are kept unless the user picks one.
TEST_F(EditoreTransponder, BandaESatelliteFuoriDalleListeRestano) {
    T0().IndiceSatellite = SatelliteTerrestre;
    T0().SymbolRate = 7;
    m().TabTransponder.Scrivi(1).IndiceSatellite = 100;
    {
        FrmModTransponder d(0);
        EXPECT_EQ(Lista_(d, "CBandwidth")->currentIndex(), -1);
        d.BOk()->click();
        EXPECT_EQ(T0().SymbolRate, 7);
    }
    // The second record is a satellite one whose index, 100, has no entry in the satellite list.
    FrmModTransponder e(1);
    EXPECT_EQ(Lista_(e, "CSatellite")->currentIndex(), -1);
    e.BOk()->click();
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 100);
}

// The length is kept beside the name and must agree with it after the cut from 300 to 255
// characters.
TEST_F(EditoreTransponder, NomeLimitatoA255) {
    FrmModTransponder d(0);
    Testo(d, "TNome")->setText(QString(300, 'x'));
    d.BOk()->click();
    EXPECT_EQ(T0().Nome.size(), 255u);
    EXPECT_EQ(T0().LenNome, 255);
}

TEST_F(EditoreTransponder, ListaCanaliOrdinabileEModificaCheSposta) {
    Canali(3);
    m().TabCanali.Scrivi(1).IndiceTransponder = 1;
    m().TabCanali.Scrivi(2).Flag = FlagSalta;
    ImpostaNome(m().TabCanali.Scrivi(0), "Zeta");
    ImpostaNome(m().TabCanali.Scrivi(2), "Alfa");
    FrmModTransponder d(0);
    auto* l = d.ListaCanaliTr();
    ASSERT_EQ(l->NumeroRighe(), 2);
    EXPECT_EQ(l->TestoCella(1, 1), "0001");
    EXPECT_EQ(l->TestoCella(2, 1), "0003");
    // The channel flagged FlagSalta is shown in bold; rows count from 1, cells from 0.
    EXPECT_TRUE(l->Riga(2).celle[0].grassetto);
    l->Ordina(2, true);
    EXPECT_EQ(l->TestoCella(1, 2), "Alfa");
    // The descending order puts channel 0 back in row 1, so the handler below must receive 0, the
    // channel's index in the table and not its row.
    l->Ordina(2, false);
    EXPECT_EQ(l->TestoCella(1, 2), "Zeta");
    // The channel of the current row moves to the other transponder: its row leaves the list.
    CollegaDialogo(Dialogo::ModCanale, [this](int canale) {
        EXPECT_EQ(canale, 0);
        m().TabCanali.Scrivi(0).IndiceTransponder = 1;
        m().OkCanale = true;
    });
    l->Seleziona(1, true);
    d.ListaCanaliTr_DblClick();
    ASSERT_EQ(l->NumeroRighe(), 1);
    EXPECT_EQ(l->TestoCella(1, 1), "0003");
    // Opening the channel editor from here must leave this editor's own mode as it was.
    EXPECT_EQ(m().ModoEditor, MODO_MODIFICA);
}

// Enter on the channel list, and a double click on it, open the channel of the current row; Enter does not press
// Ok while the list has it.
TEST_F(EditoreTransponder, InvioEDoppioClicApronoIlCanaleDellaRiga) {
    Canali(3);
    FrmModTransponder d(0);
    auto* l = d.ListaCanaliTr();
    ASSERT_EQ(l->NumeroRighe(), 3);
    std::vector<int> aperti;
    CollegaDialogo(Dialogo::ModCanale, [&](int canale) { aperti.push_back(canale); });
    l->Seleziona(2, true);
    // Shift is the control case: it must open nothing. The two Enter keys and the double click
    // give three openings of channel 1, the one in row 2.
    for (int tasto : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Shift}) {
        QKeyEvent evento(QEvent::KeyPress, tasto, Qt::NoModifier);
        QApplication::sendEvent(l->Vista(), &evento);
    }
    emit l->DoppioClic(2);
    EXPECT_EQ(aperti, (std::vector<int>{1, 1, 1}));
    // A result still at 0 shows that neither Enter key reached Ok.
    EXPECT_EQ(d.result(), 0);
    EXPECT_FALSE(m().OkTransponder);
}

} // namespace

// A new transponder is made whole by Ok, though the user changed none of the fields shown: the editor shown as the
// user sees it, Ok at once.
TEST_F(EditoreTransponder, UnNuovoTransponderSenzaCambiEUnNuovoRecord) {
    m().ModoEditor = MODO_INSERISCI;
    FrmModTransponder d(0);
    Mostra(d);
    d.BOk()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(m().OkTransponder);
    const auto& t = m().TmpTransponder;
    EXPECT_EQ(t.Frequenza, 0);
    EXPECT_EQ(t.NID, -1);
    EXPECT_EQ(t.ONID, -1);
    EXPECT_EQ(t.GMTError, GMTNessuno);
    EXPECT_EQ(t.IndiceSatellite, 0);
}

// A spectrum with bits past the two the list shows is kept by an Ok that leaves it alone, and written as shown when the
// user picks it.
TEST_F(EditoreTransponder, LoSpettroMostratoSceltoVieneScritto) {
    for (bool scelto : {false, true}) {
        SCOPED_TRACE(scelto ? "picked" : "left alone");
        // The low two bits of 0x105 are 01, hence entry 1; writing that entry would drop the 0x100
        // and 0x04 bits.
        T0().Spectrum = 0x105;
        FrmModTransponder d(0);
        Mostra(d);
        ASSERT_EQ(Lista_(d, "CSpectrum")->currentIndex(), 1);
        // Picking the entry already shown leaves the index unchanged, yet it must count as a
        // choice.
        if (scelto) ScegliDiNuovo(Lista_(d, "CSpectrum"));
        d.BOk()->click();
        EXPECT_EQ(T0().Spectrum, scelto ? 1 : 0x105);
    }
}
