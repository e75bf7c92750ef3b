// A view's marks kept by the records its rows show rather than by row: a row is the key of its record (and, for a
// key that several rows show, which of them), so that marks made before the rows were filled again from a table that
// changed meanwhile can be given back to the same records.
#pragma once

#include <cstdint>
#include <vector>

#include "model/PostoVista.h"

class PostoPerChiavi {
public:
    // A view whose row r showed the record of key prima[r - 1], and now shows dopo.
    PostoPerChiavi(std::vector<std::int16_t> prima, const std::vector<std::int16_t>& dopo);

    // The place on the rows now: every mark on the row of its record; a mark whose record is gone is dropped, and a
    // current row whose record is gone gives way to the first record that followed it (the last row when none is
    // left).
    PostoVista In(const PostoVista& posto) const;

private:
    // The rows now of the records of righe that stayed.
    RigheScelte Righe(const RigheScelte& righe) const;
    int Riga(int vecchia) const; // 0: its record is gone
    std::vector<std::int16_t> prima_;
    std::vector<int> volte_;  // which showing of its key each row before was
    std::vector<int> inizio_; // where each key's rows stand in righe_, after the rows now
    std::vector<int> righe_;  // the rows now, grouped by key, each key's in their order
};
