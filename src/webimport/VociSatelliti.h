// The satellite list files of the web import dialog: one entry per line, each line holding its values in the
// key="value" form (Position="192" Name="Astra 1" URL="https://…"), and the URL list file the dialog writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct VoceSatellite {
    std::string testo; // "19.2E - Astra 1", as the list shows it (single-byte text)
    std::string url;
};

// The satellite list file of a page kind (TipoPaginaWeb) in the program folder; "" for an unknown kind.
std::string FileSatelliti(std::int16_t tipo);
// The folder of the satellite list files when not empty, in place of the program folder; tests set it.
extern std::string CartellaFileSatelliti;

// A position in tenths of a degree ("192", "3300") as the list shows it ("19.2E", "30.0W"), with "." as the
// decimal separator whatever the locale; "" for an empty value.
std::string TestoPosizione(const std::string& valore);

// The entries of a satellite list file: every line is one, also a line without any of the keys, except a comment
// line (";" first). A missing or unreadable file has none.
std::vector<VoceSatellite> LeggiVociSatelliti(const std::string& percorso);

// Writes the addresses, one per line ended by CR LF, into a new URL list file created in the temporary folder,
// and returns its path; the caller removes it. Raises the runtime error of a file that cannot be written.
std::string ScriviFileUrl(const std::vector<std::string>& indirizzi);
