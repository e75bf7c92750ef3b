// The checks of the random sequence on the open list: what an undo level holds, and the links and counts that
// every command must leave sound.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Modello.h"

// The part of the list that an undo level holds.
struct Istantanea {
    std::vector<DatiCanale> canali;
    std::vector<DatiTransponder> transponder;
    std::array<DatiSatellite, NumSlotSatelliti> satelliti;
    std::array<DatiLNB, NumSlotSatelliti> lnb;
    std::vector<DatiPreferito> preferiti;
    std::vector<DatiProvider> provider;
    std::int16_t idCanale = 0, idTransponder = 0, idProvider = 0;

    static Istantanea DellaLista();
    bool operator==(const Istantanea&) const = default;
};

// The tables of two lists, without the key counters: what a save and reopen must give back.
bool StesseTabelle(const Istantanea& x, const Istantanea& y);

// The first difference between two lists, in words ("channel 3: video PID 0 / 8191"); empty when equal.
std::string Differenza(const Istantanea& prima, const Istantanea& dopo);

// The first link or count of the open list that is not sound, in words; empty when all are.
std::string LinkNonValidi();
