// The audio PIDs of a channel as the channel editor changes them: each a 13-bit PID with the AC3 and DTS bits, a
// language (index into CodiciLingua, 255 none), and one of them the default (bits 0-4 of Audio).
#pragma once

#include <string>

#include "model/Record.h"

constexpr int MaxAudioPid = 255;     // the count is one byte
constexpr int MaxIndiceDefault = 31; // the default index has five bits

extern const char* const TestoTroppiAudioPid;
extern const char* const TestoDefaultOltre32;

struct VoceAudioPid {
    int pid = 0;
    int lingua = LinguaNessuna;
    bool ac3 = false;
    bool dts = false;
    bool predefinito = false;
};

int IndiceDefault(const DatiCanale& c);
VoceAudioPid LeggiAudioPid(const DatiCanale& c, int i);
// Writes element i, or a new last element when i is -1; the default index follows the Default tick.
void ScriviAudioPid(DatiCanale& c, int i, const VoceAudioPid& voce);
// Removes element s; the default index follows its element (0 when the default itself goes).
void EliminaAudioPid(DatiCanale& c, int s);
// Moves element s to index t, the others closing up; the default index follows its element.
void SpostaAudioPid(DatiCanale& c, int s, int t);
// The three cells of a row of the audio list: "PID" with "*" on the default, the language code, "AC3" or "DTS".
struct TestiAudioPid {
    std::string pid, lingua, codifica;
};
TestiAudioPid TestiRigaAudio(DatiCanale& c, int i);
