// The bound of another program's text for the cases at its edges: 4 MB instead of the program's 64, linked in place
// of the program's own definition, so that each edge passes a sixteenth of the bytes. Four pieces of the program's
// reading (ProprietaAPezzi.h), so that a text at the bound still comes in several.
#include <cstddef>

#include "platform/qt/x11/DomandaAppunti.h"

const std::size_t LimiteTestoAltrui = std::size_t{4} << 20;
