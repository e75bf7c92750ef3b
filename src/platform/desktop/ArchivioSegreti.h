// Secrets (the proxy password) kept out of the settings file: in the desktop's secret store when one runs, else
// in memory for this session only.
#pragma once

#include <map>
#include <optional>
#include <string>

class IArchivioSegreti {
public:
    virtual ~IArchivioSegreti() = default;
    // True only when the secret is kept beyond this session; false when it is held in memory alone, so that the
    // caller keeps it wherever it lasted so far.
    virtual bool Salva(const std::string& nome, const std::string& valore) = 0;
    // nullopt when no secret of that name is stored.
    virtual std::optional<std::string> Leggi(const std::string& nome) = 0;
    virtual bool Cancella(const std::string& nome) = 0;
};

// Secrets in memory: the session's fallback, and the tests' stand-in for a store that lasts (duraturo says what
// Salva reports).
class SegretiInMemoria : public IArchivioSegreti {
public:
    explicit SegretiInMemoria(bool duraturo = true) : duraturo_(duraturo) {}
    bool Salva(const std::string& nome, const std::string& valore) override;
    std::optional<std::string> Leggi(const std::string& nome) override;
    bool Cancella(const std::string& nome) override;

private:
    bool duraturo_;
    std::map<std::string, std::string> valori_;
};

// The store in use: by default the desktop's, falling back to memory for the rest of the session at its first
// failure (or at once when no desktop session bus exists).
IArchivioSegreti& ArchivioSegreti();
// nullptr puts the default back.
void ImpostaArchivioSegreti(IArchivioSegreti* archivio);
