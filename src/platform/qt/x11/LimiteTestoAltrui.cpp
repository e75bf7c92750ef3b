/*
 * Defines the bound as 64 shifted left by 20: 67,108,864 bytes.
 */
#include <cstddef>

#include "platform/qt/x11/DomandaAppunti.h"

const std::size_t LimiteTestoAltrui = std::size_t{64} << 20;
