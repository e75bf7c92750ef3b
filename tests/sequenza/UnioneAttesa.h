// What a merging import must make of the open list, set down plainly from the rules of the add services: each
// satellite, transponder and channel of the file either finds its equal in the list (and, as the update options
// say, overwrites it) or is added; the new channels go in as one block at the insertion point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/ControlliLista.h"

struct OpzioniUnione {
    bool canaliDoppi = false, aggiornaSat = false, aggiornaTp = false, aggiornaCh = false;
    int canaleCorrente = 0; // the insertion point of the new channels
};

// The records of the list that a merge meets, by key, which it selects: the slots its satellites take (found or
// filled), the transponders and channels of the list that its own find equal.
struct IncontriUnione {
    std::vector<std::int16_t> satelliti, transponder, canali;
};

// prima: the open list; entrata: the file as it reads into an empty list, every satellite slot of it named.
// incontri, when given, receives what the merge meets.
Istantanea UnioneAttesa(const Istantanea& prima, const Istantanea& entrata, const OpzioniUnione& o,
                        IncontriUnione* incontri = nullptr);

// The first difference in the satellites, transponders and channels that a merge places; empty when none.
std::string DifferenzaUnione(const Istantanea& attesa, const Istantanea& dopo);
