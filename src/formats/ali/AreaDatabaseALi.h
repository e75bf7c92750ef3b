// Where the user database lies in a file: the whole of a dump, or the chunk named "userdb" of a firmware image,
// found by walking the image's chain of 128-byte chunk headers from offset 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

constexpr std::size_t LunghezzaIntestazioneChunk = 128;

struct AreaDatabaseALi {
    std::size_t base = 0; // first byte of the database
    std::size_t fine = 0; // its exclusive end, never past the file's end
};

// The database chunk of an image, or nullopt when the chain ends without one. The chain ends at the file's end,
// at a header that does not fit in the file, and at any next-header offset that does not move forward (a
// backward or negative offset would walk the same headers for ever).
std::optional<AreaDatabaseALi> TrovaDatabaseInImmagine(std::span<const std::uint8_t> dati);

// The database of a dump (the whole file) or of an image.
std::optional<AreaDatabaseALi> TrovaAreaDatabase(std::span<const std::uint8_t> dati, bool immagine);
