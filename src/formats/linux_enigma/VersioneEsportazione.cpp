/*
 * Joins the application title and three build numbers into one string. A number the build does not
 * define falls back to the value here, which gives 1.0.0 when none is defined.
 */
#include "formats/linux_enigma/VersioneEsportazione.h"

#include "model/ServiziVista.h"

#ifndef VESTRELLE_VERSIONE_MAGGIORE
#define VESTRELLE_VERSIONE_MAGGIORE 1
#endif
#ifndef VESTRELLE_VERSIONE_MINORE
#define VESTRELLE_VERSIONE_MINORE 0
#endif
#ifndef VESTRELLE_VERSIONE_REVISIONE
#define VESTRELLE_VERSIONE_REVISIONE 0
#endif

std::string TitoloEVersione() {
    return std::string(TitoloApplicazione) + " Ver." + std::to_string(VESTRELLE_VERSIONE_MAGGIORE) + "." +
           std::to_string(VESTRELLE_VERSIONE_MINORE) + "." + std::to_string(VESTRELLE_VERSIONE_REVISIONE);
}
