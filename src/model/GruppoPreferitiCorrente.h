// The favourite group whose entries the entries view shows: the current row of the group view. Commands that need
// more (a selected group, a group to paste into) add their own condition to it.
#pragma once

#include <cstdint>

// The group a row of the group view (from 1) stands for, or -1 when the row names no group: no row (0), or a row
// past the group table.
int GruppoDellaRiga(int riga);

// The group of the current row of the group view, or -1.
int GruppoPreferitiCorrente();

// The identity of group gruppo (DatiPreferito::Identita), or 0 for -1, no group.
std::uint64_t IdentitaGruppo(int gruppo);
