// Where the user is in a view: its current row, its selected rows, the row that Shift with the arrow keys extends a
// selection from, the row scrolled into view and the info panel; the model's current items follow the current rows.
// The program moves it here and nowhere else, so that every command leaves the keyboard where the user looks, and
// every undo level keeps, and gives back, the place of every view.
#pragma once

#include <array>

#include "model/CambioRighe.h"
#include "model/RigheScelte.h"
#include "model/ServiziVista.h"

struct PostoVista {
    int corrente = 0; // 0: none
    RigheScelte selezione;
    int ancora = 0; // the row Shift extends a selection from, when the user extended one from another; else 0

    // Row riga alone selected and current; no place at all for row 0.
    static PostoVista SuRiga(int riga) { return {riga, RigheScelte::Riga(riga)}; }
    // The place of a view of righe rows after rows were put in or taken out: every mark stays on its record; a
    // current row that left gives way to the row now where it stood, and Shift extends from there.
    PostoVista Dopo(const CambioRighe& cambio, int righe) const;
    bool operator==(const PostoVista&) const = default;
};

// The place of each of the five views, by Vista.
using PostiViste = std::array<PostoVista, NumViste>;

// The place the view shows now.
PostoVista PostoAttuale(Vista v);
PostiViste PostiAttuali();

// The view takes the place: exactly its rows that the place selects are selected; the place's current row (the last
// row when the view has fewer, none when it has no rows) becomes the current one and is scrolled into view; Shift
// extends from the place's own anchor when the view has that row, else from the current row; the info panel and the
// counters follow. The entries view then shows the entries of the current group.
void ImpostaPosto(Vista v, const PostoVista& posto);

// Every view takes its place: the four main views, then the entries of the group now current, then theirs.
void RipristinaPosti(const PostiViste& posti);

// Rows da to a (counted from 1) came into the view: they join the marks it kept on their records, the first of them
// current and in view; rigaTolta (0: none), the row they were put after, leaves the selection, so that what they
// follow is not taken with them.
void NuoveRigheNelPosto(Vista v, int da, int a, int rigaTolta);

// Row riga joins the selection and becomes the current row, scrolled into view: the rule for the add services, which
// select the rows they add or meet one at a time. The command that runs them sets its place, or refreshes the info
// panel and the counters, once at its end.
void AggiungiAlPosto(Vista v, int riga);
