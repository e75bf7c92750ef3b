// The favourite group of the group view's current row, which the commands on entries act on (a selected group, a group
// to paste into add their own condition to it), and the identity a group is known by wherever it stands. The entries
// view knows the group it shows by that identity (IServiziVista::GruppoDelleVoci): the current row may have moved on
// before the entries are filled again, and a command that acts on the entries' rows acts only while the two agree
// (GruppoDelleVociMostrate).
#pragma once

#include <cstdint>

// The group a row of the group view (from 1) stands for, or -1 when the row names no group: no row (0), or a row
// past the group table.
int GruppoDellaRiga(int riga);

// The group of the current row of the group view, or -1.
int GruppoPreferitiCorrente();

// The group the commands on the entries' rows act on (Delete, Cut, drags, sorts, the editor): the group of the group
// view's current row while the entries view shows that group, a row for each of its entries; else -1, so that no such
// command acts on a group the view does not show, nor reaches past the group's entries by a row of the view.
int GruppoDelleVociMostrate();

// The identity of group gruppo (DatiPreferito::Identita), or 0 for -1, no group.
std::uint64_t IdentitaGruppo(int gruppo);

// The group whose identity is identita, wherever it now stands, or -1 when no group has it (0 names none).
int GruppoDiIdentita(std::uint64_t identita);
