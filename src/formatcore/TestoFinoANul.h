// The name fields of binary lists that end at their first NUL byte.
#pragma once

#include <cstddef>
#include <string>

#include "platform/file/LettoreByte.h"

// The n-byte field at p up to its first NUL, or the whole field when it holds none. Only the bytes up to the NUL
// are read: the reader's error is raised when one of them lies past the buffer.
std::string TestoFinoANul(const LettoreByte& r, std::size_t p, std::size_t n);
