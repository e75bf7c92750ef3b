// The channel, transponder and satellite info panels.
#include <QAbstractItemView>
#include <QLabel>
#include <QTextDocument>

#include "FinestraDiProva.h"
#include "model/Modello.h"

using PannelliInfo = FinestraDiProva;

// Fixture records are edited directly in the tables, then the panel is read back. Tables count
// from 0 and views from 1, so TabCanali record 1 is row 2 of the channel view.
TEST_F(PannelliInfo, CanaleConTransponderESatellite) {
    ApriListaDiProva();
    auto& c = Lista().TabCanali.Scrivi(1);
    // The field is a signed 16-bit word but the panel shows it unsigned: -1 must read 65535, and
    // 0xFFFF in hex. The PMT follows the same rule.
    c.SID = -1;
    c.PMT = -1;
    // Assigning the whole field drops whatever flags the fixture had set, which is why CSkip can
    // be expected unticked below.
    c.Flag = FlagCodificato | FlagBloccato | FlagNonAggSID;
    c.NumTPid = 1;
    // Only the PID itself is to be shown: 0x4000 | 0x2A must give 42, which is 0x2A without the
    // higher bit.
    c.TPid = {static_cast<std::int16_t>(0x4000 | 0x2A)};
    vista(Vista::Canali).Seleziona(2, true);
    f().AggiornaInfo();
    EXPECT_EQ(Etichetta("LabCanale"), "Sky & Co");
    EXPECT_EQ(Etichetta("LabNumCanale"), "2");
    EXPECT_EQ(Etichetta("LabSid"), "65535");
    EXPECT_EQ(Etichetta("LabSidHex"), "0xFFFF");
    EXPECT_EQ(Etichetta("LabPmt"), "65535");
    EXPECT_EQ(Etichetta("LabVPid"), "513");
    EXPECT_EQ(Etichetta("LabVPidHex"), "0x201");
    EXPECT_EQ(Etichetta("LabTPid"), "42");
    EXPECT_EQ(Etichetta("LabCodifica"), "Viaccess, Conax");
    EXPECT_EQ(Etichetta("LabTipoCanale"), "TV");
    EXPECT_EQ(Etichetta("LabProvider"), "");
    EXPECT_EQ(Etichetta("LabSatellite"), "Astra");
    EXPECT_EQ(Etichetta("LabGradi"), QString::fromUtf8("019.2°E"));
    EXPECT_EQ(Etichetta("LabPosSatellite"), "1");
    EXPECT_TRUE(Spuntata("CScrambled"));
    EXPECT_TRUE(Spuntata("CLock"));
    EXPECT_FALSE(Spuntata("CSkip"));
    EXPECT_TRUE(Spuntata("CUpdateSID"));
    // Its transponder and slot.
    EXPECT_EQ(Etichetta("LabNumTransponder"), "1");
    EXPECT_EQ(Etichetta("LabFreq"), "11778");
    EXPECT_EQ(Etichetta("LabPol"), "V");
    EXPECT_EQ(Etichetta("LabFec"), "Auto");
    EXPECT_EQ(Etichetta("LabTrasmissione"), "DVB-S");
    EXPECT_EQ(Etichetta("LabLNBType"), "Universal");
    EXPECT_EQ(Etichetta("LabLNBFreqL"), "9750");
    EXPECT_EQ(Etichetta("LabLNBFreqH"), "10600");
    // The 22 kHz box is disabled for this universal LNB; the single LNB in the transponder test
    // below has it enabled.
    EXPECT_FALSE(Abilitata("C22KHz"));
    EXPECT_EQ(Etichetta("LabGMTError"), "");

    // No selection empties the panel.
    vista(Vista::Canali).DeselezionaTutto();
    // The checks above proved these fields filled, so finding them blank now shows that a refresh
    // without a selection clears old values instead of leaving them.
    f().AggiornaInfo();
    EXPECT_EQ(Etichetta("LabCanale"), "");
    EXPECT_EQ(Etichetta("LabFreq"), "");
    EXPECT_FALSE(Spuntata("CScrambled"));
}

