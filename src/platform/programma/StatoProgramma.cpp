#include "platform/programma/StatoProgramma.h"

#include <vector>

namespace {

// Built at its first use, so registrations made while other files are still being initialised find it ready.
std::vector<void (*)()>& Azzeramenti() {
    static std::vector<void (*)()> azzeramenti;
    return azzeramenti;
}

} // namespace

void AzzeraStatoProgramma() {
    for (auto azzera : Azzeramenti())
        azzera();
}

AzzeramentoStato::AzzeramentoStato(void (*azzera)()) {
    Azzeramenti().push_back(azzera);
}
