// The question of the frame a window manager will draw, put to a window manager the test scripts, on the program's
// clock: the answer is read wherever the window manager gives it, the window's own taken over the screen's, late as
// well as on time, also where it answered in the other place before; one that stays silent is neither asked nor
// waited on again; and what is known of a window manager ends with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/programma/Orologio.h"
#include "platform/qt/x11/DomandaCornice.h"
#include "support/NomiCasi.h"
#include "support/OrologioScriptato.h"

void PrintTo(const QMargins& m, std::ostream* os) {
    *os << "left " << m.left() << ", top " << m.top() << ", right " << m.right() << ", bottom " << m.bottom();
}

namespace {

constexpr std::uint32_t Radice = 1;
constexpr std::uint32_t Gestore = 2;

// What the window manager answers about a window, and about the screen: a normal window's frame, another one.
const QMargins DellaFinestra(1, 22, 3, 4);
const QMargins DelloSchermo(5, 30, 7, 8);

// A window manager that answers the question about a window on that window and the one about the screen on the
// screen, where it is told to, once its delay on the program's clock has passed and the program has read as many
// answers since the question as it is told to wait for.
class GestoreScriptato : public IServerCornice {
public:
    bool sullaFinestra = true;
    bool sulloSchermo = false;
    std::chrono::milliseconds ritardo{0};
    int dopoLetture = 0;
    int domande = 0;

    // Another window manager takes this one's place, its check window of the same number or another: it marks
    // nothing the program marked, and gives none of the answers the last one had yet to give.
    void Sostituito() {
        segnati_.clear();
        inArrivo_.clear();
    }

    std::uint32_t CreaSosia() override {
        sosie_.insert(++ultima_);
        return ultima_;
    }
    void DistruggiSosia(std::uint32_t sosia) override { sosie_.erase(sosia); }
    void Chiedi(std::uint32_t finestra) override {
        ++domande;
        if (finestra == Radice ? sulloSchermo : sullaFinestra)
            inArrivo_.push_back({finestra, Ora() + ritardo, letture_ + dopoLetture});
    }
    void TogliRisposta(std::uint32_t finestra) override { risposte_.erase(finestra); }
    std::optional<QMargins> Risposta(std::uint32_t finestra) override {
        ++letture_;
        Rispondi();
        const auto risposta = risposte_.find(finestra);
        return risposta == risposte_.end() ? std::nullopt : std::optional(risposta->second);
    }
    // The X server tells a change as the window manager gives an answer: the wait ends at the next answer due, or at
    // once where one is due and waits only for the program to read again.
    bool AttendiCambio(Istante limite) override {
        Istante fine = limite;
        for (const InArrivo& a : inArrivo_)
            fine = std::min(fine, std::max(a.quando, Ora()));
        Dormi(std::chrono::ceil<std::chrono::milliseconds>(fine - Ora()));
        return true;
    }
    void SegnaGestore(std::uint32_t controllo) override { segnati_.insert(controllo); }
    bool GestoreSegnato(std::uint32_t controllo) override { return segnati_.count(controllo) != 0; }
    // The doubles made and not yet done away with.
    std::size_t SosieVive() const { return sosie_.size(); }

private:
    struct InArrivo {
        std::uint32_t finestra;
        Istante quando;
        int letture;
    };

    // Gives every answer that is due by now, all at once.
    void Rispondi() {
        for (auto a = inArrivo_.begin(); a != inArrivo_.end();) {
            if (Ora() < a->quando || letture_ <= a->letture) {
                ++a;
                continue;
            }
            risposte_[a->finestra] = a->finestra == Radice ? DelloSchermo : DellaFinestra;
            a = inArrivo_.erase(a);
        }
    }

