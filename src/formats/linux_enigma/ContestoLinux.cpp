/*
 * Prepares the lookup data that the writers share, in one go in the constructor. It first works
 * out the identifiers of every transponder, then runs through the channels to mark the
 * transponders and slots in use and the channels to export, and finally settles transponders whose
 * keys collide. The collision step looks only at transponders marked as carrying channels, so it
 * has to come last. The vector of transponders runs parallel to the list's table, and one index
 * serves both.
 */
#include "formats/linux_enigma/ContestoLinux.h"

#include <map>
#include <set>
#include <utility>

#include "formatcore/NamespaceDVB.h"
#include "formatcore/ScritturaLista.h"
#include "formats/linux_enigma/TestiLinux.h"

namespace {

// A transponder that is terrestrial or has no valid slot is computed with position 0. It still
// gets an entry, which keeps the indices aligned with the table, but Satellitare keeps it out of
// the database.
TransponderLinux DatiTransponderLinux(const ModelloLista& lista, const DatiTransponder& tp) {
    TransponderLinux t;
    const std::int16_t gradi = tp.Terrestre() || tp.IndiceSatellite >= NumSlotSatelliti
                                   ? std::int16_t{0}
                                   : lista.TabSatelliti[tp.IndiceSatellite].Gradi;
    t.namespaceBreve = CalcolaNamespace(gradi, tp.Frequenza, static_cast<std::uint16_t>(tp.NID),
                                        static_cast<std::uint16_t>(tp.TID), tp.PolModFec);
    // The filled forms derive from the short ones: "C00000" becomes "00C00000" and "44D" becomes
    // "044D". Whoever changes the short namespace must refill the long one, as ChiaviDistinte
    // does.
    t.namespace8 = RiempiZeri(t.namespaceBreve, 8);
    t.tsidBreve = IdentificativoBreve(tp.TID);
    t.onidBreve = IdentificativoBreve(tp.NID);
    t.tsid4 = RiempiZeri(t.tsidBreve, 4);
    t.onid4 = RiempiZeri(t.onidBreve, 4);
    return t;
}

bool Satellitare(const ModelloLista& lista, std::size_t t) {
    return lista.TabTransponder[t].IndiceSatellite < NumSlotSatelliti;
}

std::string Chiave(const TransponderLinux& t) {
    return t.namespace8 + ":" + t.tsid4 + ":" + t.onid4;
}

// The transponders of the service database, by the key the receiver files each under.
std::map<std::string, std::vector<std::size_t>> PerChiave(const ModelloLista& lista,
                                                          const std::vector<TransponderLinux>& transponder) {
    std::map<std::string, std::vector<std::size_t>> r;
    for (std::size_t t = 0; t < transponder.size(); ++t)
        if (transponder[t].conCanali && Satellitare(lista, t)) r[Chiave(transponder[t])].push_back(t);
    return r;
}

// The receiver keeps one transponder a key and tunes every service of the key to it: transponders of one position
// that share namespace, TSID and ONID are all named by their frequency too. What still shares a key after that is
// the same transponder twice, and is written once.
void ChiaviDistinte(const ModelloLista& lista, std::vector<TransponderLinux>& transponder) {
    // PerChiave returns a map of its own, so changing the namespaces inside the loop does not
    // disturb the groups being walked.
    for (const auto& [chiave, stessa] : PerChiave(lista, transponder)) {
        if (stessa.size() < 2) continue;
        for (std::size_t t : stessa) {
            const auto& tp = lista.TabTransponder[t];
            transponder[t].namespaceBreve =
                NamespaceConFrequenza(lista.TabSatelliti[tp.IndiceSatellite].Gradi, tp.Frequenza, tp.PolModFec);
            transponder[t].namespace8 = RiempiZeri(transponder[t].namespaceBreve, 8);
        }
    }
    // The keys are grouped afresh because the loop above changed some. Each group is in table
    // order, so its first transponder is the one written and the others are marked.
    for (const auto& [chiave, stessa] : PerChiave(lista, transponder))
        for (std::size_t k = 1; k < stessa.size(); ++k)
            transponder[stessa[k]].chiaveRipetuta = true;
}

} // namespace

ContestoLinux::ContestoLinux(const ModelloLista& l, bool soloSelezionati) : lista(l) {
    for (const auto& tp : lista.TabTransponder)
        transponder.push_back(DatiTransponderLinux(lista, tp));
    esportato_.assign(lista.TabCanali.size(), false);
    // A set, so a transponder with many omitted channels counts once; a channel without a
    // transponder adds only to the channel count.
    std::set<int> transponderTralasciati;
    for (std::size_t i = 0; i < lista.TabCanali.size(); ++i) {
        const bool scelto = !soloSelezionati || CanaleSelezionato(static_cast<int>(i));
        const auto* tp = TransponderDi(lista.TabCanali[i]);
        const bool satellite = tp && tp->IndiceSatellite < NumSlotSatelliti;
        if (scelto && !satellite) {
            ++tralasciati_.canali;
            if (tp) transponderTralasciati.insert(lista.TabCanali[i].IndiceTransponder);
        }
        if (!tp) continue;
        // Marked whether or not the channel is selected, so a transponder whose channels are all
        // unselected still goes into the service database.
        transponder[static_cast<std::size_t>(lista.TabCanali[i].IndiceTransponder)].conCanali = true;
        if (satellite) slotConCanali[tp->IndiceSatellite] = true;
        esportato_[i] = satellite && scelto;
    }
    tralasciati_.transponder = static_cast<int>(transponderTralasciati.size());
    ChiaviDistinte(lista, transponder);
}

bool ContestoLinux::TransponderNelDatabase(std::size_t t) const {
    return transponder[t].conCanali && !transponder[t].chiaveRipetuta && Satellitare(lista, t);
}

const DatiTransponder* ContestoLinux::TransponderDi(const DatiCanale& ch) const {
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= lista.NumTransponder()) return nullptr;
    return &lista.TabTransponder[static_cast<std::size_t>(ch.IndiceTransponder)];
}

// A channel with SID 0 can thus be in the service database and yet in no bouquet.
bool ContestoLinux::InBouquet(int i) const {
    return Esportato(i) && lista.TabCanali[static_cast<std::size_t>(i)].SID != 0;
}
