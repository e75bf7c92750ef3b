// Secrets (the proxy password) kept out of the settings file: in the desktop's secret store when one runs, else
// in memory for this session only.
#pragma once

#include <map>
#include <optional>
#include <string>

class IArchivioSegreti {
public:
    virtual ~IArchivioSegreti() = default;
    virtual bool Salva(const std::string& nome, const std::string& valore) = 0;
    // nullopt when no secret of that name is stored.
    virtual std::optional<std::string> Leggi(const std::string& nome) = 0;
    virtual bool Cancella(const std::string& nome) = 0;
};

class SegretiInMemoria : public IArchivioSegreti {
public:
    bool Salva(const std::string& nome, const std::string& valore) override;
    std::optional<std::string> Leggi(const std::string& nome) override;
    bool Cancella(const std::string& nome) override;

private:
    std::map<std::string, std::string> valori_;
};

// The store in use: by default the desktop's, falling back to memory for the rest of the session at its first
// failure (or at once when no desktop session bus exists).
IArchivioSegreti& ArchivioSegreti();
// nullptr puts the default back.
void ImpostaArchivioSegreti(IArchivioSegreti* archivio);
