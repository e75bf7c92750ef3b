/*
 * Builds and queries row sets held as ascending runs with at least one missing row between
 * neighbours. Con, Senza and FinoA leave the shared runs untouched and return a set with its own
 * vector, or a copy of this one when the arguments call for no change. Since touching runs are
 * joined, a set has just one form, which lets equality compare the runs directly.
 */
#include "model/RigheScelte.h"

#include <algorithm>
#include <utility>

namespace {

const std::vector<RigheScelte::Tratto>& Nessuno() {
    static const std::vector<RigheScelte::Tratto> nessuno;
    return nessuno;
}

} // namespace

RigheScelte RigheScelte::DaTratti(std::vector<Tratto> tratti) {
    RigheScelte r;
    // An empty set keeps a null pointer, for which Tratti() hands out one static empty vector.
    if (!tratti.empty()) r.tratti_ = std::make_shared<const std::vector<Tratto>>(std::move(tratti));
    return r;
}

namespace {

// The runs of rows in ascending order, repeats allowed; rows below 1 are no rows and stay out.
std::vector<RigheScelte::Tratto> TrattiDaRigheOrdinate(const std::vector<int>& righe) {
    std::vector<RigheScelte::Tratto> tratti;
    for (int riga : righe) {
        if (riga < 1) continue;
        // A repeated or following row extends the last run: 3, 4, 4, 7 gives 3-4 and 7-7.
        if (!tratti.empty() && tratti.back().a + 1 >= riga)
            tratti.back().a = std::max(tratti.back().a, riga);
        else
            tratti.push_back({riga, riga});
    }
    return tratti;
}

} // namespace

RigheScelte RigheScelte::DaRighe(const std::vector<int>& righe) {
    // Callers mostly scan a view from its top: their rows come in order and take one pass, without a sort.
    if (std::is_sorted(righe.begin(), righe.end())) return DaTratti(TrattiDaRigheOrdinate(righe));
    std::vector<int> ordinate = righe;
    std::sort(ordinate.begin(), ordinate.end());
    return DaTratti(TrattiDaRigheOrdinate(ordinate));
}

RigheScelte RigheScelte::DaSegni(const std::vector<char>& segni) {
    std::vector<Tratto> tratti;
    const int n = static_cast<int>(segni.size());
    for (int r = 0; r < n;) {
        if (!segni[static_cast<std::size_t>(r)]) {
            ++r;
            continue;
        }
        int fine = r;
        while (fine + 1 < n && segni[static_cast<std::size_t>(fine + 1)])
            ++fine;
        tratti.push_back({r + 1, fine + 1});
        r = fine + 1;
    }
    return DaTratti(std::move(tratti));
}

RigheScelte RigheScelte::Intervallo(int da, int a) {
    if (da < 1 || da > a) return {};
    return DaTratti({{da, a}});
}

const std::vector<RigheScelte::Tratto>& RigheScelte::Tratti() const {
    return tratti_ ? *tratti_ : Nessuno();
}

bool RigheScelte::Contiene(int riga) const {
    const auto& t = Tratti();
    // Finds the first run starting after riga, so only the run before it can hold the row: with
    // 2-4 and 8-9, row 6 stops at 8-9, and 2-4 ends too early.
    auto dopo = std::upper_bound(t.begin(), t.end(), riga, [](int r, const Tratto& x) { return r < x.da; });
    return dopo != t.begin() && std::prev(dopo)->a >= riga;
}

int RigheScelte::Conta() const {
    int n = 0;
    for (const auto& t : Tratti())
        n += t.a - t.da + 1;
    return n;
}

int RigheScelte::Prima() const {
    return Vuota() ? 0 : Tratti().front().da;
}

std::vector<int> RigheScelte::Righe() const {
    std::vector<int> righe;
    for (const auto& t : Tratti())
        for (int r = t.da; r <= t.a; ++r)
            righe.push_back(r);
    return righe;
}

RigheScelte RigheScelte::Con(int da, int a) const {
    if (da < 1 || da > a) return *this;
    std::vector<Tratto> tratti;
    Tratto nuovo{da, a};
    bool messo = false;
    for (const auto& t : Tratti()) {
        // The + 1 joins runs that merely touch: adding 4-6 to 1-3 and 8-9 gives 1-6 and 8-9.
        if (t.a + 1 < nuovo.da) {
            tratti.push_back(t);
        } else if (nuovo.a + 1 < t.da) {
            if (!messo) tratti.push_back(nuovo);
            messo = true;
            tratti.push_back(t);
        } else {
            nuovo = {std::min(nuovo.da, t.da), std::max(nuovo.a, t.a)};
        }
    }
    // Still pending when no run lies wholly beyond the new one, as in an empty set.
    if (!messo) tratti.push_back(nuovo);
    return DaTratti(std::move(tratti));
}

RigheScelte RigheScelte::Senza(int riga) const {
    if (!Contiene(riga)) return *this;
    std::vector<Tratto> tratti;
    for (const auto& t : Tratti()) {
        if (riga < t.da || riga > t.a) {
            tratti.push_back(t);
            continue;
        }
        // Taking row 5 out of 3-7 leaves 3-4 and 6-7; a run of one row leaves nothing.
        if (t.da < riga) tratti.push_back({t.da, riga - 1});
        if (riga < t.a) tratti.push_back({riga + 1, t.a});
    }
    return DaTratti(std::move(tratti));
}

RigheScelte RigheScelte::FinoA(int righe) const {
    const auto& t = Tratti();
    if (t.empty() || t.back().a <= righe) return *this;
    std::vector<Tratto> tratti;
    for (const auto& x : t)
        if (x.da <= righe) tratti.push_back({x.da, std::min(x.a, righe)});
    return DaTratti(std::move(tratti));
}
