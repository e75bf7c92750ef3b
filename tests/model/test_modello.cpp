/*
 * Tests the shared list model: emptying it, its capacity limits, the links between its tables, the
 * favourites groups, the window title and the undo count. Records name one another twice, by a
 * lasting key and by a table index that goes stale when rows move. Several tests therefore set
 * keys by hand, leave the indexes wrong or erase a row, and then call a relinking function and
 * check the indexes it works out. Where a view is involved it is filled from the tables first, and
 * its rows count from 1 while table indexes count from 0.
 */
#include <gtest/gtest.h>

#include "model/ElementiCorrenti.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "support/ModelloDiProva.h"

namespace {

class Modello : public ModelloPulito {};

// Runs f and turns the ErroreRuntime it throws into its number, or gives 0 when f returns
// normally. An exception of another type is not caught and fails the test. Below, 6 is expected
// for a value past a capacity and 9 for a subscript out of range.
int ErroreDi(auto&& f) {
    try {
        f();
    } catch (const ErroreRuntime& e) {
        return e.Numero();
    }
    return 0;
}

// Sets the key directly instead of drawing it from NuovoIdCanale, so that keys and rows differ:
// after adding 3, 7 and 9, key 7 stands at row 1.
void AggiungiCanaleConId(std::int16_t id) {
    auto c = CanaleDiProva("C" + std::to_string(id), id);
    c.IdCanale = id;
    Lista().AggiungiCanale(c);
}

// Builds a group from channel keys alone. Each index is a placeholder 0 that means nothing until
// RicollegaPreferiti derives it from the key. The two vectors and NumVoci must keep the same
// length.
DatiPreferito GruppoCon(std::initializer_list<std::int16_t> id) {
    DatiPreferito g;
    ImpostaNome(g, "Preferiti");
    for (auto k : id) {
        g.IdCanali.push_back(k);
        g.IndiciCanali.push_back(0);
    }
    g.NumVoci = static_cast<std::int16_t>(id.size());
    return g;
}

} // namespace

TEST_F(Modello, SvuotaListaRimetteGliSlotEIContatori) {
    m().TabSatelliti[5].Nome = "Hot Bird";
    m().TabSatelliti[5].Gradi = 130;
    m().TabLNB[5].LNBType = 0x02;
    m().ProssimoIdProvider = 17;
    m().ProssimoIdCanale = 40;
    m().TipoListaAperta = LISTA_RECT7;
    m().AggiungiCanale(CanaleDiProva("Uno", 1));
    SvuotaLista();
    EXPECT_EQ(ContaSatelliti(), 0);
    // An emptied slot is not all zeros: its key and number go back to its own position in the
    // table.
    EXPECT_EQ(m().TabSatelliti[5].IdSatellite, 5);
    EXPECT_EQ(m().TabSatelliti[5].Numero, 5);
    EXPECT_EQ(m().TabLNB[5], DatiLNB{});
    // The defaults are checked by value as well, because comparing with DatiLNB{} alone would
    // still pass if the defaults themselves changed.
    EXPECT_EQ(m().TabLNB[5].Alimentazione, 3);
    EXPECT_EQ(m().TabLNB[5].LNBType, 0x41);
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(m().NuovoIdCanale(), 0) << "a new channel key starts again from 0";
    EXPECT_EQ(m().NuovoIdProvider(), 17) << "provider keys keep rising from list to list";
    EXPECT_EQ(m().TipoListaAperta, LISTA_RECT7);
    EXPECT_EQ(CanaleCorrente(), -1) << "the current channel names no row of the tables emptied";
    EXPECT_EQ(m().HeaderLista.Magic, MagicNDF);
    EXPECT_TRUE(m().HeaderLista.ModoData());
    EXPECT_EQ(m().HeaderLista.Flag, 4);
    EXPECT_FALSE(viste.VistaAbilitata(Vista::CanaliPre));
    EXPECT_TRUE(viste.VistaAbilitata(Vista::Canali));
    // The satellite table has a fixed 64 slots, so its view keeps a row for each one even when
    // none is used.
    EXPECT_EQ(viste.NumeroRighe(Vista::Satelliti), 64);
}

