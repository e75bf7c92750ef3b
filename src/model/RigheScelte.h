// A set of rows of a view (counted from 1), kept as runs of consecutive rows: a selection costs what its runs cost,
// not its rows, and a copy shares them. An undo level keeps one per view.
#pragma once

#include <memory>
#include <vector>

class RigheScelte {
public:
    struct Tratto {
        int da = 0, a = 0; // first and last row, da <= a
        bool operator==(const Tratto&) const = default;
    };

    RigheScelte() = default;
    // Runs in ascending order that neither overlap nor touch (as a scan of the rows makes them).
    static RigheScelte DaTratti(std::vector<Tratto> tratti);
    // Rows in any order, repeats allowed; rows below 1 are no rows and are left out, as Con and Intervallo leave
    // them.
    static RigheScelte DaRighe(const std::vector<int>& righe);
    // Element r - 1 of segni tells whether row r is in the set.
    static RigheScelte DaSegni(const std::vector<char>& segni);
    static RigheScelte Riga(int riga) { return Intervallo(riga, riga); }
    static RigheScelte Intervallo(int da, int a);

    const std::vector<Tratto>& Tratti() const;
    bool Vuota() const { return Tratti().empty(); }
    bool Contiene(int riga) const;
    int Conta() const;
    int Prima() const; // 0 when empty
    std::vector<int> Righe() const;

    // The set with rows da to a added.
    RigheScelte Con(int da, int a) const;
    RigheScelte Con(int riga) const { return Con(riga, riga); }
    // The set without row riga.
    RigheScelte Senza(int riga) const;
    // The set without the rows past the last row of a view of righe rows.
    RigheScelte FinoA(int righe) const;

    bool operator==(const RigheScelte& altra) const { return Tratti() == altra.Tratti(); }

private:
    std::shared_ptr<const std::vector<Tratto>> tratti_;
};
