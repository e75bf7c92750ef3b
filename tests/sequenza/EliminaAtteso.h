// What the deleting commands that ask first must leave, set down plainly: on Yes what they delete is gone and
// everything else as it was; on No, or when there is nothing to delete and nothing is asked, the list as it was,
// its modified mark and the rows selected in the views too (that No saves no undo level is the history's check).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "PostoAtteso.h"
#include "Sessione.h"
#include "support/ControlliLista.h"

// What one such command found: the list, its modified mark and the views' selection, the question it must ask
// (none: it has nothing to delete), and the list a Yes leaves.
struct EliminaFatto {
    Istantanea prima;
    bool modificata = false;
    SelezioneViste selezione;
    std::optional<Domanda> domanda;
    Istantanea seSi;
};

// Delete all on the view of lista (a ListaCorrente value): every channel, and the groups' entries with them; every
// transponder that carries no channel; every entry of the group gruppo.
EliminaFatto PrimaDiEliminareTutto(std::int16_t lista, int gruppo);
// Delete of the favourite groups at the table positions gruppi.
EliminaFatto PrimaDiEliminareGruppi(const std::vector<int>& gruppi);

// The first way in which the command did not do as fatto and the answers the step gave say; empty when it did.
std::string DifferenzaEliminazione(const EliminaFatto& fatto, const MessaggiSequenza& messaggi, const Istantanea& dopo);