TEST_F(Modello, SlotUsatoPerNomeOPosizione) {
    m().TabSatelliti[2].Nome = "   ";
    EXPECT_FALSE(SatelliteUsato(2)) << "a blank name does not count";
    m().TabSatelliti[2].Gradi = 3599;
    // The name is still blank here, so the nonzero position alone marks the slot as used.
    EXPECT_TRUE(SatelliteUsato(2));
    m().TabSatelliti[3].Nome = " Astra";
    // Slot 2 counts by its position and slot 3 by its name.
    EXPECT_EQ(ContaSatelliti(), 2);
    // Valid slots are 0 to 63, so 64 and -1 are the nearest values outside on either side.
    EXPECT_EQ(ErroreDi([] { SatelliteUsato(64); }), 9);
    EXPECT_EQ(ErroreDi([] { SatelliteUsato(-1); }), 9);
}

TEST_F(Modello, ILimitiDelleTabelleSonoQuelliA16Bit) {
    // Fills the table to its limit of 32767 directly, so that the next append and the next insert
    // are each one record too many.
    m().TabCanali.resize(MaxRecord16);
    EXPECT_EQ(ErroreDi([&] { m().AggiungiCanale(DatiCanale{}); }), 6);
    EXPECT_EQ(ErroreDi([&] { m().InserisciCanale(0, DatiCanale{}); }), 6);
    EXPECT_EQ(m().NumCanali(), 32767);
    for (int g = 0; g < 255; ++g)
        m().AggiungiPreferito(DatiPreferito{});
    EXPECT_EQ(m().NumPreferiti(), 255);
    EXPECT_EQ(ErroreDi([&] { m().AggiungiPreferito(DatiPreferito{}); }), 6);
    EXPECT_EQ(m().TabPreferiti.size(), 255u) << "a refused add changes nothing";
    m().ProssimoIdTransponder = 32767;
    EXPECT_EQ(m().NuovoIdTransponder(), 32767);
    // Keys never wrap to negative values: they go on from the free ones, and key 0 is still the transponder key
    // that the 32767 channels name.
    EXPECT_EQ(m().NuovoIdTransponder(), 1);
    DatiCanale c;
    // Both sides of the name limit are tried: 256 characters are refused, 255 are accepted and
    // recorded in LenNome.
    EXPECT_EQ(ErroreDi([&] { ImpostaNome(c, std::string(256, 'x')); }), 6);
    ImpostaNome(c, std::string(255, 'x'));
    EXPECT_EQ(c.LenNome, 255);
}

// Groups added from one record, as the group editor adds them from its working copy, are groups of their own: the
// entries view that showed the first one does not take another for it once the first is gone.
TEST_F(Modello, UnGruppoAggiuntoEUnGruppoNuovo) {
    const DatiPreferito copia = GruppoCon({});
    m().AggiungiPreferito(copia);
    m().AggiungiPreferito(copia);
    auto& v = ServiziVista();
    v.RiempiListaPreferiti();
    ASSERT_EQ(GruppoPreferitiCorrente(), 0);
    EXPECT_TRUE(v.MostraLeVociDi(0));
    EXPECT_FALSE(v.MostraLeVociDi(1));
    // The second group moves down to index 0, the index of the group the view was showing. The
    // view must tell them apart by something other than position.
    m().TabPreferiti.erase(m().TabPreferiti.begin());
    EXPECT_FALSE(v.MostraLeVociDi(0));
}

TEST_F(Modello, RicollegaPreferitiToglieLeVociSenzaCanale) {
    for (std::int16_t id : {3, 7, 9})
        AggiungiCanaleConId(id);
    m().AggiungiPreferito(GruppoCon({3, 7, 9}));
    m().AggiungiPreferito(GruppoCon({9}));
    m().TabCanali.erase(m().TabCanali.begin() + 1); // the channel with key 7
    RicollegaPreferiti();
    const auto& g = m().TabPreferiti[0];
    EXPECT_EQ(g.NumVoci, 2);
    EXPECT_EQ(g.IdCanali, (std::vector<std::int16_t>{3, 9}));
    // Key 9 was at row 2 and moved to row 1 when key 7 was erased, so its index follows it there.
    EXPECT_EQ(g.IndiciCanali, (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{1}));

    m().TabCanali.clear();
    RicollegaPreferiti();
    EXPECT_EQ(m().NumPreferiti(), 2) << "groups stay, emptied";
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 0);
    EXPECT_TRUE(m().TabPreferiti[0].IdCanali.empty());
}

