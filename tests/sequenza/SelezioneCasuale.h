// The rows a step selects in a view, drawn from two of its numbers: a run of rows, or rows scattered over the view
// and drawn most often at the edges of the tables' 64-record blocks, where a command that deletes, moves or cuts
// several separate runs must mark both blocks it writes.
#pragma once

#include <cstdint>
#include <vector>

// The rows (counted from 1) of a view of righe rows, the current one first: a run of 1 to 4 rows from row primo
// (modulo the rows), or, for one value of quanti in three, 2 to 5 rows apart. Empty when the view has no rows.
std::vector<int> RigheDaSelezionare(int righe, std::uint32_t primo, std::uint32_t quanti);
