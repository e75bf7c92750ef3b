/*
 * Works out where the selection, current row and Shift anchor of each view should stand, and
 * compares that with what the views report. The checks return an empty string when the place holds
 * and a sentence in Italian when it does not. Delete checks come in pairs: a CancellazioneAttesa
 * is filled from the views before the command runs, and DifferenzaPostoCancellazione reads them
 * again afterwards. PostoDopoSegni likewise has to run before its command, because it derives the
 * expected place from the present one. Rows count from 1, and 0 stands for no row.
 */
#include "PostoAtteso.h"

#include <algorithm>
#include <utility>

#include "model/ElementiCorrenti.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"

namespace {

// An anchor of 0 is left out of the text, so rows 2 and 3 with current row 3 read "righe 2 3,
// corrente 3".
std::string Testo(const std::vector<int>& righe, int corrente, int ancora = 0) {
    std::string t = "righe";
    for (int r : righe)
        t += " " + std::to_string(r);
    t += ", corrente " + std::to_string(corrente);
    return ancora ? t + ", ancora " + std::to_string(ancora) : t;
}

// Asks the view about each row in turn, which yields the numbers ascending and without duplicates;
// the vector comparisons and the binary search in PostoDopoSegni depend on that order.
std::vector<int> RigheSelezionate(const IServiziVista& viste, Vista v) {
    std::vector<int> righe;
    for (int r = 1; r <= viste.NumeroRighe(v); ++r)
        if (viste.RigaSelezionata(v, r)) righe.push_back(r);
    return righe;
}

// The current item names the view's current row, a row of its table, or none when the view has no current row.
std::string IndiceFuori(const char* nome, int indice, int rigaCorrente, int righe) {
    // Indices count from 0 and rows from 1: row 3 goes with index 2, and no current row (0) with
    // index -1. The second test also rejects an index past the table when view and index agree
    // with each other.
    if (indice == rigaCorrente - 1 && indice < righe) return {};
    return std::string("posto: ") + nome + " corrente " + std::to_string(indice) + " alla riga " +
           std::to_string(rigaCorrente) + " di " + std::to_string(righe) + " righe";
}

} // namespace

SelezioneViste SelezioneViste::Attuale() {
    const auto& viste = ServiziVista();
    SelezioneViste s;
    for (std::size_t v = 0; v < NumViste; ++v) {
        s.righe[v] = RigheSelezionate(viste, static_cast<Vista>(v));
        s.corrente[v] = viste.ElementoCorrente(static_cast<Vista>(v));
        const int ancora = viste.Ancora(static_cast<Vista>(v));
        // An anchor on the current row is stored as 0, the form PostoDopoSegni also produces;
        // without this, equal places would compare as different.
        s.ancora[v] = ancora == s.corrente[v] ? 0 : ancora;
    }
    return s;
}

std::string DifferenzaSelezione(const SelezioneViste& attesa, const SelezioneViste& vista) {
    for (std::size_t v = 0; v < NumViste; ++v)
        if (attesa.righe[v] != vista.righe[v] || attesa.corrente[v] != vista.corrente[v] ||
            attesa.ancora[v] != vista.ancora[v])
            return "il posto della vista " + std::to_string(v) +
                   " cambia: " + Testo(attesa.righe[v], attesa.corrente[v], attesa.ancora[v]) + " / " +
                   Testo(vista.righe[v], vista.corrente[v], vista.ancora[v]);
    return {};
}

std::string PostoNonSano(const VisteInMemoria& viste) {
    for (int i = 0; i < NumViste; ++i) {
        const auto v = static_cast<Vista>(i);
        const int corrente = viste.ElementoCorrente(v);
        if (corrente < 0 || corrente > viste.NumeroRighe(v))
            return "posto: la vista " + std::to_string(i) + " ha corrente la riga " + std::to_string(corrente) +
                   " di " + std::to_string(viste.NumeroRighe(v));
        // Row 0 is exempt: with no current row there is nothing that has to be in view.
        if (corrente > 0 && viste.RigaInVista(v) != corrente)
            return "posto: la riga corrente " + std::to_string(corrente) + " della vista " + std::to_string(i) +
                   " non e' in vista (" + std::to_string(viste.RigaInVista(v)) + ")";
    }
    // The list and the current items are read from the global model, not from the viste argument,
    // so both must describe the same moment.
    const auto& m = Lista();
    if (m.NumPreferiti() > 0 && viste.ElementoCorrente(Vista::Preferiti) == 0)
        return "posto: ci sono gruppi e nessuno e' corrente";
    const int gruppo = GruppoPreferitiCorrente();
    // A negative group means none is current, and the entries view must then be empty.
    const int voci = gruppo < 0 ? 0 : m.TabPreferiti[static_cast<std::size_t>(gruppo)].NumVoci;
    if (viste.NumeroRighe(Vista::CanaliPre) != voci)
        return "posto: le voci mostrate sono " + std::to_string(viste.NumeroRighe(Vista::CanaliPre)) + ", il gruppo " +
               std::to_string(gruppo) + " ne ha " + std::to_string(voci);
    const auto riga = [&viste](Vista v) { return viste.ElementoCorrente(v); };
    // All four texts are built before the loop looks at them; when several items are out of place,
    // the channel is reported first, then transponder, satellite and group.
    for (const auto& d :
         {IndiceFuori("canale", CanaleCorrente(), riga(Vista::Canali), m.NumCanali()),
          IndiceFuori("transponder", TransponderCorrente(), riga(Vista::Transponder), m.NumTransponder()),
          IndiceFuori("satellite", SatelliteCorrente(), riga(Vista::Satelliti), NumSlotSatelliti),
          IndiceFuori("gruppo", PreferitoCorrente(), riga(Vista::Preferiti), m.NumPreferiti())})
        if (!d.empty()) return d;
    return {};
}

