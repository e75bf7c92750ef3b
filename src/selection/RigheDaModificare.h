// The rows a bulk editor changes: the selected rows of its view (1-based) that name an item of the table.
#pragma once

#include <vector>

// The 0-based indices of the rows between 1 and numero, in the rows' order; other rows are passed over.
std::vector<int> IndiciDelleRighe(const std::vector<int>& righe, int numero);
