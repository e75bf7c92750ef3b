// The DVB namespace that the Linux receivers' settings use to tell transponders apart, shared by the channel
// tables and the Linux-receiver exports.
#pragma once

#include <cstdint>
#include <string>

// Upper-case hexadecimal text of 5 to 7 digits: the position part (the orbital position on the circle, 0 to 3599,
// west positions as 3600 minus their distance from 0) followed by "0000" when ONID and TSID alone identify the
// transponder, else by the low 16 bits of the frequency (bit 15 inverted for vertical and left polarisation). The
// frequency is in the unit the caller chooses.
std::string CalcolaNamespace(std::int16_t posizione, std::int32_t frequenza, std::uint16_t onid, std::uint16_t tsid,
                             std::uint8_t polModFec);

bool NamespaceUnivoco(std::uint16_t onid, std::uint16_t tsid, std::int16_t posizione);

// The text with "0" in front until it is at least lunghezza long; nothing is ever cut.
std::string RiempiZeri(std::string testo, int lunghezza);
