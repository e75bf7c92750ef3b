// Where an HTTP/1 answer's body ends, as its head tells it, read as HTTP defines it. A Transfer-Encoding, a list of
// codings, frames the body by chunks when chunked is its last coding, and named once; any Content-Length is then no
// length of the body. Without one, a Content-Length frames the body by its length: a decimal number, which the field
// may repeat (also as a list) only with the same value. Whatever the program cannot read so frames nothing: a
// length that is no number, two lengths that differ, a length past what a 64-bit count holds (libcurl reads such a
// body to the connection's close), a coding that is no name, chunked before another coding or twice, and any coding
// of an HTTP/1.0 answer, which has none. Such a body, like one whose head names neither, ends only with its
// connection, which tells no cut from the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/EspansioneCorpo.h"

class DelimitazioneCorpo {
public:
    // http10: the answer's status line says HTTP/1.0.
    explicit DelimitazioneCorpo(bool http10 = false) : http10_(http10) {}

    // The value of one of the head's Content-Length lines, and of one of its Transfer-Encoding lines, in the order
    // the head gives them.
    void ContentLength(std::string_view valore);
    void TransferEncoding(std::string_view valore);

    FineDelCorpo Fine() const;
    // Whether the head announces a body longer than limite: a length that frames the body, or one too large to.
    bool PiuLungoDi(std::uint64_t limite) const;

private:
    enum class Lettura { Assente, Letta, Illeggibile };
    bool APezzi() const;
    bool LunghezzaCheDelimita() const;

    bool http10_;
    Lettura lunghezza_ = Lettura::Assente;
    std::string cifre_; // the length's digits, without leading zeros
    Lettura codifiche_ = Lettura::Assente;
    int pezzi_ = 0;             // how many times chunked is named
    bool ultimaAPezzi_ = false; // whether the last coding named is chunked
};
