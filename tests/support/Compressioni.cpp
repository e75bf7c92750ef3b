/*
 * Compresses a text in memory with zlib, Brotli or Zstandard. The three zlib forms share one
 * helper and differ only in the window argument. Each path sizes its buffer by the library's
 * worst-case bound, compresses in one call, throws std::runtime_error on failure and trims the
 * buffer to the bytes written.
 */
#include "support/Compressioni.h"

#include <brotli/encode.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdint>
#include <stdexcept>

namespace {

std::string Zlib(std::string_view testo, int finestra) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, finestra, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("zlib");
    std::string compresso(deflateBound(&z, static_cast<uLong>(testo.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(testo.data()));
    z.avail_in = static_cast<uInt>(testo.size());
    z.next_out = reinterpret_cast<Bytef*>(compresso.data());
    z.avail_out = static_cast<uInt>(compresso.size());
    // With room for the worst case a single Z_FINISH call reaches Z_STREAM_END; its result is kept
    // so that deflateEnd frees the state before any throw.
    const int esito = deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (esito != Z_STREAM_END) throw std::runtime_error("zlib");
    compresso.resize(z.total_out);
    return compresso;
}

} // namespace

std::string Gzip(std::string_view testo) {
    // 15 + 16 = 31 asks zlib for a gzip header and trailer.
    return Zlib(testo, MAX_WBITS + 16);
}

std::string DeflateZlib(std::string_view testo) {
    return Zlib(testo, MAX_WBITS);
}

std::string DeflateNudo(std::string_view testo) {
    // Negative window bits give raw deflate, without header or checksum.
    return Zlib(testo, -MAX_WBITS);
}

std::string Brotli(std::string_view testo) {
    // Goes in as the buffer's capacity and comes back as the compressed size.
    std::size_t misura = BrotliEncoderMaxCompressedSize(testo.size());
    std::string compresso(misura, '\0');
    if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, testo.size(),
                               reinterpret_cast<const std::uint8_t*>(testo.data()), &misura,
                               reinterpret_cast<std::uint8_t*>(compresso.data())))
        throw std::runtime_error("brotli");
    compresso.resize(misura);
    return compresso;
}

std::string Zstd(std::string_view testo, bool conChecksum) {
    ZSTD_CCtx* contesto = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(contesto, ZSTD_c_checksumFlag, conChecksum ? 1 : 0);
    std::string compresso(ZSTD_compressBound(testo.size()), '\0');
    const std::size_t misura = ZSTD_compress2(contesto, compresso.data(), compresso.size(), testo.data(), testo.size());
    // Freed before the check, so a throw does not leak the context.
    ZSTD_freeCCtx(contesto);
    if (ZSTD_isError(misura)) throw std::runtime_error("zstd");
    compresso.resize(misura);
    return compresso;
}
