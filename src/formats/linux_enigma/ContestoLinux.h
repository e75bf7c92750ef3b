// What the Enigma and Neutrino exports look up again and again, worked out once per export: which transponders
// and satellite slots carry channels, each transponder's namespace and identifiers, and which channels the export
// takes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formatcore/ElementiTralasciati.h"
#include "model/Modello.h"

struct TransponderLinux {
    bool conCanali = false;
    // Its key (namespace, TSID, ONID) is that of an earlier transponder of the service database: the same frequency,
    // polarisation and identifiers at the same position. The receiver keeps one transponder a key, so it is written
    // once, and the services of both name it.
    bool chiaveRipetuta = false;
    std::string namespace8; // filled to eight digits
    std::string namespaceBreve;
    std::string tsid4, onid4;         // identifier form, four digits
    std::string tsidBreve, onidBreve; // identifier form, unfilled
};

class ContestoLinux {
public:
    ContestoLinux(const ModelloLista& lista, bool soloSelezionati);

    const ModelloLista& lista;
    std::vector<TransponderLinux> transponder;
    std::array<bool, NumSlotSatelliti> slotConCanali{};

    // Transponder t goes into the service database: it is on a satellite, carries channels and its key is its own.
    bool TransponderNelDatabase(std::size_t t) const;

    // The channel's transponder, or nullptr when its index lies outside the table.
    const DatiTransponder* TransponderDi(const DatiCanale& ch) const;
    // Channel i goes out: selected when only the selected ones are exported, and on a satellite transponder.
    bool Esportato(int i) const { return esportato_[static_cast<std::size_t>(i)]; }
    // As Esportato, and with a service ID: what a bouquet takes.
    bool InBouquet(int i) const;
    // The channels the export would take but these receivers' files have no place for, those on terrestrial
    // transponders (or on none), and those transponders.
    const ElementiTralasciati& Tralasciati() const { return tralasciati_; }

private:
    std::vector<bool> esportato_;
    ElementiTralasciati tralasciati_;
};
