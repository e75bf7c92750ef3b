#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/seriale/ElencoPorteSeriali.h"
#include "platform/seriale/LetturaTemporizzata.h"
#include "platform/seriale/PortaSerialePosix.h"
#include "support/ModelloDiProva.h"

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A pseudo-terminal pair: the port opens the slave side by its path, the test plays the device on the master.
struct Pty {
    Pty() {
        char nome[256] = {};
        EXPECT_EQ(::openpty(&master, &slave, nome, nullptr, nullptr), 0);
        percorso = nome;
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
    }
    ~Pty() {
        if (master >= 0) ::close(master);
        ::close(slave);
    }
    void ChiudiMaster() {
        ::close(master);
        master = -1;
    }
    Bytes LeggiMaster(std::size_t n) {
        Bytes b;
        while (b.size() < n) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) break;
            std::uint8_t buf[256];
            const ssize_t r = ::read(master, buf, std::min(sizeof buf, n - b.size()));
            if (r <= 0) break;
            b.insert(b.end(), buf, buf + r);
        }
        return b;
    }
    int master = -1, slave = -1;
    std::string percorso;
};

// Every byte value, the flow-control and line characters among them.
Bytes TuttiIByte() {
    Bytes b;
    for (int i = 0; i < 256; ++i)
        b.push_back(static_cast<std::uint8_t>(i));
    return b;
}

} // namespace

TEST(PortaSerialePosix, APortThatDoesNotExistOrIsNoTerminalDoesNotOpen) {
    PortaSerialePosix porta;
    EXPECT_FALSE(porta.Apri("/dev/non-esiste-ttyUSB99"));
    EXPECT_FALSE(porta.Aperta());
    EXPECT_FALSE(porta.Apri(""));
    const std::string file = CartellaTemporanea() + "/file";
    std::ofstream(file) << "x";
    EXPECT_FALSE(porta.Apri(file));
    EXPECT_FALSE(porta.Aperta());
    Pty pty;
    EXPECT_TRUE(porta.Apri(pty.percorso));
    EXPECT_TRUE(porta.Aperta());
    EXPECT_TRUE(porta.Chiudi());
    EXPECT_TRUE(porta.Chiudi());
    EXPECT_FALSE(porta.Aperta());
}

