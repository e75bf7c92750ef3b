/*
 * Asks for a provider name and keeps its first 254 bytes in the shared TmpProvider; OkProvider
 * drops at construction and rises in Accetta.
 */
#include "selection/FrmModProvider.h"

#include "model/Modello.h"

FrmModProvider::FrmModProvider(QWidget* padre)
    : DialogoNome(padre, "FrmModProvider", Lista().ModoEditor == MODO_INSERISCI ? 71 : 70, 14,
                  Lista().TmpProvider.Nome) {
    Lista().OkProvider = false;
}

bool FrmModProvider::Accetta(const std::string& nome) {
    auto& m = Lista();
    ImpostaNome(m.TmpProvider, nome.substr(0, 254));
    m.OkProvider = true;
    return true;
}
