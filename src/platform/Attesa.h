// Timed waits on the monotonic clock, which neither the time of day nor a change of date can move.
#pragma once

#include <chrono>
#include <functional>

#include "platform/PompaEventi.h"

using Orologio = std::chrono::steady_clock;

// Waits durata, letting window events through meanwhile; returns early when interrompi (when given) becomes true.
// A wait of 0 (or less) returns at once, without pumping.
void Attendi(std::chrono::milliseconds durata, IPompaEventi& pompa, const std::function<bool()>& interrompi = {});

// The time that remains until scadenza, never below 0.
std::chrono::milliseconds TempoRimasto(Orologio::time_point scadenza);
