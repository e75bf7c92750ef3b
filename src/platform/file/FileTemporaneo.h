// A temporary file created exclusively (never a name checked first and created later), removed when the object
// goes, on every path.
#pragma once

#include <string>

class FileTemporaneo {
public:
    // Creates an empty file named after prefisso and estensione (such as ".ndp") in cartella, or in the system's
    // temporary folder when cartella is empty. Raises "Path/File access error" when no file can be created.
    explicit FileTemporaneo(const std::string& prefisso = "vestrelle", const std::string& estensione = {},
                            const std::string& cartella = {});
    ~FileTemporaneo();
    FileTemporaneo(const FileTemporaneo&) = delete;
    FileTemporaneo& operator=(const FileTemporaneo&) = delete;

    const std::string& Percorso() const { return percorso_; }
    // Keeps the file: it is no longer removed when the object goes.
    std::string Trattieni();

private:
    std::string percorso_;
    bool trattenuto_ = false;
};
