// The records a King Of Sat page fills, with the values the page has no cell for.
#pragma once

#include "model/Record.h"

DatiSatellite SatelliteKoS();
// A motorised (USALS) universal LNB, powered automatically.
DatiLNB LNBKoS();
DatiTransponder TransponderKoS();
DatiCanale CanaleKoS();
