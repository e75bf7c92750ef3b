// The import of an ALi receiver's user database (list types 43 to 52), from a dump or a firmware image.
#pragma once

#include <cstdint>
#include <string>

#include "formats/ali/DatabaseALi.h"

// Reads the file's database and places it in the open list: all or nothing, one undo step. False, with nothing
// changed, when the file has no usable database (silently) or a runtime error stopped the placing (reported).
bool ImportaListaALi(const std::string& percorso, std::int16_t tipo);

// The second pass alone, on node tables already read: satellites, transponders, channels and favourite entries
// through the add services, the journal's nodes updating what earlier nodes made, the new channels as one block
// at the insertion point. Raises on a runtime error (the caller's boundary restores the list).
void CollocaDatabaseALi(const DatabaseALi& db, std::int16_t tipo);
