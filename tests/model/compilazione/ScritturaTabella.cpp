// Compiled alone, once per case, by the build test of the list's tables: case 0 reads through a table taken
// without const and writes through the named writes, and must compile; every other case writes through an
// unnamed access, and must not. All cases share every line but their own, so a case fails for its write alone.
#include <algorithm>
#include <cstddef>
#include <string>

#include "model/Record.h"
#include "model/TabellaRecord.h"

std::size_t Caso(TabellaRecord<DatiCanale>& t, std::size_t i) {
    std::size_t letti = t[i].Nome.size() + t.at(i).Nome.size() + t.front().Nome.size() + t.back().Nome.size();
    for (auto& c : t)
        letti += c.Nome.size();
#if CASO == 0
    t.Scrivi(i).SID = 1;
    t.ScriviDa(i)[0].Nome = "x";
    for (auto& c : t.ScriviTutto())
        c.SID = 2;
#elif CASO == 1
    t[i].SID = 1;
#elif CASO == 2
    t.at(i).SID = 1;
#elif CASO == 3
    t.front().SID = 1;
#elif CASO == 4
    t.back().SID = 1;
#elif CASO == 5
    for (auto& c : t)
        c.SID = 1;
#elif CASO == 6
    DatiCanale& c = t[i];
    letti += c.Nome.size();
#elif CASO == 7
    std::reverse(t.begin(), t.end());
#elif CASO == 8
    t.Vettore()[i].SID = 1;
#elif CASO == 9
    ImpostaNome(t[i], "x");
#endif
    return letti;
}
