/*
 * Locates the bytes of a file that hold the database. In an image it hops from chunk header to
 * chunk header by the relative offset each one stores, until a name field contains "userdb"; for a
 * dump it answers with the whole file without looking inside. The result is a pair of offsets into
 * the caller's bytes, not a copy.
 */
#include "formats/ali/AreaDatabaseALi.h"

#include <algorithm>
#include <string_view>

#include "platform/file/LettoreByte.h"

namespace {

constexpr std::size_t OffsetLunghezza = 4;
constexpr std::size_t OffsetSuccessivo = 8;
constexpr std::size_t OffsetNome = 16;
constexpr std::size_t LunghezzaNome = 16;
// The chunk's length counts from this offset of its header.
constexpr std::size_t InizioLunghezza = 16;

bool ChunkDatabase(std::span<const std::uint8_t> nome) {
    const std::string_view testo(reinterpret_cast<const char*>(nome.data()), nome.size());
    return testo.find("userdb") != std::string_view::npos;
}

} // namespace

std::optional<AreaDatabaseALi> TrovaDatabaseInImmagine(std::span<const std::uint8_t> dati) {
    const LettoreByte file(dati);
    std::size_t pos = 0;
    // The test on pos comes first: the unsigned difference would wrap round once a jump has landed
    // past the end.
    while (pos <= dati.size() && dati.size() - pos >= LunghezzaIntestazioneChunk) {
        if (ChunkDatabase(dati.subspan(pos + OffsetNome, LunghezzaNome))) {
            const std::size_t lunghezza = file.U32BEAt(pos + OffsetLunghezza);
            AreaDatabaseALi area;
            area.base = pos + LunghezzaIntestazioneChunk;
            // With the header at 0, a length of 1000 ends the area at 1016. A length of 112 or
            // less gives an empty area, and one too large stops at the file's end.
            area.fine = std::clamp(pos + InizioLunghezza + lunghezza, area.base, dati.size());
            return area;
        }
        const auto salto = static_cast<std::int32_t>(file.U32BEAt(pos + OffsetSuccessivo));
        // An offset of 0 stands for a header that follows directly, 128 bytes on.
        if (salto == 0) {
            pos += LunghezzaIntestazioneChunk;
        } else if (salto < 0) {
            return std::nullopt;
        } else {
            pos += static_cast<std::size_t>(salto);
        }
    }
    return std::nullopt;
}

std::optional<AreaDatabaseALi> TrovaAreaDatabase(std::span<const std::uint8_t> dati, bool immagine) {
    if (immagine) return TrovaDatabaseInImmagine(dati);
    return AreaDatabaseALi{0, dati.size()};
}
