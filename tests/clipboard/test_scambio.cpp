// Items copied in one running copy of the program and pasted in another, through a shared clipboard: the first
// copy's list is built, its items copied, then the list is replaced by the second copy's and the text pasted.
#include <gtest/gtest.h>

#include "ListaDiProva.h"
#include "clipboard/CorniceAppunti.h"
#include "clipboard/MenuAppunti.h"
#include "clipboard/ScambioCanali.h"
#include "clipboard/ScambioPreferiti.h"
#include "clipboard/ScambioSatelliti.h"
#include "clipboard/ScambioTransponder.h"
#include "model/ElementiCorrenti.h"
#include "model/Impostazioni.h"
#include "model/PostoVista.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/appunti/Istanza.h"
#include "platform/codici/CodePage1252.h"

namespace {

// Fixture for the whole exchange. A test edits the list first, calls CopiaDa, then replaces the
// list with CreaLista or ListaVuota and calls Incolla, so that only the clipboard text links the
// two halves. Rows passed to views count from 1 and table indices from 0: row 3 is index 2. A
// local copy of a table is needed for later comparison, because the model is overwritten in
// between.
class Scambio : public ListaAppunti {
protected:
    void SetUp() override {
        ListaAppunti::SetUp();
        CreaLista();
    }
    // Copies the given rows of a view of the list as it is now, as another running copy would.
    void CopiaDa(std::int16_t vista, Vista v, std::initializer_list<int> righe) {
        m().ListaCorrente = vista;
        Seleziona(v, righe);
        Mnu_Copia_Click();
        // The program does not offer text that it wrote itself, so the copied text must be made to
        // look like another running copy's, or the check in Incolla would fail.
        DaUnAltraCopia();
    }
    // The second copy: an open list without items.
    void ListaVuota() {
        SvuotaLista();
        m().ListaAperta = true;
        m().ModalitaUnione = true;
        // The tables have been changed directly in the model, so the views are refilled last to
        // show what the tables now hold.
        RiempiTutteLeViste();
    }
    // The view must be the one the text was copied from, since the clipboard check looks at
    // ListaCorrente. A failed ASSERT_TRUE leaves only this helper: the paste is skipped, but the
    // calling test goes on to its own checks.
    void Incolla(std::int16_t vista) {
        m().ListaCorrente = vista;
        ASSERT_TRUE(VerificaClipboard());
        Mnu_IncollaDaClipboard_Click();
    }
    // Takes a group index from 0 and selects row g + 1. The entries view is filled from the
    // selected group, so the selection has to come first; CreaLista rebuilds the list, so tests
    // call this again after it.
    void MostraGruppo(int g) {
        viste.DeselezionaTutto(Vista::Preferiti);
        viste.SelezionaRiga(Vista::Preferiti, g + 1, true);
        viste.RiempiCanaliPreferito();
    }
};

using Nomi = std::vector<std::string>;

// ---- Channels ----

TEST_F(Scambio, CanaliDavantiAllaTerzaRiga) {
    CopiaDa(VIS_CANALI, Vista::Canali, {1, 10});
    CreaLista();
    SalvaStatoIniziale();
    Seleziona(Vista::Canali, {3});
    Incolla(VIS_CANALI);
    // Rows 1 and 10 are indices 0 and 9, Alfa and Terra. They go in front of row 3, at indices 2
    // and 3 in their copied order, and push Gamma from 2 to 4. The new rows end up selected, not
    // the row that was current.
    EXPECT_EQ(m().TabCanali[2].Nome, "Alfa");
    EXPECT_EQ(m().TabCanali[3].Nome, "Terra");
    EXPECT_EQ(m().TabCanali[4].Nome, "Gamma");
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), (std::vector<int>{3, 4}));
    // Its transponders, satellites and provider were there already: found, not added.
    EXPECT_EQ(m().NumTransponder(), 4);
    EXPECT_EQ(m().TabCanali[2].IndiceTransponder, 0);
    EXPECT_EQ(m().TabCanali[3].IndiceTransponder, 3);
    EXPECT_EQ(m().NumProvider(), 1);
    EXPECT_EQ(m().TabCanali[2].IndiceProvider, 0);
    // Terra has no provider, and the missing link must stay -1 rather than turn into a link to
    // provider 0.
    EXPECT_EQ(m().TabCanali[3].IndiceProvider, -1);
    EXPECT_TRUE(ChiaviUniche(m().TabCanali, [](const DatiCanale& c) { return c.IdCanale; }));
    // The favourite group still holds Beta, Gamma and Delta, now two rows further on.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 4, 5}));
    EXPECT_TRUE(CollegamentiGiusti());
    EXPECT_TRUE(m().FlagModificata);
    // Two channels were inserted, yet the paste counts as a single undo step.
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(Scambio, CanaliInUnaListaVuota) {
    // The name holds an underscore, which the clipboard text also puts in front of a field, and
    // two bytes above 127, one of which (0x81) has no character in Windows-1252. All of them must
    // come back byte for byte.
    ImpostaNome(m().TabCanali.Scrivi(1), "A_b \x81\xE8");
    CopiaDa(VIS_CANALI, Vista::Canali, {1, 2, 10});
    // Taken after the copy and before the list is emptied, because the comparison below needs the
    // source channels.
    const auto originali = m().TabCanali;
    ListaVuota();
    Incolla(VIS_CANALI);
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().TabCanali[1].Nome, "A_b \x81\xE8");
    // Every field the line carries comes back; the links are this list's own.
    for (int i : {0, 1}) {
        // Only indices 0 and 1 line up between the two lists: Terra was at index 9 and is pasted
        // at 2. The fields copied from c below drop out of the comparison, while the others,
        // IndiceProvider among them, must match the source.
        DatiCanale atteso = originali[static_cast<std::size_t>(i)];
        const auto& c = m().TabCanali[static_cast<std::size_t>(i)];
        atteso.IdCanale = c.IdCanale;
        atteso.IdTransponder = c.IdTransponder;
        atteso.IndiceTransponder = c.IndiceTransponder;
        atteso.IdProvider = c.IdProvider;
        // TipoTPid and TPid are left out of this comparison as well;
        // PidGruppiEMaschereSopravvivono checks TPid with a channel that has one in use.
        atteso.TipoTPid = c.TipoTPid;
        atteso.TPid = c.TPid;
        EXPECT_EQ(c, atteso) << i;
    }
    // Alfa and Beta share one new transponder; Terra has a terrestrial one.
    ASSERT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, m().TabCanali[1].IndiceTransponder);
    EXPECT_TRUE(m().TabTransponder[1].Terrestre());
    EXPECT_EQ(m().TabTransponder[1].IdSatellite, -1);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Hotbird");
    // The LNB settings of a satellite travel with its channels: when Hotbird is added to slot 0,
    // row 0 of TabLNB is filled too.
    EXPECT_EQ(m().TabLNB[0], (DatiLNB{0, 3, 0, 65, 9750, 10600}));
    EXPECT_EQ(m().TabProvider[0].Nome, "RAI");
    EXPECT_TRUE(CollegamentiGiusti());
}

