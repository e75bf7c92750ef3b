#include "platform/DialoghiFile.h"

#include "platform/StatoProgramma.h"

namespace {

// Without a window there is nobody to choose a file: every dialog counts as cancelled.
class DialoghiAnnullati : public IDialoghiFile {
public:
    EsitoDialogoFile Mostra(const RichiestaDialogoFile&) override { return {}; }
};

DialoghiAnnullati annullati;
IDialoghiFile* attuale = &annullati;
const AzzeramentoStato azzera([] { attuale = &annullati; });

} // namespace

IDialoghiFile& DialoghiFile() {
    return *attuale;
}
void ImpostaDialoghiFile(IDialoghiFile* dialoghi) {
    attuale = dialoghi ? dialoghi : &annullati;
}

EsitoDialogoFile MostraDialogoFile(const RichiestaDialogoFile& richiesta) {
    return DialoghiFile().Mostra(richiesta);
}
