// The X server's time as the program asks it, on a desktop of the test's own: the answer is the X server's time when
// it was asked, also after a question the X server was too slow for, and at once after another client destroyed the
// window it is asked through or ended the program's connection; the question leaves Qt's connection without an event,
// the X server is reached by the name Qt's connection was opened by, and an X server other than the one of Qt's
// connection (DISPLAY naming another) is never read.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "finestre_x11/ConnessioneX11.h"
#include "finestre_x11/DesktopX11.h"
#include "platform/programma/Orologio.h"
#include "platform/qt/tasti/tenuta/OrologioServerX11.h"
#include "platform/qt/x11/ServerX11.h"
#include "support/OrologioScriptato.h"
#include "support/qt/AltroClienteX11.h"

namespace {

// Whether the X server's time `dopo` comes no earlier than `prima`, across the wrap of its clock.
bool NonPrima(std::uint32_t dopo, std::uint32_t prima) {
    return static_cast<std::int32_t>(dopo - prima) >= 0;
}

// A client connected to the X server DISPLAY names, as Qt connects, which follows no window's events.
class ConnessioneNuda {
public:
    ConnessioneNuda() : c_(xcb_connect(nullptr, nullptr)) {}
    ~ConnessioneNuda() { xcb_disconnect(c_); }
    ConnessioneNuda(const ConnessioneNuda&) = delete;
    ConnessioneNuda& operator=(const ConnessioneNuda&) = delete;

    xcb_connection_t* Connessione() const { return c_; }
    bool Aperta() const { return !xcb_connection_has_error(c_); }

    // Whether the X server has sent the connection no event, up to its answer to a question asked now.
    bool SenzaEventi() {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        xcb_generic_event_t* evento = xcb_poll_for_event(c_);
        std::free(evento);
        return evento == nullptr;
    }

private:
    xcb_connection_t* c_;
};

// The program's clock of the X server on a desktop of the test's own, and a client that reads the X server's time.
struct OrologioSulDesktop {
    DesktopX11 desktop{GestoreFinestre::Openbox, {800, 600}, 0};
    ConnessioneX11 altro;
    ConnessioneNuda programma;
    ServerX11 server{programma.Connessione(), nullptr};
    OrologioServerX11 orologio{&server};

    bool Pronto() const { return desktop.Errore().empty() && altro.Aperta() && programma.Aperta(); }
};

class OrologioDelServerX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string mancanti = DesktopX11::ProgrammiMancanti(GestoreFinestre::Openbox); !mancanti.empty())
            GTEST_SKIP() << "not installed: " << mancanti << " (./tools/prepara.sh installs them)";
    }
};

} // namespace

TEST_F(OrologioDelServerX11, RispondeLOraDelServerSenzaEventiPerIlProgramma) {
    OrologioSulDesktop d;
    ASSERT_TRUE(d.Pronto()) << d.desktop.Errore();
    std::uint32_t prima = d.altro.OraServer();
    for (int domanda = 0; domanda < 3; ++domanda) {
        SCOPED_TRACE(domanda);
        const auto ora = d.orologio.Chiedi();
        const std::uint32_t dopo = d.altro.OraServer();
        ASSERT_TRUE(ora.has_value()) << "the X server did not tell its time";
        EXPECT_TRUE(NonPrima(*ora, prima)) << *ora << " before " << prima;
        EXPECT_TRUE(NonPrima(dopo, *ora)) << *ora << " after " << dopo;
        EXPECT_TRUE(d.programma.SenzaEventi()) << "the question sent the program's connection an event";
        prima = dopo;
    }
}

TEST_F(OrologioDelServerX11, UnAltroServerNonVieneLetto) {
    const DesktopX11 delProgramma(GestoreFinestre::Openbox, {800, 600}, 0);
    ASSERT_EQ(delProgramma.Errore(), "");
    ConnessioneNuda programma;
    ASSERT_TRUE(programma.Aperta());
    // DISPLAY names the other desktop from now on.
    const DesktopX11 altro(GestoreFinestre::Openbox, {800, 600}, 0);
    ASSERT_EQ(altro.Errore(), "");
    ServerX11 server(programma.Connessione(), nullptr);
    OrologioServerX11 orologio(&server);
    EXPECT_FALSE(orologio.Chiedi().has_value()) << "another X server than the program's told its time";
    EXPECT_FALSE(orologio.Chiedi().has_value()) << "another X server than the program's told its time";
    EXPECT_TRUE(programma.SenzaEventi());
}

