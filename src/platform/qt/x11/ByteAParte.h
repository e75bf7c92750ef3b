// Bytes another program hands over (its clipboard text, whole or in chunks), kept apart from the heap. The program's
// allocator keeps what is freed for its own reuse (MemoriaTrattenuta.h), so a text of tens of megabytes taken from the
// heap would stay with the program after the text has gone. Here the bytes lie in a room of their own, reserved at
// once for as many as the holder may give (no page of it taken yet) and taken a page at a time as they come: they are
// never moved to grow, the program holds them at their size once, and every page goes back to the system the moment
// the bytes go. What all of them hold together is counted (Tenuti), for whoever must know what the program keeps.
#pragma once

#include <cstddef>
#include <string_view>

class ByteAParte {
public:
    // No room: holds nothing, and takes no byte.
    ByteAParte() noexcept = default;
    // Room for up to `limite` bytes, none of them held yet. Throws std::bad_alloc where the system gives no room.
    explicit ByteAParte(std::size_t limite);
    ~ByteAParte();
    ByteAParte(ByteAParte&& altro) noexcept;
    ByteAParte& operator=(ByteAParte&& altro) noexcept;
    ByteAParte(const ByteAParte&) = delete;
    ByteAParte& operator=(const ByteAParte&) = delete;

    // Adds the bytes after those held; the caller keeps within the room (Spazio). Throws std::bad_alloc where the
    // system gives no page for them.
    void Aggiungi(const char* dati, std::size_t n);
    // Keeps the first n bytes; the pages past them go back.
    void Tronca(std::size_t n);

    std::string_view Vista() const { return {inizio_, dimensione_}; }
    std::size_t Dimensione() const { return dimensione_; }
    // How many more bytes the room takes.
    std::size_t Spazio() const { return limite_ - dimensione_; }

    // The bytes every ByteAParte of the program holds now, in whole pages.
    static std::size_t Tenuti();

private:
    void Libera() noexcept;

    char* inizio_ = nullptr;
    std::size_t limite_ = 0;    // the room, in bytes
    std::size_t riservati_ = 0; // the room reserved, in whole pages
    std::size_t presi_ = 0;     // the pages taken for the bytes, in bytes
    std::size_t dimensione_ = 0;
};
