#include "model/TaglioInAttesa.h"

#include <bitset>

#include "model/BufferCopia.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"

namespace {

using Chiavi = std::bitset<65536>;

std::size_t Indice(std::int16_t chiave) {
    return static_cast<std::uint16_t>(chiave);
}

// The keys of the records each waiting cut holds, worked out once for a state of the buffers, so that a row drawn
// costs one look-up.
struct Tenuti {
    StatoTagli stato;
    Chiavi canali, transponder, satelliti, voci;
    std::uint64_t gruppoVoci = 0; // 0: no entries wait
};

template <class T, class F> void Segna(Chiavi& chiavi, const std::vector<T>& buffer, std::int16_t conteggio, F chiave) {
    const std::size_t n = ElementiBuffer(buffer, conteggio);
    for (std::size_t i = 0; i < n; ++i)
        chiavi.set(Indice(chiave(buffer[i])));
}

void Ricostruisci(Tenuti& t, const StatoTagli& stato) {
    const auto& b = BufferLetto();
    const auto& m = Lista();
    t.stato = stato;
    t.canali.reset();
    t.transponder.reset();
    t.satelliti.reset();
    t.voci.reset();
    // Copies take no record along: only a cut holds the records it was taken from.
    if (!b.ModoCopiaCanali)
        Segna(t.canali, b.BufferCanali, m.NumCopiaCanali, [](const DatiCanale& c) { return c.IdCanale; });
    if (!b.ModoCopiaTransponder)
        Segna(t.transponder, b.BufferTransponder, m.NumCopiaTransponder,
              [](const DatiTransponder& r) { return r.IdTransponder; });
    Segna(t.satelliti, b.BufferSatelliti, m.NumCopiaSatelliti, [](const DatiSatellite& s) { return s.IdSatellite; });
    Segna(t.voci, b.BufferVociPreferito, m.NumCopiaPreferiti, [](std::int16_t k) { return k; });
    t.gruppoVoci = m.NumCopiaPreferiti > 0 ? b.GruppoVociPreferito : 0;
}

// At the start no count is above 0: nothing waits, as the empty keys say.
const Tenuti& TenutiOra() {
    static Tenuti tenuti;
    const StatoTagli stato = StatoDeiTagli();
    if (!(tenuti.stato == stato)) Ricostruisci(tenuti, stato);
    return tenuti;
}

// The channel key of entry riga of the group the entries view shows, when that group is the one the entries were cut
// from; nullptr otherwise.
const std::int16_t* CanaleDellaVoce(int riga, std::uint64_t gruppoTagliato) {
    if (gruppoTagliato == 0) return nullptr;
    const int g = ServiziVista().GruppoDelleVoci();
    if (IdentitaGruppo(g) != gruppoTagliato) return nullptr;
    const auto& gruppo = Lista().TabPreferiti[static_cast<std::size_t>(g)];
    const auto k = static_cast<std::size_t>(riga - 1);
    return riga <= gruppo.NumVoci && k < gruppo.IdCanali.size() ? &gruppo.IdCanali[k] : nullptr;
}

} // namespace

StatoTagli StatoDeiTagli() {
    const auto& m = Lista();
    return {VersioneBuffer(), {m.NumCopiaCanali, m.NumCopiaTransponder, m.NumCopiaSatelliti, m.NumCopiaPreferiti}};
}

bool RigaTagliata(Vista v, int riga) {
    if (riga < 1) return false;
    const auto& m = Lista();
    const auto& t = TenutiOra();
    const auto r = static_cast<std::size_t>(riga - 1);
    switch (v) {
    case Vista::Canali:
        return r < m.TabCanali.size() && t.canali.test(Indice(m.TabCanali[r].IdCanale));
    case Vista::Transponder:
        return r < m.TabTransponder.size() && t.transponder.test(Indice(m.TabTransponder[r].IdTransponder));
    case Vista::Satelliti:
        return r < m.TabSatelliti.size() && t.satelliti.test(Indice(m.TabSatelliti[r].IdSatellite));
    case Vista::Preferiti:
        return false;
    case Vista::CanaliPre: {
        const std::int16_t* canale = CanaleDellaVoce(riga, t.gruppoVoci);
        return canale != nullptr && t.voci.test(Indice(*canale));
    }
    }
    return false;
}
