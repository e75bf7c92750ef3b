// The factory-data text lists in tests: a fixture that writes and reads one export code's file in a temporary
// folder, and the own round trip of a rich list (written, the list emptied, the file read back as the import command
// reads it, and the result compared on everything the format holds).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

// The words of a line after its leading blanks, split as a family splits them.
std::size_t ContaParole(std::string riga, std::string (*estrai)(std::string&));

class FileListaFabbrica : public ModelloPulito {
protected:
    explicit FileListaFabbrica(std::int16_t codice) : codice_(codice) {}

    std::string percorso = CartellaTemporanea() + "/lista.txt";
    bool Esporta(bool soloSelezionati = false);
    bool Importa();
    std::string File() const;
    void Scrivi(const std::vector<std::string>& righe) const;

    // Satellites east and west, one named at 0.0, single, universal and custom LNBs, a fixed dish and a motor,
    // DVB-S and DVB-S2 transponders, TV and radio channels with commas and non-ASCII bytes in their names, and two
    // groups.
    static void CostruisciListaRicca();
    // Writes the rich list, empties the list and reads the file back; every difference is a test failure. A format
    // without the LNB voltage (conTensione false) reads every LNB as powered on.
    void VerificaGiroListaRicca(bool conTensione);

private:
    std::int16_t codice_;
};
