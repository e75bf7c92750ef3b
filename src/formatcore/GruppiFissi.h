// The favourite groups a reader adds under names of its own on every read, whatever the file holds: a family's
// fixed groups. They are not something the file brought, so an import that only added them, still empty, changed
// nothing the user asked for. The import command holds a GruppiFissiAggiunti while its reader runs, to tell them
// from the groups the file itself names; outside it nothing is kept. Every collector held at the time keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

class GruppiFissiAggiunti {
public:
    GruppiFissiAggiunti();
    ~GruppiFissiAggiunti();
    GruppiFissiAggiunti(const GruppiFissiAggiunti&) = delete;
    GruppiFissiAggiunti& operator=(const GruppiFissiAggiunti&) = delete;

    // Whether the group at that index of the open list is one of the reader's fixed groups.
    bool Contiene(std::size_t gruppo) const { return gruppi_.count(gruppo) > 0; }

    friend void SegnaGruppoFisso(std::int16_t gruppo);

private:
    GruppiFissiAggiunti* precedenti_;
    std::set<std::size_t> gruppi_;
};

// The group at index gruppo of the open list is one of the reader's fixed groups.
void SegnaGruppoFisso(std::int16_t gruppo);
