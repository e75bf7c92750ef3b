// The bounded repetition of the decoder links: a step tried again and again until it succeeds or the bounds end the
// tries: the link's (Stop pressed, the device lost, the longest wait passed), or a number of tries.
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

// Runs tentativo until it gives true, at most volte times; prosegui, asked before each try, ends the tries early
// when it gives false. True when a try succeeded.
template <class Tentativo, class Prosegui> bool RitentaAlPiu(int volte, Tentativo&& tentativo, Prosegui&& prosegui) {
    for (int i = 0; i < volte && prosegui(); ++i)
        if (tentativo()) return true;
    return false;
}

// The same without an early end.
template <class Tentativo> bool RitentaAlPiu(int volte, Tentativo&& tentativo) {
    return RitentaAlPiu(volte, tentativo, [] { return true; });
}
