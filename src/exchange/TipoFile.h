// Telling a list file's type from its name and, for .bin files, from its first bytes, by the table of formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The list type of a file: by its extension (case-insensitive), and for .bin by the header probe
// (0x55AA55AA magic: REC-T7; "WCXT" with version "5351" or "6351": REC-T5, any other version: DLT-6; else NDP).
// With distingueModello the 0x55AA55AA probe also reads the model word at offset 24 (07 F2 D2 41: REC-QB8),
// as the start-up does for a file named on the command line.
std::int16_t TipoListaDaFile(const std::string& percorso, bool distingueModello = false);

// The same, but only for a file whose extension names a list type: nullopt for any other name, which the caller
// settles by other means (the Open dialog by its filter entry).
std::optional<std::int16_t> TipoListaDaNome(const std::string& percorso, bool distingueModello = false);

// The header probe of a .bin file alone (the same rules as above). A file that cannot be read or is too short
// only fails the tests whose bytes it lacks.
std::int16_t TipoListaDaHeader(const std::string& percorso, bool distingueModello = false);

// The type whose header the file's first bytes show (the families' probes: REC-Z47, DL4700, 0x55AA55AA, "WCXT");
// nullopt when none does.
std::optional<std::int16_t> TipoListaDaContenuto(const std::string& percorso, bool distingueModello = false);

// The type that Save as gives for the "all files" filter entry by the chosen name's extension; any extension it
// does not know keeps tipoAttuale. .bin is not probed here.
std::int16_t TipoListaDaEstensioneSalva(const std::string& percorso, std::int16_t tipoAttuale);

// The type of a file that no name or header tells apart (also the "all files" entry of the Open dialog).
std::int16_t TipoListaRipiego();
