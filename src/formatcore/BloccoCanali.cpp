/*
 * Inserts a block of channels in one step: it checks the size, finds the place, inserts, gives the
 * keys and then updates the view.
 */
#include "formatcore/BloccoCanali.h"

#include <iterator>

#include "formatcore/ConfineErrori.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"

int InserisciBloccoCanali(std::vector<DatiCanale>& nuovi, PuntoInserimento punto) {
    auto& m = Lista();
    const int numero = m.NumCanali();
    const int quanti = static_cast<int>(nuovi.size());
    if (numero + quanti > MaxRecord16) throw TabellaPiena::Canali();
    const auto posto = punto.In(numero);
    const int inizio = posto.inizio;
    // Keys the records arrive with are dropped, so that the list gives fresh ones once the rows
    // are in.
    for (auto& ch : nuovi)
        ch.IdCanale = SenzaChiave;
    // The table puts the new rows into the view; the marks there stay on their channels.
    m.TabCanali.insert(m.TabCanali.cbegin() + inizio, std::make_move_iterator(nuovi.begin()),
                       std::make_move_iterator(nuovi.end()));
    m.ChiaviAiCanaliNuovi(static_cast<std::size_t>(inizio), static_cast<std::size_t>(inizio + quanti));
    // View rows count from 1 and the table from 0: three channels inserted at index 10 become rows
    // 11 to 13.
    NuoveRigheNelPosto(Vista::Canali, inizio + 1, inizio + quanti, posto.rigaTolta);
    return inizio;
}
