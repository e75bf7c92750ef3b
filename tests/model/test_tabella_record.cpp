// The tables of the list mark what a write may have changed, and the undo history shares only what no write
// reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/IndiceTabella.h"
#include "model/Modello.h"
#include "model/OriginaliTabella.h"
#include "model/Permutazione.h"
#include "model/TabellaRecord.h"
#include "model/Undo.h"
#include "support/BlocchiSegnati.h"
#include "support/ModelloDiProva.h"

namespace {

using Tabella = TabellaRecord<DatiProvider>;

DatiProvider Provider(int i) {
    DatiProvider p;
    ImpostaNome(p, "P" + std::to_string(i));
    p.IdProvider = static_cast<std::int16_t>(i);
    return p;
}

Tabella TabellaDi(int n) {
    Tabella t;
    for (int i = 0; i < n; ++i)
        t.push_back(Provider(i));
    return t;
}

// Every kind of write, each on a table of four full blocks, with the blocks it must mark.
struct Scrittura {
    const char* nome;
    std::function<void(Tabella&)> scrivi;
    std::vector<std::size_t> segnatiAlmeno; // and no block before the first of them
    std::vector<std::size_t> nonSegnati = {};
};

std::vector<Scrittura> Scritture() {
    return {
        {"un record per indice", [](Tabella& t) { t.Scrivi(130).Nome = "x"; }, {2}},
        {"il primo", [](Tabella& t) { t.Scrivi(0).IdProvider = 99; }, {0}},
        {"da una posizione in poi", [](Tabella& t) { t.ScriviDa(150)[60].Nome = "x"; }, {2, 3}},
        {"in coda a un blocco pieno", [](Tabella& t) { t.push_back(Provider(999)); }, {4}},
        {"in coda a un blocco a meta'",
         [](Tabella& t) {
             t.resize(150);
             t.Sincronizza(7);
             t.push_back(Provider(9));
         },
         {2}},
        {"l'ultimo", [](Tabella& t) { t.Scrivi(t.size() - 1).Nome = "x"; }, {3}},
        {"tolto l'ultimo", [](Tabella& t) { t.pop_back(); }, {3}},
        {"inserito nel mezzo", [](Tabella& t) { t.insert(t.cbegin() + 100, Provider(999)); }, {1, 2, 3}},
        {"tolto il primo", [](Tabella& t) { t.erase(t.cbegin()); }, {0, 1, 2, 3}},
        {"accorciata", [](Tabella& t) { t.resize(70); }, {1}},
        {"svuotata", [](Tabella& t) { t.clear(); }, {0}},
        {"tolti dal terzo blocco in poi",
         [](Tabella& t) { t.TogliPosizioni([](std::size_t i) { return i == 150 || i == 200; }); },
         {2, 3}},
        {"sostituita", [](Tabella& t) { t = std::vector<DatiProvider>{Provider(1)}; }, {0}},
        {"scorsa per scrivere",
         [](Tabella& t) {
             for (auto& p : t.ScriviTutto())
                 p.IdProvider = 0;
         },
         {0, 1, 2, 3}},
        {"consegnata", [](Tabella& t) { (void)t.TogliTutto(); }, {0}},
        {"due record scambiati tra blocchi",
         [](Tabella& t) {
             std::vector<int> posto(t.size());
             std::iota(posto.begin(), posto.end(), 0);
             std::swap(posto[10], posto[150]);
             Permuta(t, posto);
             EXPECT_EQ(t[10].IdProvider, 150);
             EXPECT_EQ(t[150].IdProvider, 10);
         },
         {0, 2},
         {1, 3}},
    };
}

TEST(TabellaRecord, OgniScritturaSegnaIBlocchiCheCambia) {
    for (const auto& c : Scritture()) {
        SCOPED_TRACE(c.nome);
        auto t = TabellaDi(4 * static_cast<int>(RecordPerBlocco));
        t.Sincronizza(7);
        const std::vector<DatiProvider> prima = t.Vettore();
        t.Sincronizza(7);
        c.scrivi(t);
        EXPECT_TRUE(t.SincronizzataCon(7));
        for (auto k : BlocchiCambiati(prima, t.Vettore()))
            EXPECT_TRUE(t.BloccoSegnato(k)) << "block " << k;
        for (auto k : c.segnatiAlmeno)
            EXPECT_TRUE(t.BloccoSegnato(k)) << "block " << k;
        for (std::size_t k = 0; k < c.segnatiAlmeno.front(); ++k)
            EXPECT_FALSE(t.BloccoSegnato(k)) << "block " << k;
        for (auto k : c.nonSegnati)
            EXPECT_FALSE(t.BloccoSegnato(k)) << "block " << k;
    }
}

// Whatever a write does, the records kept as its marks first reach them tell whether the table still holds what it
// held, and give it back; a span kept inside another gives back its own start, the outer one the first.
TEST(TabellaRecord, GliOriginaliTenutiDalleScrittureRidannoLaTabella) {
    auto scritture = Scritture();
    scritture.push_back({"un record riscritto uguale", [](Tabella& t) { t.Scrivi(10) = Provider(10); }, {0}});
    scritture.push_back({"uno aggiunto e tolto",
                         [](Tabella& t) {
                             t.push_back(Provider(999));
                             t.pop_back();
                         },
                         {4}});
    scritture.push_back({"i record portati via", [](Tabella& t) { Tabella altra(std::move(t)); }, {0}});
    scritture.push_back({"i record dati a un'altra",
                         [](Tabella& t) {
                             Tabella altra = TabellaDi(1);
                             altra = std::move(t);
                         },
                         {0}});
    for (const auto& c : scritture) {
        SCOPED_TRACE(c.nome);
        auto t = TabellaDi(4 * static_cast<int>(RecordPerBlocco));
        const std::vector<DatiProvider> inizio = t.Vettore();
        auto esterni = std::make_unique<OriginaliTabella<DatiProvider>>(t);
        t.Scrivi(200).Nome = "prima dell'interno";
        const std::vector<DatiProvider> mezzo = t.Vettore();
        {
            OriginaliTabella<DatiProvider> interni(t);
            EXPECT_EQ(interni.Iniziali(), mezzo.size());
            c.scrivi(t);
            const std::vector<DatiProvider>& dopo = t.Vettore();
            EXPECT_EQ(interni.Invariata(), dopo == mezzo);
            EXPECT_EQ(interni.PrimiInvariati(),
                      dopo.size() >= mezzo.size() && std::equal(mezzo.begin(), mezzo.end(), dopo.begin()));
            interni.Ripristina();
            EXPECT_EQ(t.Vettore(), mezzo);
            EXPECT_TRUE(interni.Invariata());
            c.scrivi(t);
        }
        EXPECT_FALSE(esterni->Invariata());
        esterni->Ripristina();
        EXPECT_EQ(t.Vettore(), inizio);
        EXPECT_TRUE(esterni->Invariata());
        esterni.reset();
        EXPECT_EQ(t.Osservatore(), nullptr);
    }
}

namespace {

using Originali = OriginaliTabella<DatiProvider>;
using Indice = IndiceTabella<DatiProvider, int, PrimaRiga>;

void Osserva(std::optional<Originali>& o, Tabella& t) {
    o.emplace(t);
}
void Osserva(std::optional<Indice>& o, Tabella& t) {
    o.emplace(t, [](const DatiProvider& p) { return static_cast<int>(p.IdProvider); });
}

// A watcher of the kind Esterno, then one of the kind Interno, on one table; the first ends first.
template <class Esterno, class Interno> void FinitoPrimaDellInterno() {
    auto t = TabellaDi(200);
    std::optional<Esterno> esterno;
    Osserva(esterno, t);
    std::optional<Interno> interno;
    Osserva(interno, t);
    t.Scrivi(70).Nome = "x";
    esterno.reset();
}

} // namespace

// A table's watchers end in the order of a stack: one that ends while a watcher made after it still watches stops
// the program, saying so, instead of leaving the table telling a watcher that is gone.
TEST(OsservatoriScritture, UnoFinitoFuoriOrdineFermaIlProgramma) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const motivo = "write watcher ended while one made after it was still watching";
    EXPECT_DEATH((FinitoPrimaDellInterno<Originali, Originali>()), motivo);
    EXPECT_DEATH((FinitoPrimaDellInterno<Originali, Indice>()), motivo);
    EXPECT_DEATH((FinitoPrimaDellInterno<Indice, Originali>()), motivo);
    EXPECT_DEATH((FinitoPrimaDellInterno<Indice, Indice>()), motivo);
}

