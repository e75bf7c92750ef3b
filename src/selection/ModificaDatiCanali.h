// Setting chosen fields on every selected channel at once: what the bulk channel editor stages from its controls
// and applies on Ok. Each field has its tick; a field that is not ticked is never written.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Record.h"

struct SceltaDatiCanali {
    // Ticks.
    bool transponder = false;
    bool codifica = false;
    bool mantieniCodifica = false; // the ticked systems are added to the channel's own instead of replacing them
    bool tipoCanale = false;
    bool provider = false;
    bool codificato = false;
    bool bloccato = false;
    bool salta = false;
    bool nonAggPID = false;
    bool nonAggNome = false;
    bool nonAggSID = false;
    bool tuner = false;
    bool audio = false;
    bool volume = false;
    bool formatoVideo = false;
    bool preferiti = false;
    bool mantieniPreferiti = false; // checked groups are joined, no group is left

    // Values of the controls.
    int voceTransponder = -1; // index into the transponder table, -1 for none
    std::int32_t cas = 0;     // the bits of the ticked system boxes
    bool radio = false;
    int voceProvider = -1; // 0 the empty entry, k the provider k - 1, -1 no entry chosen
    bool valCodificato = false;
    bool valBloccato = false;
    bool valSalta = false;
    bool valNonAggPID = false;
    bool valNonAggNome = false;
    bool valNonAggSID = false;
    bool secondoTuner = false;
    int voceAudio = 0;        // Stereo, Left, Right
    int voceVolume = 0;       // 0 to 100
    int voceVideo = 0;        // MPG, H264, MP4, VC1
    std::vector<bool> gruppi; // the check marks of the group list, one per group
};

// Stages every value in the working copy TmpCanale (its other fields stay as they are).
void PreparaTmpCanale(const SceltaDatiCanali& s);

// Applies the ticked fields to the channels of the given rows (1-based, ascending) of the channel view, redraws
// what changed, refills the favourites view, sets OkCanale and records one undo step.
void ApplicaDatiCanali(const SceltaDatiCanali& s, const std::vector<int>& righe);
