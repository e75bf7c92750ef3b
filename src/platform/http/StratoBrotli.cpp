/*
 * Runs the bytes through one brotli decoder kept across calls, so a stream may come cut anywhere,
 * and passes on what it yields in pieces of at most PezzoEspanso.
 */
#include "platform/http/StratoBrotli.h"

StratoBrotli::StratoBrotli() : stato_(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)) {}

StratoBrotli::~StratoBrotli() {
    if (stato_) BrotliDecoderDestroyInstance(stato_);
}

bool StratoBrotli::Espandi(std::string_view dati, const UscitaStrato& uscita) {
    if (finito_) return dati.empty();
    if (!stato_) return false;
    auto entrata = reinterpret_cast<const std::uint8_t*>(dati.data());
    std::size_t restanti = dati.size();
    uscita_.resize(PezzoEspanso);
    for (;;) {
        std::uint8_t* scrivi = uscita_.data();
        std::size_t spazio = uscita_.size();
        const BrotliDecoderResult esito =
            BrotliDecoderDecompressStream(stato_, &restanti, &entrata, &spazio, &scrivi, nullptr);
        if (esito == BROTLI_DECODER_RESULT_ERROR) return false;
        const std::size_t prodotti = uscita_.size() - spazio;
        // A stop returns before the end is noted: finito_ stays false even if this piece was the
        // last.
        if (prodotti > 0 && !uscita({reinterpret_cast<const char*>(uscita_.data()), prodotti})) return true;
        if (esito == BROTLI_DECODER_RESULT_SUCCESS) {
            finito_ = true;
            return restanti == 0;
        }
        // A full buffer goes round again, from where the decoder left entrata and restanti.
        if (esito == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) return true;
    }
}
