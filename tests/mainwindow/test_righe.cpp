// Rows, icons, colours and columns of the five views for a small list.
#include <QAbstractItemView>
#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTreeView>

#include <algorithm>

#include "FinestraDiProva.h"
#include "mainwindow/TestiViste.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

QColor ColoreDi(int elemento) {
    std::int32_t c = ColoreElemento[static_cast<std::size_t>(elemento)];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

using RigheViste = FinestraDiProva;

TEST_F(RigheViste, CanaliTestoIconaColoreESpunta) {
    ApriListaDiProva();
    struct Caso {
        int riga;
        const char* testo;
        int icona;
        int colore;
        bool grassetto;
        bool spuntata;
    } casi[] = {
        {1, "1 - Rai 1", 1, COL_TV_LIBERO, false, true},          // trailing blanks go
        {2, "2 - Sky & Co", 65, COL_TV_CODIFICATO, false, false}, // scrambled: red badge
        {3, "3 - Radio", 2, COL_RADIO_LIBERO, false, false},      // one audio PID, no video: still radio
        {4, "4 - HD", 1, COL_HD_LIBERO, false, true},             // DVB-S2 transponder
        {5, "5 - DTT", 258, COL_TV_CODIFICATO, false, false},     // scrambled terrestrial
        {6, "6 - Salta", 66, COL_CANALE_SALTATO, true, false},    // skip wins over scrambled
        {7, "7 - Dati", 2, COL_CANALE_DATI, false, false},        // no PIDs at all
    };
    auto& v = vista(Vista::Canali);
    ASSERT_EQ(v.NumeroRighe(), 7);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        RigaVista r = v.Riga(c.riga);
        EXPECT_EQ(r.celle[0].testo, QString::fromUtf8(c.testo));
        EXPECT_EQ(r.icona, c.icona);
        EXPECT_EQ(r.celle[0].colore, ColoreDi(c.colore));
        EXPECT_EQ(r.celle[0].grassetto, c.grassetto);
        EXPECT_EQ(v.Spuntata(c.riga), c.spuntata);
    }
}

TEST_F(RigheViste, CanaleCambiatoRidisegnatoSoloQuandoLoSiChiede) {
    ApriListaDiProva();
    auto& v = vista(Vista::Canali);
    EXPECT_EQ(v.Riga(3).icona, 2);
    auto& c = Lista().TabCanali.Scrivi(2);
    c.TunerVideo = 1;
    c.CAS = 0x4;
    // The view keeps what it drew until the renderer is called.
    EXPECT_EQ(v.Riga(3).icona, 2);
    f().AggiornaRigaCanale(2);
    EXPECT_EQ(v.Riga(3).icona, 2 + 64 + 128);
    EXPECT_EQ(v.Riga(3).celle[0].colore, ColoreDi(COL_HD_CODIFICATO)); // the tuner word counts as HD here
    // A channel that left every group loses its tick when redrawn.
    Lista().TabPreferiti.Scrivi(0).NumVoci = 1;
    f().AggiornaRigaCanale(3);
    EXPECT_FALSE(f().RigaSpuntata(Vista::Canali, 4));
    Elabora(); // the view's own mark follows when the event loop runs
    EXPECT_FALSE(v.Spuntata(4));
}

TEST_F(RigheViste, TransponderTestoIconaEColore) {
    ApriListaDiProva();
    struct Caso {
        int riga;
        const char* testo;
        int icona;
        int colore;
    } casi[] = {
        {1,
         "1 - 11778 V - 019.2\xC2\xB0"
         "E",
         1, COL_TP_CON_CANALI},
        {2,
         "2 - 11538 H - 013.0\xC2\xB0"
         "E",
         2, COL_TP_CON_CANALI},
        {3,
         "3 - 10847 R - 019.2\xC2\xB0"
         "E",
         1, COL_TP_S2_CON_CANALI},
        {4, "4 - 8580 - Ch.69 (8MHz)", 257, COL_TP_CON_CANALI},
        {5,
         "5 - 12000 V - 013.0\xC2\xB0"
         "E",
         66, COL_TP_S2_SENZA_CANALI},
    };
    auto& v = vista(Vista::Transponder);
    ASSERT_EQ(v.NumeroRighe(), 5);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        RigaVista r = v.Riga(c.riga);
        EXPECT_EQ(r.celle[0].testo, QString::fromUtf8(c.testo));
        EXPECT_EQ(r.icona, c.icona);
        EXPECT_EQ(r.celle[0].colore, ColoreDi(c.colore));
    }
    EXPECT_EQ(TestoTransponder(3), "4 - 8580 - Ch.69 (8MHz)");
}

