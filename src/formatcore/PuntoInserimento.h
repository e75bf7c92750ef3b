// Where a block of new records goes in a table that a view shows: at the start (a list being opened), at the
// user's row, or after the last row (a command that goes on where it left off, such as a download's later pages).
#pragma once

class PuntoInserimento {
public:
    static PuntoInserimento AllInizio() { return {Tipo::Inizio, 0}; }
    // Before row riga (counted from 1), or after it when it is the last row: then, and only then, that row leaves
    // the selection, so that what the block follows is not taken with it.
    static PuntoInserimento AllaRiga(int riga) { return {Tipo::Riga, riga}; }
    // After the last row, which keeps its selection.
    static PuntoInserimento InCoda() { return {Tipo::Coda, 0}; }

    struct Posto {
        int inizio = 0;    // the index the block's first record takes
        int rigaTolta = 0; // the row that leaves the selection, 0 for none
    };
    // The place in a table of righe records.
    Posto In(int righe) const;

    bool operator==(const PuntoInserimento&) const = default;

private:
    enum class Tipo { Inizio, Riga, Coda };
    PuntoInserimento(Tipo tipo, int riga) : tipo_(tipo), riga_(riga) {}
    Tipo tipo_;
    int riga_;
};
