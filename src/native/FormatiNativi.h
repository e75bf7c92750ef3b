// This family's rows of the table of formats: DL4700, REC-Z47 and the 0x55AA55AA lists, with what each type holds.
#pragma once

#include <cstdint>

#include "formatcore/FormatoLista.h"

// What each type holds and how many, in the order its writer checks: past a limit the save is refused and an
// import tells it. DL4700 and REC-Z47 count the whole tables, terrestrial records included; a REC-Z47 file has 1000
// provider records, the first of them its own "No Name".
inline constexpr LimiteLista LimitiDL4700[] = {{.elementi = ElementiContati::Transponder, .massimo = 1600},
                                               {.elementi = ElementiContati::Canali, .massimo = 6000}};
inline constexpr LimiteLista LimitiRECZ47[] = {
    LimitiDL4700[0], LimitiDL4700[1], {.elementi = ElementiContati::Provider, .massimo = 999}};
// The 0x55AA55AA family counts what it writes: the satellites that have a transponder, the satellite transponders
// and the channels on them, TV and radio together. A file carries these limits in its section 0xD0.
inline constexpr LimiteLista LimitiDL9200[] = {
    {.elementi = ElementiContati::Satelliti, .massimo = 32},
    {.elementi = ElementiContati::Transponder, .massimo = 1000, .soloSatellitari = true},
    {.elementi = ElementiContati::Canali, .massimo = 4000, .soloSatellitari = true}};
inline constexpr LimiteLista LimitiRECT7QB8[] = {
    {.elementi = ElementiContati::Satelliti, .massimo = 32},
    {.elementi = ElementiContati::Transponder, .massimo = 1000, .soloSatellitari = true},
    {.elementi = ElementiContati::Canali, .massimo = 5000, .soloSatellitari = true}};

// The limits of a type of the 0x55AA55AA family (17, 18 or 19).
LimitiLista LimitiFamigliaDL9200(std::int16_t tipo);
// The name of a type of this family (15 to 19), "REC-Z47": the title's bracket, the filter entries and the
// messages of its limits.
const char* ModelloNativo(std::int16_t tipo);

RigheFormati RigheFormatiNativi();
