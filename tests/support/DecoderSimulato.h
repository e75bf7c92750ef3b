// A decoder simulated at the far end of a simulated line: the program under test opens the line's path with a
// simulated port, and a script run on a thread of its own plays the decoder, taking turns with the program (see
// LineaSimulata). Every header, frame and CRC the program sends is checked, and the file it sends is rebuilt. A
// scenario makes the decoder fail at a named stage of its script: fall silent, have the user press Stop, hang up
// the line, or corrupt a message.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/LineaSimulata.h"

using Bytes = std::vector<std::uint8_t>;

enum class Guasto {
    Nessuno,
    Silenzio,     // the decoder stops answering
    Stop,         // the user presses Stop, and the decoder stops answering
    ChiudiMaster, // the line hangs up (the program's port finds the device lost)
    ParolaErrata, // the message of that stage is replaced by a wrong one
    CrcErrato,    // the message of that stage carries a wrong CRC or checksum
    Corto,        // only part of the message of that stage is sent, then nothing
    Ritarda,      // the first request of that stage goes unanswered (the program must try again)
    Trattenuto    // the decoder's thread is held up there for a second of real time, as a busy machine may hold
                  // it, and then goes on: the program's time does not pass meanwhile
};

struct Scenario {
    Guasto guasto = Guasto::Nessuno;
    std::string fase;
    bool sempre = false; // a corruption strikes every time the stage comes, not only the first
};

class DecoderSimulato {
public:
    explicit DecoderSimulato(Scenario scenario = {});
    ~DecoderSimulato();
    DecoderSimulato(const DecoderSimulato&) = delete;
    DecoderSimulato& operator=(const DecoderSimulato&) = delete;

    // The device path the program opens.
    const std::string& Porta() const { return linea_->Percorso(); }
    // Runs the script on its own thread.
    void Avvia(std::function<void(DecoderSimulato&)> copione);
    // Ends the script (its reads give up) and waits for the thread.
    void Termina();
    // True once the scenario's Stop stage is reached: the test's event pump then presses Stop.
    bool StopRichiesto() const { return stop_; }
    // How many stages the script has reached so far (safe to ask while it runs).
    int FasiRaggiunte() const { return fasiRaggiunte_; }

    // --- for the scripts --------------------------------------------------------------------------------------
    void Scrivi(const Bytes& dati);
    void Scrivi(const std::string& testo) { Scrivi(Bytes(testo.begin(), testo.end())); }
    // Exactly n bytes, or the script ends (time limit on the program's clock, hang-up, Termina).
    Bytes Leggi(std::size_t n);
    // Lets durata pass on the program's clock before the script goes on.
    void Pausa(std::chrono::milliseconds durata);
    std::string LeggiTesto(std::size_t n);
    // Reads what is expected; anything else is recorded as an error and ends the script.
    void Attendi(const Bytes& atteso, const std::string& cosa);
    void Attendi(const std::string& parola) { Attendi(Bytes(parola.begin(), parola.end()), parola); }
    // A stage of the script: the faults that strike there do so now (Silenzio, Stop, ChiudiMaster, Trattenuto).
    void Fase(const std::string& nome);
    // Whether the message of this stage is to be corrupted (ParolaErrata, CrcErrato, Corto) or held back once
    // (Ritarda); each fault strikes once.
    bool Altera(const std::string& nome, Guasto tipo);
    // A check of the program's output that failed.
    void Errore(const std::string& testo);
    // Ends the script here.
    [[noreturn]] void Interrompi();

    // --- results, read after Termina ----------------------------------------------------------------------------
    std::vector<std::string> errori;
    std::vector<std::string> fasi;
    Bytes ricostruito;
    bool completato = false;
    // Extra data of a script (the Clarke-Tech header parameters, counts of requests).
    Bytes headerRicevuto;
    int richieste = 0;
    // The list length a Clarke-Tech receiver announces; -1: its list's own.
    long long lunghezzaAnnunciata = -1;

    std::chrono::milliseconds limiteLettura{3000};

private:
    Scenario scenario_;
    bool colpito_ = false;
    std::shared_ptr<LineaSimulata> linea_ = LineaSimulata::Nuova();
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> fasiRaggiunte_{0};
};
