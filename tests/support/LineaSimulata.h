// A serial line inside the test program, between the program under test and a simulated decoder whose script runs
// on a thread of its own. The two sides take turns and never run at once: the program hands the turn over whenever
// it writes, waits or reads, and gets it back as soon as the decoder waits for the program. What the decoder
// answers, and when, then depends on the bytes and on the program's clock alone, not on how the threads are
// scheduled. Each line has a device path of its own, by which the program's port finds it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class LineaSimulata {
public:
    using Bytes = std::vector<std::uint8_t>;

    // A new line under a path no other line has.
    static std::shared_ptr<LineaSimulata> Nuova();
    // The line of a path; none when no line has it.
    static std::shared_ptr<LineaSimulata> Trova(const std::string& percorso);
    explicit LineaSimulata(std::string percorso);
    ~LineaSimulata();
    LineaSimulata(const LineaSimulata&) = delete;
    LineaSimulata& operator=(const LineaSimulata&) = delete;

    const std::string& Percorso() const { return percorso_; }

    // --- the decoder's side -------------------------------------------------------------------------------------
    // From now on the program's waits and reads hand the turn to the decoder (called before its thread starts).
    void DecoderPresente();
    // Waits for the decoder's turn (its first, when its thread starts); false once the decoder is to end.
    bool AttendiTurno();
    // Hands the turn back to the program and waits for the next; false once the decoder is to end.
    bool Cedi();
    // The decoder's script is over: the turn stays with the program.
    void DecoderFinito();
    // Asks the decoder to end and wakes it.
    void Termina();
    // Appends to dati what the program sent, until dati holds n bytes.
    void Prendi(Bytes& dati, std::size_t n);
    void Consegna(const Bytes& dati);
    // The line hangs up: the program's port reports the device lost.
    void Riaggancia();

    // --- the program's side -------------------------------------------------------------------------------------
    // Opens the line for one port at a time.
    bool Occupa();
    void Libera();
    // Lets the decoder run until it waits for the program again.
    void CediAlDecoder();
    bool Riagganciata();
    void Invia(std::span<const std::uint8_t> dati);
    bool CiSonoDati();
    std::size_t Ricevi(std::span<std::uint8_t> buffer);

private:
    enum class Turno { Programma, Decoder };

    const std::string percorso_;
    std::mutex m_;
    std::condition_variable cv_;
    Turno turno_ = Turno::Programma;
    bool decoderPresente_ = false;
    bool termina_ = false;
    bool riagganciata_ = false;
    bool occupata_ = false;
    std::deque<std::uint8_t> versoDecoder_;
    std::deque<std::uint8_t> versoProgramma_;
};
