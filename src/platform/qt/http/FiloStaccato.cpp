#include "platform/qt/http/FiloStaccato.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/qt/http/AvvisoDalFilo.h"

namespace {

// The threads that still run. A counter has nothing to destroy at the program's exit, when one may still run.
std::atomic<int> inCorso{0};

} // namespace

// What the program's thread and the thread share, freed by the last of the two to let it go.
struct FiloStaccato::Stato {
    std::function<void()> lavoro;
    std::atomic<bool> finito{false};
    // The notice of the end, taken away when the program's thread gives the thread up (its descriptor is closed then,
    // and may serve another file at once).
    std::mutex guardia;
    AvvisoDalFilo* avviso = nullptr;

    // The thread: the work, then what it held let go, here, where nothing waits for it; then the notice.
    static void Esegui(std::shared_ptr<Stato> s) {
        s->lavoro();
        s->lavoro = nullptr;
        {
            const std::lock_guard<std::mutex> fine(s->guardia);
            s->finito = true;
            if (s->avviso) s->avviso->Suona();
        }
        s.reset();
        --inCorso;
    }
};

FiloStaccato::FiloStaccato(std::function<void()> lavoro, std::function<void()> finito)
    : stato_(std::make_shared<Stato>()), avviso_(std::make_unique<AvvisoDalFilo>(std::move(finito))) {
    stato_->lavoro = std::move(lavoro);
    stato_->avviso = avviso_.get();
    ++inCorso;
    try {
        std::thread(&Stato::Esegui, stato_).detach();
    } catch (...) {
        --inCorso;
        throw;
    }
}

FiloStaccato::~FiloStaccato() {
    const std::lock_guard<std::mutex> abbandono(stato_->guardia);
    stato_->avviso = nullptr;
}

bool FiloStaccato::Finito() const {
    return stato_->finito;
}

int FiloStaccato::InCorso() {
    return inCorso;
}

void EsciSenzaAttese(int esito) {
    if (FiloStaccato::InCorso() > 0) {
        std::fflush(nullptr);
        std::_Exit(esito);
    }
    std::exit(esito);
}
