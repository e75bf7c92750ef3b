#include "DecoderSuPty.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "model/Record.h"
#include "seriallink/ProtocolloA.h"

namespace {

struct FineCopione {};

using Orologio = std::chrono::steady_clock;

// Far above what any step needs, so that a busy machine never ends the script: only a program that stopped
// answering reaches it.
constexpr auto LimitePasso = std::chrono::seconds(60);

int MillisecondiRimasti(Orologio::time_point scadenza) {
    const auto rimasto = std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now());
    return static_cast<int>(std::max<long long>(0, rimasto.count()));
}

int ByteInIngresso(int fd) {
    int n = 0;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

} // namespace

DecoderSuPty::DecoderSuPty() {
    EXPECT_EQ(::pipe2(interruzione_, O_CLOEXEC), 0);
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    EXPECT_EQ(::grantpt(master_), 0);
    EXPECT_EQ(::unlockpt(master_), 0);
    char nome[256] = {};
    EXPECT_EQ(::ptsname_r(master_, nome, sizeof nome), 0);
    percorso_ = nome;
    slave_ = ::open(nome, O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(slave_, 0);
    // Raw from the start: a line that echoed would send the decoder's bytes back to it.
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
}

DecoderSuPty::~DecoderSuPty() {
    Interrompi();
    ::close(slave_);
    ::close(master_);
    ::close(interruzione_[0]);
    ::close(interruzione_[1]);
}

void DecoderSuPty::ScriviPrimaDellApertura(const Bytes& dati) {
    Scrivi(dati);
    // The kernel hands the bytes on to the line's input by itself, a moment later, all of one write together: the
    // program must find every one of them there when it opens the port.
    const int attesi = static_cast<int>(dati.size());
    const auto scadenza = Orologio::now() + LimitePasso;
    pollfd p{slave_, POLLIN, 0};
    ::poll(&p, 1, MillisecondiRimasti(scadenza));
    while (ByteInIngresso(slave_) < attesi && Orologio::now() < scadenza)
        std::this_thread::yield();
    EXPECT_EQ(ByteInIngresso(slave_), attesi) << "the bytes never reached the line";
}

void DecoderSuPty::AvviaInvioA(const Bytes& lista) {
    Interrompi();
    errori.clear();
    completato_ = false;
    thread_ = std::thread([this, lista] {
        try {
            InviaA(lista);
            completato_ = true;
        } catch (const FineCopione&) {
        }
    });
}

::testing::AssertionResult DecoderSuPty::Termina() {
    if (thread_.joinable()) thread_.join();
    if (completato_) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the decoder's script ended early: " << ::testing::PrintToString(errori);
}

void DecoderSuPty::Interrompi() {
    if (!thread_.joinable()) return;
    const char segnale = 1;
    EXPECT_EQ(::write(interruzione_[1], &segnale, 1), 1);
    thread_.join();
    char letto = 0;
    EXPECT_EQ(::read(interruzione_[0], &letto, 1), 1);
}

void DecoderSuPty::Scrivi(const Bytes& dati) {
    std::size_t scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(master_, dati.data() + scritti, dati.size() - scritti);
        if (n <= 0) throw FineCopione{};
        scritti += static_cast<std::size_t>(n);
    }
}

DecoderSuPty::Bytes DecoderSuPty::Leggi(std::size_t n) {
    Bytes b;
    const auto scadenza = Orologio::now() + LimitePasso;
    while (b.size() < n) {
        pollfd p[2] = {{master_, POLLIN, 0}, {interruzione_[0], POLLIN, 0}};
        const int pronti = ::poll(p, 2, MillisecondiRimasti(scadenza));
        if (pronti < 0 && errno == EINTR) continue;
        if (pronti <= 0 || (p[1].revents & POLLIN)) {
            if (pronti == 0)
                errori.push_back("the program sent nothing more after " + std::to_string(b.size()) + " of " +
                                 std::to_string(n) + " bytes");
            throw FineCopione{};
        }
        std::uint8_t buffer[512];
        const ssize_t letti = ::read(master_, buffer, std::min(sizeof buffer, n - b.size()));
        if (letti <= 0) throw FineCopione{};
        b.insert(b.end(), buffer, buffer + letti);
    }
    return b;
}

void DecoderSuPty::Attendi(const std::string& parola) {
    const Bytes letti = Leggi(parola.size());
    if (letti == Bytes(parola.begin(), parola.end())) return;
    errori.push_back("expected " + parola + ", got " + std::string(letti.begin(), letti.end()));
    throw FineCopione{};
}

// The messages are built with the program's own protocol A helpers: what these tests look at is the port, and the
// protocol's bytes are checked against scripts of their own elsewhere.
void DecoderSuPty::InviaA(const Bytes& lista) {
    using namespace protocollo_a;
    Attendi("DB4EU");
    Scrivi("2ACK3");
    // The program calls again while the answer is on its way.
    Bytes parola = Leggi(DimensioneParola);
    while (parola == Bytes{'D', 'B', '4', 'E', 'U'})
        parola = Leggi(DimensioneParola);
    if (parola != Bytes{'2', 'N', 'X', 'T', '3'}) {
        errori.push_back("expected 2NXT3 after the calls, got " + std::string(parola.begin(), parola.end()));
        throw FineCopione{};
    }
    const auto header = HeaderTrasferimento(lista.size(), LISTA_RECZ47);
    Scrivi(Bytes(header.begin(), header.end()));
    Attendi("2ACK3");
    Scrivi("2NXT3");
    for (int i = 0; i < NumeroPacchetti(lista.size(), LISTA_RECZ47); ++i) {
        const auto inizio = lista.begin() + static_cast<std::ptrdiff_t>(i * DimensionePacchetto);
        const Bytes dati(inizio, inizio + static_cast<std::ptrdiff_t>(DimensionePacchetto));
        const auto intestazione = HeaderPacchetto(i, dati.data());
        Scrivi(Bytes(intestazione.begin(), intestazione.end()));
        Attendi("2ACK3");
        Scrivi(dati);
        Attendi("2ACK3");
    }
    for (const char* fine : {"2DLD3", "2DBD3", "2DVD3"})
        Attendi(fine);
}