// Every unnamed access reads, through a table taken without const as well.
TEST(TabellaRecord, LeggereNonSegnaECopiareTieneISegni) {
    auto t = TabellaDi(200);
    t.Sincronizza(3);
    std::size_t lunghezze = 0;
    for (auto& p : t)
        lunghezze += p.Nome.size();
    lunghezze += t[150].Nome.size() + t.at(10).Nome.size() + t.back().Nome.size() + t.front().Nome.size();
    lunghezze += static_cast<const std::vector<DatiProvider>&>(t).size() + t.Vettore().size();
    EXPECT_GT(lunghezze, 0u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FALSE(t.BloccoSegnato(k));
    t.Scrivi(70).Nome = "x";
    const Tabella copia = t;
    Tabella spostata = std::move(t);
    for (const Tabella* c : {&copia, static_cast<const Tabella*>(&spostata)}) {
        EXPECT_TRUE(c->SincronizzataCon(3));
        EXPECT_FALSE(c->BloccoSegnato(0));
        EXPECT_TRUE(c->BloccoSegnato(1));
        EXPECT_FALSE(c->BloccoSegnato(2));
    }
    EXPECT_FALSE(Tabella().SincronizzataCon(0));
}

// A full list: the history saves only the blocks written since the last level, and undo and redo give every
// record back.
class UndoSegnato : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        auto& m = Lista();
        m.ListaAperta = true;
        m.TabTransponder = {TransponderDiProva(11000)};
        for (int i = 0; i < 1000; ++i) {
            auto c = CanaleDiProva("Canale " + std::to_string(i), static_cast<std::int16_t>(i));
            c.IdCanale = static_cast<std::int16_t>(i);
            m.TabCanali.push_back(c);
        }
        AzzeraUndo();
        SalvaStatoIniziale();
    }
};

