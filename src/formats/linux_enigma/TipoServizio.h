// The service type the Linux receivers' files give a channel. The service database, the bouquet references that
// name its services and zapit's services list take it from here: a receiver finds a referenced service only when
// the reference carries the type its database holds.
#pragma once

#include "model/Record.h"

// The channel's kind (TipoDelCanale) decides: 192 data, 2 radio, 25 television on DVB-S2, 1 television.
int TipoServizioEnigma(const DatiCanale& ch, const DatiTransponder& tp);
// 192 data, 2 radio, 1 television.
int TipoServizioNeutrino(const DatiCanale& ch);
