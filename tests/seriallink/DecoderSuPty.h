// A decoder at the far end of a pseudo-terminal, for the transfers that go through the system's own serial port:
// the program opens the slave side by its path, and a thread of the test plays the decoder on the master side, in
// real time. It speaks protocol A as the decoder that sends its list (the program receives).
#pragma once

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
    // Sends bytes now, before the program has opened its port, and returns once they wait in the line's input.
    void ScriviPrimaDellApertura(const Bytes& dati);
    // Plays protocol A's sending decoder for lista (whole 256-byte packets) on a thread of its own; once more after
    // the script before has ended.
    void AvviaInvioA(const Bytes& lista);
    // Ends the script (its reads give up) and waits for the thread; true when the script had run to its end.
    bool Termina();

    std::vector<std::string> errori;

private:
    void InviaA(const Bytes& lista);
    void Scrivi(const Bytes& dati);
    void Scrivi(const std::string& parola) { Scrivi(Bytes(parola.begin(), parola.end())); }
    // Exactly n bytes, or the script ends.
    Bytes Leggi(std::size_t n);
    void Attendi(const std::string& parola);

    int master_ = -1;
    // Held open by the test, so that the line keeps what comes while the program has no port open.
    int slave_ = -1;
    std::string percorso_;
    std::thread thread_;
    std::atomic<bool> fine_{false};
    bool completato_ = false;
};
