// A number that tells this running copy of the program from every other: the texts it puts on the clipboard
// carry it after "HWND=", so that a copy can tell its own texts from those of another copy.
#pragma once

#include <cstdint>

// Positive, fixed for the life of the process, drawn at random at the first call.
std::int32_t IdIstanza();
