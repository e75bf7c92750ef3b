#include "platform/seriale/PortaSerialePosix.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/attese/Attesa.h"

namespace {

// Raw bytes at 115200 baud, 8 data bits, no parity, one stop bit. The lists carry 0x11, 0x13 and 0x03 as data,
// so neither software nor hardware flow control may be on, and no byte may be turned into a signal or a line
// ending. Reads never block: the waits are done with poll().
bool ImpostaLinea(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return false;
    ::cfmakeraw(&t);
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    t.c_iflag |= IGNBRK;
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, B115200) != 0 || ::cfsetospeed(&t, B115200) != 0) return false;
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

bool ErroreDispositivoPerso(int errore) {
    return errore == EIO || errore == ENXIO || errore == ENODEV || errore == EBADF;
}

} // namespace

PortaSerialePosix::~PortaSerialePosix() {
    Chiudi();
}

bool PortaSerialePosix::Apri(const std::string& dispositivo) {
    Chiudi();
    // The path names the device and nothing else: a name cut short at a zero byte would open another one.
    if (dispositivo.empty() || dispositivo.find('\0') != std::string::npos) return false;
    const int fd = ::open(dispositivo.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Only terminal devices are ports; the exclusive mode keeps a second program off the line while a list
    // travels. Bytes that came before the port was opened (a decoder's late answers to a transfer that was
    // stopped) belong to no transfer of this opening, and read first they would fail it at once: the input is
    // dropped once the line is set up, before anything is sent, so every answer the transfer waits for comes later.
    if (!::isatty(fd) || ::ioctl(fd, TIOCEXCL) != 0 || !ImpostaLinea(fd) || ::tcflush(fd, TCIFLUSH) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool PortaSerialePosix::Chiudi() {
    if (fd_ < 0) return true;
    ::ioctl(fd_, TIOCNXCL);
    // The descriptor is gone after close() whatever it returns: it is never closed a second time.
    const bool chiusa = ::close(fd_) == 0;
    fd_ = -1;
    return chiusa;
}

EsitoScrittura PortaSerialePosix::Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds limite) {
    if (fd_ < 0) return EsitoScrittura::NonScritto;
    const auto scadenza = Ora() + limite;
    std::size_t scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(fd_, dati.data() + scritti, dati.size() - scritti);
        if (n > 0) {
            scritti += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN)
            return ErroreDispositivoPerso(errno) ? EsitoScrittura::PortaPersa : EsitoScrittura::NonScritto;
        const auto rimasto = TempoRimasto(scadenza);
        if (rimasto.count() <= 0) return EsitoScrittura::NonScritto;
        pollfd p{fd_, POLLOUT, 0};
        const int r = ::poll(&p, 1, static_cast<int>(rimasto.count()));
        if (r < 0 && errno != EINTR) return EsitoScrittura::PortaPersa;
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return EsitoScrittura::PortaPersa;
    }
    SvuotaUscita();
    return EsitoScrittura::Scritto;
}

StatoIngresso PortaSerialePosix::AttendiIngresso(std::chrono::milliseconds limite) {
    if (fd_ < 0) return StatoIngresso::PortaPersa;
    pollfd p{fd_, POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(limite.count()));
    if (r < 0) return errno == EINTR ? StatoIngresso::Nessuno : StatoIngresso::PortaPersa;
    if (r == 0) return StatoIngresso::Nessuno;
    // A hang-up (the adapter unplugged, the other end of a pseudo-terminal closed) also reads as readable; the
    // data of a hung-up line is gone, so the hang-up wins.
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return StatoIngresso::PortaPersa;
    return StatoIngresso::Dati;
}

EsitoLetturaPorta PortaSerialePosix::LeggiArrivati(std::span<std::uint8_t> buffer) {
    EsitoLetturaPorta esito;
    if (fd_ < 0) {
        esito.portaPersa = true;
        return esito;
    }
    while (esito.letti < buffer.size()) {
        const ssize_t n = ::read(fd_, buffer.data() + esito.letti, buffer.size() - esito.letti);
        if (n > 0) {
            esito.letti += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && ErroreDispositivoPerso(errno)) esito.portaPersa = true;
        // A raw line reads 0 bytes both when nothing has come and after a hang-up; poll tells them apart.
        if (n == 0 && AttendiIngresso(std::chrono::milliseconds{0}) == StatoIngresso::PortaPersa)
            esito.portaPersa = true;
        break;
    }
    return esito;
}

void PortaSerialePosix::SvuotaUscita() {
    if (fd_ < 0) return;
    while (::tcdrain(fd_) != 0 && errno == EINTR) {
    }
}
