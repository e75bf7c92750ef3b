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

// A name of the device that stays with it whatever else is plugged in: the link of /dev/serial/by-id (cartellaPerId)
// that leads to it, or the device path itself when it has none.
std::string NomeStabileDelDispositivo(const std::string& dispositivo,
                                      const std::string& cartellaPerId = "/dev/serial/by-id");

// The position in porte of the device that nome (a device path or a link to one) leads to; -1 when none does.
int PosizioneDelDispositivo(const std::vector<std::string>& porte, const std::string& nome);