// Values that a plain decimal round trip could spoil: PIDs with a type flag combined into the
// number, a CAS mask with only the top bit set, which is the lowest 32-bit integer, and negative
// PMT and SID values.
TEST_F(Scambio, PidGruppiEMaschereSopravvivono) {
    auto& c = m().TabCanali.Scrivi(0);
    c.NumAPid = 3;
    c.APid = {static_cast<std::int16_t>(PidAC3 | 650), 651, static_cast<std::int16_t>(PidDTS | 652)};
    c.LinguaAPid = {0, 255, 9};
    c.NumTPid = 1;
    c.TipoTPid = {1};
    c.TPid = {static_cast<std::int16_t>(PidSub | 700)};
    c.CAS = static_cast<std::int32_t>(0x80000000u);
    c.PMT = -1;
    c.SID = -3;
    // A copy by value, because c refers into the table that ListaVuota empties.
    const DatiCanale prima = c;
    CopiaDa(VIS_CANALI, Vista::Canali, {1});
    ListaVuota();
    Incolla(VIS_CANALI);
    const auto& d = m().TabCanali[0];
    EXPECT_EQ(d.APid, prima.APid);
    EXPECT_EQ(d.LinguaAPid, prima.LinguaAPid);
    EXPECT_EQ(d.TPid, prima.TPid);
    EXPECT_EQ(d.CAS, prima.CAS);
    EXPECT_EQ(d.PMT, -1);
    EXPECT_EQ(d.SID, -3);
}

