#include "clipboard/BufferCopia.h"

#include "model/ChiaviTenute.h"
#include "model/Modello.h"
#include "model/SeguiChiaviProvider.h"
#include "platform/StatoProgramma.h"

BufferCopia& Buffer() {
    static BufferCopia buffer;
    return buffer;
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

// The keys a buffer still uses: the links of its channels, the keys of cut records (a paste finds their originals by
// them and moves them with their keys) and the channels of cut favourite entries. Copies take new keys when pasted.
template <class T, class F>
void Segna(const std::vector<T>& buffer, std::int16_t conteggio, ChiaviUsate& usate, F chiave) {
    for (const auto& r : ContenutoBuffer(buffer, conteggio))
        SegnaChiave(usate, chiave(r));
}

void SegnaTenute(GenereChiave genere, ChiaviUsate& usate) {
    const auto& b = Buffer();
    const auto& m = Lista();
    if (genere == GenereChiave::Canale) {
        if (!b.ModoCopiaCanali) Segna(b.BufferCanali, m.NumCopiaCanali, usate, [](auto& c) { return c.IdCanale; });
        Segna(b.BufferVociPreferito, m.NumCopiaPreferiti, usate, [](std::int16_t k) { return k; });
        return;
    }
    Segna(b.BufferCanali, m.NumCopiaCanali, usate, [](auto& c) { return c.IdTransponder; });
    if (!b.ModoCopiaTransponder)
        Segna(b.BufferTransponder, m.NumCopiaTransponder, usate, [](auto& t) { return t.IdTransponder; });
}

// A key the tables no longer use names a gone record: a buffered record keyed so takes a new key when pasted, a
// channel linked so has lost its transponder, an entry so has lost its channel.
void Dimentica(std::int16_t& chiave, const ChiaviUsate& usate) {
    if (!ChiaveUsata(usate, chiave)) chiave = SenzaChiave;
}

void DimenticaTenute(GenereChiave genere, const ChiaviUsate& usate) {
    auto& b = Buffer();
    if (genere == GenereChiave::Canale) {
        for (auto& c : b.BufferCanali)
            Dimentica(c.IdCanale, usate);
        for (auto& k : b.BufferVociPreferito)
            Dimentica(k, usate);
        return;
    }
    for (auto& c : b.BufferCanali)
        Dimentica(c.IdTransponder, usate);
    for (auto& t : b.BufferTransponder)
        Dimentica(t.IdTransponder, usate);
}
const bool tenute = (TieniChiavi({SegnaTenute, DimenticaTenute}), true);
} // namespace
