/*
 * Tells the user that a paste inserted nothing because the text, on the clipboard or selected
 * elsewhere, is over the limit.
 */
#include "platform/qt/appunti/AvvisoOltreIlLimite.h"

#include <string>

#include "platform/finestre/Messaggi.h"
#include "platform/qt/x11/DomandaAppunti.h"

void AvvisaOltreIlLimite(TestoDa da) {
    const std::string dove =
        da == TestoDa::Appunti ? "il testo negli appunti" : "il testo selezionato in un altro programma";
    // The limit is shown in whole MB, rounded down: 3,500,000 >> 20 gives 3.
    AvvisaMessaggio("Non \xC3\xA8 stato incollato nulla: " + dove + " \xC3\xA8 pi\xC3\xB9 lungo dei " +
                        std::to_string(LimiteTestoAltrui >> 20) + " MB che Vestrelle prende da un altro programma.",
                    TipoMessaggio::Esclamazione);
}
