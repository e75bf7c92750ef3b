// A bounds-checked cursor over a file held in memory. Every read past the end raises "Input past end of file"
// instead of returning garbage, so a truncated or hostile file can never be read outside its buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class LettoreByte {
public:
    explicit LettoreByte(std::span<const std::uint8_t> dati) : dati_(dati) {}

    std::size_t Dimensione() const { return dati_.size(); }
    std::size_t Posizione() const { return pos_; }
    std::size_t Rimanenti() const { return dati_.size() - pos_; }
    bool Disponibili(std::size_t n) const { return n <= Rimanenti(); }
    void Vai(std::size_t posizione);
    void Salta(std::size_t n);

    std::uint8_t U8();
    std::uint16_t U16LE();
    std::uint16_t U16BE();
    std::uint32_t U32LE();
    std::uint32_t U32BE();
    std::int16_t I16LE() { return static_cast<std::int16_t>(U16LE()); }
    std::int16_t I16BE() { return static_cast<std::int16_t>(U16BE()); }
    std::int32_t I32LE() { return static_cast<std::int32_t>(U32LE()); }
    std::int32_t I32BE() { return static_cast<std::int32_t>(U32BE()); }
    std::span<const std::uint8_t> Blocco(std::size_t n);
    // n bytes as text, cut at the first zero byte.
    std::string Testo(std::size_t n);

    // Reads at an absolute offset without moving the cursor.
    std::uint8_t U8At(std::size_t posizione) const;
    std::uint16_t U16LEAt(std::size_t posizione) const;
    std::uint16_t U16BEAt(std::size_t posizione) const;
    std::uint32_t U32LEAt(std::size_t posizione) const;
    std::uint32_t U32BEAt(std::size_t posizione) const;

private:
    void Verifica(std::size_t posizione, std::size_t n) const;
    std::span<const std::uint8_t> dati_;
    std::size_t pos_ = 0;
};

// Builds a file in memory; writes past the end grow it, writes at an offset patch it.
class ScrittoreByte {
public:
    ScrittoreByte() = default;
    explicit ScrittoreByte(std::size_t dimensione, std::uint8_t riempimento = 0) : dati_(dimensione, riempimento) {}

    std::size_t Posizione() const { return pos_; }
    void Vai(std::size_t posizione) { pos_ = posizione; }
    const std::vector<std::uint8_t>& Dati() const { return dati_; }
    std::vector<std::uint8_t>& Dati() { return dati_; }

    void U8(std::uint8_t v);
    void U16LE(std::uint16_t v);
    void U16BE(std::uint16_t v);
    void U32LE(std::uint32_t v);
    void U32BE(std::uint32_t v);
    void Blocco(std::span<const std::uint8_t> b);
    // Writes exactly n bytes: the text cut or padded with riempimento.
    void Testo(const std::string& s, std::size_t n, std::uint8_t riempimento = 0);
    void Riempi(std::size_t n, std::uint8_t v = 0);

private:
    void Spazio(std::size_t n);
    std::vector<std::uint8_t> dati_;
    std::size_t pos_ = 0;
};