TEST_F(RigheViste, SatellitiSessantaquattroRigheConLeColonne) {
    ApriListaDiProva();
    auto& v = vista(Vista::Satelliti);
    ASSERT_EQ(v.NumeroRighe(), 64);
    ASSERT_EQ(v.NumeroColonne(), 12);
    const char* intestazioni[] = {"N.",    "Nome",   "Gradi", "LNB",    "Freq. Low", "Freq. High",
                                  "Alim.", "Switch", "Port",  "DiSEqC", "ID",        "Skew"};
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(v.Intestazione(c), QString::fromUtf8(intestazioni[c - 1]));

    auto testi = [&](int riga) {
        QStringList t;
        for (int c = 1; c <= 12; ++c)
            t << v.TestoCella(riga, c);
        return t;
    };
    // A blank slot as the model creates it.
    EXPECT_EQ(testi(5), (QStringList{"", "", QString::fromUtf8("000.0°E"), "Univ.", "9750", "10600", "On (Auto)", "OFF",
                                     "", "OFF", "0", ""}));
    EXPECT_EQ(v.Riga(5).icona, 5 + 64);
    EXPECT_EQ(v.Riga(5).celle[11].colore, ColoreDi(COL_SAT_SENZA_TP));
    // A single LNB on a 1.0/1.1 switch with a motor, used by transponders.
    EXPECT_EQ(testi(2), (QStringList{"", "Hot Bird", QString::fromUtf8("013.0°E"), "Single", "10600", "", "On (Auto)",
                                     "1.0/1.1", "2/3", "1.2/Usals", "7", ""}));
    EXPECT_EQ(v.Riga(2).icona, 2);
    EXPECT_EQ(v.Riga(2).celle[3].colore, ColoreDi(COL_SAT_CON_TP));
}

TEST_F(RigheViste, PosizioniENumeriTerrestri) {
    struct {
        std::int16_t gradi;
        const char* testo;
    } posizioni[] = {{0, "000.0\xB0"
                         "E"},
                     {192, "019.2\xB0"
                           "E"},
                     {1800, "180.0\xB0"
                            "E"},
                     {1801, "179.9\xB0"
                            "W"},
                     {3300, "030.0\xB0"
                            "W"},
                     {3550, "005.0\xB0"
                            "W"}};
    for (const auto& p : posizioni)
        EXPECT_EQ(TestoPosizione(p.gradi), p.testo) << p.gradi;
    struct {
        std::int16_t f;
        int canale;
    } canali[] = {{505, 2}, {1775, 5}, {1845, 6}, {4740, 21}, {4820, 22}, {8580, 69}};
    for (const auto& c : canali)
        EXPECT_EQ(CanaleTerrestre(c.f), c.canale) << c.f;
    EXPECT_EQ(BandaTerrestre(7), 8);
    EXPECT_EQ(BandaTerrestre(2), 6);
}

TEST_F(RigheViste, LNBDeiTipi) {
    struct {
        Byte tipo;
        std::int16_t l, h;
        const char *testo, *basso, *alto;
    } casi[] = {
        // The usual LNBs by their codes; an oscillator of the list's own as it holds it, 0 too.
        {0x41, 0, 0, "Univ.", "9750", "10600"}, {0x40, 0, 0, "Univ.", "0", "0"},
        {0x42, 0, 0, "Univ.", "9750", "10750"}, {0x85, 0, 0, "Ocs", "0", "0"},
        {0x80, 0, 0, "Ocs", "0", "0"},          {0x00, 0, 0, "Single", "0", ""},
        {0x00, 5150, 0, "Single", "5150", ""},  {0x08, 0, 0, "Single", "11475", ""},
        {0x30, 0, 0, "Single", "9750", ""},
    };
    for (const auto& c : casi) {
        DatiLNB lnb;
        lnb.LNBType = c.tipo;
        lnb.LNBFreqL = c.l;
        lnb.LNBFreqH = c.h;
        TestiLNB t = TestoLNB(lnb, true);
        EXPECT_EQ(t.tipo, c.testo) << int(c.tipo);
        EXPECT_EQ(t.freqL, c.basso) << int(c.tipo);
        EXPECT_EQ(t.freqH, c.alto) << int(c.tipo);
    }
    DatiLNB doppio;
    doppio.LNBType = 0xC1;
    EXPECT_FALSE(TestoLNB(doppio, true).scritti);
}

