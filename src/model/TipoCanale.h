// The kind of a channel: television, radio or data. The list records it in the channel's flags and streams: radio
// is FlagRadio, data a channel without PIDs (CanaleDati). Every writer that names a kind asks TipoDelCanale, and a
// reader that is told the kind sets it with ImpostaTipoEPid, so that what the file said is what the writers give.
#pragma once

#include <cstdint>

#include "model/Record.h"

enum class TipoCanale { Televisione, Radio, Dati };

TipoCanale TipoDelCanale(const DatiCanale& ch);

// Sets the kind and the first video and audio PID a file gives (0: not given). A PID not given is not listed,
// except the audio entry of a television or radio channel, which stands with PID 0 (not known) and keeps the
// audio language: a channel listing no PID at all would read as data. A data channel lists only the PIDs given.
void ImpostaTipoEPid(DatiCanale& ch, TipoCanale tipo, std::int16_t video, std::int16_t audio, Byte lingua);
