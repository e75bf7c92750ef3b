// A temporary folder created exclusively in the system's temporary folder, removed with everything in it when the
// object goes, on every path.
#pragma once

#include <string>

class CartellaTemporaneaEsclusiva {
public:
    // Raises "Path/File access error" when no folder can be created.
    explicit CartellaTemporaneaEsclusiva(const std::string& prefisso = "vestrelle");
    ~CartellaTemporaneaEsclusiva();
    CartellaTemporaneaEsclusiva(const CartellaTemporaneaEsclusiva&) = delete;
    CartellaTemporaneaEsclusiva& operator=(const CartellaTemporaneaEsclusiva&) = delete;

    const std::string& Percorso() const { return percorso_; }

private:
    std::string percorso_;
};

// The system's temporary folder (TMPDIR when it is an absolute writable folder, else /tmp).
std::string CartellaTemporaneaDiSistema();
