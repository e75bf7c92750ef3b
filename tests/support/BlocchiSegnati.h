// How many blocks of the open list's tables are marked as written since the last undo level: reading the list must
// leave none, or the next level compares what nobody changed. And which blocks two states of a table differ in: each
// must be marked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/Modello.h"

struct BlocchiSegnati {
    int canali = 0, transponder = 0, preferiti = 0, provider = 0;

    static BlocchiSegnati DellaLista() {
        const auto& m = Lista();
        return {Conta(m.TabCanali), Conta(m.TabTransponder), Conta(m.TabPreferiti), Conta(m.TabProvider)};
    }
    bool operator==(const BlocchiSegnati&) const = default;

private:
    template <class T> static int Conta(const TabellaRecord<T>& tab) {
        int n = 0;
        for (std::size_t k = 0; k * RecordPerBlocco < tab.size(); ++k)
            n += tab.BloccoSegnato(k) ? 1 : 0;
        return n;
    }
};

inline void PrintTo(const BlocchiSegnati& b, std::ostream* os) {
    *os << "channels " << b.canali << ", transponders " << b.transponder << ", groups " << b.preferiti << ", providers "
        << b.provider;
}

// The blocks whose records differ between prima and dopo, a block present in one of them only included.
template <class T> std::vector<std::size_t> BlocchiCambiati(const std::vector<T>& prima, const std::vector<T>& dopo) {
    std::vector<std::size_t> cambiati;
    const std::size_t n = std::max(prima.size(), dopo.size());
    for (std::size_t k = 0; k * RecordPerBlocco < n; ++k) {
        const auto fetta = [k](const std::vector<T>& v) {
            const auto da = std::min(v.size(), k * RecordPerBlocco);
            const auto a = std::min(v.size(), (k + 1) * RecordPerBlocco);
            return std::vector<T>(v.begin() + static_cast<std::ptrdiff_t>(da),
                                  v.begin() + static_cast<std::ptrdiff_t>(a));
        };
        if (fetta(prima) != fetta(dopo)) cambiati.push_back(k);
    }
    return cambiati;
}