// Relinking the favourite groups reads the channels without marking them: after a change at the list's end only
// the last channel block and the groups whose entries moved are compared by the next level.
TEST_F(UndoSegnato, RicollegarePreferitiSegnaSoloCioCheCambia) {
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
        BlocchiSegnati segnati;
    };
    const Caso casi[] = {
        {"a channel appended",
         [] {
             auto c = CanaleDiProva("Ultimo", 0);
             c.IdCanale = Lista().NuovoIdCanale();
             Lista().AggiungiCanale(c);
             RicollegaPreferiti();
         },
         {.canali = 1}},
        {"the last channel, in a group, deleted",
         [] {
             Lista().TabCanali.pop_back();
             RicollegaPreferiti();
         },
         {.canali = 1, .preferiti = 1}},
        {"a channel added to a group", [] { AggiungiCanaleAPreferito(1, 500); }, {.preferiti = 1}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        for (int g = 0; g < 3; ++g) {
            DatiPreferito gruppo;
            ImpostaNome(gruppo, "G" + std::to_string(g));
            gruppo.IndiciCanali = {0, 999};
            gruppo.IdCanali = {0, 999};
            gruppo.NumVoci = 2;
            Lista().AggiungiPreferito(gruppo);
        }
        RiempiTutteLeViste();
        viste.SelezionaRiga(Vista::Preferiti, 2, true);
        viste.RiempiCanaliPreferito();
        AzzeraUndo();
        SalvaStatoIniziale();
        c.cambia();
        EXPECT_EQ(BlocchiSegnati::DellaLista(), c.segnati);
    }
}

