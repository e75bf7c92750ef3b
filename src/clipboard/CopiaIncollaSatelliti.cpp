// Cut and Paste of satellite slots: the 64 slots are fixed, each with its antenna record, so a paste moves the cut
// slots to the current row and shifts the others; every transponder follows its satellite by key.
#include <unordered_set>
#include <utility>

#include "clipboard/AvvisiAppunti.h"
#include "clipboard/BufferCopia.h"
#include "clipboard/CopiaIncolla.h"
#include "clipboard/RigheVista.h"
#include "formatcore/AvvisiLettura.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"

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

// The view's rows as the paste sees them: after the originals of the cut left, with their selection.
struct Righe {
    std::vector<Slot> slot;
    std::vector<char> selezione;
    int corrente = 0;
};

Righe SenzaOriginali(const std::unordered_set<std::int16_t>& chiavi) {
    auto& s = ServiziVista();
    const auto& m = Lista();
    const auto selezione = SelezioneVista(Vista::Satelliti);
    const int corrente = s.ElementoCorrente(Vista::Satelliti);
    Righe righe;
    bool tolte = false;
    for (int i = 0; i < NumSlotSatelliti; ++i) {
        Slot slot{m.TabSatelliti[static_cast<std::size_t>(i)], m.TabLNB[static_cast<std::size_t>(i)]};
        const bool selezionata =
            static_cast<std::size_t>(i) < selezione.size() && selezione[static_cast<std::size_t>(i)];
        if (chiavi.count(slot.sat.IdSatellite)) {
            tolte = true;
            continue;
        }
        righe.slot.push_back(slot);
        righe.selezione.push_back(selezionata ? 1 : 0);
        if (i + 1 == corrente) righe.corrente = static_cast<int>(righe.slot.size());
    }
    auto primaSelezionata = std::find(righe.selezione.begin(), righe.selezione.end(), 1);
    if (!tolte || righe.slot.empty()) return righe;
    if (primaSelezionata == righe.selezione.end()) {
        righe.selezione.back() = 1;
        righe.corrente = static_cast<int>(righe.slot.size());
    } else if (righe.corrente == 0) {
        righe.corrente = static_cast<int>(primaSelezionata - righe.selezione.begin()) + 1;
    }
    return righe;
}

void Incolla(const std::vector<Slot>& buffer) {
    auto& s = ServiziVista();
    auto& m = Lista();
    std::unordered_set<std::int16_t> chiavi;
    for (const auto& b : buffer)
        chiavi.insert(b.sat.IdSatellite);
    Righe righe = SenzaOriginali(chiavi);
    const int n = static_cast<int>(righe.slot.size());
    int p = 0;
    if (n > 0) {
        if (std::find(righe.selezione.begin(), righe.selezione.end(), 1) == righe.selezione.end()) return;
        const int riga = righe.corrente >= 1
                             ? righe.corrente
                             : static_cast<int>(std::find(righe.selezione.begin(), righe.selezione.end(), 1) -
                                                righe.selezione.begin()) +
                                   1;
        p = riga - 1;
        if (riga == n) {
            p = n;
            righe.selezione[static_cast<std::size_t>(riga - 1)] = 0;
        }
    }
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
    s.RiempiListaSatelliti();
    PostoDopoIncolla(Vista::Satelliti, RigheScelte::DaSegni(righe.selezione), p + 1,
                     std::min(p + static_cast<int>(buffer.size()), NumSlotSatelliti));
    m.NumCopiaSatelliti = 0;
    for (int t = 0; t < m.NumTransponder(); ++t)
        s.AggiornaRigaTransponder(static_cast<std::int16_t>(t));
    for (int c = 0; c < m.NumCanali(); ++c)
        s.AggiornaRigaCanale(static_cast<std::int16_t>(c));
    s.AggiornaCanaliPreferito();
    ListaModificata();
}

} // namespace

void CopiaSatelliti() {
    auto& s = ServiziVista();
    const auto& m = Lista();
    auto& b = Buffer();
    b.BufferSatelliti.clear();
    b.BufferLNB.clear();
    const int righe = std::min(s.NumeroRighe(Vista::Satelliti), NumSlotSatelliti);
    for (int r = 1; r <= righe; ++r) {
        const bool segnata = s.RigaSegnataTaglio(Vista::Satelliti, r);
        if (s.RigaSelezionata(Vista::Satelliti, r)) {
            b.BufferSatelliti.push_back(m.TabSatelliti[static_cast<std::size_t>(r - 1)]);
            b.BufferLNB.push_back(m.TabLNB[static_cast<std::size_t>(r - 1)]);
            s.SegnaTaglio(Vista::Satelliti, r, true);
        } else if (segnata) {
            s.AggiornaRigaSatellite(static_cast<std::int16_t>(r - 1));
        }
    }
    Lista().NumCopiaSatelliti = static_cast<std::int16_t>(b.BufferSatelliti.size());
}

void IncollaSatelliti() {
    const auto& b = Buffer();
    const std::int16_t n = Lista().NumCopiaSatelliti;
    auto sat = ContenutoBuffer(b.BufferSatelliti, n);
    auto lnb = ContenutoBuffer(b.BufferLNB, n);
    std::vector<Slot> buffer;
    for (std::size_t i = 0; i < sat.size() && i < lnb.size(); ++i)
        buffer.push_back({sat[i], lnb[i]});
    if (!buffer.empty()) Incolla(buffer);
}
