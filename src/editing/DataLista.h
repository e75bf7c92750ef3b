// The three bytes of the list header that hold either the list's date or an area code with a version: how they
// read and how a date or a version is written into them. The year byte holds 2000 plus its low seven bits when
// bit 7 is set, else 2000 minus its value, so the years it can hold run from 1873 to 2127; 0 means version mode.
#pragma once

#include <cstdint>

#include "model/Record.h"

constexpr int AnnoMinimoLista = 1873;
constexpr int AnnoMassimoLista = 2127;

struct DataHeader {
    bool modoData = true;
    // Date mode: the stored date; valida is false when the month or day is not a date of that year.
    bool valida = false;
    int anno = 0, mese = 0, giorno = 0;
    // Version mode: the area index (0 = "A") and the version.
    int area = 0;
    int versione = 0;
};

DataHeader LeggiDataHeader(const DatiHeaderLista& header);
// Writes a date; false (and nothing written) for a date outside 1873-2127 or not a calendar date.
bool ScriviDataHeader(DatiHeaderLista& header, int anno, int mese, int giorno);
void ScriviVersioneHeader(DatiHeaderLista& header, int area, int versione);
bool DataDelCalendario(int anno, int mese, int giorno);
