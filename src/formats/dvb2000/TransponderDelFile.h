// The transponders of a DVB2000 file. Every record repeats its transponder's tuning data; the records of one
// transponder become one transponder, found as the add services find an equal one: the same polarisation and the
// same frequency, else a frequency within 2 MHz (the first such transponder of the file). The first record of a
// transponder gives its data.
#pragma once

#include <map>
#include <utility>

#include "formatcore/ListaLetta.h"

namespace dvb2000 {

class TransponderDelFile {
public:
    explicit TransponderDelFile(ListaLetta& lista) : lista_(lista) {}
    // The index in the list's transponders of tp on satellite 0 of the list, added when it is new.
    int Indice(const DatiTransponder& tp);

private:
    ListaLetta& lista_;
    std::map<std::pair<int, int>, int> indici_; // (polarisation, frequency) -> first transponder with them
};

} // namespace dvb2000
