// A Nokia 9701s channel list (.xch) as its reader takes it from the file, before anything enters the open list:
// the channel slots, the transponder slots and the symbol rates, each in file order. Channels refer to
// transponder slots and transponders to symbol rates by 1-based position.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One CH line, or an empty channel slot kept for the layout; the values are those a slot starts with.
struct SlotCanaleNokia {
    std::string Name;
    std::int16_t Sid = 0;
    std::int16_t TP = 1;
    std::int16_t VideoPid = -1;
    std::int16_t VideoEcm = -1;
    std::int16_t AudioPid = -1;
    std::int16_t AudioEcm = -1;
    std::int16_t TeletextPid = -1;
    std::int16_t TeletextEcm = -1;
    std::int16_t SubtitlesPid = -1;
    std::int16_t SubtitlesEcm = -1;
    std::int16_t PcrPid = 0;
    std::int16_t PmtPid = -1;
};

// One TP line, or an empty transponder slot that only keeps the numbering of the slots after it.
struct SlotTransponderNokia {
    bool vuoto = false;
    std::int16_t Frequency = 9750;
    char Polarity = 'V';
    std::int16_t SR = 1;
    std::string Fec = "3/4";
    std::string Band = "Low";
    char Lnb = 'A';
    std::int16_t Tid = 0;
    std::int16_t Nid = -1;
    std::int16_t Channels = 0;
    std::string Spectrum = "Direct";
};

struct FileNokia9701 {
    std::vector<SlotCanaleNokia> canali;
    std::vector<SlotTransponderNokia> transponder;
    std::vector<std::int16_t> symbolRate;
};

// Reads the lines of the file. mantieniLayout keeps the empty channel slots (VOID lines) as channel slots. A
// number that does not fit its field raises the overflow error.
FileNokia9701 DecodificaNokia9701(std::span<const std::uint8_t> dati, bool mantieniLayout);

// The slot number from which channels stand in the radio part of the list.
constexpr int PrimoSlotRadioNokia = 3998;
