// Whole-file reads and atomic writes. A save builds the file in memory and commits it through a temporary file
// in the target's folder, renamed over the target only when every byte is on disk: a failed save leaves the
// old file whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/programma/ErroreRuntime.h"

// Reads the whole file; raises "File not found" or "Path/File access error" (also for a folder, a FIFO or a device,
// which is never waited on).
std::vector<std::uint8_t> LeggiFileIntero(const std::string& percorso);

// Writes the bytes atomically; raises "Path/File access error" when anything fails (the target is untouched then).
// A path that is a link is written through: the file the link names is replaced, the link stays.
void ScriviFileAtomico(const std::string& percorso, std::span<const std::uint8_t> dati);
void ScriviFileAtomico(const std::string& percorso, const std::string& testo);

bool EsisteFileRegolare(const std::string& percorso);

// A file that is there and cannot be read: "Path/File access error", with the file and the system's words for what
// failed, for a message that names that file rather than the one a command is writing.
class FileIlleggibile : public ErroreRuntime {
public:
    FileIlleggibile(std::string percorso, std::string motivo)
        : ErroreRuntime(AccessoNegato()), percorso_(std::move(percorso)), motivo_(std::move(motivo)) {}

    const std::string& Percorso() const { return percorso_; }
    const std::string& Motivo() const { return motivo_; }

private:
    std::string percorso_;
    std::string motivo_;
};

// Reads the file's first `massimo` bytes (all of a shorter file) when there is one: nothing when the path names no
// file or one that is not a plain file (a folder, a FIFO, a device), also when it went away or changed into one of
// those before the read; raises FileIlleggibile for a plain file that cannot be read, or a path that cannot be
// opened for another reason (no permission). The path is opened once and what was opened is what is judged and
// read: a FIFO put there meanwhile is never waited on. Nothing past the bytes asked for is read, however long the
// file.
std::optional<std::vector<std::uint8_t>> LeggiInizioSePresente(const std::string& percorso, std::size_t massimo);
