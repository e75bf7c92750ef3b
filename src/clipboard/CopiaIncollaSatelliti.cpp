// Cut and Paste of satellite slots: the 64 slots are fixed, each with its antenna record, so a paste moves the cut
// slots to the current row and shifts the others; every transponder follows its satellite by key.
#include <unordered_set>
#include <utility>

#include "clipboard/AvvisiAppunti.h"
#include "clipboard/CopiaIncolla.h"
#include "clipboard/RigheVista.h"
#include "formatcore/AvvisiLettura.h"
#include "formatcore/PuntoInserimento.h"
#include "model/AiutiTesto.h"
#include "model/BufferCopia.h"
#include "model/Modello.h"
#include "model/PostoVista.h"

namespace {

struct Slot {
    DatiSatellite sat;
    DatiLNB lnb;
};

// A slot that holds no satellite and that no transponder refers to: dropping it loses nothing.
bool SlotLibero(const Slot& slot) {
    if (!TogliBlankDestra(slot.sat.Nome).empty() || slot.sat.Gradi != 0) return false;
    for (const auto& t : Lista().TabTransponder)
        if (!t.Terrestre() && t.IdSatellite == slot.sat.IdSatellite) return false;
    return true;
}

// The slots as the paste sees them: the originals of the cut gone, and the view's place as it stands without their
// rows (a current one gone gives way to the slot that followed it, unselected); when no row stays selected and rows
// remain, the last one alone is selected and current.
struct Righe {
    std::vector<Slot> slot;
    PostoVista posto;
};

Righe SenzaOriginali(const std::unordered_set<std::int16_t>& chiavi) {
    const auto& m = Lista();
    Righe righe;
    std::vector<int> tolte;
    for (int i = 0; i < NumSlotSatelliti; ++i) {
        Slot slot{m.TabSatelliti[static_cast<std::size_t>(i)], m.TabLNB[static_cast<std::size_t>(i)]};
        if (chiavi.count(slot.sat.IdSatellite))
            tolte.push_back(i + 1);
        else
            righe.slot.push_back(slot);
    }
    const auto cambio = CambioRighe::Tolte(RigheScelte::DaRighe(tolte));
    righe.posto = PostoAttuale(Vista::Satelliti).Dopo(cambio, ServiziVista().NumeroRighe(Vista::Satelliti));
    const int n = static_cast<int>(righe.slot.size());
    if (!tolte.empty() && n > 0 && righe.posto.selezione.Vuota()) righe.posto = PostoVista::SuRiga(n);
    return righe;
}

void Incolla(const std::vector<Slot>& buffer) {
    auto& s = ServiziVista();
    auto& m = Lista();
    std::unordered_set<std::int16_t> chiavi;
    for (const auto& b : buffer)
        chiavi.insert(b.sat.IdSatellite);
    const Righe righe = SenzaOriginali(chiavi);
    const int n = static_cast<int>(righe.slot.size());
    PuntoInserimento::Posto posto;
    if (n > 0) {
        const auto& selezione = righe.posto.selezione;
        if (selezione.Vuota()) return;
        posto = PuntoInserimento::AllaRiga(righe.posto.corrente >= 1 ? righe.posto.corrente : selezione.Prima()).In(n);
    }
    const int p = posto.inizio;
    auto nuove = righe.slot;
    nuove.insert(nuove.begin() + p, buffer.begin(), buffer.end());
    // The removal freed as many slots as it found originals; what goes past the last slot must hold nothing.
    for (std::size_t i = NumSlotSatelliti; i < nuove.size(); ++i) {
        if (!SlotLibero(nuove[i])) {
            AvvisaTabellaPiena(MsgTroppiSatelliti, NumSlotSatelliti);
            return;
        }
    }
    nuove.resize(NumSlotSatelliti);
    for (int i = 0; i < NumSlotSatelliti; ++i) {
        m.TabSatelliti[static_cast<std::size_t>(i)] = nuove[static_cast<std::size_t>(i)].sat;
        m.TabSatelliti[static_cast<std::size_t>(i)].Numero = static_cast<Byte>(i);
        m.TabLNB[static_cast<std::size_t>(i)] = nuove[static_cast<std::size_t>(i)].lnb;
    }
    RicollegaTransponderSatelliti();
    m.NumCopiaSatelliti = 0;
    s.RiempiListaSatelliti();
    // The satellites moved between slots: the slots the user marked, and those pasted, are marked where they went.
    const int ultima = std::min(p + static_cast<int>(buffer.size()), NumSlotSatelliti);
    auto selezione = righe.posto.selezione;
    if (posto.rigaTolta > 0) selezione = selezione.Senza(posto.rigaTolta);
    ImpostaPosto(
        Vista::Satelliti,
        {p + 1, CambioRighe::Inserite(p + 1, ultima - p).Righe(selezione).Con(p + 1, ultima).FinoA(NumSlotSatelliti)});
    for (int t = 0; t < m.NumTransponder(); ++t)
        s.AggiornaRigaTransponder(static_cast<std::int16_t>(t));
    for (int c = 0; c < m.NumCanali(); ++c)
        s.AggiornaRigaCanale(static_cast<std::int16_t>(c));
    s.AggiornaCanaliPreferito();
    ListaModificata();
}

} // namespace

// The selected slots, each with its antenna record, replace what the buffer held.
void CopiaSatelliti() {
    const auto& s = ServiziVista();
    auto& m = Lista();
    auto& b = Buffer();
    b.BufferSatelliti.clear();
    b.BufferLNB.clear();
    const int righe = std::min(s.NumeroRighe(Vista::Satelliti), NumSlotSatelliti);
    for (int r : s.Selezione(Vista::Satelliti).FinoA(righe).Righe()) {
        b.BufferSatelliti.push_back(m.TabSatelliti[static_cast<std::size_t>(r - 1)]);
        b.BufferLNB.push_back(m.TabLNB[static_cast<std::size_t>(r - 1)]);
    }
    m.NumCopiaSatelliti = static_cast<std::int16_t>(b.BufferSatelliti.size());
}

void IncollaSatelliti() {
    const auto& b = BufferLetto();
    const std::int16_t n = Lista().NumCopiaSatelliti;
    auto sat = ContenutoBuffer(b.BufferSatelliti, n);
    auto lnb = ContenutoBuffer(b.BufferLNB, n);
    std::vector<Slot> buffer;
    for (std::size_t i = 0; i < sat.size() && i < lnb.size(); ++i)
        buffer.push_back({sat[i], lnb[i]});
    if (!buffer.empty()) Incolla(buffer);
}