TEST_F(Modello, TogliCanaleDaPreferitoTieneLeDueTabelleAlPasso) {
    for (std::int16_t id : {3, 7, 9})
        AggiungiCanaleConId(id);
    m().AggiungiPreferito(GruppoCon({3, 7, 9}));
    RicollegaPreferiti();
    // A copy, not a reference, so the comparison below is with the group as it was before the
    // call.
    auto prima = m().TabPreferiti[0];
    TogliCanaleDaPreferito(0, 5);
    EXPECT_EQ(m().TabPreferiti[0], prima) << "a channel the group does not hold";
    // The second argument is a channel index, not a key: index 1 is the channel with key 7.
    TogliCanaleDaPreferito(0, 1);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 2);
    EXPECT_EQ(m().TabPreferiti[0].IdCanali, (std::vector<std::int16_t>{3, 9}));
    RicollegaPreferiti();
    // Only the group's entry went, not the channel. Key 9 is therefore still at row 2 of the
    // channel table, though it is now the second entry of the group.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2}));
    EXPECT_TRUE(CanaleInPreferito(0, 2));
    EXPECT_FALSE(CanaleInPreferiti(1));
    // A group that does not exist is the subscript error, which the callers' handlers report.
    EXPECT_EQ(ErroreDi([] { CanaleInPreferito(1, 0); }), 9);
    EXPECT_EQ(ErroreDi([] { CanaleInPreferito(-1, 0); }), 9);
    EXPECT_EQ(ErroreDi([] { TogliCanaleDaPreferito(1, 0); }), 9);
}

TEST_F(Modello, AggiungiCanaleAPreferitoMostraLaVoceESpuntaIlCanale) {
    for (std::int16_t id : {3, 7})
        AggiungiCanaleConId(id);
    m().AggiungiPreferito(GruppoCon({}));
    // Both views are filled before the add, so that the channel has a row to be ticked.
    viste.RiempiListaCanali();
    viste.RiempiListaPreferiti();
    AggiungiCanaleAPreferito(0, 1);
    EXPECT_EQ(m().TabPreferiti[0].IdCanali, (std::vector<std::int16_t>{7}));
    EXPECT_EQ(viste.NumeroRighe(Vista::CanaliPre), 1);
    EXPECT_TRUE(viste.RigaSelezionata(Vista::CanaliPre, 1));
    // Channel index 1 is row 2 of the view.
    EXPECT_TRUE(viste.RigaSpuntata(Vista::Canali, 2));
    EXPECT_FALSE(viste.RigaSpuntata(Vista::Canali, 1));
}

TEST_F(Modello, RicollegaPerChiave) {
    DatiTransponder a = TransponderDiProva(11000, 0), b = TransponderDiProva(12000, 1), t = TransponderDiProva(500);
    a.IdTransponder = 10;
    b.IdTransponder = 20;
    a.IdSatellite = 4;
    b.IdSatellite = 6;
    t.IndiceSatellite = SatelliteTerrestre;
    t.IdSatellite = -1;
    t.IdTransponder = 30;
    // The order of adding puts key 20 at row 0, key 10 at row 1 and key 30 at row 2. The first
    // channel, which names key 10 but starts with index 0, is thus wrong until it is relinked to
    // 1.
    for (auto& x : {b, a, t})
        m().AggiungiTransponder(x);
    auto c = CanaleDiProva("Uno", 1, 0);
    c.IdTransponder = 10;
    auto orfano = CanaleDiProva("Orfano", 2, 2);
    orfano.IdTransponder = 99;
    m().AggiungiCanale(c);
    m().AggiungiCanale(orfano);
    RicollegaCanaliTransponder();
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 1);
    EXPECT_EQ(m().TabCanali[1].IndiceTransponder, 2) << "a key that matches nothing keeps its index";
    RicollegaTransponderSatelliti();
    // Slot keys equal slot numbers here, so satellite key 6 leads to slot 6, replacing the index 1
    // the transponder was built with.
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 6);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 4);
    // SatelliteTerrestre marks a transponder that belongs to no slot, so relinking must leave it
    // alone even though its key, -1, matches nothing.
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, SatelliteTerrestre);
    EXPECT_TRUE(TransponderHaCanali(1));
    EXPECT_FALSE(TransponderHaCanali(0));
    EXPECT_TRUE(SatelliteHaTransponder(6));
    // A satellite reaches its channels through its transponders: slot 4 has transponder 1, which
    // the first channel names. Slot 6 has transponder 0, which no channel names, so it has a
    // transponder but no channels.
    EXPECT_TRUE(SatelliteHaCanali(4));
    EXPECT_FALSE(SatelliteHaCanali(6));
}