TEST_F(PannelliInfo, PidAudioConConteggioETerrestre) {
    ApriListaDiProva();
    vista(Vista::Canali).Seleziona(4, true);
    f().AggiornaInfo();
    // The decimal label adds the number of audio PIDs in brackets after the PID, while the hex
    // label carries the PID alone: 100 is 0x64.
    EXPECT_EQ(Etichetta("LabAPid"), "100 (3)");
    EXPECT_EQ(Etichetta("LabAPidHex"), "0x64");
    EXPECT_EQ(Etichetta("LabTrasmissione"), "S2 QPSK");
    EXPECT_EQ(Etichetta("LabFec"), "9/10");
    EXPECT_EQ(Etichetta("LabPol"), "R");

    // Row 4 is released first, so that row 5 is the only selected row when the panel is refreshed.
    vista(Vista::Canali).DeselezionaTutto();
    vista(Vista::Canali).Seleziona(5, true);
    f().AggiornaInfo();
    EXPECT_EQ(Etichetta("LabSatellite"), "Terrestrial");
    EXPECT_EQ(Etichetta("LabSatelliteSa"), "Terrestrial");
    EXPECT_EQ(Etichetta("LabTrasmissione"), "Terrestrial");
    // A terrestrial transponder reuses the satellite labels: a bandwidth stands where the symbol
    // rate goes, and a number where the polarisation letter goes. The orbital position and LNB
    // type stay blank.
    EXPECT_EQ(Etichetta("LabSR"), "8 MHz");
    EXPECT_EQ(Etichetta("LabPol"), "69");
    EXPECT_EQ(Etichetta("LabGradi"), "");
    EXPECT_EQ(Etichetta("LabLNBType"), "");
    EXPECT_FALSE(Abilitata("LabSwitchPort"));
    EXPECT_FALSE(Abilitata("C22KHz"));
}

TEST_F(PannelliInfo, TransponderESuoSatellite) {
    ApriListaDiProva();
    auto& t = Lista().TabTransponder.Scrivi(1);
    // Frequencies above 32767 wrap to negative in the 16-bit field; the panel must undo this:
    // 65536 - 5536 = 60000. The GMT error on the next line is truly signed and keeps its minus.
    t.Frequenza = -5536;
    t.GMTError = -3600;
    t.Pilot = 1;
    t.Spectrum = 2;
    ImpostaNome(t, "R&D mux");
    f().Mnu_VisTransponder_Click();
    vista(Vista::Transponder).Seleziona(2, true);
    f().AggiornaInfo();
    EXPECT_EQ(Etichetta("LabNumTransponder"), "2");
    EXPECT_EQ(Etichetta("LabFreq"), "60000");
    EXPECT_EQ(Etichetta("LabSR"), "22000");
    EXPECT_EQ(Etichetta("LabPol"), "H");
    EXPECT_EQ(Etichetta("LabFec"), "3/4");
    EXPECT_EQ(Etichetta("LabGMTError"), "-3600");
    EXPECT_EQ(Etichetta("LabTrNome"), "R&D mux");
    EXPECT_EQ(Etichetta("LabSpettro"), "Auto");
    EXPECT_TRUE(Spuntata("CPilot"));
    // Slot 2: single LNB on a switch with a motor.
    EXPECT_EQ(Etichetta("LabLNBType"), "Single");
    // A single LNB has one oscillator, shown in the low label; the high one is both blank and
    // disabled.
    EXPECT_EQ(Etichetta("LabLNBFreqL"), "10600");
    EXPECT_EQ(Etichetta("LabLNBFreqH"), "");
    EXPECT_FALSE(Abilitata("LabLNBFreqH"));
    EXPECT_TRUE(Abilitata("C22KHz"));
    EXPECT_EQ(Etichetta("LabSwitch"), "1.0/1.1");
    // The ports are listed in the same order as the switches in the label above: 2 belongs to 1.0
    // and 3 to 1.1.
    EXPECT_EQ(Etichetta("LabSwitchPort"), "2/3");
    EXPECT_EQ(Etichetta("LabDiSEqC"), "Usals/1.2");
    EXPECT_EQ(Etichetta("LabDiSEqCID"), "7");

    // No selection: no transponder, and so no satellite of one.
    vista(Vista::Transponder).DeselezionaTutto();
    f().AggiornaInfo();
    EXPECT_EQ(Etichetta("LabFreq"), "");
    EXPECT_FALSE(Spuntata("CPilot"));
    EXPECT_EQ(Etichetta("LabLNBType"), "");
}

// The transponder view entered with nothing selected shows no satellite, not the one the channel view showed.
TEST_F(PannelliInfo, TransponderSenzaSelezioneNessunSatellite) {
    ApriListaDiProva();
    vista(Vista::Canali).Seleziona(1, true);
    f().AggiornaInfo();
    // Guards the test: were the label already empty here, the checks for blank labels below would
    // pass without proving anything.
    ASSERT_EQ(Etichetta("LabSatelliteSa"), "Astra");
    // No AggiornaInfo call follows on purpose of the check: entering the view must refresh the
    // panel by itself.
    f().Mnu_VisTransponder_Click();
    for (const char* n : {"LabSatelliteSa", "LabGradiSa", "LabPosSatelliteSa", "LabLNBType"})
        EXPECT_EQ(Etichetta(n), "") << n;
}

