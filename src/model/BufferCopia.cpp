#include "model/BufferCopia.h"

#include <span>

#include "model/ChiaviTenute.h"
#include "model/Modello.h"
#include "model/SeguiChiaviProvider.h"
#include "platform/programma/StatoProgramma.h"

namespace {
std::uint64_t versione = 0;
BufferCopia& Conservato() {
    static BufferCopia buffer;
    return buffer;
}
} // namespace

BufferCopia& Buffer() {
    ++versione;
    return Conservato();
}
const BufferCopia& BufferLetto() {
    return Conservato();
}
std::uint64_t VersioneBuffer() {
    return versione;
}

namespace {
const AzzeramentoStato azzera([] { Buffer() = BufferCopia{}; });

// A buffered channel's provider follows a renumbering of the provider keys. A key that no provider held when the
// keys were renumbered names none afterwards: the restarted keys could give it to another provider.
void SeguiProvider(const NuoveChiaviProvider& nuove) {
    for (auto& c : Buffer().BufferCanali)
        if (c.IdProvider != -1)
            c.IdProvider = static_cast<std::int16_t>(nuove[static_cast<std::uint16_t>(c.IdProvider)]);
}
const bool seguiProvider = (SeguiChiaviProvider(SeguiProvider), true);

// The items a buffer holds now, in place.
template <class T> std::span<T> Contenuto(std::vector<T>& storage, std::int16_t conteggio) {
    return {storage.data(), ElementiBuffer(storage, conteggio)};
}

// The keys a buffer still uses: the links of its channels, the keys of cut records (a paste finds their originals by
// them and moves them with their keys) and the channels of cut favourite entries. Copies take new keys when pasted.
// Each is given as a reference, for the holder to mark it, or to forget it.
template <class F> void OgniChiaveTenuta(GenereChiave genere, F f) {
    auto& b = Buffer();
    const auto& m = Lista();
    auto canali = Contenuto(b.BufferCanali, m.NumCopiaCanali);
    if (genere == GenereChiave::Canale) {
        if (!b.ModoCopiaCanali)
            for (auto& c : canali)
                f(c.IdCanale);
        for (auto& k : Contenuto(b.BufferVociPreferito, m.NumCopiaPreferiti))
            f(k);
        return;
    }
    for (auto& c : canali)
        f(c.IdTransponder);
    if (!b.ModoCopiaTransponder)
        for (auto& t : Contenuto(b.BufferTransponder, m.NumCopiaTransponder))
            f(t.IdTransponder);
}

void SegnaTenute(GenereChiave genere, ChiaviUsate& usate) {
    OgniChiaveTenuta(genere, [&](std::int16_t chiave) { SegnaChiave(usate, chiave); });
}

// A key the tables no longer use names a gone record: a buffered record keyed so takes a new key when pasted, a
// channel linked so has lost its transponder, an entry so has lost its channel.
void DimenticaTenute(GenereChiave genere, const ChiaviUsate& usate) {
    OgniChiaveTenuta(genere, [&](std::int16_t& chiave) {
        if (!ChiaveUsata(usate, chiave)) chiave = SenzaChiave;
    });
}
const bool tenute = (TieniChiavi({SegnaTenute, DimenticaTenute}), true);
} // namespace
