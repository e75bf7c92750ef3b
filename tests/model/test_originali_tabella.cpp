// What keeps a table's records for a span of writes keeps only what the writes destroy: nothing of the records an
// insertion or a removal only moves, one copy for spans kept one inside another; and after any run of writes it
// tells whether the table still holds what it held, and gives it back, records, order and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/OriginaliTabella.h"
#include "model/Record.h"
#include "model/TabellaRecord.h"
#include "support/BlocchiSegnati.h"
#include "support/ScrittureCasuali.h"

namespace {

// A record that counts every copy made of one: what a span keeps of a table's records, it copies.
struct Contato {
    static inline int copie = 0;
    int valore = 0;

    Contato() = default;
    explicit Contato(int v) : valore(v) {}
    Contato(const Contato& altro) : valore(altro.valore) { ++copie; }
    Contato(Contato&&) noexcept = default;
    Contato& operator=(const Contato& altro) {
        valore = altro.valore;
        ++copie;
        return *this;
    }
    Contato& operator=(Contato&&) noexcept = default;
    ~Contato() = default;
    bool operator==(const Contato& altro) const { return valore == altro.valore; }
};

using TabellaContata = TabellaRecord<Contato>;

// Thirty full blocks, as a list of 1,920 channels.
constexpr int Record = 30 * static_cast<int>(RecordPerBlocco);

TabellaContata Piena() {
    std::vector<Contato> record;
    for (int i = 0; i < Record; ++i)
        record.emplace_back(i);
    return TabellaContata(std::move(record));
}

// n new records, moved in at dove as a reader's block of channels is.
void Inserisci(TabellaContata& t, std::size_t dove, int n) {
    std::vector<Contato> nuovi;
    for (int i = 0; i < n; ++i)
        nuovi.emplace_back(-1 - i);
    t.insert(t.cbegin() + static_cast<std::ptrdiff_t>(dove), std::make_move_iterator(nuovi.begin()),
             std::make_move_iterator(nuovi.end()));
}

struct Spostamento {
    const char* nome;
    std::function<void(TabellaContata&)> scrivi;
    int copie; // of the records the writes took out or wrote where they stood
};

std::vector<Spostamento> Spostamenti() {
    return {
        {"un blocco alla prima riga", [](TabellaContata& t) { Inserisci(t, 0, 140); }, 0},
        {"un blocco alla prima riga, poi scritto",
         [](TabellaContata& t) {
             Inserisci(t, 0, 140);
             for (std::size_t i = 0; i < 140; ++i)
                 t.Scrivi(i).valore = 1000 + static_cast<int>(i);
         },
         0},
        {"un blocco alla riga 100", [](TabellaContata& t) { Inserisci(t, 99, 140); }, 0},
        {"record in coda uno per uno",
         [](TabellaContata& t) {
             for (int i = 0; i < 70; ++i)
                 t.push_back(Contato(-i));
         },
         0},
        {"un blocco inserito e tolto di nuovo",
         [](TabellaContata& t) {
             Inserisci(t, 5, 50);
             t.erase(t.cbegin() + 20, t.cbegin() + 40);
             t.erase(t.cbegin() + 5, t.cbegin() + 35);
         },
         0},
        {"dieci record tolti all'inizio", [](TabellaContata& t) { t.erase(t.cbegin(), t.cbegin() + 10); }, 10},
        {"un record ogni cento tolto",
         [](TabellaContata& t) { t.TogliPosizioni([](std::size_t i) { return i % 100 == 0; }); }, Record / 100 + 1},
        {"accorciata", [](TabellaContata& t) { t.resize(100); }, Record - 100},
        {"un record riscritto", [](TabellaContata& t) { t.Scrivi(5) = Contato(-5); }, RecordPerBlocco},
        {"un record riscritto dopo un blocco inserito prima",
         [](TabellaContata& t) {
             Inserisci(t, 0, 140);
             t.Scrivi(1000) = Contato(-5);
             t.Scrivi(1001) = Contato(-6);
         },
         RecordPerBlocco},
    };
}

// Spans kept one inside another, as a web page's import is inside the judgement of the page: each write keeps, for
// all of them, the records it destroys and no others; the innermost gives back what it found, the outermost the
// table it found.
void TieneSoloCioCheLeScrittureDistruggono(const Spostamento& s, int annidati) {
    SCOPED_TRACE(std::string(s.nome) + ", " + std::to_string(annidati) + " span(s)");
    auto t = Piena();
    const std::vector<Contato> inizio = t.Vettore();
    std::vector<std::unique_ptr<OriginaliTabella<Contato>>> aperti;
    for (int k = 0; k < annidati; ++k)
        aperti.push_back(std::make_unique<OriginaliTabella<Contato>>(t));
    Contato::copie = 0;
    s.scrivi(t);
    EXPECT_EQ(Contato::copie, s.copie);
    EXPECT_EQ(aperti.back()->Invariata(), t.Vettore() == inizio);
    aperti.back()->Ripristina();
    EXPECT_TRUE(t.Vettore() == inizio);
    EXPECT_TRUE(aperti.back()->Invariata());
    s.scrivi(t);
    while (aperti.size() > 1)
        aperti.pop_back();
    aperti.front()->Ripristina();
    EXPECT_TRUE(t.Vettore() == inizio);
    aperti.pop_back();
    EXPECT_EQ(t.Osservatore(), nullptr);
}

// The spans open on a table, ended from the innermost out whatever ends the test.
class SpanAperti {
public:
    explicit SpanAperti(ScrittureCasuali::Tabella& t) : t_(t) {}
    ~SpanAperti() {
        while (!aperti_.empty())
            Chiudi();
    }
    SpanAperti(const SpanAperti&) = delete;
    SpanAperti& operator=(const SpanAperti&) = delete;