TEST_F(PannelliInfo, SatelliteConSkew) {
    ApriListaDiProva();
    auto& s = Lista().TabSatelliti[1];
    ImpostaNome(s, "R&D");
    // Positions are in tenths of a degree counted eastwards, so those past 1800 read as west: 3600
    // - 1801 = 1799, shown as 179.9°W.
    s.Gradi = 1801;
    s.SkewControlV = 12;
    s.SkewControlH = 200;
    // TabLNB and TabSatelliti share the slot index, so this is the antenna of the satellite edited
    // above. Overwriting the value replaces the fixture's switch setup, and the panel then expects
    // switch 1.0 on port 2.
    Lista().TabLNB[1].Switch = 0x80 | 0x01;
    Lista().TabLNB[1].Alimentazione = 0x0C | 0x02;
    f().Mnu_VisSatelliti_Click();
    vista(Vista::Satelliti).Seleziona(2, true);
    f().AggiornaInfo();
    EXPECT_EQ(Etichetta("LabSatelliteSa"), "R&D");
    EXPECT_EQ(Etichetta("LabGradiSa"), QString::fromUtf8("179.9°W"));
    EXPECT_EQ(Etichetta("LabPosSatelliteSa"), "2");
    EXPECT_EQ(Etichetta("LabSwitch"), "1.0");
    EXPECT_EQ(Etichetta("LabSwitchPort"), "2");
    EXPECT_EQ(Etichetta("LabDiSEqC"), "OFF");
    EXPECT_FALSE(Abilitata("LabDiSEqCID"));
    EXPECT_EQ(Etichetta("LabLNBPower"), "18V");
    EXPECT_TRUE(Spuntata("C22KHz"));
    EXPECT_TRUE(Spuntata("C12V"));
    EXPECT_TRUE(Spuntata("CSkew"));
    EXPECT_EQ(Etichetta("LabSkewControlV"), "12");
    // 200 does not fit a signed byte, so a reading as one would show up here as -56.
    EXPECT_EQ(Etichetta("LabSkewControlH"), "200");
}

// Names are data, never markup: every label of the window shows them as typed.
TEST_F(PannelliInfo, NomiMostratiComeTestoSemplice) {
    ApriListaDiProva();
    const std::string html = "<b>X</b><img src=\"/etc/passwd\">";
    ImpostaNome(Lista().TabCanali.Scrivi(0), html);
    ImpostaNome(Lista().TabSatelliti[0], html);
    ImpostaNome(Lista().TabTransponder.Scrivi(0), html);
    ImpostaNome(Lista().TabProvider.Scrivi(0), html);
    vista(Vista::Canali).Seleziona(1, true);
    f().AggiornaInfo();
    EXPECT_EQ(Etichetta("LabCanale"), QString::fromStdString(html));
    EXPECT_EQ(Etichetta("LabSatellite"), QString::fromStdString(html));
    EXPECT_EQ(Etichetta("LabProvider"), QString::fromStdString(html));
    // Comparing text is not enough: QLabel::text() returns the source string even when the label
    // renders it as markup, and a label's default AutoText format does so for strings that look
    // like HTML. Hence the format itself is checked on each label.
    for (auto* l : f().findChildren<QLabel*>())
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
    // The rows' tooltips too, as a tooltip would read them.
    f().RiempiListaCanali();
    auto* modello = vista(Vista::Canali).Vista()->model();
    const QString suggerimento = modello->data(modello->index(0, 0), Qt::ToolTipRole).toString();
    QTextDocument letto;
    // Same choice a tooltip makes: text that looks rich is parsed as HTML, so escaped names turn
    // back into their plain characters; other text is taken literally.
    if (Qt::mightBeRichText(suggerimento))
        letto.setHtml(suggerimento);
    else
        letto.setPlainText(suggerimento);
    // Model indexes start at 0 and TestoCella at 1, so both sides refer to the first channel's
    // first cell.
    EXPECT_EQ(letto.toPlainText(), vista(Vista::Canali).TestoCella(1, 1));
    // Makes sure the tags survive as visible characters, which equality with the cell alone would
    // not show if both had lost them.
    EXPECT_NE(letto.toPlainText().indexOf("<b>X</b>"), -1);
}
