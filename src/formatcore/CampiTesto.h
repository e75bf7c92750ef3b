// The text fields of list records: fixed-size byte fields holding single-byte names.
#pragma once

#include <cstddef>
#include <string>

#include "platform/file/LettoreByte.h"

// A text field of n bytes whose first `lunghezza` bytes are the name (at most n).
inline std::string TestoConLunghezza(LettoreByte& r, std::size_t lunghezza, std::size_t n) {
    auto b = r.Blocco(n);
    if (lunghezza > n) lunghezza = n;
    return std::string(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(lunghezza));
}

// The bytes of a name field that fit: the whole name when shorter than the field, else its first `massimo`.
inline std::string NomeTagliato(const std::string& nome, std::size_t massimo) {
    return nome.size() > massimo ? nome.substr(0, massimo) : nome;
}
