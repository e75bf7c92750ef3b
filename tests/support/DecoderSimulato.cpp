#include "support/DecoderSimulato.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace {

struct Fine {};

} // namespace

DecoderSimulato::DecoderSimulato(Scenario scenario) : scenario_(std::move(scenario)) {
    char nome[256] = {};
    if (::openpty(&master_, &slave_, nome, nullptr, nullptr) != 0) return;
    percorso_ = nome;
    // Raw from the start: bytes the decoder writes before the program has set the line up are not echoed back
    // or held as a line. The test keeps the slave side open, so the program's closing never hangs the line up.
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
}

DecoderSimulato::~DecoderSimulato() {
    Termina();
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

void DecoderSimulato::Avvia(std::function<void(DecoderSimulato&)> copione) {
    thread_ = std::thread([this, copione = std::move(copione)] {
        try {
            copione(*this);
            completato = true;
        } catch (const Fine&) {
        }
    });
}

void DecoderSimulato::Termina() {
    fine_ = true;
    if (thread_.joinable()) thread_.join();
}

void DecoderSimulato::Interrompi() {
    throw Fine{};
}

void DecoderSimulato::Scrivi(const Bytes& dati) {
    std::size_t scritti = 0;
    while (scritti < dati.size() && master_ >= 0) {
        const ssize_t n = ::write(master_, dati.data() + scritti, dati.size() - scritti);
        if (n > 0) {
            scritti += static_cast<std::size_t>(n);
            continue;
        }
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, 10);
        if (fine_) Interrompi();
    }
}

Bytes DecoderSimulato::Leggi(std::size_t n) {
    Bytes b;
    const auto scadenza = std::chrono::steady_clock::now() + limiteLettura;
    while (b.size() < n) {
        if (fine_ || master_ < 0 || std::chrono::steady_clock::now() >= scadenza) Interrompi();
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0) continue;
        std::uint8_t buf[2048];
        const ssize_t r = ::read(master_, buf, std::min(sizeof buf, n - b.size()));
        if (r < 0) Interrompi();
        b.insert(b.end(), buf, buf + r);
    }
    return b;
}

std::string DecoderSimulato::LeggiTesto(std::size_t n) {
    const Bytes b = Leggi(n);
    return std::string(b.begin(), b.end());
}

void DecoderSimulato::Attendi(const Bytes& atteso, const std::string& cosa) {
    if (Leggi(atteso.size()) != atteso) {
        Errore("expected " + cosa);
        Interrompi();
    }
}

void DecoderSimulato::Fase(const std::string& nome) {
    fasi.push_back(nome);
    ++fasiRaggiunte_;
    if (colpito_ || nome != scenario_.fase) return;
    switch (scenario_.guasto) {
    case Guasto::Silenzio:
        colpito_ = true;
        Interrompi();
    case Guasto::Stop:
        colpito_ = true;
        stop_ = true;
        Interrompi();
    case Guasto::ChiudiMaster:
        colpito_ = true;
        ::close(master_);
        master_ = -1;
        Interrompi();
    default:
        return;
    }
}

bool DecoderSimulato::Altera(const std::string& nome, Guasto tipo) {
    if (colpito_ || nome != scenario_.fase || tipo != scenario_.guasto) return false;
    colpito_ = !scenario_.sempre;
    return true;
}

void DecoderSimulato::Errore(const std::string& testo) {
    errori.push_back(testo);
}
