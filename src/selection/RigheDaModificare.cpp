/*
 * Keeps the order and any duplicates: with numero 3, rows {3, 0, 4, 1} give {2, 0}.
 */
#include "selection/RigheDaModificare.h"

std::vector<int> IndiciDelleRighe(const std::vector<int>& righe, int numero) {
    std::vector<int> indici;
    indici.reserve(righe.size());
    for (int r : righe)
        if (r >= 1 && r <= numero) indici.push_back(r - 1);
    return indici;
}
