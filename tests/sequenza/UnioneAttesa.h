// What a merging import must make of the open list, set down plainly from the rules of the add services: each
// satellite, transponder and channel of the file either finds its equal in the list (and, as the update options
// say, overwrites it) or is added; the new channels go in as one block at the insertion point.
#pragma once

#include <string>

#include "ControlliLista.h"

struct OpzioniUnione {
    bool canaliDoppi = false, aggiornaSat = false, aggiornaTp = false, aggiornaCh = false;
    int canaleCorrente = 0; // the insertion point of the new channels
};

// prima: the open list; entrata: the file as it reads into an empty list, every satellite slot of it named.
Istantanea UnioneAttesa(const Istantanea& prima, const Istantanea& entrata, const OpzioniUnione& o);

// The first difference in the satellites, transponders and channels that a merge places; empty when none.
std::string DifferenzaUnione(const Istantanea& attesa, const Istantanea& dopo);
