// The SatcoDX list (.sdx): its reader (import code 5, and the SatcoDX pages of the web import) and its writer
// (export codes 5, version 03, and 24, version 10).
#pragma once

#include <cstdint>
#include <string>

// Adds the records of the file to the open list: each record's satellite, transponder and provider as it is read,
// the records of one channel as one channel with their audio PIDs, and the new channels as one block at
// the insertion point. Text around the records (a web page's) is passed over; records cut short or with a number out
// of range are left out with one message; of a version not known, the common part is read. False when the file
// cannot be read.
bool ImportaListaSatcoDX(const std::string& path);

// Writes one record per channel and audio PID (one per channel with SDXEsportaUnPIDAudio), leaving terrestrial
// channels out; tipo is LISTA_SATCODX (version 03) or LISTA_SATCODX_V10. False after a reported error; an old
// file is then left whole.
bool EsportaListaSatcoDX(const std::string& path, bool soloSelezionati, std::int16_t tipo);
