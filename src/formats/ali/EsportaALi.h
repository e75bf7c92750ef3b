// The export of the open list into an ALi receiver's user database (list types 43 to 52): a new database dump,
// or a numbered copy of a chosen firmware image with its database chunk overwritten.
#pragma once

#include <cstdint>
#include <string>

// True once the file is written (replaced atomically); false after a limit's or a runtime error's message, or
// silently for an image without a database chunk. The chosen image itself is never changed.
bool EsportaListaALi(const std::string& percorso, bool soloSelezionati, std::int16_t tipo);

// The copy of an image that the export writes: the path without its extension, "_List", the first number from 01
// (two digits at least) whose file does not exist, "." and the extension as typed.
std::string NomeCopiaImmagineALi(const std::string& percorso);