// With ControllaCanaliDoppi on, a channel that is already in the list is reused instead of
// inserted, and AggiornaCh lets the pasted values overwrite it. VEcm takes the copied 77 and Audio
// goes from 5 back to the copied 0, while IdCanale stays the list's own, so links to that key
// still hold.
TEST_F(Scambio, CanaleDoppioRiusatoEAggiornato) {
    m().TabCanali.Scrivi(0).VEcm = 77;
    CopiaDa(VIS_CANALI, Vista::Canali, {1});
    CreaLista();
    ControllaCanaliDoppi = true;
    AggiornaCh = true;
    m().TabCanali.Scrivi(0).Audio = 5;
    const auto chiave = m().TabCanali[0].IdCanale;
    Seleziona(Vista::Canali, {1});
    Incolla(VIS_CANALI);
    EXPECT_EQ(m().NumCanali(), 10);
    EXPECT_EQ(m().TabCanali[0].VEcm, 77);
    EXPECT_EQ(m().TabCanali[0].Audio, 0);
    EXPECT_EQ(m().TabCanali[0].IdCanale, chiave);
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), (std::vector<int>{1}));
    // Nothing new, still a change: the list is marked and one undo step recorded.
    EXPECT_TRUE(m().FlagModificata);
}

// The count in the text is padded to four digits for small numbers, such as 0003, and must grow to
// five here without being cut. All the channels are copies of one, so they need a single
// transponder in the new list.
TEST_F(Scambio, UnaCopiaDiMoltiCanali) {
    auto c = m().TabCanali[3];
    m().TabCanali.assign(12345, c);
    for (int i = 0; i < 12345; ++i)
        m().TabCanali.Scrivi(static_cast<std::size_t>(i)).IdCanale = static_cast<std::int16_t>(i);
    // The groups hold indices and keys of the channels just replaced, so they are removed with
    // them.
    m().TabPreferiti.clear();
    RiempiTutteLeViste();
    std::vector<int> tutte(12345);
    for (int i = 0; i < 12345; ++i)
        tutte[static_cast<std::size_t>(i)] = i;
    appunti.ImpostaTesto(TestoCanaliAppunti(tutte, 1));
    // The count stands on the line after the handle: "HWND=1" with its line end is 8 characters
    // long, and "12345" with its own is 7.
    EXPECT_EQ(appunti.Testo().substr(appunti.Testo().find("HWND=1\r\n") + 8, 7), "12345\r\n");
    ListaVuota();
    Incolla(VIS_CANALI);
    EXPECT_EQ(m().NumCanali(), 12345);
    EXPECT_EQ(m().NumTransponder(), 1);
}

// A paste that would take a table past its limit is refused whole, and told with that limit.
TEST_F(Scambio, UnaListaPienaNonPrendeNulla) {
    struct Caso {
        const char* nome;
        std::int16_t vista;
        Vista righe;
        void (*riempi)(ModelloLista&);
        const char* testo;
    };
    // The two tables are filled to different points. Channels stop one short of the limit, so the
    // first of two pasted channels would fit and the second would not: 32766 + 2 = 32768.
    // Transponders are at the limit already, and the one changed to 12600 needs a new place.
    const Caso casi[] = {
        {"channels", VIS_CANALI, Vista::Canali,
         [](ModelloLista& l) { l.TabCanali.resize(MaxRecord16 - 1, l.TabCanali[9]); },
         "Si è superato il numero massimo di Canali consentito! (32767)"},
        {"transponders", VIS_TRANSPONDER, Vista::Transponder,
         [](ModelloLista& l) { l.TabTransponder.resize(MaxRecord16, l.TabTransponder[1]); },
         "Si è superato il numero massimo di Transponder consentito! (32767)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        CreaLista();
        m().TabTransponder.Scrivi(0).Frequenza = 12600; // a transponder the other list lacks
        CopiaDa(c.vista, c.righe, {1, 2});
        CreaLista();
        c.riempi(m());
        RiempiTutteLeViste();
        // The user's marks, scattered, in every view: a refused paste leaves each where it was.
        const auto ultima = [](Vista v) { return ServiziVista().NumeroRighe(v); };
        ImpostaPosto(Vista::Canali, {9, RigheScelte::DaRighe({2, 9, ultima(Vista::Canali)}), 2});
        ImpostaPosto(Vista::Transponder, {3, RigheScelte::DaRighe({1, 3, ultima(Vista::Transponder)})});
        ImpostaPosto(Vista::Satelliti, {2, RigheScelte::Riga(2)});
        // Current rows and selections are recorded just before the paste, after the views were
        // refilled and the marks set, so that the comparison below covers only what the paste did.
        const auto posti = PostiAttuali();
        const auto canali = m().TabCanali;
        const auto transponder = m().TabTransponder;
        messaggi.mostrati.clear();
        m().ListaCorrente = c.vista;
        Mnu_IncollaDaClipboard_Click();
        EXPECT_EQ(m().TabCanali, canali);
        // Checked in the channel case too: the copied channels need the transponder at 12600,
        // which this list lacks, and a refused paste must not leave it behind.
        EXPECT_EQ(m().TabTransponder, transponder);
        EXPECT_EQ(PostiAttuali(), posti);
        EXPECT_FALSE(m().FlagModificata);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, c.testo);
    }
}