    std::uint32_t ultima_ = 100;
    std::set<std::uint32_t> sosie_;
    std::set<std::uint32_t> segnati_; // check windows marked by the program
    std::vector<InArrivo> inArrivo_;
    std::map<std::uint32_t, QMargins> risposte_;
    int letture_ = 0;
};

// A window manager that answers about the window and about the screen at once, between any two reads of the program:
// the window's own answer is taken, even where the screen's is there to be read before it.
TEST(DomandaCornice, UnaRispostaSullaFinestraESulloSchermoDaQuellaDellaFinestra) {
    UsaOrologioScriptato();
    for (int letture = 0; letture <= 6; ++letture) {
        SCOPED_TRACE("answered after " + std::to_string(letture) + " reads");
        GestoreScriptato gestore;
        gestore.sulloSchermo = true;
        gestore.dopoLetture = letture;
        // A window manager of its own each time, as one started in the place of the last.
        EXPECT_EQ(ChiediCornice(gestore, Gestore + static_cast<std::uint32_t>(letture), Radice), DellaFinestra);
    }
}

struct CasoTardo {
    const char* nome;
    bool sullaFinestra;
    bool sulloSchermo;
    QMargins cornice; // the frame it tells
};

void PrintTo(const CasoTardo& c, std::ostream* os) {
    *os << c.nome;
}

class RispostaTarda : public ::testing::TestWithParam<CasoTardo> {};

// A window manager busy past the wait at the first question answers it later, wherever it answers: the window shown
// after that is asked about again, and placed on the frame the window manager tells, not on a guessed one.
TEST_P(RispostaTarda, LaDomandaDopoLaRispostaTardaHaLaSuaRisposta) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    GestoreScriptato gestore;
    gestore.sullaFinestra = GetParam().sullaFinestra;
    gestore.sulloSchermo = GetParam().sulloSchermo;
    gestore.ritardo = std::chrono::milliseconds(400);
    EXPECT_EQ(ChiediCornice(gestore, Gestore, Radice), std::nullopt) << "the answer came before its time";
    // The late answer comes while the first window is shown; the window manager answers at once from then on.
    orologio.Avanza(std::chrono::seconds(1));
    gestore.ritardo = {};
    EXPECT_EQ(ChiediCornice(gestore, Gestore, Radice), GetParam().cornice)
        << "the window after the late answer had no answer of its own";
    EXPECT_EQ(gestore.SosieVive(), 0u) << "a double outlived its answer";
}

const CasoTardo CasiTardi[] = {
    {"SullaFinestra", true, false, DellaFinestra},
    {"SulloSchermo", false, true, DelloSchermo},
    {"SuEntrambi", true, true, DellaFinestra},
};
INSTANTIATE_TEST_SUITE_P(Casi, RispostaTarda, ::testing::ValuesIn(CasiTardi), NomeDelCaso());

// A window manager that offers the question and never answers it is asked once, and the next window neither asks it
// again nor waits.
TEST(DomandaCornice, UnGestoreMutoNonVieneRichiestoNeAtteso) {
    UsaOrologioScriptato();
    GestoreScriptato gestore;
    gestore.sullaFinestra = false;
    EXPECT_EQ(ChiediCornice(gestore, Gestore, Radice), std::nullopt);
    const int domande = gestore.domande;
    const Istante dopo = Ora();
    EXPECT_EQ(ChiediCornice(gestore, Gestore, Radice), std::nullopt);
    EXPECT_EQ(gestore.domande, domande) << "the silent window manager was asked again";
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - dopo).count(), 0)
        << "the program waited again on a window manager that never answered";
}

// How long the question took on the program's clock.
std::chrono::milliseconds Durata(const Istante& da) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - da);
}

// A window manager told to answer in one place only.
void RispondeSolo(GestoreScriptato& gestore, LuogoRisposta luogo) {
    gestore.sullaFinestra = luogo == LuogoRisposta::Finestra;
    gestore.sulloSchermo = luogo == LuogoRisposta::Schermo;
}

QMargins CorniceDa(LuogoRisposta luogo) {
    return luogo == LuogoRisposta::Finestra ? DellaFinestra : DelloSchermo;
}

struct CasoCambio {
    const char* nome;
    LuogoRisposta prima; // where it answers the first question
    LuogoRisposta poi;   // where it answers every later one
    bool tardi;          // the first question in the new place is answered past the wait, while the window is shown
};

void PrintTo(const CasoCambio& c, std::ostream* os) {
    *os << c.nome;
}

class CambioDiLuogo : public ::testing::TestWithParam<CasoCambio> {};

// A window manager that answered in one place and answers in the other from some question on, at once or late: the
// window asked about then has the new answer, read in the new place, or, where it came late, the next window has; and
// every window after it has its answer at once, the wait of a window manager that answers not spent again.
TEST_P(CambioDiLuogo, LaRispostaNellAltroLuogoVieneLettaESiTiene) {
    const CasoCambio& caso = GetParam();
    OrologioScriptato& orologio = UsaOrologioScriptato();
    GestoreScriptato gestore;
    RispondeSolo(gestore, caso.prima);
    ASSERT_EQ(ChiediCornice(gestore, Gestore, Radice), CorniceDa(caso.prima));

    RispondeSolo(gestore, caso.poi);
    if (caso.tardi) {
        // Later than any wait of the program's.
        gestore.ritardo = std::chrono::seconds(5);
        EXPECT_EQ(ChiediCornice(gestore, Gestore, Radice), std::nullopt) << "the answer came before its time";
        orologio.Avanza(std::chrono::seconds(6));
        gestore.ritardo = {};
    }
    EXPECT_EQ(ChiediCornice(gestore, Gestore, Radice), CorniceDa(caso.poi))
        << "the answer given in the other place was not read";
    for (int finestra = 1; finestra <= 3; ++finestra) {
        SCOPED_TRACE("window " + std::to_string(finestra) + " after the change");
        const Istante da = Ora();
        EXPECT_EQ(ChiediCornice(gestore, Gestore, Radice), CorniceDa(caso.poi));
        EXPECT_EQ(Durata(da).count(), 0) << "the program waited on the place the window manager left";
    }
    EXPECT_EQ(gestore.SosieVive(), 0u) << "a double outlived its answer";
}

