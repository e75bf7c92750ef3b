// Shared fixtures of the NDF/NDP tests: a small list that exercises every field of the layout, with keys and
// links already in the form a reader gives back, so that a round trip compares equal.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/Modello.h"

using Bytes = std::vector<std::uint8_t>;

// Two satellites (slots 0 and 1), three transponders (the third terrestrial), four channels (one radio, one with
// an empty name, one on the terrestrial transponder), two providers, two favourite groups (one empty).
void RiempiListaDiProva();
// Refills the in-memory views from the model, as the window would after a change.
void RiempiViste();
// Recomputes the check byte after a test changed some byte of a file.
void CorreggiByteControllo(Bytes& file);
// Sets a 16-bit little-endian value at an offset.
void Poni16(Bytes& file, std::size_t offset, std::uint16_t v);
std::uint16_t Leggi16(const Bytes& file, std::size_t offset);
