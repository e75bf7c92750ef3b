// What a replacing import must do with a file that brings no channel: ask first when the list has channels (a file
// cut short, or of another model picked by a slip); on Yes the list without channels stays, on No the list as it
// was, with its title, its modified mark and its type, as the save question before the import left them (that its
// history is whole is the history's check).
#pragma once

#include <cstdint>
#include <string>

#include "Sessione.h"
#include "support/ControlliLista.h"

// The list before the import, as the user sees it.
struct SostituzioneFatta {
    Istantanea prima;
    bool aperta = false, modificata = false;
    std::int16_t tipo = 0;
    std::string file, titolo;
};

SostituzioneFatta PrimaDiSostituire(const Sessione& s);

// The first way in which the import did not do as the answers the step gave say; empty when it did.
std::string DifferenzaSostituzione(const SostituzioneFatta& fatta, const Sessione& s);
