// The program's two clocks: the date and time of day, and the monotonic clock on which waits and time limits are
// measured. The program reads the system's clocks; tests fix the date and script the monotonic clock.
#pragma once

#include <chrono>
#include <functional>

struct DataOra {
    int anno = 2000; // four digits
    int mese = 1;    // 1 to 12
    int giorno = 1;  // 1 to 31
    int ora = 0;
    int minuto = 0;
    int secondo = 0;
};

// The local date and time now.
DataOra Adesso();

// Replaces the clock (tests); an empty function puts the system's clock back.
void ImpostaOrologio(std::function<DataOra()> orologio);

// A moment of the monotonic clock, which neither the time of day nor a change of date can move.
using Istante = std::chrono::steady_clock::time_point;

// What a wait on a descriptor waits for: something to read, or room to write.
enum class AttesaSu { Lettura, Scrittura };

// The monotonic clock: the moment now, a pause, and a wait on a descriptor. Every wait of the program goes through it,
// so that a scripted clock can let time pass where the program waits, whatever the machine's speed or load.
class IOrologioMonotono {
public:
    virtual ~IOrologioMonotono() = default;
    virtual Istante Ora() = 0;
    // Lets durata pass (the system's clock sleeps; a scripted one moves on).
    virtual void Dormi(std::chrono::milliseconds durata) = 0;
    // Lets durata pass, or less once the descriptor has something to read, or room to write (or its other end has
    // gone); whether it has. The system's clock waits on the descriptor; a scripted one waits on it as long, and moves
    // on by durata only where nothing came, so that what the program waited for costs it no time and a wait that ran
    // out costs it its bound, exactly, whatever the machine's load.
    virtual bool AttendiDescrittore(int descrittore, std::chrono::milliseconds durata, AttesaSu attesa) = 0;
};

// The monotonic moment now.
Istante Ora();
// Lets durata pass; nothing when it is 0 or less.
void Dormi(std::chrono::milliseconds durata);
// Waits up to durata for the descriptor to have something to read (or room to write); whether it has. With 0 or less
// it only looks.
bool AttendiDescrittore(int descrittore, std::chrono::milliseconds durata, AttesaSu attesa = AttesaSu::Lettura);
// The wait on a descriptor in the machine's own time, as the system's clock waits (a scripted clock waits so too).
bool AttesaDescrittoreReale(int descrittore, std::chrono::milliseconds durata, AttesaSu attesa = AttesaSu::Lettura);
// Replaces the monotonic clock (tests); nullptr puts the system's clock back. The clock must outlive its use.
void ImpostaOrologioMonotono(IOrologioMonotono* orologio);
