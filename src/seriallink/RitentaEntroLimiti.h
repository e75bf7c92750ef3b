// The bounded repetition of the decoder links: a step tried again and again until it succeeds or the link's bounds
// end the tries (Stop pressed, the device lost, the longest wait passed).
#pragma once

// Starts the link's clock, then runs tentativo until it gives true; after each failed try the link's
// ProseguiAttesa decides whether another try comes, and pausa runs before it. True when the last try succeeded.
template <class Collegamento, class Tentativo, class Pausa>
bool RitentaEntroLimiti(Collegamento& link, Tentativo&& tentativo, Pausa&& pausa) {
    link.IniziaAttesa();
    for (;;) {
        if (tentativo()) return true;
        if (!link.ProseguiAttesa()) return false;
        pausa();
    }
}

// The same with nothing between two tries.
template <class Collegamento, class Tentativo> bool RitentaEntroLimiti(Collegamento& link, Tentativo&& tentativo) {
    return RitentaEntroLimiti(link, tentativo, [] {});
}