namespace {
// Counts the title updates and still passes each one to the in-memory view, so that a test can
// check both the number of calls and the resulting text.
class VisteContaTitolo : public VisteInMemoria {
public:
    void AggiornaTitolo(const std::string& nome) override {
        ++titoli;
        VisteInMemoria::AggiornaTitolo(nome);
    }
    int titoli = 0;
};
} // namespace

TEST_F(Modello, ListaModificataDueVolteMetteIlTitoloUnaVolta) {
    VisteContaTitolo v;
    // From here the model's view calls go to v, so the checks below read v and not the fixture's
    // own view.
    ImpostaServiziVista(&v);
    m().ListaAperta = true;
    m().NomeFileLista = "/tmp/liste/casa.qvs";
    m().TipoListaAperta = LISTA_DL4700;
    for (const char* nome : {"Uno", "Due"}) {
        ImpostaNome(m().TabSatelliti[0], nome);
        ListaModificata();
    }
    // Both changes add an undo level, but the title is already starred after the first, so the
    // second has no reason to set it again.
    EXPECT_EQ(v.titoli, 1);
    EXPECT_EQ(v.Titolo(), "*casa.qvs - [DL4700] - Vestrelle");
    EXPECT_EQ(LivelloUndo(), 2);
    EXPECT_TRUE(v.PulsanteAbilitato("SalvaLista"));
    EXPECT_TRUE(v.PulsanteAbilitato("Undo"));
    EXPECT_FALSE(v.PulsanteAbilitato("Redo"));
}

TEST_F(Modello, TitoloPerTipoSenzaFile) {
    // Fixed here so that the expected titles do not depend on the language texts loaded.
    TestiLabel[18] = "Nuova Lista";
    struct {
        std::int16_t tipo;
        const char* titolo;
    } casi[] = {{LISTA_DL4700, "Nuova Lista.qvs - [DL4700] - Vestrelle"},
                {LISTA_RECZ47, "Nuova Lista.z47 - [REC-Z47] - Vestrelle"},
                {LISTA_DL9200, "Nuova Lista.qvp - [DL9200] - Vestrelle"},
                {LISTA_RECT7, "Nuova Lista.bin - [REC-T7] - Vestrelle"},
                {LISTA_RECQB8, "Nuova Lista.bin - [REC-QB8] - Vestrelle"},
                {LISTA_DLT6, "Nuova Lista.bin - [DLT-6] - Vestrelle"},
                {LISTA_NDP, "Nuova Lista.ndp - [NDP] - Vestrelle"},
                {LISTA_RECT5, "Nuova Lista.bin - [REC-T5] - Vestrelle"}};
    // With no file name the title is label 18 plus the extension and tag of the list type. Four
    // types share .bin, so only the tag in brackets tells them apart.
    for (auto c : casi) {
        m().TipoListaAperta = c.tipo;
        EXPECT_EQ(TitoloFinestra(""), c.titolo);
    }
}

// The group view's current row names a group only when it is one of the table's rows; a refill makes the first
// group current, as a list view makes the first row added to it.
TEST_F(Modello, IlGruppoCorrenteEQuelloDellaRigaCorrente) {
    viste.RiempiListaPreferiti();
    EXPECT_EQ(GruppoPreferitiCorrente(), -1);
    for (const char* nome : {"Uno", "Due"}) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        m().AggiungiPreferito(p);
    }
    viste.RiempiListaPreferiti();
    EXPECT_EQ(GruppoPreferitiCorrente(), 0);
    viste.SelezionaRiga(Vista::Preferiti, 2, true);
    EXPECT_EQ(GruppoPreferitiCorrente(), 1);
    // The current group's row leaves with it: the row now where it stood, the last, is current.
    m().TabPreferiti.pop_back();
    EXPECT_EQ(GruppoPreferitiCorrente(), 0);
    // Rows run from 1 to the number of groups, now 1. Row 2 is past the end and row 0 comes before
    // the first, so both give -1.
    EXPECT_EQ(GruppoDellaRiga(2), -1);
    EXPECT_EQ(GruppoDellaRiga(1), 0);
    EXPECT_EQ(GruppoDellaRiga(0), -1);
}
