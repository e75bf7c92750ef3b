// A decoder at the far end of a pseudo-terminal, for the transfers that go through the system's own serial port:
// the program opens the slave side by its path, and a thread of the test plays the decoder on the master side, in
// real time. It speaks protocol A as the decoder that sends its list (the program receives).
//
// Nothing here waits for a span of time: the script waits for the program's words, and the test waits for the
// script to have read them, each with a limit far above any step so that only a stuck transfer reaches it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

class DecoderSuPty {
public:
    using Bytes = std::vector<std::uint8_t>;

    DecoderSuPty();
    ~DecoderSuPty();
    DecoderSuPty(const DecoderSuPty&) = delete;
    DecoderSuPty& operator=(const DecoderSuPty&) = delete;

    // The slave side's path, which the program opens.
    const std::string& Porta() const { return percorso_; }
    // Sends bytes now, before the program has opened its port, and returns once all of them wait in the line's
    // input.
    void ScriviPrimaDellApertura(const Bytes& dati);
    // Plays protocol A's sending decoder for lista (whole 256-byte packets) on a thread of its own; once more after
    // the script before has ended.
    void AvviaInvioA(const Bytes& lista);
    // For a program that has ended its transfer: waits until the script has read the program's last words (every
    // byte the program wrote is on the line by then) and tells whether the script ran to its end, else why not. A
    // script that waits for words that never come gives up at its step's limit.
    ::testing::AssertionResult Termina();

    std::vector<std::string> errori;

private:
    // Ends a script at once, wherever it waits: for a program that failed, or a test that ended early.
    void Interrompi();
    void InviaA(const Bytes& lista);
    void Scrivi(const Bytes& dati);
    void Scrivi(const std::string& parola) { Scrivi(Bytes(parola.begin(), parola.end())); }
    // Exactly n bytes, or the script ends.
    Bytes Leggi(std::size_t n);
    void Attendi(const std::string& parola);

    int master_ = -1;
    // Held open by the test, so that the line keeps what comes while the program has no port open.
    int slave_ = -1;
    // Written by Interrompi: it wakes the script's read at once.
    int interruzione_[2] = {-1, -1};
    std::string percorso_;
    std::thread thread_;
    std::atomic<bool> completato_{false};
};