// A paste that meets a satellite without a place and then the full channel table tells both in one message, in the
// order it met them.
TEST_F(Scambio, UnSatelliteSenzaPostoEUnaTabellaPienaInUnSoloMessaggio) {
    CreaLista();
    m().TabTransponder.Scrivi(2).Frequenza = 12600; // Astra's transponder, which the other list lacks
    CopiaDa(VIS_CANALI, Vista::Canali, {1, 7, 8});  // Alfa on Hotbird, Eta and Theta on Astra
    CreaLista();
    // Every slot but Astra's in use, none at Hotbird's 13.0E: Alfa's satellite finds no place.
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (s == 1) continue;
        ImpostaNome(m().TabSatelliti[static_cast<std::size_t>(s)], "S" + std::to_string(s));
        m().TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(1000 + 20 * s);
    }
    // One place is left. Alfa drops out for want of a satellite slot, but Eta and Theta still need
    // two, and 32766 + 2 passes 32767, so the paste is refused as a whole.
    m().TabCanali.resize(MaxRecord16 - 1, m().TabCanali[9]);
    RiempiTutteLeViste();
    const auto canali = m().TabCanali;
    messaggi.mostrati.clear();
    messaggi.beep = 0;
    Incolla(VIS_CANALI);
    EXPECT_EQ(m().TabCanali, canali);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // TestiMsg holds Windows-1252 text while the messages shown are in UTF-8, so the expected text
    // is converted before it is joined to the literal. The 64 is the number of satellite slots.
    EXPECT_EQ(messaggi.mostrati[0].testo,
              Cp1252AUtf8(TestiMsg[43]) + " (64)\r\nSi è superato il numero massimo di Canali consentito! (32767)");
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_EQ(messaggi.beep, 1);
}

TEST_F(Scambio, IlPasteDagliAppuntiNonToccaIlBuffer) {
    Seleziona(Vista::Canali, {4});
    m().ListaCorrente = VIS_CANALI;
    Mnu_Copia_Click();
    const auto copiato = appunti.Testo();
    CopiaDa(VIS_CANALI, Vista::Canali, {2});
    // NumCopiaCanali counts the program's own copy buffer, which a copy fills along with the
    // clipboard. The second copy replaced the first, so the count is 1 and not 2, and the paste
    // below must leave it so.
    EXPECT_EQ(m().NumCopiaCanali, 1);
    Seleziona(Vista::Canali, {4});
    Incolla(VIS_CANALI);
    EXPECT_EQ(m().NumCopiaCanali, 1);
    EXPECT_NE(appunti.Testo(), copiato);
}

// ---- Transponders ----

TEST_F(Scambio, TransponderInUnAltraLista) {
    // 45000 does not fit a signed 16-bit field and is stored as -20536. The text must bring back
    // the same stored value.
    m().TabTransponder.Scrivi(0).SymbolRate = static_cast<std::int16_t>(45000);
    const auto prima = m().TabTransponder;
    CopiaDa(VIS_TRANSPONDER, Vista::Transponder, {1, 3, 4});
    ListaVuota();
    // Astra is there already, in another slot; Hotbird is not.
    ImpostaNome(m().TabSatelliti[5], "Astra");
    m().TabSatelliti[5].Gradi = 192;
    RiempiTutteLeViste();
    Incolla(VIS_TRANSPONDER);
    ASSERT_EQ(m().NumTransponder(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& t = m().TabTransponder[static_cast<std::size_t>(i)];
        // Rows 1, 3 and 4 were copied, so pasted indices 0, 1 and 2 come from source indices 0, 2
        // and 3.
        auto atteso = prima[static_cast<std::size_t>(i == 0 ? 0 : i + 1)];
        atteso.IdTransponder = t.IdTransponder;
        atteso.IdSatellite = t.IdSatellite;
        atteso.IndiceSatellite = t.IndiceSatellite;
        EXPECT_EQ(t, atteso) << i;
    }
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Hotbird");
    EXPECT_EQ(m().TabLNB[0].Alimentazione, 3);
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x41);
    // The link is made again in the receiving list: Astra was in slot 1 of the source and is in
    // slot 5 here. Hotbird, which was missing, takes the first free slot, 0.
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 5);
    EXPECT_TRUE(m().TabTransponder[2].Terrestre());
    EXPECT_EQ(m().TabTransponder[2].IdSatellite, -1);
    EXPECT_TRUE(ChiaviUniche(m().TabTransponder, [](const DatiTransponder& t) { return t.IdTransponder; }));
}

