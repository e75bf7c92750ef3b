// The favourite group of the group view's current row, the group whose entries the entries view comes to show, and the
// identity a group is known by wherever it stands. The entries view knows the group it shows by that identity
// (IServiziVista::GruppoDelleVoci): the current row may have moved on before the entries are filled again. Every
// command on the entries takes its group from one place, GruppoDelleVociMostrate, and does nothing while it names none.
#pragma once

#include <cstdint>

// The group a row of the group view (from 1) stands for, or -1 when the row names no group: no row (0), or a row
// past the group table.
int GruppoDellaRiga(int riga);

// The group of the current row of the group view, or -1.
int GruppoPreferitiCorrente();

// The group every command on the entries acts on (Copy, Cut, Paste, Delete, Delete All, drags, sorts, the editors, the
// add dialog, the selection of their channels): the group of the group view's current row while the entries view
// shows that group, a row for each of its entries; else -1, so that no such command acts on a group the view does not
// show, reads the rows the user chose there out of another group, nor reaches past the group's entries by a row.
int GruppoDelleVociMostrate();

// The identity of group gruppo (DatiPreferito::Identita), or 0 for -1, no group.
std::uint64_t IdentitaGruppo(int gruppo);

// The group whose identity is identita, wherever it now stands, or -1 when no group has it (0 names none).
int GruppoDiIdentita(std::uint64_t identita);