// A program started with -display naming its X server, while DISPLAY names another: its time is asked where Qt's
// connection went.
TEST_F(OrologioDelServerX11, IlServerSiRaggiungeColNomeDelProgramma) {
    const DesktopX11 delProgramma(GestoreFinestre::Openbox, {800, 600}, 0);
    ASSERT_EQ(delProgramma.Errore(), "");
    const std::string nome = std::getenv("DISPLAY");
    ConnessioneNuda programma;
    ASSERT_TRUE(programma.Aperta());
    // DISPLAY names the other desktop from now on.
    const DesktopX11 altro(GestoreFinestre::Openbox, {800, 600}, 0);
    ASSERT_EQ(altro.Errore(), "");
    ServerX11 server(programma.Connessione(), nome.c_str());
    OrologioServerX11 orologio(&server);
    EXPECT_TRUE(orologio.Chiedi().has_value()) << "the program's X server, named, did not tell its time";
    EXPECT_TRUE(programma.SenzaEventi());
}

// The X server stops past the bound of a question, which the program gives up on; the notice of that question comes
// once it runs again, before the answers to the questions after it. Each later question has its own answer: the X
// server's time when it was asked, not the one of the question given up.
TEST_F(OrologioDelServerX11, DopoUnaDomandaLasciataOgniRispostaESua) {
    OrologioSulDesktop d;
    ASSERT_TRUE(d.Pronto()) << d.desktop.Errore();
    ASSERT_TRUE(d.orologio.Chiedi().has_value()) << "the X server did not tell its time";
    ASSERT_EQ(::kill(d.desktop.Server(), SIGSTOP), 0);
    const bool lasciata = !d.orologio.Chiedi().has_value();
    ASSERT_EQ(::kill(d.desktop.Server(), SIGCONT), 0);
    ASSERT_TRUE(lasciata) << "a stopped X server told its time";
    // The X server has dealt with the question given up: its notice is on its way to the program.
    xcb_connection_t* c = d.server.Connessione();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (int domanda = 0; domanda < 3; ++domanda) {
        SCOPED_TRACE(domanda);
        // A time of the X server later than any before.
        const std::uint32_t allora = d.altro.OraServer();
        std::uint32_t prima = allora;
        while (prima == allora)
            prima = d.altro.OraServer();
        const auto ora = d.orologio.Chiedi();
        ASSERT_TRUE(ora.has_value()) << "the X server did not tell its time";
        EXPECT_TRUE(NonPrima(*ora, prima)) << "the answer " << *ora << " is of a question before " << prima;
    }
}

namespace {

// The windows under the root that the connection made, as another client's connection lists them: those whose numbers
// lie in the connection's range.
std::vector<xcb_window_t> FinestreDi(xcb_connection_t* programma, xcb_connection_t* altro) {
    const xcb_setup_t* setup = xcb_get_setup(programma);
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(altro)).data->root;
    std::vector<xcb_window_t> finestre;
    auto albero = RispostaX11<xcb_query_tree_reply_t>(
        xcb_query_tree_reply(altro, xcb_query_tree(altro, radice), nullptr), &std::free);
    if (!albero) return finestre;
    const xcb_window_t* figli = xcb_query_tree_children(albero.get());
    for (int i = 0; i < xcb_query_tree_children_length(albero.get()); ++i)
        if ((figli[i] & ~setup->resource_id_mask) == setup->resource_id_base) finestre.push_back(figli[i]);
    return finestre;
}

struct CasoAltroCliente {
    const char* nome;
    bool (*azione)(xcb_window_t finestra);
};

} // namespace

// Another client destroys the window the X server's time is asked through, or ends the program's connection through
// it, as xkill does: the next question makes the window again, on the connection opened again, and has its answer,
// the X server's time when it was asked, without waiting out its bound.
TEST_F(OrologioDelServerX11, DopoCheUnAltroClienteToglieLaFinestraRispondeSubito) {
    const CasoAltroCliente casi[] = {{"its window destroyed", DistruggiLaFinestra},
                                     {"its connection ended", ChiudiLaConnessioneDi}};
    UsaOrologioScriptato();
    for (const CasoAltroCliente& caso : casi) {
        SCOPED_TRACE(caso.nome);
        OrologioSulDesktop d;
        ASSERT_TRUE(d.Pronto()) << d.desktop.Errore();
        ASSERT_TRUE(d.orologio.Chiedi().has_value()) << "the X server did not tell its time";
        const auto finestre = FinestreDi(d.server.Connessione(), d.altro.Connessione());
        ASSERT_EQ(finestre.size(), 1u) << "the question's window is not the connection's one window";
        ASSERT_TRUE(caso.azione(finestre.front()));
        for (int domanda = 0; domanda < 2; ++domanda) {
            SCOPED_TRACE(domanda);
            const std::uint32_t prima = d.altro.OraServer();
            const Istante inizio = Ora();
            const auto ora = d.orologio.Chiedi();
            EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - inizio).count(), 0)
                << "the question waited out its bound";
            ASSERT_TRUE(ora.has_value()) << "the X server did not tell its time";
            EXPECT_TRUE(NonPrima(*ora, prima)) << *ora << " before " << prima;
        }
        EXPECT_TRUE(d.programma.SenzaEventi()) << "the question sent the program's connection an event";
    }
}
