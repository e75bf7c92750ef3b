// The selected-items list: its rows and columns for each kind, sorting by column text, the row key read back
// after a sort, and what an editor's Ok redraws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

#include "ListaDiProva.h"
#include "model/ElementiCorrenti.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/EditoriElementi.h"
#include "selection/FrmInsPreferiti.h"
#include "selection/FrmModSelezionati.h"
#include "selection/ListaOrdinabile.h"
#include "selection/RigheElenco.h"

namespace {

// The fixture adds the reset of the editor hooks and two readers to the shared test list. Tests
// fill a view's selection first and build the dialog after it, since the dialog takes its rows
// from that selection.
class Selezionati : public ListaDiProva {
protected:
    // The editor hooks outlive a test, and the lambdas put in them capture that test's locals by
    // reference. They are emptied before the base tears down, or a later test could call into a
    // stack frame that is gone.
    void TearDown() override {
        EditoriElementi() = {};
        ListaDiProva::TearDown();
    }
    // Reads one column from top to bottom in the order now shown, so the result changes after a
    // sort. Rows and columns count from 1.
    static std::vector<std::string> Colonna(const ListaOrdinabile& l, int colonna) {
        std::vector<std::string> testi;
        for (int r = 1; r <= l.NumeroRighe(); ++r)
            testi.push_back(l.TestoCella(r, colonna));
        return testi;
    }
    // Builds the cells of one channel without opening a dialog. The index counts from 0, so 3 is
    // the channel shown as number 0004, and celle counts from 0 too: celle[3] is column 4 of the
    // list.
    static RigaElenco RigaCanale(int i, TipoRigaCanale tipo = TipoRigaCanale::Selezionati) {
        RigaElenco r;
        CelleCanale(i, r, tipo);
        return r;
    }
};

TEST_F(Selezionati, RigheDeiCanaliNumerateNellOrdineDellaLista) {
    m().ListaCorrente = VIS_CANALI;
    // Row 5 is named before row 2 on purpose: the dialog must list 0002 and then 0005, in the
    // order of the channel list and not in the order of choosing.
    Seleziona(Vista::Canali, {5, 2});
    FrmModSelezionati f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Modifica Canali Selezionati"));
    EXPECT_EQ(f.ListaSelezionati->NumeroColonne(), 12);
    EXPECT_EQ(f.ListaSelezionati->Intestazione(2), QStringLiteral("Canale"));
    EXPECT_EQ(f.ListaSelezionati->Intestazione(7), QStringLiteral("Cod."));
    // Column 1 numbers the rows of this dialog from 1, while column 2 holds the number the channel
    // has in the full list.
    EXPECT_EQ(Colonna(f.Righe(), 1), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(Colonna(f.Righe(), 2), (std::vector<std::string>{"0002", "0005"}));
}

TEST_F(Selezionati, CelleDiUnCanale) {
    // The SID is a signed 16-bit field, so -1 holds the bits of 65535 and must be shown as that
    // unsigned number.
    m().TabCanali.Scrivi(3).SID = -1;
    const RigaElenco hd = RigaCanale(3);
    EXPECT_EQ(hd.celle[3], "65535");
    EXPECT_EQ(hd.celle[4], "520");
    EXPECT_EQ(hd.celle[5], "16484 (3)");
    EXPECT_EQ(hd.celle[6], "");
    EXPECT_EQ(hd.celle[7], "3");
    EXPECT_EQ(hd.celle[8], "10847 R");
    EXPECT_EQ(hd.celle[10], "1");
    // The literal is split because a hex escape takes as many hex digits as follow it: written in
    // one piece, the E of east would become part of the escape.
    EXPECT_EQ(hd.celle[11], "019.2\xB0"
                            "E - Astra");
    const RigaElenco rai = RigaCanale(0);
    EXPECT_EQ(rai.celle[9], "RAI");
    // Channel 4 is on a terrestrial transponder: the transponder and satellite numbers stay blank,
    // and the bandwidth stands next to the frequency where a satellite channel has its
    // polarisation.
    const RigaElenco dtt = RigaCanale(4);
    EXPECT_EQ(dtt.celle[6], "Si");
    EXPECT_EQ(dtt.celle[7], "");
    EXPECT_EQ(dtt.celle[8], "8580 (8 MHz)");
    EXPECT_EQ(dtt.celle[10], "");
    EXPECT_EQ(dtt.celle[11], "Terrestrial");
    // The adding dialog shows the transponder number of a terrestrial channel too.
    EXPECT_EQ(RigaCanale(4, TipoRigaCanale::InserimentoPreferiti).celle[7], "4");
}

// Each case gives the colour of one channel in both kinds of row, after an optional change to its
// record.
TEST_F(Selezionati, ColoriDeiCanali) {
    struct Caso {
        int canale;
        std::function<void(DatiCanale&)> cambia;
        int selezionati, inserimento;
        bool grassetto;
    };
    // The two kinds differ only for channel 3: HD has its own colour among the selected items,
    // even when the radio flag is set, while the adding dialog falls back to the TV or radio
    // colour. A CAS value alone makes a channel scrambled, as the scrambled flag does. With zero
    // video and audio PIDs a channel counts as data.
    const Caso casi[] = {
        {0, [](DatiCanale&) {}, COL_TV_LIBERO, COL_TV_LIBERO, false},
        {1, [](DatiCanale&) {}, COL_TV_CODIFICATO, COL_TV_CODIFICATO, false},
        {2, [](DatiCanale&) {}, COL_RADIO_LIBERO, COL_RADIO_LIBERO, false},
        {3, [](DatiCanale&) {}, COL_HD_LIBERO, COL_TV_LIBERO, false},
        {3, [](DatiCanale& c) { c.Flag = FlagRadio, c.CAS = CodSeca; }, COL_HD_CODIFICATO, COL_RADIO_CODIFICATO, false},
        {5, [](DatiCanale&) {}, COL_CANALE_SALTATO, COL_CANALE_SALTATO, true},
        {6, [](DatiCanale&) {}, COL_CANALE_DATI, COL_CANALE_DATI, false},
        {0, [](DatiCanale& c) { c.VPid = {0}, c.APid = {0}; }, COL_CANALE_DATI, COL_CANALE_DATI, false},
        {2, [](DatiCanale& c) { c.Flag = FlagRadio | FlagCodificato; }, COL_RADIO_CODIFICATO, COL_RADIO_CODIFICATO,
         false},
    };
    for (const auto& c : casi) {
        // This must be a copy and not a reference, because the record is changed on the next line
        // and put back at the end of the pass. Channels 0, 2 and 3 come up twice, and the second
        // case would otherwise start from the first one's changes.
        DatiCanale prima = m().TabCanali[static_cast<std::size_t>(c.canale)];
        c.cambia(m().TabCanali.Scrivi(static_cast<std::size_t>(c.canale)));
        const RigaElenco s = RigaCanale(c.canale);
        const RigaElenco i = RigaCanale(c.canale, TipoRigaCanale::InserimentoPreferiti);
        EXPECT_EQ(s.colore, c.selezionati) << c.canale;
        EXPECT_EQ(i.colore, c.inserimento) << c.canale;
        EXPECT_EQ(s.grassetto, c.grassetto) << c.canale;
        m().TabCanali.Scrivi(static_cast<std::size_t>(c.canale)) = prima;
    }
}

TEST_F(Selezionati, RigheDeiTransponder) {
    m().ListaCorrente = VIS_TRANSPONDER;
    // Symbol rates above 32767 wrap in the signed 16-bit field: 50000 - 65536 = -15536, and the
    // row must show 50000 again.
    m().TabTransponder.Scrivi(2).SymbolRate = -15536;
    Seleziona(Vista::Transponder, {3, 4, 5});
    FrmModSelezionati f;
    EXPECT_EQ(f.ListaSelezionati->Intestazione(2), QStringLiteral("N.Transponder"));
    const auto& s2 = f.Righe().Riga(1);
    EXPECT_EQ(s2.celle, (std::vector<std::string>{"0001", "0003", "10847", "R", "50000", "9/10", "1",
                                                  "019.2\xB0"
                                                  "E - Astra"}));
    EXPECT_EQ(s2.colore, COL_TP_S2_CON_CANALI);
    // A terrestrial row uses the symbol-rate column for its bandwidth and leaves polarisation, FEC
    // and satellite number empty, so the count of cells stays at eight.
    EXPECT_EQ(f.Righe().Riga(2).celle,
              (std::vector<std::string>{"0002", "0004", "8580", "", "8 MHz", "", "", "Terrestrial"}));
    EXPECT_EQ(f.Righe().Riga(2).colore, COL_TP_CON_CANALI);
    // Transponder 5 is used by no channel, which changes the colour; row 1 is also S2 but has
    // channels.
    EXPECT_EQ(f.Righe().Riga(3).colore, COL_TP_S2_SENZA_CANALI);
}

TEST_F(Selezionati, RigheDeiSatelliti) {
    m().ListaCorrente = VIS_SATELLITI;
    // Three slots get different settings so that the rows cover three LNB types and both filled
    // and blank cells. The tables count slots from 0, so index 63 is the slot shown as 0064.
    m().TabLNB[0] = DatiLNB{0x8E, 3, 0x21, 0x80, 0, 0};
    m().TabSatelliti[0].DiSEqCID = 7;
    m().TabLNB[1] = DatiLNB{0x05, 2, 0x02, 0x02, 0, 0};
    m().TabLNB[63] = DatiLNB{0x08, 0, 0, 0x41, 0, 0};
    Seleziona(Vista::Satelliti, {1, 2, 64});
    FrmModSelezionati f;
    EXPECT_EQ(f.Righe().Riga(1).celle,
              (std::vector<std::string>{"0001", "Astra",
                                        "019.2\xB0"
                                        "E",
                                        "Ocs", "0", "0", "On (Auto)", "1.0/1.1", "2/3", "1.2/Usals", "7", "Si"}));
    EXPECT_EQ(f.Righe().Riga(1).colore, COL_SAT_CON_TP);
    // A single LNB has one local frequency, so the cell of the second one is blank, unlike the
    // 10600 of the universal one in row 3.
    EXPECT_EQ(f.Righe().Riga(2).celle,
              (std::vector<std::string>{"0002", "Hot & Bird",
                                        "013.0\xB0"
                                        "E",
                                        "Single", "9750", "", "18V", "1.0", "3", "1.2", "0", ""}));
    // Satellite rows have no running number of their own: column 1 is the slot number, so the
    // third row reads 0064 and not 0003.
    EXPECT_EQ(f.Righe().Riga(3).celle[0], "0064");
    EXPECT_EQ(f.Righe().Riga(3).celle[3], "Univ.");
    EXPECT_EQ(f.Righe().Riga(3).celle[5], "10600");
    EXPECT_EQ(f.Righe().Riga(3).celle[9], "Usals");
    EXPECT_EQ(f.Righe().Riga(3).colore, COL_SAT_SENZA_TP);
}

TEST_F(Selezionati, OrdinamentoPerTestoDiColonna) {
    m().ListaCorrente = VIS_CANALI;
    // These SIDs sort in opposite ways as numbers and as text: 3, 20, 100 against "100", "20",
    // "3". A numeric comparison would fail both checks below.
    m().TabCanali.Scrivi(0).SID = 100;
    m().TabCanali.Scrivi(1).SID = 20;
    m().TabCanali.Scrivi(2).SID = 3;
    Seleziona(Vista::Canali, {1, 2, 3});
    FrmModSelezionati f;
    auto& l = f.Righe();
    // The list opens ascending, and a click on another column keeps the direction. Only a second
    // click on the same column turns it round.
    l.ClicColonna(3);
    EXPECT_EQ(Colonna(l, 3), (std::vector<std::string>{"Radio", "Rai 1", "Sky"}));
    l.ClicColonna(3);
    EXPECT_EQ(Colonna(l, 3), (std::vector<std::string>{"Sky", "Rai 1", "Radio"}));
    l.ClicColonna(4); // SID, still descending, compared as text
    EXPECT_EQ(Colonna(l, 4), (std::vector<std::string>{"3", "20", "100"}));
    EXPECT_FALSE(l.Crescente());
    l.ClicColonna(4);
    EXPECT_EQ(Colonna(l, 4), (std::vector<std::string>{"100", "20", "3"}));
}

TEST_F(Selezionati, ConDiecimilaCanaliIlNumeroSiOrdinaComeTesto) {
    auto& tab = m().TabCanali;
    // Copies of channel 0 fill the table up to 10001 entries, because the four-digit padding stops
    // keeping text order and number order equal from 10000 on.
    while (tab.size() < 10001)
        tab.push_back(tab[0]);
    RiempiTutteLeViste();
    m().ListaCorrente = VIS_CANALI;
    Seleziona(Vista::Canali, {1000, 10000, 1001});
    FrmModSelezionati f;
    // Before a click the rows follow the channel list, so 10000 comes last. Sorted as text it
    // moves between the others, since "1000" is a prefix of "10000" and "10000" differs from
    // "1001" at the fourth character.
    EXPECT_EQ(Colonna(f.Righe(), 2), (std::vector<std::string>{"1000", "1001", "10000"}));
    f.Righe().ClicColonna(2);
    EXPECT_EQ(Colonna(f.Righe(), 2), (std::vector<std::string>{"1000", "10000", "1001"}));
}

TEST_F(Selezionati, LaChiaveDellaRigaSiRileggeDopoLOrdinamento) {
    m().ListaCorrente = VIS_CANALI;
    // The current row is 3 and rows 1 to 3 are selected. The current row differs from the one
    // edited below, to show that editing leaves it alone.
    ImpostaPosto(Vista::Canali, {3, RigheScelte::Intervallo(1, 3)});
    std::vector<std::int16_t> aperti;
    EditoriElementi().FrmModCanale = [&](QWidget*, std::int16_t canale) {
        aperti.push_back(canale);
        EXPECT_EQ(m().ModoEditor, MODO_MODIFICA);
        ImpostaNome(m().TabCanali.Scrivi(static_cast<std::size_t>(canale)), "Nuovo");
        // Moving the channel from transponder 0 to 4 makes two transponder rows out of date, the
        // one it joins and the one it leaves.
        m().TabCanali.Scrivi(static_cast<std::size_t>(canale)).IndiceTransponder = 4;
        // The editor reports its Ok through this flag; without it the dialog redraws nothing.
        m().OkCanale = true;
    };
    FrmModSelezionati f;
    f.Righe().ClicColonna(3); // Radio, Rai 1, Sky
    f.ListaSelezionati->Seleziona(2, true);
    f.ListaSelezionati_DblClick();
    // After the sort, row 2 is "Rai 1", which is channel index 0. Had the row position been used
    // as the key, index 1 would have been opened.
    EXPECT_EQ(aperti, (std::vector<std::int16_t>{0}));
    // The channel view keeps its current row, and so its current channel.
    EXPECT_EQ(CanaleCorrente(), 2);
    // The edited row is rewritten in place and the list is not sorted again: "Nuovo" comes before
    // "Radio" as text, yet it stays in row 2.
    EXPECT_EQ(f.Righe().TestoCella(2, 3), "Nuovo");
    EXPECT_EQ(f.Righe().TestoCella(2, 1), "0001"); // its own number stays
    EXPECT_EQ(viste.Note("Canale"), (std::vector<std::string>{"Canale 0"}));
    // The new transponder is redrawn first and the old one after it; the old index has to be
    // remembered before the editor changes the record.
    EXPECT_EQ(viste.Note("Transponder"), (std::vector<std::string>{"Transponder 4", "Transponder 0"}));
    EXPECT_EQ(viste.Note("RiempiCanaliPreferito").size(), 1u);
}

TEST_F(Selezionati, EditoreChiusoSenzaOkNonRidisegna) {
    m().ListaCorrente = VIS_TRANSPONDER;
    Seleziona(Vista::Transponder, {1, 2});
    std::vector<std::int16_t> aperti;
    // The hook records the index but leaves OkTransponder unset, as an editor closed without Ok
    // does. Row 2 is transponder index 1.
    EditoriElementi().FrmModTransponder = [&](QWidget*, std::int16_t tp) { aperti.push_back(tp); };
    FrmModSelezionati f;
    f.ListaSelezionati->Seleziona(2, true);
    f.ListaSelezionati_DblClick();
    EXPECT_EQ(aperti, (std::vector<std::int16_t>{1}));
    EXPECT_TRUE(viste.note.empty());
}

TEST_F(Selezionati, TransponderSpostatoSuUnAltroSatellite) {
    m().ListaCorrente = VIS_TRANSPONDER;
    Seleziona(Vista::Transponder, {1, 2});
    EditoriElementi().FrmModTransponder = [&](QWidget*, std::int16_t tp) {
        m().TabTransponder.Scrivi(static_cast<std::size_t>(tp)).IndiceSatellite = 2;
        m().OkTransponder = true;
    };
    FrmModSelezionati f;
    f.ListaSelezionati->Seleziona(1, true);
    f.ListaSelezionati_DblClick();
    // Both the satellite that gains the transponder and the one that loses it are redrawn, in that
    // order. There are also as many channel redraws as channels in the table.
    EXPECT_EQ(viste.Note("Satellite"), (std::vector<std::string>{"Satellite 2", "Satellite 0"}));
    EXPECT_EQ(viste.Note("Canale").size(), m().TabCanali.size());
    // Satellite index 2 is shown as number 3 in the edited row.
    EXPECT_EQ(f.Righe().TestoCella(1, 7), "3");
}

TEST_F(Selezionati, SatelliteApertoDalNumeroDelloSlot) {
    m().ListaCorrente = VIS_SATELLITI;
    Seleziona(Vista::Satelliti, {3, 64});
    std::vector<std::int16_t> aperti;
    EditoriElementi().FrmModSatellite = [&](QWidget*, std::int16_t slot) {
        aperti.push_back(slot);
        ImpostaNome(m().TabSatelliti[static_cast<std::size_t>(slot)], "Ultimo");
        m().OkSatellite = true;
    };
    FrmModSelezionati f;
    f.Righe().ClicColonna(1); // descending: slot 64 first
    f.ListaSelezionati->Seleziona(1, true);
    f.ListaSelezionati_DblClick();
    // The key behind row 1 is the slot index 63, not the row's place in the dialog or in the
    // selection.
    EXPECT_EQ(aperti, (std::vector<std::int16_t>{63}));
    EXPECT_EQ(f.Righe().TestoCella(1, 2), "Ultimo");
    EXPECT_EQ(viste.Note("Satellite"), (std::vector<std::string>{"Satellite 63"}));
}

TEST_F(Selezionati, VociDiUnGruppo) {
    auto& g = m().TabPreferiti.Scrivi(0);
    // The group holds channel indices in its own order. Entries 3 and 7 are indices 1 and 4, shown
    // as channels 0002 and 0005.
    g.IndiciCanali = {0, 3, 1, 2, 5, 6, 4};
    g.IdCanali = g.IndiciCanali;
    g.NumVoci = 7;
    // The group has to be selected and its entries filled in before any of them can be chosen. The
    // group index 0 passed to the dialog is the same group as row 1 here.
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    viste.RiempiCanaliPreferito();
    m().ListaCorrente = VIS_PREFERITI;
    Seleziona(Vista::CanaliPre, {3, 7});
    FrmModSelezionati f(nullptr, 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Modifica Preferiti Selezionati"));
    // For a group, column 1 is the place of the entry within the group and not a running number,
    // which would give 0001 and 0002.
    EXPECT_EQ(Colonna(f.Righe(), 1), (std::vector<std::string>{"0003", "0007"}));
    EXPECT_EQ(Colonna(f.Righe(), 2), (std::vector<std::string>{"0002", "0005"}));
}

TEST_F(Selezionati, CanaleTolToDalGruppoDalSuoEditore) {
    auto& g = m().TabPreferiti.Scrivi(0);
    g.IndiciCanali = {0, 3, 1, 2};
    g.IdCanali = g.IndiciCanali;
    g.NumVoci = 4;
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    viste.RiempiCanaliPreferito();
    m().ListaCorrente = VIS_PREFERITI;
    Seleziona(Vista::CanaliPre, {2, 4});
    EditoriElementi().FrmModCanale = [&](QWidget*, std::int16_t canale) {
        // Removing channel 3 turns the entries 0, 3, 1, 2 into 0, 1, 2. The other chosen entry,
        // channel index 2, goes from place 4 to place 3, and both its place and its channel number
        // then read 0003.
        TogliCanaleDaPreferito(0, canale);
        m().OkCanale = true;
    };
    FrmModSelezionati f(nullptr, 0);
    f.ListaSelezionati->Seleziona(1, true); // entry 2, channel 3
    f.ListaSelezionati_DblClick();
    EXPECT_EQ(viste.NumeroRighe(Vista::CanaliPre), 3);
    // The entry below moved up one place and stays selected; the list is built again from it.
    EXPECT_EQ(viste.RigheSelezionate(Vista::CanaliPre), (std::vector<int>{3}));
    EXPECT_EQ(Colonna(f.Righe(), 1), (std::vector<std::string>{"0003"}));
    EXPECT_EQ(Colonna(f.Righe(), 2), (std::vector<std::string>{"0003"}));
}

// Mended: with no row selected, a double click or Enter opens nothing.
TEST_F(Selezionati, SenzaRigaSelezionataNonSiApreNulla) {
    m().ListaCorrente = VIS_CANALI;
    Seleziona(Vista::Canali, {1, 2});
    int aperture = 0;
    EditoriElementi().FrmModCanale = [&](QWidget*, std::int16_t) { ++aperture; };
    FrmModSelezionati f;
    f.ListaSelezionati->DeselezionaTutto();
    f.ListaSelezionati_DblClick();
    EXPECT_EQ(aperture, 0);
    // Without a connected editor nothing opens either.
    EditoriElementi().FrmModCanale = {};
    // This time a row is selected but the hook is empty, so the double click has to test the hook
    // before calling it.
    f.ListaSelezionati->Seleziona(1, true);
    f.ListaSelezionati_DblClick();
    EXPECT_EQ(m().OkCanale, false);
}

} // namespace

namespace {

// Long channel and satellite names, so that the lists of the dialogs are short of room.
void NomiLunghi(ModelloLista& l, const std::string& canale, const std::string& satellite) {
    // Only satellite 0 is renamed, and every second channel from index 0 on, so long and short
    // names stand together in the lists.
    l.TabSatelliti[0].Nome = satellite;
    for (std::size_t i = 0; i < l.TabCanali.size(); i += 2)
        l.TabCanali.Scrivi(i).Nome = canale;
}

// Every name and satellite text of the list is whole: its column is as wide as its widest text in bold. The dialog
// has the size it opens at on a screen with room for it; on a smaller one the list gives way and cuts the names.
void TestiInteri(QWidget& dialogo, const char* lista, std::initializer_list<int> colonne) {
    // The design size is read before show, which may change it, and is set again afterwards so
    // that the screen of the test machine does not decide the widths.
    const QSize progetto = dialogo.size();
    dialogo.show();
    dialogo.resize(progetto);
    // Several rounds let the layout and the resize events it posts in turn settle before the
    // widths are read.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto* v = dialogo.findChild<VistaLista*>(lista);
    // A fatal check leaves only this helper, not the test that called it, so nothing may follow
    // the call that relies on the list having been found.
    ASSERT_NE(v, nullptr);
    QFont grassetto = v->Vista()->font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    auto* tv = qobject_cast<QTreeView*>(v->Vista());
    for (int c : colonne) {
        int massima = 0;
        for (int r = 1; r <= v->NumeroRighe(); ++r)
            massima = std::max(massima, fm.horizontalAdvance(v->TestoCella(r, c)));
        // Header sections count from 0 and list columns from 1. The section must be strictly wider
        // than the text, since a cell also needs its margins.
        EXPECT_GT(tv->header()->sectionSize(c - 1), massima) << lista << " column " << c;
    }
}

} // namespace

TEST_F(Selezionati, NomiESatellitiInteriNellElencoDeiPreferiti) {
    // Names are changed before the entries are filled and the dialog is built. Columns 3 and 12
    // are the channel name and the satellite text.
    NomiLunghi(m(), "Sky Cinema Uno HD", "Astra 1KR");
    m().ListaCorrente = VIS_PREFERITI;
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    viste.RiempiCanaliPreferito();
    Seleziona(Vista::CanaliPre, {1, 2});
    FrmModSelezionati s(nullptr, 0);
    TestiInteri(s, "ListaSelezionati", {3, 12});
}

TEST_F(Selezionati, NomiESatellitiInteriNellInserimentoNeiPreferiti) {
    // The names are longer than in the test above, so this dialog's two columns need more room.
    NomiLunghi(m(), "Sky Cinema Premiere +24 HD", "Astra 1KR/1L/1M/1N Orb");
    FrmInsPreferiti f(0);
    TestiInteri(f, "ListaInsPreferiti", {3, 12});
}
