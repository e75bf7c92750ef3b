/*
 * Installs one static clock; a later call installs it again without setting its time back.
 */
#include "support/OrologioScriptato.h"

OrologioScriptato& UsaOrologioScriptato() {
    static OrologioScriptato orologio;
    ImpostaOrologioMonotono(&orologio);
    return orologio;
}
