// The DVB namespace that the Linux receivers' settings use to tell transponders apart, shared by the channel
// tables and the Linux-receiver exports.
#pragma once

#include <cstdint>
#include <string>

// The namespace as upper-case hexadecimal text of 5 to 7 digits. Its upper 16 bits are the orbital position on the
// circle (0 to 3599, a west position as 3600 minus its distance from 0); its lower 16 bits are 0 when ONID and TSID
// alone identify the transponder at that position, else those of NamespaceConFrequenza.
std::string CalcolaNamespace(std::int16_t posizione, std::int32_t frequenzaMHz, std::uint16_t onid, std::uint16_t tsid,
                             std::uint8_t polModFec);

// The namespace that names a transponder by its frequency too, as the receivers' own scans give it: the position part,
// then the frequency in MHz (15 bits) with bit 15 set for vertical and right-hand circular polarisation. It is the
// one for a transponder whose ONID and TSID are not unique, and for two transponders of one position that would
// otherwise share namespace, TSID and ONID.
std::string NamespaceConFrequenza(std::int16_t posizione, std::int32_t frequenzaMHz, std::uint8_t polModFec);

bool NamespaceUnivoco(std::uint16_t onid, std::uint16_t tsid, std::int16_t posizione);

// The text with "0" in front until it is at least lunghezza long; nothing is ever cut.
std::string RiempiZeri(std::string testo, int lunghezza);
