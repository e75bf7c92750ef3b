// The Coship 2500 reader: antennas, satellites, transponders, TV and radio services and the eight genre groups.
#pragma once

#include <string>

// The genre groups, by bit of a service's favourite mask.
extern const char* const GruppiCoship[8];

// Reads the list at percorso into the open list; false when the file cannot be read or placed (after the message).
// Bad fields and left-out records are told in one message at the end.
bool ImportaListaCoship2500(const std::string& percorso);
