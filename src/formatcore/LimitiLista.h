// What a list type holds and how many: the limits past which its writer refuses the list, in the order it checks
// them. The same statement tells the user, at an import that left the open list past one of them, what the type's
// save would refuse and in the type's own terms (the TV channels of a type that counts TV and radio apart).
#pragma once

#include <span>
#include <string>

// What a limit counts.
enum class ElementiContati { Satelliti, Transponder, Canali, Provider };
// The channels a channel limit counts.
enum class GenereCanali { Tutti, Tv, Radio };

struct LimiteLista {
    ElementiContati elementi;
    int massimo;
    GenereCanali genere = GenereCanali::Tutti;
    // Counts only the transponders and channels on satellite transponders: the type writes no terrestrial record.
    bool soloSatellitari = false;
};

// A type's limits; empty for a type that holds every list the model holds.
using LimitiLista = std::span<const LimiteLista>;

// How many the open list holds of what the limit counts: the satellites that have a transponder, the transponders,
// the channels (only the selected ones with soloSelezionati), the providers (all of them: a type that holds them
// writes every one).
int ContaPerLimite(const LimiteLista& limite, bool soloSelezionati);

// The first limit the open list (or its selected channels) passes, or nullptr.
const LimiteLista* LimiteSuperato(LimitiLista limiti, bool soloSelezionati);

// The writer's check of the type named modello. True within every limit; past one, a beep and its refusal, and
// false: the limit's message followed by the limit, "Si è superato il numero massimo di Canali consentito! (4200
// Tv)", or for a limit with no message of its own (the providers) the type's statement that the import tells.
bool EntroLimitiLista(LimitiLista limiti, bool soloSelezionati, const std::string& modello);

// The limit of what elementi counts (of every kind of channel), 0 when the limits have none.
constexpr int MassimoDi(LimitiLista limiti, ElementiContati elementi) {
    for (const auto& l : limiti)
        if (l.elementi == elementi && l.genere == GenereCanali::Tutti) return l.massimo;
    return 0;
}

// "Canali Tv", "Transponder satellitari": what the limit counts, in the type's own terms and the language's words
// (UTF-8).
std::string NomeLimite(const LimiteLista& limite);

// The warning of an import that left the whole open list past a limit of its type (named modello): "La lista
// contiene 4201 Canali Tv, ma una lista DLT-6 ne può salvare al massimo 4200: …" (UTF-8). Empty within the limits.
std::string TestoLimiteSuperato(LimitiLista limiti, const std::string& modello);
