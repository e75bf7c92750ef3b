// How many blocks of the open list's tables are marked as written since the last undo level: reading the list must
// leave none, or the next level compares what nobody changed.
#pragma once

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
