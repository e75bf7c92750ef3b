// The X server's time as the program asks it, on a desktop of the test's own: the answer is the X server's time when
// it was asked, the question leaves the program's own connection without an event, the X server is reached by the name
// the program's connection was opened by, and an X server other than the one of the program's connection (DISPLAY
// naming another) is never read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <xcb/xcb.h>

#include "finestre_x11/ConnessioneX11.h"
#include "finestre_x11/DesktopX11.h"
#include "platform/qt/tasti/tenuta/OrologioServerX11.h"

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

class OrologioDelServerX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string mancanti = DesktopX11::ProgrammiMancanti(GestoreFinestre::Openbox); !mancanti.empty())
            GTEST_SKIP() << "not installed: " << mancanti << " (./tools/prepara.sh installs them)";
    }
};

} // namespace

TEST_F(OrologioDelServerX11, RispondeLOraDelServerSenzaEventiPerIlProgramma) {
    const DesktopX11 desktop(GestoreFinestre::Openbox, {800, 600}, 0);
    ASSERT_EQ(desktop.Errore(), "");
    ConnessioneX11 altro;
    ConnessioneNuda programma;
    ASSERT_TRUE(altro.Aperta() && programma.Aperta());
    OrologioServerX11 orologio(programma.Connessione(), nullptr);
    std::uint32_t prima = altro.OraServer();
    for (int domanda = 0; domanda < 3; ++domanda) {
        SCOPED_TRACE(domanda);
        const auto ora = orologio.Chiedi();
        const std::uint32_t dopo = altro.OraServer();
        ASSERT_TRUE(ora.has_value()) << "the X server did not tell its time";
        EXPECT_TRUE(NonPrima(*ora, prima)) << *ora << " before " << prima;
        EXPECT_TRUE(NonPrima(dopo, *ora)) << *ora << " after " << dopo;
        EXPECT_TRUE(programma.SenzaEventi()) << "the question sent the program's connection an event";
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
    OrologioServerX11 orologio(programma.Connessione(), nullptr);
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
    OrologioServerX11 orologio(programma.Connessione(), nome.c_str());
    EXPECT_TRUE(orologio.Chiedi().has_value()) << "the program's X server, named, did not tell its time";
    EXPECT_TRUE(programma.SenzaEventi());
}
