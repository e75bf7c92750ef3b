// This family's rows of the table of formats: the DLT-6 and REC-T5 images and the NDP lists, with what each type
// holds.
#pragma once

#include "formatcore/FormatoLista.h"

// What each type holds and how many, in the order its writer checks: past a limit the save is refused and an
// import tells it. The images count TV and radio channels apart. The DLT-6 image counts every transponder (its
// terrestrial channel plan comes on top); its radio section has room for 1396 records, past which the image would
// lose its fixed offsets. The REC-T5 image holds no terrestrial record and counts none.
inline constexpr LimiteLista LimitiDLT6[] = {
    {.elementi = ElementiContati::Canali, .massimo = 4200, .genere = GenereCanali::Tv},
    {.elementi = ElementiContati::Canali, .massimo = 1396, .genere = GenereCanali::Radio},
    {.elementi = ElementiContati::Transponder, .massimo = 3500}};
inline constexpr LimiteLista LimitiRECT5[] = {
    {.elementi = ElementiContati::Canali, .massimo = 4200, .genere = GenereCanali::Tv, .soloSatellitari = true},
    {.elementi = ElementiContati::Canali, .massimo = 1100, .genere = GenereCanali::Radio, .soloSatellitari = true},
    {.elementi = ElementiContati::Transponder, .massimo = 2040, .soloSatellitari = true}};
// An NDP list holds every list the model holds.
inline constexpr LimitiLista LimitiNDP{};

RigheFormati RigheFormatiWCXTNDP();
