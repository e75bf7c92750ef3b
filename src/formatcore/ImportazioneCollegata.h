// The reading frame of the importers that link the records of their file through the add services themselves,
// in the file's order and with merging as the import left it on (the text formats, whose lines each bring their
// own satellite, transponder or channel). The frame makes the whole import one change of the list inside the one
// error boundary: the new channels go in as one block at the insertion point, the favourite groups are relinked, the
// views refreshed, the list marked modified once (one undo step) and the import counters set. A runtime error
// anywhere puts the list back as it was and reports the error; the import then fails.
#pragma once

#include <functional>
#include <vector>

#include "formatcore/AvvisiLettura.h" // the importers tell the records they left out
#include "model/Record.h"

// collega links satellites, transponders, providers and groups and returns the channels that found no equal one
// in the list, in file order. When there are some, dopoBlocco(inizio) runs once they stand at inizio onwards
// (favourite entries that point at them). conPreferiti: the import reports favourite groups (its counter starts
// at 0 and collega counts them), else the counter is -1.
bool ImportaCollegando(bool conPreferiti, const std::function<std::vector<DatiCanale>()>& collega,
                       const std::function<void(int inizio)>& dopoBlocco = {});