TEST_F(RigheViste, PreferitiEVociDelGruppo) {
    ApriListaDiProva();
    auto& gruppi = vista(Vista::Preferiti);
    auto& voci = vista(Vista::CanaliPre);
    ASSERT_EQ(gruppi.NumeroRighe(), 2);
    EXPECT_EQ(gruppi.TestoCella(1, 1), "1 - Preferiti");
    EXPECT_EQ(gruppi.Riga(1).celle[0].colore, ColoreDi(COL_PREFERITO_CON_VOCI));
    EXPECT_EQ(gruppi.Riga(2).celle[0].colore, ColoreDi(COL_PREFERITO_VUOTO));
    // The first group is current after the refill, so its entries are shown.
    EXPECT_EQ(gruppi.Corrente(), 1);
    ASSERT_EQ(voci.NumeroRighe(), 2);
    EXPECT_EQ(voci.NumeroColonne(), 12);
    QStringList prima, seconda;
    for (int c = 1; c <= 12; ++c) {
        prima << voci.TestoCella(1, c);
        seconda << voci.TestoCella(2, c);
    }
    EXPECT_EQ(prima, (QStringList{"1", "1", "Rai 1  ", "100", "512", "650", "", "1", "11778 V", "RAI", "1",
                                  QString::fromUtf8("019.2°E - Astra")}));
    EXPECT_EQ(seconda, (QStringList{"2", "4", "HD", "102", "520", "16484 (3)", "", "3", "10847 R", "", "1",
                                    QString::fromUtf8("019.2°E - Astra")}));
    // HD in the entries view is the DVB-S2 test alone.
    EXPECT_EQ(voci.Riga(2).celle[11].colore, ColoreDi(COL_HD_LIBERO));

    // The empty group: no entries.
    gruppi.DeselezionaTutto();
    gruppi.Seleziona(2, true);
    f().RiempiCanaliPreferito();
    EXPECT_EQ(voci.NumeroRighe(), 0);
}

TEST_F(RigheViste, ColonneLargheQuantoIlLoroTesto) {
    ApriListaDiProva();
    // A narrow window: the shares of the width alone would cut the positions, the power and the port texts.
    f().resize(760, 600);
    f().Mnu_VisSatelliti_Click();
    Elabora();
    auto& v = vista(Vista::Satelliti);
    auto* tv = qobject_cast<QTreeView*>(v.Vista());
    ASSERT_NE(tv, nullptr);
    QFont grassetto = tv->font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    for (int c : {3, 7, 10}) {
        const QString testo = c == 3   ? QString::fromUtf8("179.9°W")
                              : c == 7 ? QString("On (Auto)")
                                       : QString("1.2/Usals");
        EXPECT_GE(tv->header()->sectionSize(c - 1), fm.horizontalAdvance(testo)) << c;
    }
    // The name column gives up room, but keeps its longest name or at least half its share.
    EXPECT_GE(tv->header()->sectionSize(1),
              std::min(fm.horizontalAdvance("Hot Bird"), static_cast<int>(tv->viewport()->width() * 0.27 / 2)));

    // The group list, hidden at start-up, takes its width from where it is laid out when it is first shown.
    f().Mnu_VisPreferiti_Click();
    Elabora();
    auto* gruppi = qobject_cast<QTreeView*>(vista(Vista::Preferiti).Vista());
    EXPECT_GE(gruppi->header()->sectionSize(0), static_cast<int>(gruppi->viewport()->width() * 0.95));
    EXPECT_LE(gruppi->header()->sectionSize(0), gruppi->viewport()->width());
}

TEST_F(RigheViste, NomiLunghiDeiCanaliNonTagliati) {
    ApriListaDiProva();
    const std::string lungo = "Canale dal nome lungo: Sport Extra HD 2";
    ImpostaNome(Lista().TabCanali.Scrivi(0), lungo + "   ");
    f().RiempiListaCanali();
    Elabora();
    auto& v = vista(Vista::Canali);
    const QFontMetrics fm(v.Vista()->font());
    // Check box, icon and the text itself fit in the item.
    EXPECT_GE(v.RettangoloRiga(1).width(),
              fm.horizontalAdvance(QString::fromStdString("1 - " + lungo)) + 2 * v.Vista()->iconSize().width());
}

