// Where the decoder windows get their serial port: the POSIX port that speaks to a real device, or, in tests, one
// that a test installs.
#pragma once

#include <functional>
#include <memory>

#include "platform/seriale/PortaSeriale.h"

// A new, closed port.
std::unique_ptr<IPortaSeriale> NuovaPortaSeriale();
// Replaces the maker of ports (tests); an empty function puts the POSIX port back.
void ImpostaFabbricaPortaSeriale(std::function<std::unique_ptr<IPortaSeriale>()> fabbrica);
