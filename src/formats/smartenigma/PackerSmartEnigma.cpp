#include "formats/smartenigma/PackerSmartEnigma.h"

#include <algorithm>
#include <array>
#include <zlib.h>

#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::array<std::uint8_t, 4> TagPayload = {'V', 'S', 'Z', '1'};
constexpr std::size_t DimTestaPayload = 8;
// Far above the largest list the layout can hold when written by us (about 2 MB), so that a corrupted length
// cannot make us reserve gigabytes.
constexpr std::uint32_t MassimoSpacchettato = 64u * 1024u * 1024u;

std::vector<std::uint8_t> Comprimi(std::span<const std::uint8_t> dati) {
    uLongf dimensione = compressBound(static_cast<uLong>(dati.size()));
    std::vector<std::uint8_t> uscita(dimensione);
    if (compress2(uscita.data(), &dimensione, dati.data(), static_cast<uLong>(dati.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK)
        throw ErroreRuntime::MemoriaEsaurita();
    uscita.resize(dimensione);
    return uscita;
}

// Inflates exactly `attesi` bytes from a stream that must end there; false when it does not.
bool Espandi(std::span<const std::uint8_t> compresso, std::vector<std::uint8_t>& uscita) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(compresso.data());
    z.avail_in = static_cast<uInt>(compresso.size());
    z.next_out = uscita.data();
    z.avail_out = static_cast<uInt>(uscita.size());
    const int esito = inflate(&z, Z_FINISH);
    const bool completo = esito == Z_STREAM_END && z.avail_out == 0;
    inflateEnd(&z);
    return completo;
}

} // namespace

std::vector<std::uint8_t> SMARTCompressList(std::span<const std::uint8_t> spacchettato, const InfoSmartEnigma& info) {
    ScrittoreByte w;
    ScriviInfoSmartEnigma(w, info);
    w.Blocco(TagPayload);
    w.U32LE(static_cast<std::uint32_t>(spacchettato.size()));
    w.Blocco(Comprimi(spacchettato));
    return std::move(w.Dati());
}

ListaSpacchettata SMARTDeCompressList(std::span<const std::uint8_t> file) {
    ListaSpacchettata l;
    // Only a whole tag names the payload ours; anything else is another program's packing.
    const auto inizio = file.subspan(std::min(file.size(), DimInfoSmartEnigma));
    if (inizio.size() < TagPayload.size() || !std::equal(TagPayload.begin(), TagPayload.end(), inizio.begin())) {
        l.esito = EsitoSpacchettamento::NonSupportato;
        return l;
    }
    if (inizio.size() < DimTestaPayload) return l;
    LettoreByte r(inizio);
    r.Salta(TagPayload.size());
    const std::uint32_t lunghezza = r.U32LE();
    if (lunghezza > MassimoSpacchettato) return l;
    l.dati.resize(lunghezza);
    if (!Espandi(inizio.subspan(DimTestaPayload), l.dati)) {
        l.dati.clear();
        return l;
    }
    l.esito = EsitoSpacchettamento::Riuscito;
    return l;
}
