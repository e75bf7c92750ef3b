#include "platform/http/StratoZstd.h"

StratoZstd::StratoZstd(Frame frame) : flusso_(ZSTD_createDStream()), frame_(frame) {}

StratoZstd::~StratoZstd() {
    ZSTD_freeDStream(flusso_);
}

bool StratoZstd::Espandi(std::string_view dati, const UscitaStrato& uscita) {
    if (!flusso_) return false;
    // Asked with nothing to read after a frame's end, zstd would wait for the next frame and no longer say where
    // the last one ended.
    if (dati.empty()) return true;
    if (fineDiFrame_ && frame_ == Frame::Uno) return false;
    ZSTD_inBuffer entrata{dati.data(), dati.size(), 0};
    uscita_.resize(PezzoEspanso);
    for (;;) {
        ZSTD_outBuffer pezzo{uscita_.data(), uscita_.size(), 0};
        const std::size_t esito = ZSTD_decompressStream(flusso_, &pezzo, &entrata);
        if (ZSTD_isError(esito)) return false;
        if (pezzo.pos > 0 && !uscita({uscita_.data(), pezzo.pos})) return true;
        fineDiFrame_ = esito == 0;
        if (entrata.pos == entrata.size && (fineDiFrame_ || pezzo.pos < pezzo.size)) return true;
        if (fineDiFrame_ && frame_ == Frame::Uno) return false; // a second frame follows
    }
}
