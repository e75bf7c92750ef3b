// A handler of the user's input called directly by a test, run as the input runs it: inside an action of the user,
// which keeps every view's place for undo before the handler acts.
#pragma once

#include <utility>

#include "model/Undo.h"

template <class F> decltype(auto) ComeUtente(F&& gestore) {
    const AzioneUtente azione;
    return std::forward<F>(gestore)();
}
