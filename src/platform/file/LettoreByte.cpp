/*
 * Reads and writes little- and big-endian numbers, raw blocks and fixed-width text in memory. On
 * the reading side the sequential number reads call the absolute ones at the cursor and then
 * advance it, with Verifica ahead of each access to the data. On the writing side numbers are
 * split into single bytes for U8, and Spazio grows the buffer before anything is stored.
 */
#include "platform/file/LettoreByte.h"

#include <algorithm>

#include "platform/programma/ErroreRuntime.h"

void LettoreByte::Verifica(std::size_t posizione, std::size_t n) const {
    // Subtracting only once posizione is known to lie within the data avoids a sum that could
    // wrap. With 10 bytes, position 8 and n 3 fail because 3 > 2, while position 10 with n 0
    // passes: the end is a valid place for the cursor.
    if (posizione > dati_.size() || n > dati_.size() - posizione) throw ErroreRuntime::InputOltreFine();
}

void LettoreByte::Vai(std::size_t posizione) {
    Verifica(posizione, 0);
    pos_ = posizione;
}

void LettoreByte::Salta(std::size_t n) {
    Verifica(pos_, n);
    pos_ += n;
}

std::uint8_t LettoreByte::U8At(std::size_t p) const {
    Verifica(p, 1);
    return dati_[p];
}

std::uint16_t LettoreByte::U16LEAt(std::size_t p) const {
    Verifica(p, 2);
    return static_cast<std::uint16_t>(dati_[p] | (dati_[p + 1] << 8));
}

std::uint16_t LettoreByte::U16BEAt(std::size_t p) const {
    Verifica(p, 2);
    return static_cast<std::uint16_t>((dati_[p] << 8) | dati_[p + 1]);
}

std::uint32_t LettoreByte::U32LEAt(std::size_t p) const {
    Verifica(p, 4);
    // Each byte is widened before its shift, since a byte of 0x80 or more moved up 24 bits would
    // not fit a signed int.
    return static_cast<std::uint32_t>(dati_[p]) | (static_cast<std::uint32_t>(dati_[p + 1]) << 8) |
           (static_cast<std::uint32_t>(dati_[p + 2]) << 16) | (static_cast<std::uint32_t>(dati_[p + 3]) << 24);
}

std::uint32_t LettoreByte::U32BEAt(std::size_t p) const {
    Verifica(p, 4);
    return (static_cast<std::uint32_t>(dati_[p]) << 24) | (static_cast<std::uint32_t>(dati_[p + 1]) << 16) |
           (static_cast<std::uint32_t>(dati_[p + 2]) << 8) | static_cast<std::uint32_t>(dati_[p + 3]);
}

std::uint8_t LettoreByte::U8() {
    // The cursor moves only after the read succeeded, so a read that throws leaves it in place.
    auto v = U8At(pos_);
    pos_ += 1;
    return v;
}

std::uint16_t LettoreByte::U16LE() {
    auto v = U16LEAt(pos_);
    pos_ += 2;
    return v;
}

std::uint16_t LettoreByte::U16BE() {
    auto v = U16BEAt(pos_);
    pos_ += 2;
    return v;
}

std::uint32_t LettoreByte::U32LE() {
    auto v = U32LEAt(pos_);
    pos_ += 4;
    return v;
}

std::uint32_t LettoreByte::U32BE() {
    auto v = U32BEAt(pos_);
    pos_ += 4;
    return v;
}

std::span<const std::uint8_t> LettoreByte::Blocco(std::size_t n) {
    Verifica(pos_, n);
    auto b = dati_.subspan(pos_, n);
    pos_ += n;
    return b;
}

std::string LettoreByte::Testo(std::size_t n) {
    auto b = Blocco(n);
    // The cursor has already passed all n bytes: "AB", a zero and "C" read with n 4 give "AB" and
    // still advance by 4, which keeps fixed-width fields aligned.
    auto fine = std::find(b.begin(), b.end(), std::uint8_t{0});
    return std::string(b.begin(), fine);
}

void ScrittoreByte::Spazio(std::size_t n) {
    // Grows but never shrinks, and fills any gap with zeros: 4 bytes, position 6 and n 2 give 8
    // bytes.
    if (pos_ + n > dati_.size()) dati_.resize(pos_ + n, 0);
}

void ScrittoreByte::U8(std::uint8_t v) {
    Spazio(1);
    dati_[pos_++] = v;
}

void ScrittoreByte::U16LE(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
}

void ScrittoreByte::U16BE(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v >> 8));
    U8(static_cast<std::uint8_t>(v));
}

void ScrittoreByte::U32LE(std::uint32_t v) {
    // Low half first: 0x12345678 is stored as 78 56 34 12.
    U16LE(static_cast<std::uint16_t>(v));
    U16LE(static_cast<std::uint16_t>(v >> 16));
}

void ScrittoreByte::U32BE(std::uint32_t v) {
    U16BE(static_cast<std::uint16_t>(v >> 16));
    U16BE(static_cast<std::uint16_t>(v));
}

void ScrittoreByte::Blocco(std::span<const std::uint8_t> b) {
    Spazio(b.size());
    std::copy(b.begin(), b.end(), dati_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += b.size();
}

void ScrittoreByte::Testo(const std::string& s, std::size_t n, std::uint8_t riempimento) {
    for (std::size_t i = 0; i < n; ++i)
        U8(i < s.size() ? static_cast<std::uint8_t>(s[i]) : riempimento);
}

void ScrittoreByte::Riempi(std::size_t n, std::uint8_t v) {
    for (std::size_t i = 0; i < n; ++i)
        U8(v);
}
