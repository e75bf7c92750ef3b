// A file written piece by piece and committed atomically: the pieces go to a temporary file in the target's
// folder, which replaces the target only on Conferma. A writer that stops half-way (an error, an exception)
// leaves the old target whole and no temporary file behind.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class FileAtomico {
public:
    // Raises "Path/File access error" when the temporary file cannot be created.
    explicit FileAtomico(const std::string& percorso);
    ~FileAtomico();
    FileAtomico(const FileAtomico&) = delete;
    FileAtomico& operator=(const FileAtomico&) = delete;

    // Raise "Path/File access error" when the bytes cannot be written.
    void Scrivi(std::span<const std::uint8_t> dati);
    void Scrivi(std::string_view testo);
    // Puts the bytes on disk and the file in place of the target, keeping the target's permissions.
    void Conferma();

private:
    std::string percorso_;
    std::string temporaneo_;
    int fd_ = -1;
};
