#include "platform/qt/x11/ByteAParte.h"

#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

std::atomic<std::size_t>& Contati() {
    static std::atomic<std::size_t> tenuti{0};
    return tenuti;
}

// n bytes in whole pages.
std::size_t InPagine(std::size_t n) {
    static const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (n + pagina - 1) / pagina * pagina;
}

// Room that holds no page: the system counts none of it against the memory it has promised, and gives a page only
// once it is made writable and written.
void* Riserva(void* dove, std::size_t n, int altre) {
    return ::mmap(dove, n, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | altre, -1, 0);
}

} // namespace

ByteAParte::ByteAParte(std::size_t limite) : limite_(limite), riservati_(InPagine(limite)) {
    if (riservati_ == 0) return;
    void* stanza = Riserva(nullptr, riservati_, 0);
    if (stanza == MAP_FAILED) throw std::bad_alloc();
    inizio_ = static_cast<char*>(stanza);
}

ByteAParte::~ByteAParte() {
    Libera();
}

ByteAParte::ByteAParte(ByteAParte&& altro) noexcept
    : inizio_(std::exchange(altro.inizio_, nullptr)), limite_(std::exchange(altro.limite_, 0)),
      riservati_(std::exchange(altro.riservati_, 0)), presi_(std::exchange(altro.presi_, 0)),
      dimensione_(std::exchange(altro.dimensione_, 0)) {}

ByteAParte& ByteAParte::operator=(ByteAParte&& altro) noexcept {
    if (this == &altro) return *this;
    Libera();
    inizio_ = std::exchange(altro.inizio_, nullptr);
    limite_ = std::exchange(altro.limite_, 0);
    riservati_ = std::exchange(altro.riservati_, 0);
    presi_ = std::exchange(altro.presi_, 0);
    dimensione_ = std::exchange(altro.dimensione_, 0);
    return *this;
}

void ByteAParte::Libera() noexcept {
    if (!inizio_) return;
    ::munmap(inizio_, riservati_);
    Contati() -= presi_;
    inizio_ = nullptr;
    limite_ = riservati_ = presi_ = dimensione_ = 0;
}

void ByteAParte::Aggiungi(const char* dati, std::size_t n) {
    if (n == 0) return;
    if (n > Spazio()) throw std::length_error("ByteAParte: more bytes than its room");
    const std::size_t servono = InPagine(dimensione_ + n);
    if (servono > presi_) {
        if (::mprotect(inizio_ + presi_, servono - presi_, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
        Contati() += servono - presi_;
        presi_ = servono;
    }
    std::memcpy(inizio_ + dimensione_, dati, n);
    dimensione_ += n;
}

// The pages past the bytes kept are replaced by reserved room again: their content goes back to the system.
void ByteAParte::Tronca(std::size_t n) {
    if (n >= dimensione_) return;
    dimensione_ = n;
    const std::size_t servono = InPagine(n);
    if (servono >= presi_) return;
    if (Riserva(inizio_ + servono, presi_ - servono, MAP_FIXED) == MAP_FAILED) return;
    Contati() -= presi_ - servono;
    presi_ = servono;
}

std::size_t ByteAParte::Tenuti() {
    return Contati();
}
