// The image list of the channel, transponder and satellite views: 258 badges of 16 by 16 pixels drawn in code.
// Images 1-64 green with the slot number, 65-128 red, 129-192 cyan, 193-256 magenta (the same numbers), 257 a
// blue "T" and 258 a dark red "T" for terrestrial items.
#pragma once

#include <QPixmap>

#include <vector>

constexpr int NumIconeSatelliti = 258;

// Element i is image i + 1; built on the first call.
const std::vector<QPixmap>& IconeSatelliti();
