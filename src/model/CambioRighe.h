// Rows put into a view or taken out of it, and where each row of the view then stands. A mark on a row (selected, the
// current row, the row Shift extends from) belongs to the record the row shows: it moves with that record, as an item
// of a list does, and leaves with it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/RigheScelte.h"

class CambioRighe {
public:
    // quante new rows before row prima (counted from 1; one past the last row puts them at the end).
    static CambioRighe Inserite(int prima, int quante);
    // The rows of tolte leave the view; those below them move up.
    static CambioRighe Tolte(RigheScelte tolte);

    bool Nullo() const { return inserite_ == 0 && tolte_.Vuota(); }
    // How many rows a view of righe rows has afterwards.
    int NumeroDopo(int righe) const;
    // Where row riga stands afterwards; 0 for a row that left (and for 0, no row).
    int Riga(int riga) const;
    // The row that stands afterwards where row riga stood: riga's own new row, or for a row that left the first row
    // that followed it (the last row when none did); 0 when the view has no rows left. A current row that left goes
    // there, as a list's current item does.
    int RigaVicina(int riga, int righe) const;
    RigheScelte Righe(const RigheScelte& righe) const;
    // A value kept per row (element r - 1 for row r) follows its row; new rows get nuovo.
    template <class T> void Applica(std::vector<T>& perRiga, const T& nuovo) const {
        if (inserite_ > 0) {
            const auto dove = static_cast<std::size_t>(prima_ - 1);
            if (dove <= perRiga.size())
                perRiga.insert(perRiga.begin() + static_cast<std::ptrdiff_t>(dove), static_cast<std::size_t>(inserite_),
                               nuovo);
            return;
        }
        if (tolte_.Vuota()) return;
        // The rows before the first that leaves stay where they are.
        std::size_t scritto = std::min(static_cast<std::size_t>(tolte_.Prima() - 1), perRiga.size());
        std::size_t letto = scritto;
        for (const auto& t : tolte_.Tratti()) {
            const auto da = static_cast<std::size_t>(t.da - 1);
            for (; letto < da && letto < perRiga.size(); ++letto)
                perRiga[scritto++] = std::move(perRiga[letto]);
            letto = static_cast<std::size_t>(t.a);
        }
        for (; letto < perRiga.size(); ++letto)
            perRiga[scritto++] = std::move(perRiga[letto]);
        perRiga.resize(std::min(scritto, perRiga.size()));
    }

    int Prima() const { return prima_; }
    int Inserite() const { return inserite_; }
    const RigheScelte& Tolte() const { return tolte_; }

private:
    CambioRighe() = default;
    int TolteFinoA(int riga) const; // the rows up to riga that leave
    int prima_ = 0;
    int inserite_ = 0;
    RigheScelte tolte_;
};
