// Provider keys held outside the open list's tables (a cut or copied channel waiting to be pasted) follow when the
// list's providers take new keys because their key counter ran out: an old key could otherwise name another
// provider.
#pragma once

#include <functional>

#include "model/Modello.h"

// Registers a follower, told of every renumbering of the open list's provider keys.
void SeguiChiaviProvider(std::function<void(const NuoveChiaviProvider&)> segui);
// Tells every follower the key each old key of the open list became.
void ChiaviProviderRinumerate(const NuoveChiaviProvider& nuove);