// The list's own first transponder is at 11766, so 11768 counts as the same one and is updated in
// place: it gets NID 999 and keeps its key. The one at 12500 matches nothing and is inserted at
// row 3. Both rows are then selected, the reused and the new.
TEST_F(Scambio, TransponderUgualeRiusatoEIlNuovoDavantiAllaRigaCorrente) {
    m().TabTransponder.Scrivi(0).Frequenza = 11768; // within 2 MHz of the list's own
    m().TabTransponder.Scrivi(0).NID = 999;
    m().TabTransponder.Scrivi(1).Frequenza = 12500; // a new one
    CopiaDa(VIS_TRANSPONDER, Vista::Transponder, {1, 2});
    CreaLista();
    AggiornaTp = true;
    const auto chiave = m().TabTransponder[0].IdTransponder;
    Seleziona(Vista::Transponder, {3});
    Incolla(VIS_TRANSPONDER);
    ASSERT_EQ(m().NumTransponder(), 5);
    EXPECT_EQ(m().TabTransponder[2].Frequenza, 12500);
    EXPECT_EQ(m().TabTransponder[0].NID, 999);
    EXPECT_EQ(m().TabTransponder[0].IdTransponder, chiave);
    EXPECT_EQ(viste.RigheSelezionate(Vista::Transponder), (std::vector<int>{1, 3}));
    EXPECT_TRUE(CollegamentiGiusti());
    // This channel pointed at transponder 2, which the insertion moved to 3.
    EXPECT_EQ(m().TabCanali[6].IndiceTransponder, 3);
}

// ---- Satellites ----

TEST_F(Scambio, SatellitiInUnAltraLista) {
    ImpostaNome(m().TabSatelliti[40], "Thor");
    m().TabSatelliti[40].Gradi = 3592;
    m().TabLNB[5].LNBFreqL = -5;
    CopiaDa(VIS_SATELLITI, Vista::Satelliti, {2, 6, 41});
    // Finds the handle line, skips its line end and reads the count line. It says 3, so the free
    // slot among the copied rows is written as an item too.
    EXPECT_EQ(appunti.Testo().substr(appunti.Testo().find("\r\n", appunti.Testo().find("HWND=")) + 2, 6), "0003\r\n");
    ListaVuota();
    ImpostaNome(m().TabSatelliti[0], "Astra");
    m().TabSatelliti[0].Gradi = 192;
    m().TabSatelliti[0].DiSEqCID = 4;
    RiempiTutteLeViste();
    Seleziona(Vista::Satelliti, {64});
    Incolla(VIS_SATELLITI);
    // Astra found in slot 0 and left as it was; the free slot found as the first free slot and left free; Thor in
    // that slot.
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 4);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Thor");
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3592);
    // The key and the number follow the slot that Thor landed in, not slot 40 that it came from.
    EXPECT_EQ(m().TabSatelliti[1].IdSatellite, 1);
    EXPECT_EQ(m().TabSatelliti[1].Numero, 1);
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(SatelliteCorrente(), 63);
    // Three items give two pasted rows, since the free slot and Thor both led to slot 1, row 2.
    // Row 64 was current before the paste and stays selected with them.
    EXPECT_EQ(viste.RigheSelezionate(Vista::Satelliti), (std::vector<int>{1, 2, 64}));
}

// With AggiornaSat on, a satellite that is found again takes the copied values. It keeps slot 1
// and its key, and the number of satellites stays 2.
TEST_F(Scambio, SatelliteConAggiornaSatPrendeIValoriIncollati) {
    m().TabSatelliti[1].DiSEqCID = 9;
    CopiaDa(VIS_SATELLITI, Vista::Satelliti, {2});
    CreaLista();
    AggiornaSat = true;
    Incolla(VIS_SATELLITI);
    EXPECT_EQ(m().TabSatelliti[1].DiSEqCID, 9);
    EXPECT_EQ(m().TabSatelliti[1].IdSatellite, 1);
    EXPECT_EQ(ContaSatelliti(), 2);
}

