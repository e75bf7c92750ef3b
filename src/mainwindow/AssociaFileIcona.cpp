/*
 * Puts the running program's own path into the desktop's association calls. Testing and
 * associating pass that path, so the two agree on which program is meant; associating adds the
 * icons, while removing needs the extension alone.
 */
#include "mainwindow/AssociaFileIcona.h"

#include "model/AiutiPercorso.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/qt/widget/IconeEstensioni.h"

namespace {

// The running program as the desktop must start it: its absolute path.
std::string ProgrammaInEsecuzione() {
    return ConSeparatore(CartellaProgramma()) + NomeEseguibile();
}

std::vector<IconaPng> Icone(const std::string& estensione) {
    std::vector<IconaPng> icone;
    for (int lato : LatiIconeEstensioni()) {
        auto png = PngIconaEstensione(estensione, lato);
        // A side with no image is left out, so the result can be shorter than the list of sides,
        // even empty.
        if (!png.empty()) icone.push_back({lato, std::move(png)});
    }
    return icone;
}

} // namespace

bool VerificaAssociazione(const std::string& estensione) {
    return VerificaEstensioneDesktop(estensione, ProgrammaInEsecuzione());
}

EsitoAssociazione AssociaEstensione(const std::string& estensione) {
    return AssociaEstensioneDesktop(estensione, ProgrammaInEsecuzione(), Icone(estensione));
}

EsitoAssociazione RimuoviAssociazione(const std::string& estensione) {
    return RimuoviEstensioneDesktop(estensione);
}
