#include "editing/Trascinamento.h"

#include <algorithm>

#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "platform/Clessidra.h"

namespace {

template <class T> void Riordina(T& tabella, const std::vector<int>& ordine) {
    T nuova = tabella;
    for (std::size_t k = 0; k < ordine.size(); ++k)
        nuova[k] = std::move(tabella[static_cast<std::size_t>(ordine[k])]);
    tabella = std::move(nuova);
}

// Puts the element that stood at ordine[k] at k, for a permutation ordine of the first positions. Only the run
// between the first and the last element that moves is written: the undo history then compares only that run.
template <class Tabella> void RiordinaVettore(Tabella& tabella, const std::vector<int>& ordine) {
    std::size_t da = 0, a = ordine.size();
    while (da < a && ordine[da] == static_cast<int>(da))
        ++da;
    while (a > da && ordine[a - 1] == static_cast<int>(a - 1))
        --a;
    std::vector<typename Tabella::value_type> mossi;
    mossi.reserve(a - da);
    for (std::size_t k = da; k < a; ++k)
        mossi.push_back(std::move(tabella[static_cast<std::size_t>(ordine[k])]));
    for (std::size_t k = da; k < a; ++k)
        tabella[k] = std::move(mossi[k - da]);
}

// Reorders the view's table and relinks what points into it; the row renderer of the view afterwards.
void RiordinaTabella(Vista vista, const std::vector<int>& ordine) {
    auto& m = Lista();
    switch (vista) {
    case Vista::Canali:
        RiordinaVettore(m.TabCanali, ordine);
        RicollegaPreferiti();
        break;
    case Vista::Transponder:
        RiordinaVettore(m.TabTransponder, ordine);
        RicollegaCanaliTransponder();
        break;
    case Vista::Satelliti:
        Riordina(m.TabSatelliti, ordine);
        Riordina(m.TabLNB, ordine);
        for (int s = 0; s < NumSlotSatelliti; ++s)
            m.TabSatelliti[static_cast<std::size_t>(s)].Numero = static_cast<Byte>(s);
        RicollegaTransponderSatelliti();
        break;
    case Vista::Preferiti:
        RiordinaVettore(m.TabPreferiti, ordine);
        break;
    case Vista::CanaliPre: {
        auto& g = m.TabPreferiti.at(static_cast<std::size_t>(GruppoPreferitiCorrente()));
        RiordinaVettore(g.IndiciCanali, ordine);
        RiordinaVettore(g.IdCanali, ordine);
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

Spostamento CalcolaSpostamento(const std::vector<int>& righeSpostate, int destinazione, int righe) {
    Spostamento s;
    const int n = static_cast<int>(righeSpostate.size());
    if (n == 0 || destinazione < 1 || destinazione > righe) return s;
    if (std::binary_search(righeSpostate.begin(), righeSpostate.end(), destinazione)) return s;
    int d = destinazione;
    if (d == righe) {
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
    if (vista == Vista::CanaliPre) {
        const int g = GruppoPreferitiCorrente();
        if (g < 0 || g >= Lista().NumPreferiti()) return false;
    }
    const std::vector<int> spostate = v.RigheSelezionate(vista);
    const Spostamento s = CalcolaSpostamento(spostate, destinazione, v.NumeroRighe(vista));
    if (s.nullo) return false;
    RiordinaTabella(vista, s.ordine);
    for (int r = s.primaRidisegnata; r <= s.ultimaRidisegnata; ++r)
        RidisegnaRiga(vista, r);
    for (int r : spostate)
        v.SelezionaRiga(vista, r, false);
    const int n = static_cast<int>(spostate.size());
    for (int r = s.posizione + n - 1; r >= s.posizione; --r)
        v.SelezionaRiga(vista, r, true);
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
        for (std::int16_t i = 0; i < Lista().NumTransponder(); ++i)
            v.AggiornaRigaTransponder(i);
        for (std::int16_t i = 0; i < Lista().NumCanali(); ++i)
            v.AggiornaRigaCanale(i);
        v.AggiornaCanaliPreferito();
        v.AggiornaContatori();
        break;
    }
    default:
        TrascinaElementi(vista, destinazione);
        break;
    }
}