TEST_F(Scambio, SlotTuttiOccupatiNonSalvanoNulla) {
    CopiaDa(VIS_SATELLITI, Vista::Satelliti, {2});
    ListaVuota();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        ImpostaNome(m().TabSatelliti[static_cast<std::size_t>(s)], 'S' + std::to_string(s));
        m().TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(1000 + 10 * s);
    }
    // The one slot close to Astra, 19.6 degrees against 19.2, under a different name. Row 21 is
    // expected to be selected afterwards, so a satellite can be found by its position alone, and
    // finding it must not alter the table.
    m().TabSatelliti[20].Gradi = 196;
    const auto prima = m().TabSatelliti;
    RiempiTutteLeViste();
    Incolla(VIS_SATELLITI);
    EXPECT_EQ(m().TabSatelliti, prima);
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Satelliti, 21));
}

// Channels and transponders whose satellite finds no slot in a full table stay out, told once; the others are
// pasted.
TEST_F(Scambio, ConLaTabellaSatellitiPienaSiIncollaCioCheHaUnPosto) {
    const struct {
        std::int16_t vista;
        Vista v;
        std::initializer_list<int> righe; // Hotbird's and the terrestrial items
    } casi[] = {{VIS_CANALI, Vista::Canali, {1, 10}}, {VIS_TRANSPONDER, Vista::Transponder, {1, 4}}};
    for (const auto& c : casi) {
        CreaLista();
        CopiaDa(c.vista, c.v, c.righe);
        ListaVuota();
        for (int s = 0; s < NumSlotSatelliti; ++s) {
            ImpostaNome(m().TabSatelliti[static_cast<std::size_t>(s)], 'S' + std::to_string(s));
            // Positions are in tenths of a degree and run from 100.0 up to 163.0 degrees, so no
            // slot can pass for Hotbird at 13.0.
            m().TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(1000 + 10 * s);
        }
        const auto prima = m().TabSatelliti;
        RiempiTutteLeViste();
        messaggi.mostrati.clear();
        Incolla(c.vista);
        EXPECT_EQ(m().TabSatelliti, prima) << c.vista;
        // Hotbird's item is left out together with its transponder. The terrestrial one needs no
        // satellite, so it goes in and the list is marked as changed.
        ASSERT_EQ(m().NumTransponder(), 1) << c.vista;
        EXPECT_TRUE(m().TabTransponder[0].Terrestre()) << c.vista;
        EXPECT_EQ(m().NumCanali(), c.vista == VIS_CANALI ? 1 : 0);
        EXPECT_TRUE(m().FlagModificata) << c.vista;
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.vista;
        EXPECT_NE(messaggi.mostrati[0].testo.find("(64)"), std::string::npos) << messaggi.mostrati[0].testo;
    }
}

// A text with a count of zero is valid and still pasted. It adds nothing, and of the selected rows
// 5, 2 and 9 only the current one, 5, stays selected.
TEST_F(Scambio, UnTestoDiNessunSatelliteRiselezionaSoloLaRigaCorrente) {
    appunti.ImpostaTesto(TestoSatellitiAppunti({}, 1));
    Seleziona(Vista::Satelliti, {5, 2, 9});
    Incolla(VIS_SATELLITI);
    EXPECT_EQ(viste.RigheSelezionate(Vista::Satelliti), (std::vector<int>{5}));
    EXPECT_EQ(ContaSatelliti(), 2);
}

// ---- Favourite entries ----

class ScambioVoci : public Scambio {
protected:
    void SetUp() override {
        Scambio::SetUp();
        m().ListaCorrente = VIS_PREFERITI;
        MostraGruppo(0);
    }
};

TEST_F(ScambioVoci, NelGruppoSelezionato) {
    CopiaDa(VIS_PREFERITI, Vista::CanaliPre, {1, 3});
    CreaLista();
    MostraGruppo(1);
    Incolla(VIS_PREFERITI);
    // Group 0 holds channels 1, 2 and 3, so its rows 1 and 3 are channels 1 and 3. A pasted entry
    // is looked up among the channels of the list and stored both as an index and as a key, and
    // the two lists must stay in step.
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{1, 3}));
    EXPECT_EQ(m().TabPreferiti[1].IdCanali, (std::vector<std::int16_t>{101, 103}));
    EXPECT_EQ(PreferitoCorrente(), 1);
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_TRUE(m().FlagModificata);
}