// The in-memory views of the tests read the list as the window does: refilling them, with a group shown, marks no
// block, so that the tests' check of unmarked blocks sees what the program's history would share.
TEST_F(UndoSegnato, RiempireLeVisteInMemoriaNonSegnaNulla) {
    auto& m = Lista();
    m.TabProvider = {DatiProvider{.LenNome = 3, .Nome = "Rai", .IdProvider = 0}};
    for (int g = 0; g < 3; ++g) {
        DatiPreferito gruppo;
        ImpostaNome(gruppo, "G" + std::to_string(g));
        for (std::int16_t c = 0; c < 200; c += 7) {
            gruppo.IndiciCanali.push_back(c);
            gruppo.IdCanali.push_back(c);
        }
        gruppo.NumVoci = static_cast<std::int16_t>(gruppo.IdCanali.size());
        m.AggiungiPreferito(gruppo);
    }
    AzzeraUndo();
    SalvaStatoIniziale();
    RiempiTutteLeViste();
    for (int g = 1; g <= 3; ++g) {
        viste.SelezionaRiga(Vista::Preferiti, g, true);
        viste.RiempiCanaliPreferito();
    }
    viste.SelezionaRiga(Vista::Canali, 600, true);
    viste.AggiornaInfo();
    viste.AggiornaContatori();
    viste.AbilitaComandi();
    viste.AggiornaTitolo("lista.qvs");
    EXPECT_EQ(BlocchiSegnati::DellaLista(), BlocchiSegnati{});
}

TEST_F(UndoSegnato, UnaScritturaSfuggitaAiSegniVieneScoperta) {
    // A reference kept past a save writes where the table can no longer see it: the tests' check finds it.
    auto& tenuto = Lista().TabCanali.Scrivi(500);
    SalvaStatoUndo();
    tenuto.Nome = "scritto di nascosto";
    EXPECT_THROW(SalvaStatoUndo(), std::logic_error);
}

TEST_F(UndoSegnato, OgniPassoTornaComEraConISegni) {
    struct Passo {
        const char* nome;
        std::function<void()> cambia;
    };
    const std::vector<Passo> passi = {
        {"un nome", [] { Lista().TabCanali.Scrivi(700).Nome = "Nuovo"; }},
        {"un record riscritto uguale", [] { Lista().TabCanali.Scrivi(10) = Lista().TabCanali[10]; }},
        {"uno in testa", [] { Lista().InserisciCanale(0, CanaleDiProva("Primo", 0)); }},
        {"gli ultimi via", [] { Lista().TabCanali.resize(900); }},
        {"uno in coda", [] { Lista().AggiungiCanale(CanaleDiProva("Ultimo", 0)); }},
        {"tutti i SID",
         [] {
             for (auto& c : Lista().TabCanali.ScriviTutto())
                 c.SID = 1;
         }},
    };
    std::vector<std::vector<DatiCanale>> livelli{Lista().TabCanali.Vettore()};
    for (const auto& p : passi) {
        SCOPED_TRACE(p.nome);
        p.cambia();
        SalvaStatoUndo();
        livelli.push_back(Lista().TabCanali.Vettore());
    }
    // A step that wrote a record with its own value is no step.
    ASSERT_EQ(LivelloUndo(), static_cast<int>(passi.size()) - 1);
    livelli.erase(livelli.begin() + 2);
    for (int l = LivelloUndo(); l > 0; --l) {
        ApplicaUndo();
        ASSERT_EQ(Lista().TabCanali.Vettore(), livelli[static_cast<std::size_t>(l - 1)]) << l;
    }
    // A write after an undo, not yet saved, is read back too when the history moves on.
    Lista().TabCanali.Scrivi(3).Nome = "Non salvato";
    for (int l = 1; l < static_cast<int>(livelli.size()); ++l) {
        ApplicaRedo();
        ASSERT_EQ(Lista().TabCanali.Vettore(), livelli[static_cast<std::size_t>(l)]) << l;
    }
}

} // namespace
