// Timed waits on the program's monotonic clock.
#pragma once

#include <chrono>
#include <functional>

#include "platform/attese/PompaEventi.h"
#include "platform/programma/Orologio.h"

// Waits durata, letting window events through meanwhile; returns early when interrompi (when given) becomes true.
// A wait of 0 (or less) returns at once, without pumping.
void Attendi(std::chrono::milliseconds durata, IPompaEventi& pompa, const std::function<bool()>& interrompi = {});

// The time that remains until scadenza, never below 0.
std::chrono::milliseconds TempoRimasto(Istante scadenza);
