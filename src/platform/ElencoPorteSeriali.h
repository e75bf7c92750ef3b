// The serial devices present on this machine, as the transfer windows offer them: USB serial adapters first
// (/dev/ttyUSB*, then /dev/ttyACM*), then the built-in ports (/dev/ttyS*) that have a UART behind them.
#pragma once

#include <string>
#include <vector>

// Device paths in that order, each kind by its number; at most massimo of them.
std::vector<std::string> ElencaPorteSeriali(std::size_t massimo = 16);

// The same from given folders (tests): cartellaDev holds the device nodes, cartellaTty the kernel's tty classes
// (a ttyS port counts when its "type" file holds a number other than 0).
std::vector<std::string> ElencaPorteSeriali(const std::string& cartellaDev, const std::string& cartellaTty,
                                            std::size_t massimo);
