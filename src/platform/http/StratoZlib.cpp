#include "platform/http/StratoZlib.h"

namespace {

// Whether a deflate stream's first two bytes are zlib's header: deflate as its method, a window zlib can hold, and
// the header's own check. Raw deflate never opens so: its first block would have to be a stored one with padding
// bits set.
bool TestaZlib(unsigned char cmf, unsigned char flg) {
    return (cmf & 0x0f) == Z_DEFLATED && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

// Servers that send raw deflate may leave after it the four bytes of the zlib check they stripped the header of.
constexpr std::size_t CodaDeflateNudo = 4;

} // namespace

StratoZlib::StratoZlib(Formato formato) : formato_(formato) {}

StratoZlib::~StratoZlib() {
    if (avviato_) inflateEnd(&z_);
}

bool StratoZlib::Espandi(std::string_view dati, const UscitaStrato& uscita) {
    if (finito_) return DopoLaFine(dati.size());
    if (avviato_) return Inflate(dati, uscita);
    inizio_.append(dati);
    if (formato_ == Formato::Deflate && inizio_.size() < 2) return true;
    if (!Avvia(inizio_)) return false;
    const std::string primi = std::move(inizio_);
    return Inflate(primi, uscita);
}

bool StratoZlib::Avvia(std::string_view inizio) {
    // gzip, or a zlib stream sent under its name: zlib tells them apart by their header.
    int finestra = MAX_WBITS + 32;
    if (formato_ == Formato::Deflate) {
        const bool avvolto = TestaZlib(static_cast<unsigned char>(inizio[0]), static_cast<unsigned char>(inizio[1]));
        finestra = avvolto ? MAX_WBITS : -MAX_WBITS;
        codaAmmessa_ = avvolto ? 0 : CodaDeflateNudo;
    }
    avviato_ = inflateInit2(&z_, finestra) == Z_OK;
    return avviato_;
}

bool StratoZlib::Inflate(std::string_view dati, const UscitaStrato& uscita) {
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
    z_.avail_in = static_cast<uInt>(dati.size());
    uscita_.resize(PezzoEspanso);
    for (;;) {
        z_.next_out = uscita_.data();
        z_.avail_out = static_cast<uInt>(uscita_.size());
        const int esito = inflate(&z_, Z_NO_FLUSH);
        if (esito != Z_OK && esito != Z_STREAM_END && esito != Z_BUF_ERROR) return false;
        const std::size_t prodotti = uscita_.size() - z_.avail_out;
        if (prodotti > 0 && !uscita({reinterpret_cast<const char*>(uscita_.data()), prodotti})) return true;
        if (esito == Z_STREAM_END) {
            finito_ = true;
            return DopoLaFine(z_.avail_in);
        }
        if (z_.avail_in == 0 && z_.avail_out > 0) return true;
    }
}

bool StratoZlib::DopoLaFine(std::size_t n) {
    if (n > codaAmmessa_) return false;
    codaAmmessa_ -= n;
    return true;
}
