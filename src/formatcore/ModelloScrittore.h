// The template a writer starts its file from: a receiver's own bytes that the user may keep in a file of a fixed
// name, copied into the list file where the receiver expects them. Without one the writer puts its defaults there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/Record.h"

// The template's first `massimo` bytes (all of a shorter one); none when there is no template at percorso (no file,
// or a folder, a FIFO, a device of that name). A template that is there and cannot be read refuses the write
// (nullopt), told through AvvisaRifiuto by a message that names the template and what failed: nothing is written
// with the defaults in its place, and the list file, which is not at fault, goes unnamed.
std::optional<std::vector<Byte>> LeggiModello(const std::string& percorso, std::size_t massimo);
