// The channel, transponder and group views show the records of their tables row by row. A record put into one of
// those tables, or taken out of it, puts its row into the view or takes it out at once, whatever command wrote it,
// and every mark of the view moves with its row. A view that does not show its table as it stood before the write (a
// command changed the table wholesale and refills the view afterwards) is left to that refill.
#pragma once

struct ModelloLista;

// The open list's tables tell the views in use (ServiziVista) of their rows.
void MostraTabelleNelleViste(ModelloLista& lista);
