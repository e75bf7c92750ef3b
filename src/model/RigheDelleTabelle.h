// The channel, transponder and group views show the records of their tables row by row. A record put into one of
// those tables, or taken out of it, puts its row into the view or takes it out at once, whatever command wrote it,
// and every mark of the view moves with its row. A write that replaces a table's records at once leaves its view
// showing the records as they were (the view notes their keys), until the view is filled again and gives its marks
// to the same records; so does a command that changes a table in place wholesale (StaccaViste).
#pragma once

#include <array>

struct ModelloLista;
class RigheDiTabella;

// The open list's tables tell the views in use (ServiziVista) of their rows.
void MostraTabelleNelleViste(ModelloLista& lista);

// The channel, transponder and group views no longer show their tables as they stand, from now until each is filled
// again: for a command about to change the tables wholesale without telling their rows (an undo level put in place,
// the records moved out of the list).
void StaccaViste();

// For as long as it lives, the open list's tables tell no view of their writes: the tables are set aside and given
// back as they were (a copy of the rest of the list, the program put back to its start).
class TabelleSenzaViste {
public:
    TabelleSenzaViste();
    ~TabelleSenzaViste();
    TabelleSenzaViste(const TabelleSenzaViste&) = delete;
    TabelleSenzaViste& operator=(const TabelleSenzaViste&) = delete;

private:
    std::array<RigheDiTabella*, 3> righe_;
};
