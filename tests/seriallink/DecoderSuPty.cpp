#include "DecoderSuPty.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "model/Record.h"
#include "seriallink/ProtocolloA.h"

namespace {

struct FineCopione {};

// Far above what any step needs, so that a busy machine never ends the script; a script waiting for a program
// that has already failed is ended by Termina.
constexpr auto LimitePasso = std::chrono::seconds(30);

} // namespace

DecoderSuPty::DecoderSuPty() {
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
    Termina();
    ::close(slave_);
    ::close(master_);
}

void DecoderSuPty::ScriviPrimaDellApertura(const Bytes& dati) {
    Scrivi(dati);
    // The kernel hands the bytes on to the line's input by itself, a moment later.
    pollfd p{slave_, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 10000), 1) << "the bytes never reached the line";
}

void DecoderSuPty::AvviaInvioA(const Bytes& lista) {
    Termina();
    fine_ = false;
    completato_ = false;
    thread_ = std::thread([this, lista] {
        try {
            InviaA(lista);
            completato_ = true;
        } catch (const FineCopione&) {
        }
    });
}

bool DecoderSuPty::Termina() {
    fine_ = true;
    if (thread_.joinable()) thread_.join();
    return completato_;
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
    const auto scadenza = std::chrono::steady_clock::now() + LimitePasso;
    while (b.size() < n) {
        if (fine_ || std::chrono::steady_clock::now() >= scadenza) throw FineCopione{};
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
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
    Bytes parola = Leggi(DimensioneParola);
    while (parola == Bytes{'D', 'B', '4', 'E', 'U'})
        parola = Leggi(DimensioneParola);
    if (parola != Bytes{'2', 'N', 'X', 'T', '3'}) errori.push_back("expected 2NXT3 after the calls");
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
