// A thread of the program's own that nothing ever joins: the program's thread starts it, hears of its end through a
// notice in its own event loop, and may give it up at any moment without waiting for it; the thread then ends by
// itself, holding only what its work took along. So the work may wait on the network as long as the network makes
// it (a name lookup that never answers), and no stop, time limit or exit of the program waits with it.
#pragma once

#include <functional>
#include <memory>

class AvvisoDalFilo;

class FiloStaccato {
public:
    // Starts lavoro on a thread of its own, which keeps lavoro, and all it holds, until it returned. finito is called
    // on the program's thread, from its event loop, once lavoro has returned, unless the thread was given up before.
    FiloStaccato(std::function<void()> lavoro, std::function<void()> finito);
    // Gives the thread up and returns at once: finito is no longer called.
    ~FiloStaccato();
    FiloStaccato(const FiloStaccato&) = delete;
    FiloStaccato& operator=(const FiloStaccato&) = delete;

    // Whether lavoro has returned: what it wrote is then the program's thread's to read.
    bool Finito() const;
    // How many such threads still run, those given up included.
    static int InCorso();

private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
    std::unique_ptr<AvvisoDalFilo> avviso_; // the end's notice, which lives and dies on the program's thread
};

// Ends the process with esito, once the program has closed its windows and the application. While a thread of the
// program's own still runs, it ends at once, without destroying the static objects: some would wait for what the
// thread waits on (Qt's lookup of the system's proxy waits for a thread of Qt's, which may wait on the network as long
// as it takes), others would free what the thread still uses.
[[noreturn]] void EsciSenzaAttese(int esito);
