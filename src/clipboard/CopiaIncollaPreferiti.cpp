// Cut and Paste of favourite entries: the entries of the group the entries view shows are cut, and pasted at the
// current entry of the group shown at paste time, which first loses its own entries for the same channels. Within
// one group this moves entries; into another group it adds the channels there.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "clipboard/AvvisiAppunti.h"
#include "clipboard/CopiaIncolla.h"
#include "clipboard/RigheVista.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/PuntoInserimento.h"
#include "model/BufferCopia.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/PosizioniPerChiave.h"
#include "model/PostoVista.h"
#include "model/Testi.h"

namespace {

// The channel positions of the buffered keys, in buffer order, for the keys that still name a channel.
std::vector<std::pair<std::int16_t, std::int16_t>> VociDaIncollare(const std::vector<std::int16_t>& chiavi) {
    const auto indicePerChiave =
        PrimaPosizionePerChiave(Lista().TabCanali, [](const DatiCanale& c) { return c.IdCanale; });
    std::vector<std::pair<std::int16_t, std::int16_t>> voci;
    for (auto chiave : chiavi) {
        auto j = indicePerChiave[static_cast<std::uint16_t>(chiave)];
        if (j >= 0) voci.emplace_back(static_cast<std::int16_t>(j), chiave);
    }
    return voci;
}

// The removal step: the group loses its entries for the buffered channels; the others keep their marks. Returns how
// many went.
int TogliVoci(DatiPreferito& gruppo, const std::unordered_set<std::int16_t>& chiavi) {
    if (ServiziVista().NumeroRighe(Vista::CanaliPre) == 0) return 0;
    const auto n = static_cast<std::size_t>(std::max<int>(gruppo.NumVoci, 0));
    DatiPreferito restano = gruppo;
    restano.IndiciCanali.clear();
    restano.IdCanali.clear();
    int via = 0;
    for (std::size_t k = 0; k < n && k < gruppo.IdCanali.size() && k < gruppo.IndiciCanali.size(); ++k) {
        if (chiavi.count(gruppo.IdCanali[k])) {
            ++via;
            continue;
        }
        restano.IndiciCanali.push_back(gruppo.IndiciCanali[k]);
        restano.IdCanali.push_back(gruppo.IdCanali[k]);
    }
    if (via == 0) return 0;
    restano.NumVoci = static_cast<std::int16_t>(restano.IdCanali.size());
    gruppo = std::move(restano);
    ServiziVista().RiempiCanaliPreferito();
    UltimaSeNessunaSelezionata(Vista::CanaliPre);
    return via;
}

// The insertion step; false when there is no row to paste at. The user's row comes from the view, the room from the
// group itself: a view whose rows do not match the group's entries never puts a write past them.
bool InserisciVoci(DatiPreferito& gruppo, const std::vector<std::pair<std::int16_t, std::int16_t>>& voci) {
    auto& s = ServiziVista();
    const int righe = std::max<int>(gruppo.NumVoci, 0);
    PuntoInserimento::Posto posto;
    if (righe > 0) {
        const int riga = RigaDiInserimento(Vista::CanaliPre);
        if (riga == 0) return false;
        posto = PuntoInserimento::AllaRiga(std::min(riga, righe)).In(righe);
    }
    const int p = posto.inizio;
    gruppo.IndiciCanali.resize(static_cast<std::size_t>(righe));
    gruppo.IdCanali.resize(static_cast<std::size_t>(righe));
    for (std::size_t i = 0; i < voci.size(); ++i) {
        gruppo.IndiciCanali.insert(gruppo.IndiciCanali.begin() + p + static_cast<std::ptrdiff_t>(i), voci[i].first);
        gruppo.IdCanali.insert(gruppo.IdCanali.begin() + p + static_cast<std::ptrdiff_t>(i), voci[i].second);
    }
    gruppo.NumVoci = static_cast<std::int16_t>(gruppo.IdCanali.size());
    s.RiempiCanaliPreferito();
    // Into an empty group the first entry alone is selected, as a list view selects the first row added to it.
    NuoveRigheNelPosto(Vista::CanaliPre, p + 1, righe == 0 ? 1 : p + static_cast<int>(voci.size()), posto.rigaTolta);
    return true;
}

} // namespace

// The channels of the selected entries replace what the buffer held, with the group they are cut from. While the
// entries view shows no group's entries row for row, the buffer keeps what it held.
void CopiaCanaliPreferiti() {
    const auto& s = ServiziVista();
    const int g = GruppoDelleVociMostrate();
    if (g < 0) return;
    auto& b = Buffer();
    b.BufferVociPreferito.clear();
    b.GruppoVociPreferito = IdentitaGruppo(g);
    const auto& gruppo = Lista().TabPreferiti[static_cast<std::size_t>(g)];
    const int voci = std::min(
        {s.NumeroRighe(Vista::CanaliPre), static_cast<int>(gruppo.NumVoci), static_cast<int>(gruppo.IdCanali.size())});
    for (int r : s.Selezione(Vista::CanaliPre).FinoA(voci).Righe())
        b.BufferVociPreferito.push_back(gruppo.IdCanali[static_cast<std::size_t>(r - 1)]);
    Lista().NumCopiaPreferiti = static_cast<std::int16_t>(b.BufferVociPreferito.size());
}

void IncollaCanaliPreferiti() {
    auto& m = Lista();
    const auto chiavi = ContenutoBuffer(BufferLetto().BufferVociPreferito, m.NumCopiaPreferiti);
    const int g = GruppoDelleVociMostrate();
    if (chiavi.empty() || g < 0) return;
    const auto voci = VociDaIncollare(chiavi);
    const std::unordered_set<std::int16_t> insieme(chiavi.begin(), chiavi.end());
    const auto& letto = m.TabPreferiti[static_cast<std::size_t>(g)];
    int restano = 0;
    for (int k = 0; k < letto.NumVoci && k < static_cast<int>(letto.IdCanali.size()); ++k)
        restano += insieme.count(letto.IdCanali[static_cast<std::size_t>(k)]) ? 0 : 1;
    if (static_cast<std::size_t>(restano) + voci.size() > static_cast<std::size_t>(MaxRecord16)) {
        MostraErroreRuntime(ErroreRuntime::Overflow());
        return;
    }
    auto& gruppo = m.TabPreferiti.Scrivi(static_cast<std::size_t>(g));
    const bool tolte = TogliVoci(gruppo, insieme) > 0;
    const ElementiTralasciati esclusi{.voci = static_cast<int>(chiavi.size() - voci.size())};
    if (voci.empty()) {
        // Every buffered channel has gone from the list: nothing to paste.
        m.NumCopiaPreferiti = 0;
        if (tolte) ListaModificata();
        AvvisaNonIncollati(esclusi);
        return;
    }
    if (!InserisciVoci(gruppo, voci)) return;
    m.NumCopiaPreferiti = 0;
    ListaModificata();
    AvvisaNonIncollati(esclusi);
}
