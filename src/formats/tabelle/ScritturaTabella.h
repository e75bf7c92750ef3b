// What the three channel tables share: the lines of the text, the walk over the exported channels and the
// commit of the finished text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "formats/tabelle/CampiTabella.h"

// The lines of a table. With a file behind it the text goes out to the file a block at a time, so that a table of
// tens of megabytes is never held whole.
class FileAtomico;
struct TestoTabella {
    std::string testo;
    FileAtomico* file = nullptr;

    void Riga(std::string_view riga) {
        testo += riga;
        FineRiga();
    }
    // A line put together from its pieces without building it apart first.
    template <class... Pezzi> void RigaDa(const Pezzi&... pezzi) {
        ((testo += pezzi), ...);
        FineRiga();
    }
    // Sends what is left to the file.
    void Svuota();

private:
    void FineRiga() {
        testo += "\r\n";
        if (file && testo.size() >= Blocco) Svuota();
    }
    static constexpr std::size_t Blocco = std::size_t{1} << 20;
};

// Calls fai with each channel's index and its resolved records, skipping the unselected ones when asked.
void PerOgniCanaleEsportato(bool soloSelezionati, const std::function<void(int, const CanaleRisolto&)>& fai);

// Writes the table that scrivi puts into its TestoTabella to path, replacing it atomically; false after the
// runtime-error message, with the old file whole.
bool ScriviTabella(const std::string& path, const std::function<void(TestoTabella&)>& scrivi);
