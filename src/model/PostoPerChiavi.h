// A view's place kept by the records its rows show rather than by row: each marked row is noted as the key of its
// record (and, for a key that several rows show, which of them), so that the place can be given back to the same
// records after the rows were filled again from a table that changed meanwhile.
#pragma once

#include <cstdint>
#include <vector>

#include "model/PostoVista.h"

class PostoPerChiavi {
public:
    // posto on a view whose row r showed the record of key chiavi[r - 1].
    PostoPerChiavi(const PostoVista& posto, std::vector<std::int16_t> chiavi);

    // The place on the view whose rows now show chiavi: every mark on the row of its record; a mark whose record is
    // gone is dropped, and a current row whose record is gone gives way to the first record that followed it (the
    // last row when none is left).
    PostoVista In(const std::vector<std::int16_t>& chiavi) const;

private:
    PostoVista posto_;
    std::vector<std::int16_t> chiavi_;
};
