/*
 * Works out where a view's rows stand after one change, an insertion when inserite_ is above 0 and
 * a removal otherwise. Removals rest on one count, the leaving rows up to a given row, which is
 * subtracted from its number. Sets of rows are mapped run by run, without visiting single rows.
 */
#include "model/CambioRighe.h"

#include <algorithm>
#include <utility>

CambioRighe CambioRighe::Inserite(int prima, int quante) {
    CambioRighe c;
    // An invalid request gives a change that moves nothing.
    if (prima < 1 || quante < 1) return c;
    c.prima_ = prima;
    c.inserite_ = quante;
    return c;
}

CambioRighe CambioRighe::Tolte(RigheScelte tolte) {
    CambioRighe c;
    c.tolte_ = std::move(tolte);
    return c;
}

int CambioRighe::NumeroDopo(int righe) const {
    return inserite_ > 0 ? righe + inserite_ : righe - TolteFinoA(righe);
}

int CambioRighe::TolteFinoA(int riga) const {
    int n = 0;
    for (const auto& t : tolte_.Tratti()) {
        // The break relies on runs in ascending order. With 3-5 leaving, row 4 counts 2 rows.
        if (t.da > riga) break;
        n += std::min(t.a, riga) - t.da + 1;
    }
    return n;
}

int CambioRighe::Riga(int riga) const {
    if (riga < 1) return 0;
    if (inserite_ > 0) return riga >= prima_ ? riga + inserite_ : riga;
    if (tolte_.Contiene(riga)) return 0;
    return riga - TolteFinoA(riga);
}

int CambioRighe::RigaVicina(int riga, int righe) const {
    if (riga < 1) return 0;
    const int dopo = NumeroDopo(righe);
    if (dopo == 0) return 0;
    if (const int propria = Riga(riga); propria > 0) return std::min(propria, dopo);
    // With 3-5 leaving, row 4 gives 4 - 2 + 1 = 3, where old row 6 now stands.
    return std::min(riga - TolteFinoA(riga) + 1, dopo);
}

RigheScelte CambioRighe::Righe(const RigheScelte& righe) const {
    std::vector<RigheScelte::Tratto> tratti;
    auto aggiungi = [&](int da, int a) {
        if (da > a) return;
        if (!tratti.empty() && tratti.back().a + 1 >= da)
            tratti.back().a = std::max(tratti.back().a, a);
        else
            tratti.push_back({da, a});
    };
    if (inserite_ > 0) {
        for (const auto& t : righe.Tratti()) {
            // Rows 2-6 with 2 new ones before row 4 become 2-3 and 6-8. A run starting at prima_
            // or below gives an empty piece here, which aggiungi drops.
            aggiungi(t.da >= prima_ ? t.da + inserite_ : t.da, std::min(t.a, prima_ - 1));
            if (t.a >= prima_) aggiungi(std::max(t.da, prima_) + inserite_, t.a + inserite_);
        }
        return RigheScelte::DaTratti(std::move(tratti));
    }
    // Each run of the set, less the rows that leave, moves up by the rows that leave above each of its pieces.
    const auto& via = tolte_.Tratti();
    std::size_t k = 0;
    int tolteSopra = 0;
    for (const auto& t : righe.Tratti()) {
        int da = t.da;
        while (da <= t.a) {
            while (k < via.size() && via[k].a < da) {
                tolteSopra += via[k].a - via[k].da + 1;
                ++k;
            }
            if (k < via.size() && via[k].da <= da) {
                // k stays, as the inner loop counts this run later. Rows 2-6 losing 3-4 give 2 and
                // 3-4, joined as 2-4.
                da = via[k].a + 1;
                continue;
            }
            const int fine = k < via.size() ? std::min(t.a, via[k].da - 1) : t.a;
            aggiungi(da - tolteSopra, fine - tolteSopra);
            da = fine + 1;
        }
    }
    return RigheScelte::DaTratti(std::move(tratti));
}
