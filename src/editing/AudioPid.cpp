/*
 * Edits a channel's audio PID list, which lives in two parallel arrays, a count and a default
 * index packed into Audio. The writing functions first fit the arrays to the count, then change
 * both alike, and last correct the default index, so that it keeps pointing at the right element.
 */
#include "editing/AudioPid.h"

#include "editing/Trascinamento.h"
#include "model/CodiciLingua.h"

const char* const TestoTroppiAudioPid = "Non si possono avere più di 255 PID Audio!";
const char* const TestoDefaultOltre32 = "Solo uno dei primi 32 PID Audio può essere quello predefinito!";

namespace {

// Keeps the upper three bits of Audio: 0xA2 with d = 5 becomes 0xA5. d must lie within 0 to 31.
void ImpostaDefault(DatiCanale& c, int d) {
    c.Audio = static_cast<Byte>((c.Audio & 0xE0) | (d & 0x1F));
}

// NumAPid is the authority: surplus elements are cut, and missing ones become PID 0 without a
// language.
void Dimensiona(DatiCanale& c) {
    c.APid.resize(c.NumAPid);
    c.LinguaAPid.resize(c.NumAPid, LinguaNessuna);
}

} // namespace

int IndiceDefault(const DatiCanale& c) {
    return c.Audio & 0x1F;
}

VoceAudioPid LeggiAudioPid(const DatiCanale& c, int i) {
    VoceAudioPid v;
    const auto word = c.APid.at(static_cast<std::size_t>(i));
    v.pid = word & MascheraPid;
    v.ac3 = (word & PidAC3) != 0;
    v.dts = (word & PidDTS) != 0;
    const int lingua = c.LinguaAPid.at(static_cast<std::size_t>(i));
    // An unknown language code reads as none, but the channel keeps the stored byte.
    v.lingua = lingua < NumCodiciLingua ? lingua : LinguaNessuna;
    v.predefinito = i == IndiceDefault(c);
    return v;
}

void ScriviAudioPid(DatiCanale& c, int i, const VoceAudioPid& voce) {
    Dimensiona(c);
    if (i < 0) {
        // The count is one byte, so the caller must make sure it is below MaxAudioPid before
        // appending.
        ++c.NumAPid;
        Dimensiona(c);
        i = c.NumAPid - 1;
    }
    auto word = static_cast<std::int16_t>(voce.pid);
    if (voce.ac3) word = static_cast<std::int16_t>(word | PidAC3);
    if (voce.dts) word = static_cast<std::int16_t>(word | PidDTS);
    c.APid[static_cast<std::size_t>(i)] = word;
    c.LinguaAPid[static_cast<std::size_t>(i)] = static_cast<Byte>(voce.lingua);
    // Some element is always the default: unticking element 2 while it is the default hands the
    // role to element 0, and unticking element 0 changes nothing.
    const int d = IndiceDefault(c);
    if (voce.predefinito && i != d)
        ImpostaDefault(c, i);
    else if (!voce.predefinito && i == d && i != 0)
        ImpostaDefault(c, 0);
}

void EliminaAudioPid(DatiCanale& c, int s) {
    Dimensiona(c);
    if (s < 0 || s >= c.NumAPid) return;
    if (c.NumAPid == 1) {
        // The arrays keep one zero element although the count is 0; the next Dimensiona cuts it.
        c.NumAPid = 0;
        c.APid = {0};
        c.LinguaAPid = {0};
        return;
    }
    c.APid.erase(c.APid.begin() + s);
    c.LinguaAPid.erase(c.LinguaAPid.begin() + s);
    --c.NumAPid;
    // With default 3, removing element 1 makes it 2, removing 3 makes it 0, and removing 5 leaves
    // it.
    const int d = IndiceDefault(c);
    if (d != 0) {
        if (s == d)
            ImpostaDefault(c, 0);
        else if (s < d)
            ImpostaDefault(c, d - 1);
    }
}

void SpostaAudioPid(DatiCanale& c, int s, int t) {
    Dimensiona(c);
    if (s == t || s < 0 || t < 0 || s >= c.NumAPid || t >= c.NumAPid) return;
    SpostaElemento(c.APid, s, t);
    SpostaElemento(c.LinguaAPid, s, t);
    // With default 2, moving element 0 to 3 makes it 1, and moving 4 to 1 makes it 3.
    const int d = IndiceDefault(c);
    if (s == d)
        ImpostaDefault(c, t);
    else if (s < t && s < d && d <= t)
        ImpostaDefault(c, d - 1);
    else if (s > t && t <= d && d < s)
        ImpostaDefault(c, d + 1);
}

TestiAudioPid TestiRigaAudio(DatiCanale& c, int i) {
    TestiAudioPid t;
    const auto word = c.APid.at(static_cast<std::size_t>(i));
    t.pid = std::to_string(word & MascheraPid) + (i == IndiceDefault(c) ? "*" : "");
    auto& lingua = c.LinguaAPid.at(static_cast<std::size_t>(i));
    if (lingua != LinguaNessuna && lingua >= NumCodiciLingua) lingua = LinguaNessuna; // shown blank, stored as none
    t.lingua = lingua < NumCodiciLingua ? CodiciLingua[lingua] : " ";
    // AC3 wins when both bits are set.
    t.codifica = (word & PidAC3) ? "AC3" : (word & PidDTS) ? "DTS" : "";
    return t;
}