// With no group selected, the entry goes into the last group, index 1, and that group becomes the
// current row, 2.
TEST_F(ScambioVoci, SenzaGruppoSelezionatoNellUltimo) {
    CopiaDa(VIS_PREFERITI, Vista::CanaliPre, {2});
    CreaLista();
    viste.DeselezionaTutto(Vista::Preferiti);
    Incolla(VIS_PREFERITI);
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{2}));
    EXPECT_EQ(viste.ElementoCorrente(Vista::Preferiti), 2);
}

TEST_F(ScambioVoci, GiaNelGruppoNienteDaAggiungere) {
    // The paste must leave this setting as it found it, even when it ends with the message that
    // nothing matched.
    const bool controlla = ControllaCanaliDoppi;
    CopiaDa(VIS_PREFERITI, Vista::CanaliPre, {1, 2, 3});
    CreaLista();
    MostraGruppo(0);
    Incolla(VIS_PREFERITI);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 3);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Non sono state trovate corrispondenze dei canali!");
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_EQ(ControllaCanaliDoppi, controlla);
}

// Entry 0 of the group is written twice in the text. The group starts empty, so the second must be
// recognised against the one that this same paste has just added.
TEST_F(ScambioVoci, UnaVoceDueVolteAggiuntaUnaVolta) {
    std::vector<int> voci{0, 0};
    appunti.ImpostaTesto(TestoVociAppunti(0, voci, 1));
    CreaLista();
    MostraGruppo(1);
    Incolla(VIS_PREFERITI);
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{1}));
}

// The source transponder is moved from 11766 to 11768, 11764 and 11769 in turn. The first two are
// within 2 MHz and find their channel, so both ends of the range count as a match; the third finds
// none.
TEST_F(ScambioVoci, FrequenzaEntroDueMegahertz) {
    for (int scarto : {2, -2, 3}) {
        CreaLista();
        m().TabTransponder.Scrivi(0).Frequenza = static_cast<std::int16_t>(11766 + scarto);
        appunti.ImpostaTesto(TestoVociAppunti(0, {0}, 1));
        CreaLista();
        MostraGruppo(1);
        messaggi.mostrati.clear();
        Incolla(VIS_PREFERITI);
        EXPECT_EQ(m().TabPreferiti[1].NumVoci, std::abs(scarto) <= 2 ? 1 : 0) << scarto;
    }
}

// Unlike a paste of channels, a paste of entries only looks things up: if the satellite is unknown
// here, the entry is dropped, the satellite table stays as it is and one message is shown.
TEST_F(ScambioVoci, SatelliteSconosciutoNonVieneAggiunto) {
    ImpostaNome(m().TabSatelliti[0], "Eutelsat");
    m().TabSatelliti[0].Gradi = 70;
    CopiaDa(VIS_PREFERITI, Vista::CanaliPre, {1});
    CreaLista();
    const auto satelliti = m().TabSatelliti;
    MostraGruppo(1);
    Incolla(VIS_PREFERITI);
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 0);
    EXPECT_EQ(m().TabSatelliti, satelliti);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(ScambioVoci, VoceTerrestreSoloTraITerrestri) {
    // An entry is spread over two parallel lists and a count, so all three are set together to
    // make a group that holds only Terra, index 9 and key 109.
    m().TabPreferiti.Scrivi(0).IndiciCanali = {9};
    m().TabPreferiti.Scrivi(0).IdCanali = {109};
    m().TabPreferiti.Scrivi(0).NumVoci = 1;
    MostraGruppo(0);
    CopiaDa(VIS_PREFERITI, Vista::CanaliPre, {1});
    // The line of a terrestrial entry ends with 255 as its last field; four characters and the
    // line end make the six compared here.
    EXPECT_EQ(appunti.Testo().substr(appunti.Testo().size() - 6), "_255\r\n");
    CreaLista();
    MostraGruppo(1);
    Incolla(VIS_PREFERITI);
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{9}));
}

// ---- Copy without a selection ----

