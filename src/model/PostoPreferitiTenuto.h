// The place of the favourites views kept across a refill: a command that changed channels or groups leaves the user
// in the group they were in and on the entries they chose, followed by the keys of their channels (an entry the
// command took out of the group leaves the place with it).
#pragma once

#include "model/PostoPerChiavi.h"

// The entries view's place, for a refill of the entries of the group it shows.
class PostoVociTenuto {
public:
    PostoVociTenuto();
    // After the refill: the entries view takes the place back when it shows the same group.
    void Ripristina() const;

private:
    int gruppo_; // the group view's row of the group whose entries the place is on
    PostoPerChiavi voci_;
};

// The group view's place and its entries' place, for a refill of the groups. A view that had no current group (an
// emptied list) makes its first group current and selected.
class PostoGruppiTenuto {
public:
    PostoGruppiTenuto();
    // After the refill: the group view takes its place back, then the entries view, when the same group stands at
    // the current row.
    void Ripristina() const;

private:
    PostoVista gruppi_;
    PostoVociTenuto voci_;
};
