/*
 * Routes clipboard access through one unowned pointer.
 */
#include "platform/appunti/Appunti.h"

#include "platform/programma/StatoProgramma.h"

namespace {
AppuntiInMemoria predefiniti;
IAppunti* attuali = &predefiniti;
const AzzeramentoStato azzera([] {
    // Resetting the pointer alone would leave the old text readable.
    predefiniti.Svuota();
    attuali = &predefiniti;
});
} // namespace

IAppunti& Appunti() {
    return *attuali;
}
void ImpostaAppunti(IAppunti* appunti) {
    attuali = appunti ? appunti : &predefiniti;
}
