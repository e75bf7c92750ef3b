/*
 * Prepares a working copy of a favourite group, asks for its name through DialogoNome and hands
 * the entered name to SalvaNomePreferito; an ErroreRuntime is shown and makes Accetta return
 * false.
 */
#include "selection/FrmModPreferito.h"

#include <utility>

#include "model/Modello.h"
#include "model/Testi.h"
#include "selection/GruppiPreferiti.h"

namespace {

// The working copy the dialog edits: a new group with no entries, or the group being renamed.
const std::string& PreparaTmpPreferito(int gruppo) {
    auto& m = Lista();
    if (m.ModoEditor == MODO_INSERISCI) {
        m.TmpPreferito = DatiPreferito{};
        m.TmpPreferito.IndiciCanali.assign(1, 0);
        m.TmpPreferito.IdCanali.assign(1, 0);
    } else if (gruppo >= 0 && gruppo < static_cast<int>(m.TabPreferiti.size())) {
        m.TmpPreferito = m.TabPreferiti[static_cast<std::size_t>(gruppo)];
    }
    return m.TmpPreferito.Nome;
}

} // namespace

// The working copy is prepared while the base class arguments are evaluated, before gruppo_ is
// initialised, so the parameter is passed instead.
FrmModPreferito::FrmModPreferito(int gruppo, QWidget* padre)
    : DialogoNome(padre, "FrmModPreferito", Lista().ModoEditor == MODO_INSERISCI ? 71 : 70, 5,
                  PreparaTmpPreferito(gruppo)),
      gruppo_(gruppo) {
    Lista().OkPreferito = false;
}

bool FrmModPreferito::Accetta(const std::string& nome) {
    try {
        SalvaNomePreferito(nome, gruppo_);
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
        return false;
    }
    return true;
}