const CasoCambio CasiCambio[] = {
    {"DallaFinestraAlloSchermo", LuogoRisposta::Finestra, LuogoRisposta::Schermo, false},
    {"DalloSchermoAllaFinestra", LuogoRisposta::Schermo, LuogoRisposta::Finestra, false},
    {"DallaFinestraAlloSchermoTardi", LuogoRisposta::Finestra, LuogoRisposta::Schermo, true},
    {"DalloSchermoAllaFinestraTardi", LuogoRisposta::Schermo, LuogoRisposta::Finestra, true},
};
INSTANTIATE_TEST_SUITE_P(Casi, CambioDiLuogo, ::testing::ValuesIn(CasiCambio), NomeDelCaso());

struct CasoSostituito {
    const char* nome;
    std::optional<LuogoRisposta> risposeIl; // where the window manager replaced answered; nothing: it never did
    bool inDebito;                          // it left its last question unanswered
    LuogoRisposta risponde;                 // where the one in its place answers
};

void PrintTo(const CasoSostituito& c, std::ostream* os) {
    *os << c.nome;
}

class GestoreSostituito : public ::testing::TestWithParam<CasoSostituito> {};

// A window manager replaced by another, or started again, its check window's number given again to the new one's or
// not: what was known of the last one (where it answered, that it stayed silent, the answer it owed) goes with it.
// The one in its place is asked at once, wherever it answers, and no double is left over for the answer it owed.
TEST_P(GestoreSostituito, IlNuovoGestoreVieneChiestoDaCapo) {
    const CasoSostituito& caso = GetParam();
    for (const bool stessoNumero : {true, false}) {
        SCOPED_TRACE(stessoNumero ? "its check window of the same number" : "its check window of another number");
        UsaOrologioScriptato();
        GestoreScriptato gestore;
        if (caso.risposeIl) {
            RispondeSolo(gestore, *caso.risposeIl);
            ASSERT_EQ(ChiediCornice(gestore, Gestore, Radice), CorniceDa(*caso.risposeIl));
        }
        if (caso.inDebito) {
            gestore.sullaFinestra = gestore.sulloSchermo = false;
            ASSERT_EQ(ChiediCornice(gestore, Gestore, Radice), std::nullopt);
        }

        gestore.Sostituito();
        RispondeSolo(gestore, caso.risponde);
        const std::uint32_t nuovo = stessoNumero ? Gestore : Gestore + 1;
        const int domande = gestore.domande;
        const Istante da = Ora();
        EXPECT_EQ(ChiediCornice(gestore, nuovo, Radice), CorniceDa(caso.risponde))
            << "the window manager in the place of the last one had no answer of its own";
        EXPECT_GT(gestore.domande, domande) << "the window manager in the place of the last one was not asked";
        EXPECT_EQ(Durata(da).count(), 0) << "the program waited on what it knew of the last window manager";
        EXPECT_EQ(gestore.SosieVive(), 0u) << "the double of the question the last one owed outlived it";
    }
}

const CasoSostituito CasiSostituito[] = {
    {"MutoPoiSullaFinestra", std::nullopt, true, LuogoRisposta::Finestra},
    {"MutoPoiSulloSchermo", std::nullopt, true, LuogoRisposta::Schermo},
    {"SulloSchermoPoiSullaFinestra", LuogoRisposta::Schermo, false, LuogoRisposta::Finestra},
    {"SullaFinestraPoiSulloSchermo", LuogoRisposta::Finestra, false, LuogoRisposta::Schermo},
    {"InDebitoSullaFinestraPoiSullaFinestra", LuogoRisposta::Finestra, true, LuogoRisposta::Finestra},
    {"InDebitoSulloSchermoPoiSullaFinestra", LuogoRisposta::Schermo, true, LuogoRisposta::Finestra},
};
INSTANTIATE_TEST_SUITE_P(Casi, GestoreSostituito, ::testing::ValuesIn(CasiSostituito), NomeDelCaso());

} // namespace
