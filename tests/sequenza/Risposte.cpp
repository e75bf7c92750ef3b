#include "Risposte.h"

#include "platform/codici/CodePage1252.h"

bool RispondeSi(const Passo& p, Domanda domanda) {
    // The thousands of the numbers: the commands read the low digits, so an answer does not follow the rows a
    // step selects or the view it shows.
    return (p.a / 1000 + p.b / 1000 + p.c / 1000 + static_cast<std::uint32_t>(domanda)) % 3 != 0;
}

int DomandaDelTesto(const std::string& testo) {
    for (const int d : {DomandaSalvare, DomandaEliminaCanali, DomandaEliminaTransponder, DomandaUnire,
                        DomandaEliminaGruppi, DomandaSoloSelezionati, DomandaSostituire})
        if (testo == Cp1252AUtf8(TestiMsg[static_cast<std::size_t>(d)])) return d;
    return -1;
}
