// What an internal paste must put in the list, set down plainly: each record the buffer held, whole, at the paste
// position, linked to the records its keys named when it was cut or copied (transponder, satellite, provider), a
// copy in no favourite group and a moved channel in the groups it was in.
#pragma once

#include <string>
#include <vector>

#include "model/ServiziVista.h"
#include "support/ControlliLista.h"

struct IncollaFatto {
    Vista vista = Vista::Canali;
    Istantanea prima;
    bool taglio = false;
    std::vector<DatiCanale> canali;
    std::vector<DatiTransponder> transponder;
    std::vector<DatiSatellite> satelliti;
    std::vector<DatiLNB> lnb;
    std::vector<std::int16_t> voci;
    int gruppo = -1;
};

// The buffer of the view a paste in vista takes, and the list it pastes into.
IncollaFatto PrimaDiIncollare(Vista vista);
// The first way in which the list after the paste is not what the buffer says; empty when it is, or when the paste
// changed nothing (no row to paste at, a full table).
std::string DifferenzaIncolla(const IncollaFatto& fatto, const Istantanea& dopo);
