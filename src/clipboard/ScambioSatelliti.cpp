/*
 * Copies satellite slots to the clipboard as text and pastes them back. The same record routines
 * serve both directions, and a paste hands each satellite read to TrovaOAggiungiSatellite, which
 * settles its slot.
 */
#include "clipboard/ScambioSatelliti.h"

#include "clipboard/LetturaAppunti.h"
#include "clipboard/RecordAppunti.h"
#include "clipboard/RigheVista.h"
#include "model/PostoVista.h"
#include "model/ServiziAggiunta.h"
#include "platform/appunti/Istanza.h"

namespace {

SatelliteAppunti LeggiRiga(LettoreAppunti& l) {
    SatelliteAppunti v;
    LeggiSatelliteAppunti(l, v.satellite, v.lnb);
    return v;
}

void IncollaSatellitiLetti(std::vector<SatelliteAppunti> voci) {
    auto& s = ServiziVista();
    // Decides just which row is current afterwards, not where the satellites land. It is taken
    // before the marks are cleared; a row of 0 gives -1, raised to slot 0.
    const int slot = std::clamp(RigaDiInserimento(Vista::Satelliti) - 1, 0, NumSlotSatelliti - 1);
    // The slots the paste fills or finds are selected as it goes, the slot it was run at then current.
    ImpostaPosto(Vista::Satelliti, {s.ElementoCorrente(Vista::Satelliti), {}});
    // Clipboard order matters: earlier satellites get the first chance at the free slots.
    for (auto& v : voci)
        TrovaOAggiungiSatellite(v.satellite, v.lnb);
    const int riga = slot + 1;
    if (riga > s.NumeroRighe(Vista::Satelliti)) return;
    // Con adds this row to the selection built up during the paste instead of replacing it.
    ImpostaPosto(Vista::Satelliti, {riga, s.Selezione(Vista::Satelliti).Con(riga)});
}

} // namespace

// slot indexes both tables directly, so it must lie within 0 to NumSlotSatelliti - 1.
std::string RigaSatelliteAppunti(int slot) {
    const auto& m = Lista();
    std::string riga;
    ScriviSatelliteAppunti(riga, m.TabSatelliti[static_cast<std::size_t>(slot)],
                           m.TabLNB[static_cast<std::size_t>(slot)], true);
    return riga;
}

std::string TestoSatellitiAppunti(const std::vector<int>& slot, std::int32_t handle) {
    return TestoDiRighe(TipoAppunti::Satelliti, slot, handle, RigaSatelliteAppunti);
}

std::vector<SatelliteAppunti> LeggiTestoSatelliti(const std::string& testo) {
    return LeggiRighe<SatelliteAppunti>(testo, TipoAppunti::Satelliti, LeggiRiga);
}

void CopiaSatellitiClipboard() {
    CopiaRigheNegliAppunti(Vista::Satelliti, NumSlotSatelliti, TestoSatellitiAppunti);
}

bool IncollaSatellitiClipboard() {
    return IncollaDagliAppunti<SatelliteAppunti>(TipoAppunti::Satelliti, LeggiRiga, IncollaSatellitiLetti);
}