TEST_F(RigheViste, SenzaGruppiLeVociSonoDisabilitate) {
    ApriListaDiProva();
    Lista().TabPreferiti.clear();
    f().RiempiListaPreferiti();
    EXPECT_EQ(vista(Vista::Preferiti).NumeroRighe(), 0);
    EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 0);
    EXPECT_FALSE(f().VistaAbilitata(Vista::CanaliPre));
}

TEST_F(RigheViste, StatoDelleRigheComeLoVedeIlModello) {
    ApriListaDiProva();
    auto& v = f();
    EXPECT_EQ(v.ElementoCorrente(Vista::Canali), 0);
    v.SelezionaRiga(Vista::Canali, 3, true);
    v.SelezionaRiga(Vista::Canali, 5, true);
    EXPECT_EQ(v.ContaSelezionati(Vista::Canali), 2);
    EXPECT_EQ(v.ElementoCorrente(Vista::Canali), 5);
    EXPECT_EQ(v.RigheSelezionate(Vista::Canali), (std::vector<int>{3, 5}));
    v.SelezionaRiga(Vista::Canali, 5, false);
    EXPECT_EQ(v.ElementoCorrente(Vista::Canali), 5); // the current item stays apart from the selection
    EXPECT_FALSE(v.RigaSelezionata(Vista::Canali, 5));
    v.DeselezionaTutto(Vista::Canali);
    EXPECT_EQ(v.ContaSelezionati(Vista::Canali), 0);
    // A row's box shows whether its channel is in a group, as the list says.
    for (int r = 1; r <= v.NumeroRighe(Vista::Canali); ++r)
        EXPECT_EQ(v.RigaSpuntata(Vista::Canali, r), CanaleInPreferiti(static_cast<std::int16_t>(r - 1))) << r;
    v.AggiungiRiga(Vista::Canali);
    EXPECT_EQ(v.NumeroRighe(Vista::Canali), 8);
    // A row that does not exist raises the subscript error, as the model expects.
    EXPECT_THROW(v.SelezionaRiga(Vista::Canali, 9, true), ErroreRuntime);
    EXPECT_THROW(v.RigaSpuntata(Vista::Canali, 0), ErroreRuntime);
    EXPECT_THROW(v.AggiornaRigaTransponder(5), ErroreRuntime);
}

TEST_F(RigheViste, SceltaDellUtenteAggiornaPannelloEContatori) {
    ApriListaDiProva();
    auto* v = vista(Vista::Canali).Vista();
    // The user selects a row as a click does, through the view's own selection.
    const QModelIndex indice = v->model()->index(3, 0);
    v->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
    Elabora();
    EXPECT_EQ(f().ElementoCorrente(Vista::Canali), 4);
    EXPECT_EQ(f().RigheSelezionate(Vista::Canali), (std::vector<int>{4}));
    EXPECT_EQ(Etichetta("LabCanale"), "HD");
    EXPECT_EQ(f().Pannello("Selezionati"), "Canali selezionati: 1/7");

    // Hit testing: the point at the middle of a row's rectangle is that row; a point past the items is none.
    const QRect r = vista(Vista::Canali).RettangoloRiga(2);
    EXPECT_EQ(vista(Vista::Canali).RigaInPunto(r.center()), 2);
    EXPECT_EQ(vista(Vista::Canali).RigaInPunto(QPoint(v->viewport()->width() - 2, v->viewport()->height() - 2)), 0);

    // A group chosen by the user brings its entries.
    f().Mnu_VisPreferiti_Click();
    auto* gruppi = vista(Vista::Preferiti).Vista();
    gruppi->selectionModel()->setCurrentIndex(gruppi->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    Elabora();
    EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 0);
    gruppi->selectionModel()->setCurrentIndex(gruppi->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    Elabora();
    EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 2);
}

TEST(FiltriDialoghi, ElencoDelleVociInFiltriQt) {
    EXPECT_EQ(FiltriQt("Lista Canali DL4700 (*.qvs)|*.qvs|Liste (*.bin;*.qv2)|*.bin;*.qv2|Tutti i File (*.*)|*.*|"),
              (QStringList{"Lista Canali DL4700 (*.qvs)", "Liste (*.bin *.qv2)", "Tutti i File (*)"}));
    EXPECT_EQ(FiltriQt("Senza modelli|*.ndp"), QStringList{"Senza modelli (*.ndp)"});
    EXPECT_TRUE(FiltriQt("").isEmpty());
}

