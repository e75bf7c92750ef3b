// The 44-byte channel record of the WCXT image, the same in the TV and the radio section: transponder record,
// PIDs, audio tracks and languages, name, flags and conditional access, default track, audio mode, volume, skip
// and the mask of the 16 favourite groups.
#pragma once

#include <cstdint>

#include "model/Record.h"
#include "native_wcxt_ndp/WCXTFormato.h"
#include "platform/file/LettoreByte.h"

struct CanaleWCXT {
    std::uint16_t transponder = 0; // index of its transponder record
    std::uint16_t gruppi = 0;      // bit g: in favourite group g
    DatiCanale ch;
};

// The section, not the record, tells a radio channel from a TV channel.
CanaleWCXT DecodificaCanaleWCXT(LettoreByte& r, bool radio);

// The audio word that a TV and a radio channel start from before the default track is ORed in.
constexpr std::uint16_t ParolaAudioTvWCXT = 0xFF00;
constexpr std::uint16_t ParolaAudioRadioWCXT = 0xFFF8;

// Appends the record of ch. A PID or language array shorter than its count raises the subscript error.
void CodificaCanaleWCXT(ScrittoreByte& w, const DatiCanale& ch, std::uint16_t transponder, std::uint16_t gruppi,
                        std::uint16_t parolaAudio);
