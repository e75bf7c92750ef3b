// How an import came out, as the command tells it. It is decided by what the read changed in the list, not by what
// its counters say it added: a merge that only updated records, added a provider or a group, renamed a satellite or
// changed the LNB of a slot is an import all the same.
#pragma once

#include "formatcore/FormatoLista.h"
#include "formatcore/GruppiFissi.h"
#include "model/ListaSalvata.h"
#include "model/Modello.h"

enum class EsitoImportazione {
    Riuscita, // the list changed: its summary, its undo step, the list marked modified
    Niente,   // the list is as it was, and stays so with its title, its modified mark and its undo history
    Fallita,  // the read failed, or a replacing read left records out and brought no channel
};

// Whether the records of the open list differ from those of inizio. A slot counts where either list uses it (a
// name, a position, an LNB of its own or transponders); the groups the reader added under its own names (fissi),
// still empty, are not something the file brought.
bool RecordCambiati(const ModelloLista& inizio, const GruppiFissiAggiunti& fissi);
// The same against the list as it stood when inizio was made, known from the records written since: what it costs
// grows with what was written, not with the list.
bool RecordCambiati(const ListaSalvata& inizio, const GruppiFissiAggiunti& fissi);

// inizio: the list the read started from (the open list of a merge, the emptied list of a replace); recordPersi:
// the read left records out or stopped early.
EsitoImportazione DecidiEsitoImportazione(const EsitoLettura& lettura, bool unione, bool recordPersi,
                                          const ModelloLista& inizio, const GruppiFissiAggiunti& fissi);
