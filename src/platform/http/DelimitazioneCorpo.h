// Where an HTTP/1 answer's body ends, and how it is coded for its transfer, as its head tells it, read as HTTP defines
// it. A Transfer-Encoding, a list of codings, frames the body by chunks when chunked is its last coding, and otherwise
// leaves it to end with its connection; any Content-Length is then no length of the body. Without one, a
// Content-Length frames the body by its length: a decimal number, which the field may repeat (also as a list) only
// with the same value; without either, the body ends with its connection. A head HTTP calls invalid frames nothing,
// and the body is not read in any part: a length that is no number, two lengths that differ, a coding that is no
// name, chunked twice or before another coding, any coding of an HTTP/1.0 answer (which has none), or codings without
// a last chunked beside a length, which tell two ends: the length, and the connection's close (a last chunked tells
// its own end, which libcurl reads whatever the length says). The codings applied before the last chunked, which
// libcurl does not undo, are the expansion's to undo (platform/EspansioneCorpo.h), or to refuse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/EspansioneCorpo.h"

class DelimitazioneCorpo {
public:
    // http10: the answer's status line says HTTP/1.0.
    explicit DelimitazioneCorpo(bool http10 = false) : http10_(http10) {}

    // The value of one of the head's Content-Length lines, and of one of its Transfer-Encoding lines, in the order
    // the head gives them.
    void ContentLength(std::string_view valore);
    void TransferEncoding(std::string_view valore);

    // Whether the head frames its body in a way HTTP calls invalid, or that the program cannot undo: no byte of the
    // body counts.
    bool Invalida() const;
    // Where the body of a head that is not invalid ends.
    FineDelCorpo Fine() const;
    // The transfer codings other than the last chunked, in the order the server applied them, each as the head names
    // it (with its parameters, which no coding the program undoes takes).
    const std::vector<std::string>& Codifiche() const { return codifiche_; }
    // Whether the head announces a body longer than limite: a length that frames the body, or one too large to.
    bool PiuLungoDi(std::uint64_t limite) const;

private:
    enum class Lettura { Assente, Letta, Illeggibile };
    bool LunghezzaCheDelimita() const;

    bool http10_;
    Lettura lunghezza_ = Lettura::Assente;
    std::string cifre_; // the length's digits, without leading zeros
    Lettura trasferimento_ = Lettura::Assente;
    std::vector<std::string> codifiche_; // the codings named, the last chunked left out
    int pezzi_ = 0;                      // how many times chunked is named
    bool ultimaAPezzi_ = false;          // whether the last coding named is chunked
};
