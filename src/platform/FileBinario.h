// Whole-file reads and atomic writes. A save builds the file in memory and commits it through a temporary file
// in the target's folder, renamed over the target only when every byte is on disk: a failed save leaves the
// old file whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads the whole file; raises "File not found" or "Path/File access error".
std::vector<std::uint8_t> LeggiFileIntero(const std::string& percorso);

// Writes the bytes atomically; raises "Path/File access error" when anything fails (the target is untouched then).
// A path that is a link is written through: the file the link names is replaced, the link stays.
void ScriviFileAtomico(const std::string& percorso, std::span<const std::uint8_t> dati);
void ScriviFileAtomico(const std::string& percorso, const std::string& testo);

bool EsisteFileRegolare(const std::string& percorso);

// Reads the file's first `massimo` bytes (all of a shorter file) when there is one: nothing when the path names no
// file, also when it went away between a look and the read; raises "Path/File access error" for a file that cannot
// be read. Nothing past them is read, however long the file.
std::optional<std::vector<std::uint8_t>> LeggiInizioSePresente(const std::string& percorso, std::size_t massimo);