TEST(PortaSerialePosix, TheLineIsRaw115200EightNoneOneWithoutFlowControlAndExclusive) {
    Pty pty;
    PortaSerialePosix porta;
    ASSERT_TRUE(porta.Apri(pty.percorso));
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.slave, &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(::cfgetispeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_NE(t.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | ISTRIP), 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    int esclusiva = 0;
    ASSERT_EQ(::ioctl(pty.slave, TIOCGEXCL, &esclusiva), 0);
    EXPECT_TRUE(esclusiva);
    porta.Chiudi();
    ASSERT_EQ(::ioctl(pty.slave, TIOCGEXCL, &esclusiva), 0);
    EXPECT_FALSE(esclusiva);
}

TEST(PortaSerialePosix, EveryByteValueTravelsUnchangedBothWays) {
    Pty pty;
    PortaSerialePosix porta;
    PompaEventiNulla pompa;
    ASSERT_TRUE(porta.Apri(pty.percorso));
    const Bytes tutti = TuttiIByte();
    EXPECT_EQ(porta.Scrivi(tutti, 1s), EsitoScrittura::Scritto);
    EXPECT_EQ(pty.LeggiMaster(tutti.size()), tutti);

    ASSERT_EQ(::write(pty.master, tutti.data(), tutti.size()), 256);
    Bytes letti(256);
    // Limits far above what the bytes already written need: the kernel may pass them on in pieces, late on a busy
    // machine.
    const auto esito = LeggiConLimiti(porta, letti, TempiLettura{2s, 2s, 10ms}, pompa);
    EXPECT_EQ(esito.letti, 256u);
    EXPECT_EQ(letti, tutti);
}

TEST(PortaSerialePosix, NothingToReadWaitsItsTimeAndReadsNothing) {
    Pty pty;
    PortaSerialePosix porta;
    ASSERT_TRUE(porta.Apri(pty.percorso));
    EXPECT_EQ(porta.AttendiIngresso(20ms), StatoIngresso::Nessuno);
    std::uint8_t b[4];
    EXPECT_EQ(porta.LeggiArrivati(b).letti, 0u);
    EXPECT_FALSE(porta.LeggiArrivati(b).portaPersa);
}

TEST(PortaSerialePosix, AClosedOtherEndIsALostDevice) {
    Pty pty;
    PortaSerialePosix porta;
    ASSERT_TRUE(porta.Apri(pty.percorso));
    pty.ChiudiMaster();
    EXPECT_EQ(porta.AttendiIngresso(100ms), StatoIngresso::PortaPersa);
    std::uint8_t b[4];
    EXPECT_TRUE(porta.LeggiArrivati(b).portaPersa);
    const Bytes dati = {1, 2, 3};
    EXPECT_NE(porta.Scrivi(dati, 100ms), EsitoScrittura::Scritto);
}

TEST(PortaSerialePosix, WritesAndReadsOnAPortNotOpenFail) {
    PortaSerialePosix porta;
    const Bytes dati = {1};
    EXPECT_EQ(porta.Scrivi(dati, 10ms), EsitoScrittura::NonScritto);
    EXPECT_EQ(porta.AttendiIngresso(0ms), StatoIngresso::PortaPersa);
    porta.SvuotaUscita();
}

// What a device sent while no port of ours was open (a decoder's late answers to a stopped transfer) is not read as
// the start of the next one; what it sends once the port is open arrives whole.
TEST(PortaSerialePosix, BytesThatCameBeforeTheOpeningAreDroppedAndLaterOnesArrive) {
    Pty pty;
    const Bytes vecchi = {'2', 'A', 'C', 'K', 0xAA, 0xAA, 0x00};
    ASSERT_EQ(::write(pty.master, vecchi.data(), vecchi.size()), 7);
    // The kernel hands the bytes on to the line's input by itself, a moment later.
    pollfd p{pty.slave, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);

    PortaSerialePosix porta;
    PompaEventiNulla pompa;
    ASSERT_TRUE(porta.Apri(pty.percorso));
    const Bytes nuovi = {'2', 'N', 'X', 'T', '3'};
    ASSERT_EQ(::write(pty.master, nuovi.data(), nuovi.size()), 5);
    Bytes letti(nuovi.size());
    const auto esito = LeggiConLimiti(porta, letti, TempiLettura{2s, 2s, 10ms}, pompa);
    EXPECT_EQ(esito.letti, nuovi.size());
    EXPECT_EQ(letti, nuovi);
    EXPECT_EQ(porta.AttendiIngresso(0ms), StatoIngresso::Nessuno);
}

// The path is given to the system as it stands: it names the device and nothing else.
TEST(PortaSerialePosix, ThePathNamesTheDeviceAsItStands) {
    namespace fs = std::filesystem;
    Pty pty;
    PortaSerialePosix porta;
    // A name cut short at a zero byte would be another device's.
    EXPECT_FALSE(porta.Apri(pty.percorso + std::string(1, '\0') + "-altra"));
    EXPECT_FALSE(porta.Aperta());
    // Characters a shell would read are part of the name.
    const std::string link = CartellaTemporanea() + "/$HOME;`x` ~*";
    fs::create_symlink(pty.percorso, link);
    EXPECT_TRUE(porta.Apri(link));
}

TEST(ElencoPorteSeriali, USBAdaptersFirstThenBuiltInPortsWithAUartEachByNumber) {
    namespace fs = std::filesystem;
    const std::string base = CartellaTemporanea();
    const std::string dev = base + "/dev", tty = base + "/tty";
    fs::create_directories(dev);
    for (const char* n : {"ttyS0", "ttyS1", "ttyS10", "ttyS2", "ttyUSB1", "ttyUSB0", "ttyACM0", "tty0", "ttyUSBx"})
        std::ofstream(dev + "/" + n);
    for (auto [n, tipo] : {std::pair{"ttyS0", "4"}, {"ttyS1", "0"}, {"ttyS10", "4"}}) {
        fs::create_directories(tty + "/" + n);
        std::ofstream(tty + "/" + n + "/type") << tipo << "\n";
    }
    EXPECT_EQ(ElencaPorteSeriali(dev, tty, 16),
              (std::vector<std::string>{dev + "/ttyUSB0", dev + "/ttyUSB1", dev + "/ttyACM0", dev + "/ttyS0",
                                        dev + "/ttyS10"}));
    EXPECT_EQ(ElencaPorteSeriali(dev, tty, 2).size(), 2u);
    EXPECT_TRUE(ElencaPorteSeriali(base + "/niente", tty, 16).empty());
}

// A device keeps its name through the links of the by-id folder, however the adapters are numbered today.
TEST(ElencoPorteSeriali, ADeviceIsFoundAgainByTheLinkThatStaysWithIt) {
    namespace fs = std::filesystem;
    const std::string base = CartellaTemporanea();
    const std::string dev = base + "/dev", perId = base + "/by-id";
    fs::create_directories(dev);
    fs::create_directories(perId);
    for (const char* n : {"ttyS0", "ttyUSB0", "ttyUSB1"})
        std::ofstream(dev + "/" + n);
    fs::create_symlink("../dev/ttyUSB0", perId + "/usb-Adattatore_A-if00-port0");
    const std::string stabile = NomeStabileDelDispositivo(dev + "/ttyUSB0", perId);
    EXPECT_EQ(stabile, perId + "/usb-Adattatore_A-if00-port0");
    EXPECT_EQ(NomeStabileDelDispositivo(dev + "/ttyS0", perId), dev + "/ttyS0"); // no link: the path itself
    EXPECT_EQ(NomeStabileDelDispositivo(dev + "/manca", perId), dev + "/manca");

    // The adapter comes back as ttyUSB1 after another took its number: the link follows it.
    fs::remove(perId + "/usb-Adattatore_A-if00-port0");
    fs::create_symlink("../dev/ttyUSB1", perId + "/usb-Adattatore_A-if00-port0");
    const std::vector<std::string> porte = {dev + "/ttyUSB0", dev + "/ttyUSB1", dev + "/ttyS0"};
    EXPECT_EQ(PosizioneDelDispositivo(porte, stabile), 1);
    EXPECT_EQ(PosizioneDelDispositivo(porte, dev + "/ttyS0"), 2);
    EXPECT_EQ(PosizioneDelDispositivo(porte, dev + "/manca"), -1);
    EXPECT_EQ(PosizioneDelDispositivo({dev + "/ttyS0"}, stabile), -1);
}
