// The receiver's system area inside the last 64 KB of the database: found by its marker, it holds the site
// coordinates and, 4 bytes further on, the favourite-group names (18 bytes each). The export writes both at every
// marker it finds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/ali/ImpostazioniALi.h"

// The 18-byte field of a group name: the name's bytes padded with NUL; a name of 18 or more characters is cut
// to 17 and followed by one NUL.
std::string CampoNomeGruppoALi(const std::string& nome);

// Scans file's database area [base, fine) forward through its last 64 KB and writes the site and the names of
// the open list's groups (numbered names for the groups the model keeps but the list has not) at each marker.
// A marker whose fields would not lie whole inside the area is passed over.
void ScriviBloccoSistemaALi(std::vector<std::uint8_t>& file, std::size_t base, std::size_t fine,
                            const ImpostazioniALi& impostazioni);
