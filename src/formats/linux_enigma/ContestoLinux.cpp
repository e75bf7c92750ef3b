#include "formats/linux_enigma/ContestoLinux.h"

#include <set>

#include "formatcore/NamespaceDVB.h"
#include "formatcore/ScritturaLista.h"
#include "formats/linux_enigma/TestiLinux.h"

namespace {

TransponderLinux DatiTransponderLinux(const ModelloLista& lista, const DatiTransponder& tp) {
    TransponderLinux t;
    const std::int16_t gradi = tp.Terrestre() || tp.IndiceSatellite >= NumSlotSatelliti
                                   ? std::int16_t{0}
                                   : lista.TabSatelliti[tp.IndiceSatellite].Gradi;
    t.namespaceBreve = CalcolaNamespace(gradi, tp.Frequenza * 1000, static_cast<std::uint16_t>(tp.NID),
                                        static_cast<std::uint16_t>(tp.TID), tp.PolModFec);
    t.namespace8 = RiempiZeri(t.namespaceBreve, 8);
    t.tsidBreve = IdentificativoBreve(tp.TID);
    t.onidBreve = IdentificativoBreve(tp.NID);
    t.tsid4 = RiempiZeri(t.tsidBreve, 4);
    t.onid4 = RiempiZeri(t.onidBreve, 4);
    return t;
}

} // namespace

ContestoLinux::ContestoLinux(const ModelloLista& l, bool soloSelezionati) : lista(l) {
    for (const auto& tp : lista.TabTransponder)
        transponder.push_back(DatiTransponderLinux(lista, tp));
    esportato_.assign(lista.TabCanali.size(), false);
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
        transponder[static_cast<std::size_t>(lista.TabCanali[i].IndiceTransponder)].conCanali = true;
        if (satellite) slotConCanali[tp->IndiceSatellite] = true;
        esportato_[i] = satellite && scelto;
    }
    tralasciati_.transponder = static_cast<int>(transponderTralasciati.size());
}

const DatiTransponder* ContestoLinux::TransponderDi(const DatiCanale& ch) const {
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= lista.NumTransponder()) return nullptr;
    return &lista.TabTransponder[static_cast<std::size_t>(ch.IndiceTransponder)];
}

bool ContestoLinux::InBouquet(int i) const {
    return Esportato(i) && lista.TabCanali[static_cast<std::size_t>(i)].SID != 0;
}