SelezioneViste PostoDopoSegni(Vista v, CambioSegni cambio) {
    auto posto = SelezioneViste::Attuale();
    const auto i = static_cast<std::size_t>(v);
    // This is a reference into posto, so the loop has to finish reading it before the new rows are
    // moved over it below.
    const auto& prima = posto.righe[i];
    std::vector<int> segnate;
    for (int r = 1; r <= ServiziVista().NumeroRighe(v); ++r)
        if (cambio == CambioSegni::Tutti || !std::binary_search(prima.begin(), prima.end(), r)) segnate.push_back(r);
    // With 4 rows, row 2 selected and no current row, Inverti marks 1, 3 and 4, and row 1 becomes
    // current. If nothing ends up marked, the current row stays 0.
    if (posto.corrente[i] == 0 && !segnate.empty()) posto.corrente[i] = segnate.front();
    posto.righe[i] = std::move(segnate);
    posto.ancora[i] = 0;
    return posto;
}

CancellazioneAttesa PrimaDiCancellare(Vista v, DopoCancella dopo) {
    const auto& viste = ServiziVista();
    CancellazioneAttesa c{v, viste.NumeroRighe(v), {}, {}, dopo};
    // Filled for the transponder view alone; elsewhere it stays empty, the size test in the loop
    // fails, and no row counts as refused.
    const auto conCanali = v == Vista::Transponder ? TransponderConCanali() : std::vector<char>{};
    for (int r = 1; r <= c.righe; ++r) {
        // Passes over the rows the delete leaves alone: the unselected ones for Selezionata, the
        // selected ones for SoloCorrente.
        if (viste.RigaSelezionata(v, r) != (dopo == DopoCancella::Selezionata)) continue;
        const bool rifiutata = static_cast<std::size_t>(r) <= conCanali.size() && conCanali[r - 1];
        (rifiutata ? c.tenute : c.tolte).push_back(r);
    }
    return c;
}

CancellazioneAttesa PrimaDiCancellareTutto(Vista v) {
    CancellazioneAttesa c{v, ServiziVista().NumeroRighe(v), {}, {}, DopoCancella::Selezionata};
    const auto conCanali = TransponderConCanali();
    for (int r = 1; r <= c.righe; ++r) {
        // A row beyond the end of conCanali counts as having channels, so it is not expected to
        // go.
        const bool senzaCanali = static_cast<std::size_t>(r) <= conCanali.size() && !conCanali[r - 1];
        // For the other views tolte stays empty, which DifferenzaPostoCancellazione takes as
        // nothing to check.
        if (v == Vista::Canali || (v == Vista::Transponder && senzaCanali)) c.tolte.push_back(r);
    }
    return c;
}

std::string DifferenzaPostoCancellazione(const CancellazioneAttesa& c) {
    const auto& viste = ServiziVista();
    const int restano = c.righe - static_cast<int>(c.tolte.size());
    // The row count tells whether the delete took place: any number other than the expected
    // remainder ends the check without a complaint.
    if (c.tolte.empty() || viste.NumeroRighe(c.vista) != restano) return {};
    // Relies on tolte being ascending. With rows 4 and 5 of 5 removed, 3 remain and min(4, 3)
    // makes row 3 current; with every row removed the result is 0, no current row.
    const int corrente = std::min(c.tolte.front(), restano);
    std::vector<int> attese;
    // A kept row moves up by the number of removed rows above it: with 2 and 4 removed, row 5
    // becomes 5 - 2 = 3.
    for (int r : c.tenute)
        attese.push_back(r - static_cast<int>(std::lower_bound(c.tolte.begin(), c.tolte.end(), r) - c.tolte.begin()));
    // The current row is expected to be selected only if no refused row holds the selection, and
    // only if a row is left at all.
    if (attese.empty() && c.dopo == DopoCancella::Selezionata && corrente > 0) attese.push_back(corrente);
    std::sort(attese.begin(), attese.end());
    const auto selezionate = RigheSelezionate(viste, c.vista);
    if (viste.ElementoCorrente(c.vista) == corrente && selezionate == attese) return {};
    return "posto dopo la cancellazione nella vista " + std::to_string(static_cast<int>(c.vista)) + ": " +
           Testo(selezionate, viste.ElementoCorrente(c.vista)) + " invece di " + Testo(attese, corrente);
}

std::string PostoDopoApertura() {
    const auto& viste = ServiziVista();
    for (Vista v : {Vista::Canali, Vista::Transponder, Vista::Satelliti}) {
        const bool righe = viste.NumeroRighe(v) > 0;
        // A view without rows must report current row 0 and an empty selection.
        const std::vector<int> attese = righe ? std::vector<int>{1} : std::vector<int>{};
        const auto selezionate = RigheSelezionate(viste, v);
        if (viste.ElementoCorrente(v) == (righe ? 1 : 0) && selezionate == attese) continue;
        return "lista aperta, vista " + std::to_string(static_cast<int>(v)) + ": " +
               Testo(selezionate, viste.ElementoCorrente(v)) + " invece di " + Testo(attese, righe ? 1 : 0);
    }
    return {};
}