TEST_F(Scambio, CopiaSenzaSelezioneLasciaGliAppunti) {
    appunti.ImpostaTesto("qualcosa");
    const struct {
        std::int16_t vista;
        Vista v;
    } viste_[] = {{VIS_CANALI, Vista::Canali},
                  {VIS_TRANSPONDER, Vista::Transponder},
                  {VIS_SATELLITI, Vista::Satelliti},
                  {VIS_PREFERITI, Vista::CanaliPre}};
    for (const auto& c : viste_) {
        m().ListaCorrente = c.vista;
        viste.DeselezionaTutto(c.v);
        Mnu_Copia_Click();
        Mnu_Taglia_Click();
        EXPECT_EQ(appunti.Testo(), "qualcosa");
    }
}

// The paste is offered exactly for the texts whose frame the paste reads, when another copy wrote them.
TEST_F(Scambio, VerificaClipboardOffreCioCheLaPastaLegge) {
    const std::string mio = std::to_string(IdIstanza());
    // Any number other than this copy's own will do; the second choice is used only if the first
    // happens to equal it.
    const std::string altro = std::to_string(IdIstanza() == 12345 ? 54321 : 12345);
    const std::string titolo = TitoloApplicazione;
    auto testo = [&](const std::string& hwnd, const std::string& marcatore) {
        return titolo + marcatore + " Ver.5\r\nHWND=" + hwnd + "\r\n0000\r\n";
    };
    // Each case changes one thing from a text that is offered: the handle, the marker against the
    // current list, the version or the frame. A negative handle and another whole version number
    // are accepted, while "1.0" is not.
    const struct {
        std::string testo;
        std::int16_t lista;
        bool atteso;
    } casi[] = {
        {testo(mio, " - ChList_Clipboard"), VIS_CANALI, false},
        {testo(altro, " - ChList_Clipboard"), VIS_CANALI, true},
        {testo("-" + altro, " - ChList_Clipboard"), VIS_CANALI, true},
        {testo(altro, " - ChList_Clipboard"), VIS_TRANSPONDER, false},
        {testo(altro, " - TrList_Clipboard"), VIS_TRANSPONDER, true},
        {testo(altro, " - SatList_Clipboard"), VIS_SATELLITI, true},
        {testo(altro, " - ChPreList_Clipboard"), VIS_PREFERITI, true},
        {testo(altro, " - ChPreList_Clipboard"), 5, false},
        {titolo + " - ChList_Clipboard Ver.7\r\nHWND=" + altro + "\r\n0000\r\n", VIS_CANALI, true},
        // The title and marker somewhere else than at the start, a handle that is not a number, a frame cut short:
        // the paste could not read them, so they are not offered.
        {"HWND=" + altro + "\r\n" + titolo + " - ChList_Clipboard Ver.5\r\n0000\r\n", VIS_CANALI, false},
        {"x" + testo(altro, " - ChList_Clipboard"), VIS_CANALI, false},
        {testo("abc", " - ChList_Clipboard"), VIS_CANALI, false},
        {titolo + " - ChList_Clipboard Ver.1.0\r\nHWND=" + altro + "\r\n0000\r\n", VIS_CANALI, false},
        {titolo + " - ChList_Clipboard Ver.5\r\nHWND=" + altro, VIS_CANALI, false},
        {titolo + " - ChList_Clipboard", VIS_CANALI, false},
    };
    for (const auto& c : casi) {
        appunti.ImpostaTesto(c.testo);
        m().ListaCorrente = c.lista;
        EXPECT_EQ(VerificaClipboard(), c.atteso) << c.testo << " " << c.lista;
        if (!c.atteso || c.lista == 5) continue;
        // What is offered, the paste does not refuse.
        messaggi.mostrati.clear();
        Mnu_IncollaDaClipboard_Click();
        // Other messages are allowed here, since these texts carry no items; only the one for a
        // failed import would mean that the check and the paste disagree about the frame.
        for (const auto& mostrato : messaggi.mostrati)
            EXPECT_NE(mostrato.testo, "Importazione non riuscita!") << c.testo;
    }
    appunti.Svuota();
    EXPECT_FALSE(VerificaClipboard());
}

TEST_F(Scambio, VerificaClipboardSuiTestiScritti) {
    m().ListaCorrente = VIS_CANALI;
    Seleziona(Vista::Canali, {1});
    Mnu_Copia_Click();
    // This copy's own text is not offered.
    EXPECT_FALSE(VerificaClipboard());
    DaUnAltraCopia();
    EXPECT_TRUE(VerificaClipboard());
    for (std::int16_t vista : {VIS_TRANSPONDER, VIS_SATELLITI, VIS_PREFERITI}) {
        m().ListaCorrente = vista;
        EXPECT_FALSE(VerificaClipboard()) << vista;
    }
}

} // namespace
