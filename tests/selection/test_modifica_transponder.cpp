// The bulk transponder editor: the working copy computed from the controls, the ticked fields applied in their
// order, the conversion to and from terrestrial, the redraws, the field checks and the dialog's enabling rules.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <climits>

#include "ListaDiProva.h"
#include "selection/FrmModDatiTransponder.h"
#include "selection/ModificaDatiTransponder.h"

namespace {

// Checks the bulk transponder edit, first with ApplicaDatiTransponder called directly on a
// SceltaDatiTransponder, then through FrmModDatiTransponder. The kind of transmission is the hub:
// it decides which fields the dialog offers and whether a transponder moves between a satellite
// and terrestrial. Numbers arrive as text and end in narrower signed or packed fields, so the
// tests pin both the stored bit patterns and the range checks that stop an Ok. Redraw notes show
// which satellite rows were affected by a move.
class ModificaTransponder : public ListaDiProva {
protected:
    // Goes through Scrivi and returns a reference, so the same helper serves to prepare a record
    // and to read it back.
    DatiTransponder& Tp(int i) { return m().TabTransponder.Scrivi(static_cast<std::size_t>(i)); }
};

// PolModFec is packed: polarisation lowest, modulation in bits 2 and 3, FEC in the high nibble.
// QPSK turns 0x3D into 0x35 and 8PSK turns 0x31 into 0x3D, while FEC entry 6 turns 0x31 into 0x71.
// In that FEC case voceTrasmissione is set but not ticked, so the modulation bits stay as they
// were.
TEST_F(ModificaTransponder, BitDiPolModFecSenzaToccareGliAltri) {
    struct Caso {
        const char* nome;
        std::function<void(SceltaDatiTransponder&)> scegli;
        Byte prima, dopo;
    };
    const Caso casi[] = {
        {"polarita H", [](SceltaDatiTransponder& s) { s.polarita = true, s.vocePolarita = 1; }, 0x2C, 0x2D},
        {"fec 3/5 in QPSK",
         [](SceltaDatiTransponder& s) { s.fec = true, s.voceTrasmissione = TRASM_S2_QPSK, s.voceFec = 6; }, 0x31, 0x71},
        {"QPSK", [](SceltaDatiTransponder& s) { s.trasmissione = true, s.voceTrasmissione = TRASM_S2_QPSK; }, 0x3D,
         0x35},
        {"8PSK", [](SceltaDatiTransponder& s) { s.trasmissione = true, s.voceTrasmissione = TRASM_S2_8PSK; }, 0x31,
         0x3D},
        {"fec Auto in DVB-S", [](SceltaDatiTransponder& s) { s.fec = true, s.voceFec = 0; }, 0x96, 0x06},
    };
    // Index 1 and row 2 are the same transponder. The starting byte is written straight into it,
    // so the record's own values from the list play no part.
    for (const auto& c : casi) {
        Tp(1).PolModFec = c.prima;
        SceltaDatiTransponder s;
        c.scegli(s);
        ApplicaDatiTransponder(s, {2});
        EXPECT_EQ(Tp(1).PolModFec, c.dopo) << c.nome;
    }
}

TEST_F(ModificaTransponder, ValoriNumericiNeiLoroCampi) {
    struct Caso {
        std::string sr, gmt, drift;
        std::int16_t srAtteso;
        std::int32_t gmtAtteso;
        Byte driftAtteso;
    };
    // Unsigned texts land in signed fields with the same bits: 65535 is stored as -1, and 40000 as
    // 40000 - 65536 = -25536. For GMTError an empty text, 0 and 2147483648 all give INT32_MIN,
    // while 3600 is stored as it is. An empty drift counts as 0.
    for (const auto& c : {Caso{"27500", "", "0", 27500, INT32_MIN, 0}, Caso{"65535", "0", "255", -1, INT32_MIN, 255},
                          Caso{"0", "4294967295", "7", 0, -1, 7},
                          Caso{"40000", "2147483648", "1", -25536, INT32_MIN, 1}, Caso{"1", "3600", "", 1, 3600, 0}}) {
        SceltaDatiTransponder s;
        s.symbolRate = s.gmtError = s.freqDrift = true;
        s.testoSR = c.sr;
        s.testoGMT = c.gmt;
        s.testoDrift = c.drift;
        ApplicaDatiTransponder(s, {1});
        EXPECT_EQ(Tp(0).SymbolRate, c.srAtteso) << c.sr;
        EXPECT_EQ(Tp(0).GMTError, c.gmtAtteso) << c.gmt;
        EXPECT_EQ(Tp(0).FreqDrift, c.driftAtteso) << c.drift;
    }
}

TEST_F(ModificaTransponder, TIDNIDNomeESpectrum) {
    SceltaDatiTransponder s;
    s.tid = s.nid = s.nome = s.spectrum = true;
    s.testoTID = "65535";
    s.testoNID = "318";
    s.testoNome = "  Nome  ";
    s.voceSpectrum = 2;
    ApplicaDatiTransponder(s, {1, 2});
    for (int i : {0, 1}) {
        EXPECT_EQ(Tp(i).TID, -1);
        EXPECT_EQ(Tp(i).NID, 318);
        // The one NID text fills both NID and ONID; there is no separate choice for the second in
        // this test.
        EXPECT_EQ(Tp(i).ONID, 318);
        EXPECT_EQ(Tp(i).Nome, "Nome");
        // LenNome has to match the trimmed name, 4 characters here, and not the 8 that were typed.
        EXPECT_EQ(Tp(i).LenNome, 4);
        EXPECT_EQ(Tp(i).Spectrum, 2);
    }
    EXPECT_EQ(Tp(2).TID, 0);
    // Clears all ticks, then ticks the name with no text: this is a request to erase the name, and
    // the length must drop to 0 with it.
    s = {};
    s.nome = true;
    ApplicaDatiTransponder(s, {1});
    EXPECT_EQ(Tp(0).Nome, "");
    EXPECT_EQ(Tp(0).LenNome, 0);
}

TEST_F(ModificaTransponder, DiventaTerrestreERidisegnaIlSatelliteLasciato) {
    // Fills the fields with values other than zero so that the checks can tell a cleared field
    // from one that was empty all along. FreqDrift is filled for the opposite reason, to show that
    // it survives.
    Tp(0).TID = Tp(0).NID = Tp(0).ONID = 5;
    Tp(0).Pilot = 3;
    Tp(0).Riservato = 9;
    Tp(0).FreqDrift = 4;
    SceltaDatiTransponder s;
    s.trasmissione = true;
    s.voceTrasmissione = TRASM_TERRESTRE;
    s.voceBanda = 1;
    ApplicaDatiTransponder(s, {1});
    const auto& t = Tp(0);
    EXPECT_EQ(t.IndiceSatellite, SatelliteTerrestre);
    EXPECT_EQ(t.IdSatellite, -1);
    // For a terrestrial transponder SymbolRate holds the bandwidth entry, here 1, in place of the
    // old 27500.
    EXPECT_EQ(t.SymbolRate, 1);
    EXPECT_EQ(t.PolModFec, 0);
    EXPECT_EQ(t.TID + t.NID + t.ONID + t.Riservato + t.Pilot, 0);
    EXPECT_EQ(t.FreqDrift, 4);
    EXPECT_EQ(t.Frequenza, 11778);
    // Just the satellite that was left is redrawn; the terrestrial marker it moved to adds no
    // satellite row.
    EXPECT_EQ(viste.Note("Satellite"), (std::vector<std::string>{"Satellite 0"}));
    // Every channel row once, after the transponder rows.
    EXPECT_EQ(viste.Note("Canale").size(), m().TabCanali.size());
    EXPECT_TRUE(m().OkTransponder);
}

TEST_F(ModificaTransponder, UnTipoSatellitareSpostaIlTerrestreSulSatelliteScelto) {
    SceltaDatiTransponder s;
    s.trasmissione = true;
    s.voceTrasmissione = TRASM_DVBS;
    s.voceSatellite = 2; // CkSatellite not ticked
    // Transponder 3 is terrestrial and needs a satellite, so it takes slot 2 even without the
    // satellite tick. Transponder 0 already has one and keeps it.
    ApplicaDatiTransponder(s, {4, 1});
    EXPECT_EQ(Tp(3).IndiceSatellite, 2);
    EXPECT_EQ(Tp(3).IdSatellite, 2);
    EXPECT_EQ(Tp(3).SymbolRate, 0); // the bandwidth code stays
    EXPECT_EQ(Tp(0).IndiceSatellite, 0);
    EXPECT_EQ(viste.Note("Satellite"), (std::vector<std::string>{"Satellite 2"}));
}

// Transponder 0 already lies on satellite 0 and causes no satellite redraw. The two notes come
// from transponder 1, moving from 1 to 0: the new satellite first, then the old one.
TEST_F(ModificaTransponder, StessoSatelliteNessunaRigaDiSatellite) {
    SceltaDatiTransponder s;
    s.satellite = true;
    s.voceSatellite = 0;
    ApplicaDatiTransponder(s, {1, 2});
    EXPECT_EQ(Tp(1).IndiceSatellite, 0);
    EXPECT_EQ(viste.Note("Satellite"), (std::vector<std::string>{"Satellite 0", "Satellite 1"}));
}

class FinestraModificaTransponder : public ListaDiProva {};

TEST_F(FinestraModificaTransponder, IlTipoDecideICampiOfferti) {
    FrmModDatiTransponder f;
    EXPECT_FALSE(f.BOk->isEnabled());
    // Enabled although nothing is ticked yet, unlike the polarisation list, because the kind
    // chosen here governs which other fields can be ticked.
    EXPECT_TRUE(f.CTrasmissione->isEnabled());
    EXPECT_FALSE(f.CkPilot->isEnabled());
    EXPECT_FALSE(f.CBandwidth->isEnabled());
    // The FEC list depends on the kind: six entries at the start, nine once an S2 kind is chosen.
    EXPECT_EQ(f.CFec->count(), 6);
    EXPECT_EQ(f.CFec->itemText(0), QStringLiteral("Auto"));
    // All 64 slots are offered, including those without a satellite, so an index in this list is
    // also a slot index.
    EXPECT_EQ(f.CSatellite->count(), 64);
    EXPECT_EQ(f.CSatellite->itemText(1), QString::fromUtf8("02 - 013.0°E Hot & Bird"));
    f.CkPolarita->setChecked(true);
    EXPECT_TRUE(f.CPolarita->isEnabled());
    EXPECT_TRUE(f.BOk->isEnabled());
    // Changing the kind removes the polarisation tick, and as it was the only one, Ok goes off
    // again.
    f.CTrasmissione->setCurrentIndex(TRASM_S2_8PSK);
    EXPECT_FALSE(f.CkPolarita->isChecked());
    EXPECT_FALSE(f.CPolarita->isEnabled());
    EXPECT_FALSE(f.BOk->isEnabled());
    EXPECT_TRUE(f.CkPilot->isEnabled());
    EXPECT_EQ(f.CFec->count(), 9);
    f.CkPilot->setChecked(true);
    // Going back to DVB-S both disables and unticks the pilot, so a tick hidden behind a disabled
    // box cannot reach Ok.
    f.CTrasmissione->setCurrentIndex(TRASM_DVBS);
    EXPECT_FALSE(f.CkPilot->isEnabled());
    EXPECT_FALSE(f.CkPilot->isChecked());
    f.CkNome->setChecked(true);
    f.CTrasmissione->setCurrentIndex(TRASM_TERRESTRE);
    EXPECT_TRUE(f.CkNome->isChecked()); // kept across kinds
    EXPECT_TRUE(f.CBandwidth->isEnabled());
    EXPECT_FALSE(f.CkSatellite->isEnabled());
    EXPECT_FALSE(f.CkTID->isEnabled());
}

TEST_F(FinestraModificaTransponder, CampiNumericiNormalizzati) {
    FrmModDatiTransponder f;
    f.CkSymbolRate->setChecked(true);
    // Hexadecimal is read as a number, 0x1F being 31, and reading stops at the first character
    // that does not belong to a whole number, so 12.9abc becomes 12. Ok writes the normalised text
    // back into the box.
    f.TSR->setText(QStringLiteral("0x1F"));
    f.CkNID->setChecked(true);
    f.TNID->setText(QStringLiteral("12.9abc"));
    // Selected after the dialog was built and still honoured, so the rows are read at Ok and not
    // at construction.
    Seleziona(Vista::Transponder, {1});
    f.BOk_Click();
    EXPECT_EQ(f.TSR->text(), QStringLiteral("31"));
    EXPECT_EQ(f.TNID->text(), QStringLiteral("12"));
    EXPECT_EQ(m().TabTransponder[0].SymbolRate, 31);
    EXPECT_EQ(m().TabTransponder[0].NID, 12);
}

// Mended: Ok checks every ticked field again, so a value confirmed with Enter never overflows its field.
TEST_F(FinestraModificaTransponder, OkRifiutaUnCampoFuoriIntervallo) {
    struct Caso {
        // Pointers to members, because each case gets a new dialog: the table can name the widgets
        // before any dialog exists.
        QCheckBox* FrmModDatiTransponder::*spunta;
        QLineEdit* FrmModDatiTransponder::*campo;
        const char* testo;
        const char* messaggio;
    };
    // Each text is the first value outside its range, such as 256 for a byte, 0x10000 (65536) for
    // 16 bits and 4294967296 for 32 bits; -1 covers the lower end.
    const Caso casi[] = {
        {&FrmModDatiTransponder::CkFreqDrift, &FrmModDatiTransponder::TFreqDrift, "256",
         "Il valore deve essere compreso tra 0 e 255!"},
        {&FrmModDatiTransponder::CkSymbolRate, &FrmModDatiTransponder::TSR, "65536",
         "Il valore deve essere compreso tra 0 e 65535!"},
        {&FrmModDatiTransponder::CkTID, &FrmModDatiTransponder::TTID, "0x10000",
         "Il valore deve essere compreso tra 0 e 65535!"},
        {&FrmModDatiTransponder::CkGMTError, &FrmModDatiTransponder::TGMTError, "4294967296",
         "Il valore deve essere compreso tra 0 e 4294967295!"},
        {&FrmModDatiTransponder::CkNID, &FrmModDatiTransponder::TNID, "-1",
         "Il valore deve essere compreso tra 0 e 65535!"},
    };
    Seleziona(Vista::Transponder, {1});
    const auto prima = m().TabTransponder;
    for (const auto& c : casi) {
        // Emptied for each case, so a count of 1 refers to this dialog alone.
        messaggi.mostrati.clear();
        FrmModDatiTransponder f;
        f.show();
        (f.*c.spunta)->setChecked(true);
        (f.*c.campo)->setText(QString::fromLatin1(c.testo));
        f.BOk_Click();
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.testo;
        EXPECT_EQ(messaggi.mostrati[0].testo, c.messaggio);
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
        // QDialog::Rejected is also 0, so this rules out an accepted dialog, and the visibility
        // check below is what shows that it is still open.
        EXPECT_EQ(f.result(), 0) << "the dialog must stay open";
        EXPECT_TRUE(f.isVisible());
        // The focus has to be on the refused field, so that the user can correct it at once.
        EXPECT_EQ(f.focusWidget(), f.*c.campo);
        EXPECT_FALSE(m().OkTransponder);
    }
    EXPECT_EQ(m().TabTransponder, prima);
}

TEST_F(FinestraModificaTransponder, IlControlloAllUscitaDalCampo) {
    FrmModDatiTransponder f;
    f.show();
    // Focus changes are delivered to the active window, and the check under test runs when the
    // field loses the focus.
    QApplication::setActiveWindow(&f);
    f.CkFreqDrift->setChecked(true);
    f.TFreqDrift->setFocus();
    f.TFreqDrift->setText(QStringLiteral("256"));
    f.TNome->setEnabled(true);
    // Moves the focus away as the Tab key would. Ok is never pressed here, so the message can come
    // only from leaving the field.
    f.CkNome->setFocus(Qt::TabFocusReason);
    // Several turns of the event loop, so that a check put off to a later turn has run before the
    // messages are counted.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il valore deve essere compreso tra 0 e 255!");
    EXPECT_EQ(messaggi.beep, 1);
}

} // namespace
