/*
 * Maps a path to a list type, once for opening and once for saving. The extension, compared in
 * upper case, settles it; only when opening does BIN fall back on probing the first 128 bytes. An
 * unknown extension gives LISTA_NDP on opening but keeps the current type on saving.
 */
#include "native/TipoFile.h"

#include <array>
#include <cstring>
#include <fstream>

#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Record.h"

namespace {

std::string EstensioneMaiuscola(const std::string& percorso) {
    return MaiuscoloTesto(EstensioneFile(percorso));
}

constexpr std::size_t LunghezzaSonda = 128; // the longer of the two headers (0x55AA55AA 64 bytes, WCXT 128)
constexpr std::uint32_t MagicDL9200 = 0x55AA55AAu;
constexpr std::uint32_t ModelloRECQB8 = 0x07F2D241u;

std::uint32_t LongBigEndian(const std::array<unsigned char, LunghezzaSonda>& b, std::size_t p) {
    return (std::uint32_t{b[p]} << 24) | (std::uint32_t{b[p + 1]} << 16) | (std::uint32_t{b[p + 2]} << 8) |
           std::uint32_t{b[p + 3]};
}

} // namespace

std::int16_t TipoListaDaHeader(const std::string& percorso, bool distingueModello) {
    // A short or unreadable file reads as zeros past its end, so it fails every test whose bytes it lacks.
    std::array<unsigned char, LunghezzaSonda> b{};
    std::ifstream f(percorso, std::ios::binary);
    if (f) f.read(reinterpret_cast<char*>(b.data()), b.size());

    // The number at offset 24 counts only when the caller wants models told apart; otherwise this
    // tag always gives LISTA_RECT7.
    if (LongBigEndian(b, 0) == MagicDL9200) {
        if (distingueModello && LongBigEndian(b, 24) == ModelloRECQB8) return LISTA_RECQB8;
        return LISTA_RECT7;
    }
    if (std::memcmp(b.data(), "WCXT", 4) == 0) {
        if (std::memcmp(b.data() + 4, "5351", 4) == 0 || std::memcmp(b.data() + 4, "6351", 4) == 0) return LISTA_RECT5;
        return LISTA_DLT6;
    }
    // A file that cannot be opened also ends here, so the caller gets a type and not an error.
    return LISTA_NDP;
}

std::int16_t TipoListaDaFile(const std::string& percorso, bool distingueModello) {
    const std::string est = EstensioneMaiuscola(percorso);
    if (est == "Z47" || est == "WDB") return LISTA_RECZ47;
    if (est == "QVS") return LISTA_DL4700;
    if (est == "QVP") return LISTA_DL9200;
    if (est == "QV2") return LISTA_RECT7;
    if (est == "QVB") return LISTA_RECQB8;
    if (est == "BIN") return TipoListaDaHeader(percorso, distingueModello);
    return LISTA_NDP;
}

std::int16_t TipoListaDaEstensioneSalva(const std::string& percorso, std::int16_t tipoAttuale) {
    const std::string est = EstensioneMaiuscola(percorso);
    if (est == "Z47" || est == "WDB") return LISTA_RECZ47;
    if (est == "QVS") return LISTA_DL4700;
    if (est == "QVP") return LISTA_DL9200;
    // No header is read when saving, so BIN goes by name alone to LISTA_RECT7, while
    // TipoListaDaFile would look inside the file.
    if (est == "BIN" || est == "QV2") return LISTA_RECT7;
    if (est == "QVB") return LISTA_RECQB8;
    if (est == "NDP" || est == "CNDP") return LISTA_NDP;
    return tipoAttuale;
}
