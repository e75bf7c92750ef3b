// INI files as every settings, language and format file of the program uses them: sections and keys matched
// without regard to letter case, values taken as they stand (no escapes; one pair of enclosing quotes is
// dropped), at most 254 characters of a value read, the empty text for a missing file, section or key.
// Values are bytes (the language files are Windows-1252).
#pragma once

#include <string>
#include <vector>

constexpr std::size_t LunghezzaMassimaValoreIni = 254;

// The whole file in memory, for reading or changing many keys at once. Changes keep every other line of the
// file as it was.
class FileIni {
public:
    // A missing or unreadable file gives an empty one.
    static FileIni Carica(const std::string& percorso);
    static FileIni DaTesto(const std::string& testo);
    // For a change: a missing file gives an empty one, a file that exists but cannot be read gives false, so
    // that it is never overwritten with only the changed keys.
    static bool CaricaPerModifica(const std::string& percorso, FileIni& file);

    std::string Leggi(const std::string& sezione, const std::string& chiave) const;
    // Creates the section and the key as needed. Line breaks in the value are written as blanks, so a value can
    // never add lines of its own to the file.
    void Scrivi(const std::string& sezione, const std::string& chiave, const std::string& valore);
    void Cancella(const std::string& sezione, const std::string& chiave);
    bool HaChiave(const std::string& sezione, const std::string& chiave) const;

    std::string Testo() const;
    // Writes the file atomically; false when that fails (the old file is untouched then).
    bool Salva(const std::string& percorso) const;

private:
    std::vector<std::string> righe_;
    std::string fineRiga_ = "\n";
    // Index of the section's header line, or -1.
    int TrovaSezione(const std::string& sezione) const;
    // Index of the key's line in the section starting at the header, or -1; fine receives the index after the
    // section's last key line.
    int TrovaChiave(int sezione, const std::string& chiave, int* fine = nullptr) const;
};

// One value read from a file; the empty text for a missing file, section, key or an empty value.
std::string LeggiINI(const std::string& sezione, const std::string& chiave, const std::string& file);
// Writes one value, creating the file, the section and the key as needed; false when the write failed.
bool ScriviINI(const std::string& sezione, const std::string& chiave, const std::string& valore,
               const std::string& file);
// Removes one key; false when the write failed.
bool CancellaINI(const std::string& sezione, const std::string& chiave, const std::string& file);
