/*
 * Moves a view's selected rows as one block to the row they were dropped on. RilasciaSuVista
 * starts the move and refreshes what depends on it; TrascinaElementi reads the selection, has
 * CalcolaSpostamento work out the new order without touching any data, then applies it. Tables are
 * permuted and relinked first, and rows are redrawn from them afterwards. Views count rows from 1
 * and tables count from 0, so each crossing between them shifts by one.
 */
#include "editing/Trascinamento.h"

#include <algorithm>

#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/Permutazione.h"
#include "model/PostoVista.h"
#include "platform/finestre/Clessidra.h"

namespace {

// Reorders the view's table and relinks what points into it; the row renderer of the view afterwards. The entries
// reordered are those of gruppo, the group the entries view shows.
void RiordinaTabella(Vista vista, const std::vector<int>& ordine, int gruppo) {
    auto& m = Lista();
    switch (vista) {
    case Vista::Canali:
        Permuta(m.TabCanali, ordine);
        RicollegaPreferiti();
        break;
    case Vista::Transponder:
        Permuta(m.TabTransponder, ordine);
        RicollegaCanaliTransponder();
        break;
    case Vista::Satelliti:
        // Satellites and LNBs are parallel tables and must take the same order, or a slot would
        // get another slot's LNB. Numero is then set to the new slot index before the transponders
        // are relinked.
        Permuta(m.TabSatelliti, ordine);
        Permuta(m.TabLNB, ordine);
        for (int s = 0; s < NumSlotSatelliti; ++s)
            m.TabSatelliti[static_cast<std::size_t>(s)].Numero = static_cast<Byte>(s);
        RicollegaTransponderSatelliti();
        break;
    case Vista::Preferiti:
        Permuta(m.TabPreferiti, ordine);
        break;
    case Vista::CanaliPre: {
        // The group must exist before Scrivi is asked for it; the other views pass -1 and never
        // get here.
        if (gruppo < 0 || gruppo >= m.NumPreferiti()) throw ErroreRuntime::IndiceFuoriIntervallo();
        auto& g = m.TabPreferiti.Scrivi(static_cast<std::size_t>(gruppo));
        // Index and ID of an entry sit at the same place in two arrays, so both are permuted
        // alike.
        Permuta(g.IndiciCanali, ordine);
        Permuta(g.IdCanali, ordine);
        break;
    }
    }
}

void RidisegnaRiga(Vista vista, int riga) {
    auto& v = ServiziVista();
    const auto i = static_cast<std::int16_t>(riga - 1);
    switch (vista) {
    case Vista::Canali:
        v.AggiornaRigaCanale(i);
        break;
    case Vista::Transponder:
        v.AggiornaRigaTransponder(i);
        break;
    case Vista::Satelliti:
        v.AggiornaRigaSatellite(i);
        break;
    case Vista::Preferiti:
        v.AggiornaRigaPreferito(i);
        break;
    case Vista::CanaliPre:
        v.AggiornaRigaCanalePreferito(i);
        break;
    }
}

} // namespace

// With 6 rows, 2 and 3 dropped on 5, two moved rows lie above the target, so the block starts at 5
// - 2 = 3 and ordine is 0, 3, 1, 2, 4, 5. Rows 2 to 5 are redrawn. righeSpostate must be
// ascending, since both searches rely on it.
Spostamento CalcolaSpostamento(const std::vector<int>& righeSpostate, int destinazione, int righe) {
    Spostamento s;
    const int n = static_cast<int>(righeSpostate.size());
    if (n == 0 || destinazione < 1 || destinazione > righe) return s;
    if (std::binary_search(righeSpostate.begin(), righeSpostate.end(), destinazione)) return s;
    int d = destinazione;
    if (d == righe) {
        // A target one past the end puts the block after the last row: 2 and 3 dropped on 6 of 6
        // start at 7 - 2 = 5.
        d = righe + 1;
        s.ultimaRiga = true;
    }
    const int sopra =
        static_cast<int>(std::lower_bound(righeSpostate.begin(), righeSpostate.end(), d) - righeSpostate.begin());
    s.posizione = d - sopra;
    // The rows that stay, in order, with the block put in before the (p - 1)-th of them.
    std::vector<char> spostata(static_cast<std::size_t>(righe) + 1, 0);
    for (int r : righeSpostate)
        spostata[static_cast<std::size_t>(r)] = 1;
    s.ordine.reserve(static_cast<std::size_t>(righe));
    int restanti = 0;
    for (int r = 1; r <= righe; ++r) {
        if (spostata[static_cast<std::size_t>(r)]) continue;
        if (restanti == s.posizione - 1)
            for (int m : righeSpostate)
                s.ordine.push_back(m - 1);
        s.ordine.push_back(r - 1);
        ++restanti;
    }
    // A block that goes last has no staying row after it to trigger the insertion in the loop. It
    // is never added twice, because restanti has passed this value once the loop has inserted it.
    if (restanti == s.posizione - 1)
        for (int m : righeSpostate)
            s.ordine.push_back(m - 1);
    s.primaRidisegnata = std::min(s.posizione, righeSpostate.front());
    s.ultimaRidisegnata = s.ultimaRiga ? s.posizione + n - 1 : std::max(s.posizione + n, righeSpostate.back());
    s.ultimaRidisegnata = std::min(s.ultimaRidisegnata, righe);
    s.nullo = false;
    return s;
}

bool TrascinaElementi(Vista vista, int destinazione) {
    auto& v = ServiziVista();
    if (destinazione == 0 || v.ElementoCorrente(vista) == 0) return false;
    const int gruppo = vista == Vista::CanaliPre ? GruppoDelleVociMostrate() : -1;
    if (vista == Vista::CanaliPre && gruppo < 0) return false;
    // The selection is read before anything moves, as these row numbers refer to the old order.
    const std::vector<int> spostate = v.RigheSelezionate(vista);
    const Spostamento s = CalcolaSpostamento(spostate, destinazione, v.NumeroRighe(vista));
    if (s.nullo) return false;
    RiordinaTabella(vista, s.ordine, gruppo);
    for (int r = s.primaRidisegnata; r <= s.ultimaRidisegnata; ++r)
        RidisegnaRiga(vista, r);
    // The moved rows, the whole selection, stay selected where they now stand, the first of them current.
    const int n = static_cast<int>(spostate.size());
    ImpostaPosto(vista, {s.posizione, RigheScelte::Intervallo(s.posizione, s.posizione + n - 1)});
    ListaModificata();
    return true;
}

void RilasciaSuVista(Vista vista, int destinazione) {
    auto& v = ServiziVista();
    switch (vista) {
    case Vista::Canali:
    case Vista::Transponder:
        if (!TrascinaElementi(vista, destinazione)) return;
        v.AggiornaInfo();
        v.AggiornaCanaliPreferito();
        break;
    case Vista::Satelliti: {
        ClessidraAttiva clessidra;
        if (!TrascinaElementi(vista, destinazione)) return;
        v.AggiornaInfo();
        // Moving slots changes the satellite links of transponders, so all transponder and channel
        // rows are redrawn, not just the slots that moved.
        for (std::int16_t i = 0; i < Lista().NumTransponder(); ++i)
            v.AggiornaRigaTransponder(i);
        for (std::int16_t i = 0; i < Lista().NumCanali(); ++i)
            v.AggiornaRigaCanale(i);
        v.AggiornaCanaliPreferito();
        v.AggiornaContatori();
        break;
    }
    default:
        // Groups and group entries need nothing beyond the move itself.
        TrascinaElementi(vista, destinazione);
        break;
    }
}