    std::size_t size() const { return aperti_.size(); }
    void Apri() {
        aperti_.push_back(std::make_unique<OriginaliTabella<DatiProvider>>(t_));
        trovate_.push_back(t_.Vettore());
    }
    void Chiudi() {
        aperti_.pop_back();
        trovate_.pop_back();
    }
    OriginaliTabella<DatiProvider>& Span(std::size_t k) { return *aperti_[k]; }
    // The records the table held when span k opened.
    const std::vector<DatiProvider>& Trovate(std::size_t k) const { return trovate_[k]; }

private:
    ScrittureCasuali::Tabella& t_;
    std::vector<std::unique_ptr<OriginaliTabella<DatiProvider>>> aperti_;
    std::vector<std::vector<DatiProvider>> trovate_;
};

// Every span open tells what a comparison of the records tells; every block that differs from the table's last
// saved copy is marked.
void ControllaSpan(SpanAperti& aperti, const ScrittureCasuali::Tabella& t, const std::vector<DatiProvider>& salvata) {
    const std::vector<DatiProvider>& ora = t.Vettore();
    for (std::size_t k = 0; k < aperti.size(); ++k) {
        const auto& trovate = aperti.Trovate(k);
        ASSERT_EQ(aperti.Span(k).Iniziali(), trovate.size());
        ASSERT_EQ(aperti.Span(k).Invariata(), ora == trovate) << "span " << k;
        ASSERT_EQ(aperti.Span(k).PrimiInvariati(),
                  ora.size() >= trovate.size() && std::equal(trovate.begin(), trovate.end(), ora.begin()))
            << "span " << k;
    }
    for (const auto b : BlocchiCambiati(salvata, ora))
        ASSERT_TRUE(t.BloccoSegnato(b)) << "block " << b;
}

void SeguonoLaTabella(unsigned seme, int passi) {
    SCOPED_TRACE("seme " + std::to_string(seme));
    ScrittureCasuali::Tabella t;
    ScrittureCasuali scritture(seme);
    scritture.Riempi(t);
    std::vector<DatiProvider> salvata = t.Vettore();
    t.Sincronizza(1);
    SpanAperti aperti(t);
    for (int passo = 0; passo < passi && !::testing::Test::HasFatalFailure(); ++passo) {
        SCOPED_TRACE("passo " + std::to_string(passo));
        switch (scritture.Fino(16)) {
        case 0:
        case 1:
            if (aperti.size() < 3) aperti.Apri();
            break;
        case 2:
            if (aperti.size() > 0) aperti.Chiudi();
            break;
        case 3:
        case 4:
            if (aperti.size() == 0) break;
            aperti.Span(aperti.size() - 1).Ripristina();
            ASSERT_TRUE(t.Vettore() == aperti.Trovate(aperti.size() - 1));
            break;
        case 5:
            // The undo history saves a level: the table matches it from here.
            salvata = t.Vettore();
            t.Sincronizza(1);
            break;
        case 6: {
            // Records put in, then written where they stand, as a reader gives its new channels their keys.
            const std::size_t dove = scritture.Riga(t);
            const std::size_t n = static_cast<std::size_t>(1 + scritture.Fino(2 * RecordPerBlocco));
            t.insert(t.cbegin() + static_cast<std::ptrdiff_t>(dove), n, ScrittureCasuali::Voce(0));
            for (std::size_t i = dove; i < dove + n; ++i)
                if (scritture.Fino(2) == 0)
                    t.Scrivi(i) = ScrittureCasuali::Voce(scritture.Fino(ScrittureCasuali::NumChiavi));
            break;
        }
        default:
            scritture.UnaQualsiasi(t);
            break;
        }
        ControllaSpan(aperti, t, salvata);
    }
}

} // namespace

TEST(OriginaliTabella, TengonoSoloIRecordCheLeScrittureDistruggono) {
    for (const auto& s : Spostamenti())
        for (int annidati = 1; annidati <= 2; ++annidati)
            TieneSoloCioCheLeScrittureDistruggono(s, annidati);
}

// Writes of every kind, with up to three spans open one inside another, opened, ended and put back at random.
TEST(OriginaliTabella, SeguonoOgniScritturaAncheAnnidati) {
    for (unsigned seme = 1; seme <= 30; ++seme)
        SeguonoLaTabella(seme, 2000);
}

// Only the innermost span open puts the table back: an outer one would take back what an inner one still keeps.
TEST(OriginaliTabella, SoloLInternoRipristina) {
    auto t = Piena();
    OriginaliTabella<Contato> esterno(t);
    Inserisci(t, 0, 10);
    {
        OriginaliTabella<Contato> interno(t);
        t.Scrivi(3) = Contato(-3);
        EXPECT_THROW(esterno.Ripristina(), std::logic_error);
        EXPECT_EQ(t[3], Contato(-3));
    }
    esterno.Ripristina();
    EXPECT_TRUE(t.Vettore() == Piena().Vettore());
}