// Every column shows its text whole when there is room, and the room left goes to the name columns, not to an
// empty margin.
TEST_F(RigheViste, ColonneDelleVociLargheQuantoINomi) {
    ApriListaDiProva();
    ImpostaNome(Lista().TabSatelliti[0], "Astra 1KR/1L/1M/1N");
    ImpostaNome(Lista().TabCanali.Scrivi(0), "Rai 1 HD Nazionale");
    f().resize(1400, 700);
    ASSERT_TRUE(Comando("Mnu_VisPreferiti"));
    vista(Vista::Preferiti).Seleziona(1, true);
    f().RiempiCanaliPreferito();
    Elabora();
    auto* tv = qobject_cast<QTreeView*>(vista(Vista::CanaliPre).Vista());
    ASSERT_NE(tv, nullptr);
    QFont grassetto = tv->font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    int totale = 0;
    for (int c = 0; c < tv->header()->count(); ++c) {
        totale += tv->header()->sectionSize(c);
        for (int r = 1; r <= vista(Vista::CanaliPre).NumeroRighe(); ++r)
            EXPECT_GE(tv->header()->sectionSize(c), fm.horizontalAdvance(vista(Vista::CanaliPre).TestoCella(r, c + 1)))
                << "column " << c + 1 << " row " << r;
    }
    EXPECT_EQ(totale, tv->viewport()->width());
}

// A window just wide enough for every text of the entries: the other columns give up their shares before a name
// is cut, and an entry added later with a longer satellite name widens its column.
TEST_F(RigheViste, NomiDelleVociInteriQuandoLeAltreColonneCedonoSpazio) {
    ApriListaDiProva();
    ImpostaNome(Lista().TabCanali.Scrivi(0), "Das Erste HD Deutschland");
    f().resize(1400, 700);
    ASSERT_TRUE(Comando("Mnu_VisPreferiti"));
    vista(Vista::Preferiti).Seleziona(1, true);
    f().RiempiCanaliPreferito();
    Elabora();
    auto& voci = vista(Vista::CanaliPre);
    auto* tv = qobject_cast<QTreeView*>(voci.Vista());
    ASSERT_NE(tv, nullptr);
    QFont grassetto = tv->font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    auto testiInteri = [&] {
        for (int c = 0; c < tv->header()->count(); ++c)
            for (int r = 1; r <= voci.NumeroRighe(); ++r)
                EXPECT_GE(tv->header()->sectionSize(c), fm.horizontalAdvance(voci.TestoCella(r, c + 1)))
                    << "column " << c + 1 << " row " << r;
    };
    // The window is made just wide enough for every text: narrower than the other columns' shares would need.
    const int necessario = voci.LarghezzaTestiInteri();
    f().resize(f().width() - tv->viewport()->width() + necessario, 700);
    Elabora();
    ASSERT_EQ(tv->viewport()->width(), necessario);
    testiInteri();

    // An entry on a satellite with a longer name, added as the favourites dialog adds it, in a window wide enough
    // for it: its column grows to show it.
    ImpostaNome(Lista().TabSatelliti[1], "Hot Bird 13B/13C/13E");
    auto& gruppo = Lista().TabPreferiti.Scrivi(0);
    gruppo.IndiciCanali.push_back(2);
    gruppo.IdCanali.push_back(Lista().TabCanali.Scrivi(2).IdCanale);
    ++gruppo.NumVoci;
    f().RiempiCanaliPreferito();
    const int conLaNuova = voci.LarghezzaTestiInteri();
    --gruppo.NumVoci;
    f().RiempiCanaliPreferito();
    f().resize(f().width() - tv->viewport()->width() + conLaNuova, 700);
    Elabora();
    ++gruppo.NumVoci;
    f().AggiungiRiga(Vista::CanaliPre);
    f().AggiornaRigaCanalePreferito(2);
    Elabora();
    ASSERT_EQ(voci.NumeroRighe(), 3);
    testiInteri();
}

// The status bar's panels are as wide as the longest text they show.
TEST_F(RigheViste, PannelliDellaBarraDiStatoInteri) {
    for (const char* pannello : {"Elementi", "Selezionati"}) {
        auto* l = f().findChild<QLabel*>(pannello);
        ASSERT_NE(l, nullptr);
        for (int e : {1, 2, 4, 6, 150, 151, 152, 153}) {
            const QString testo = QString::fromStdString(Cp1252AUtf8(TestiLabel[e])) + ": 32767/32767";
            if ((e >= 150) == (std::string(pannello) == "Selezionati")) {
                EXPECT_GE(l->minimumWidth(), l->fontMetrics().horizontalAdvance(testo)) << pannello << " " << e;
            }
        }
    }
}
