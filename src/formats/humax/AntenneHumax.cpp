/*
 * Builds a two-way map between antenna records and satellite slots from one snapshot of the open
 * list. Every low slot starts on its own record, then two passes hand spare records to the high
 * slots, those with channels first. Both directions are updated together, so a record's slot and
 * that slot's record agree.
 */
#include "formats/humax/AntenneHumax.h"

#include <vector>

#include "model/Modello.h"

namespace {

struct StatoSlot {
    bool usato = false;
    bool conTransponder = false;
    bool conCanali = false;
};

std::array<StatoSlot, NumSlotSatelliti> LeggiStatoSlot() {
    std::array<StatoSlot, NumSlotSatelliti> stato{};
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        const auto slot = static_cast<std::int16_t>(s);
        stato[s] = {SatelliteUsato(slot), SatelliteHaTransponder(slot), SatelliteHaCanali(slot)};
    }
    return stato;
}

// The records that a slot from 32 on may take, best first: unused slots, used slots without transponders, and
// (for slots with channels only) slots whose transponders carry no channel.
std::vector<int> RecordLiberi(const std::array<StatoSlot, NumSlotSatelliti>& stato, bool ancheConTransponder) {
    std::vector<int> liberi;
    for (int a = 0; a < NumAntenneHumax; ++a)
        if (!stato[a].usato && !stato[a].conTransponder) liberi.push_back(a);
    for (int a = 0; a < NumAntenneHumax; ++a)
        if (stato[a].usato && !stato[a].conTransponder) liberi.push_back(a);
    if (ancheConTransponder)
        for (int a = 0; a < NumAntenneHumax; ++a)
            if (stato[a].conTransponder && !stato[a].conCanali) liberi.push_back(a);
    return liberi;
}

} // namespace

AntenneHumax AssegnaAntenneHumax() {
    AntenneHumax a;
    a.antenna.fill(-1);
    for (int r = 0; r < NumAntenneHumax; ++r) {
        a.slot[r] = r;
        a.antenna[r] = r;
    }
    const auto stato = LeggiStatoSlot();
    // The first pass also draws on records whose transponders have no channel; the second does
    // not, so a slot without channels cannot push out another slot's transponders.
    for (bool conCanali : {true, false}) {
        const auto liberi = RecordLiberi(stato, conCanali);
        std::size_t prossimo = 0;
        for (int s = NumAntenneHumax; s < NumSlotSatelliti; ++s) {
            if (stato[s].conCanali != conCanali || !stato[s].conTransponder) continue;
            // The list is rebuilt for each pass from the unchanged snapshot, so it can still offer
            // a record given away in the first pass; such a record no longer describes its own
            // slot.
            while (prossimo < liberi.size() && a.slot[liberi[prossimo]] != liberi[prossimo])
                ++prossimo; // taken by a slot before this one
            // With no record left, the remaining slots of this pass stay at -1.
            if (prossimo == liberi.size()) break;
            const int r = liberi[prossimo++];
            // The former owner loses its record: if slot 40 takes record 5, slot[5] is 40,
            // antenna[40] is 5 and antenna[5] is -1.
            a.antenna[r] = -1;
            a.slot[r] = s;
            a.antenna[s] = r;
        }
    }
    return a;
}
