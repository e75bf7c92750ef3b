#include "editing/Selezioni.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "model/GruppoPreferitiCorrente.h"
#include "model/MembriPreferiti.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"
#include "model/TestiViste.h"

namespace {

IServiziVista& V() {
    return ServiziVista();
}

// The list of the focused view for the commands of every view.
Vista VistaFocalizzata() {
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        return Vista::Canali;
    case VIS_TRANSPONDER:
        return Vista::Transponder;
    case VIS_SATELLITI:
        return Vista::Satelliti;
    default:
        return Vista::CanaliPre;
    }
}

const DatiTransponder* TransponderDi(const DatiCanale& c) {
    const auto& t = Lista().TabTransponder;
    if (c.IndiceTransponder < 0 || static_cast<std::size_t>(c.IndiceTransponder) >= t.size()) return nullptr;
    return &t[static_cast<std::size_t>(c.IndiceTransponder)];
}

bool Prova(const DatiCanale& c, int riga, CriterioCanale criterio) {
    const DatiTransponder* t = TransponderDi(c);
    switch (criterio) {
    case CriterioCanale::Tv:
        return (c.Flag & FlagRadio) == 0;
    case CriterioCanale::Radio:
        return (c.Flag & FlagRadio) != 0;
    case CriterioCanale::Dati:
        return CanaleDati(c);
    case CriterioCanale::HD:
        return (t && t->DVBS2()) || (c.TunerVideo & 0x0E) != 0;
    case CriterioCanale::DTT:
        return t && t->Terrestre();
    case CriterioCanale::Fta:
        return (c.Flag & FlagCodificato) == 0 && c.CAS == 0;
    case CriterioCanale::Codificati:
        return c.CAS > 0 || (c.Flag & FlagCodificato) != 0;
    case CriterioCanale::ConProvider:
        return c.IndiceProvider != -1;
    case CriterioCanale::SenzaProvider:
        return c.IndiceProvider == -1;
    case CriterioCanale::Tuner1:
        return (c.TunerVideo & 1) == 0;
    case CriterioCanale::Tuner2:
        return (c.TunerVideo & 1) != 0;
    case CriterioCanale::NeiPreferiti:
        return CanaleNeiPreferiti(static_cast<std::size_t>(riga - 1));
    }
    return false;
}

// A selection chosen by a rule: its first row becomes the current one; when it is empty the current row stays.
void SelezionaRighe(Vista v, const RigheScelte& righe) {
    ImpostaPosto(v, {righe.Vuota() ? V().ElementoCorrente(v) : righe.Prima(), righe});
}

void SelezionaCanaliDove(const std::function<bool(const DatiCanale&, int)>& prova) {
    const auto& tab = Lista().TabCanali;
    const int righe = std::min<int>(V().NumeroRighe(Vista::Canali), static_cast<int>(tab.size()));
    std::vector<int> scelte;
    for (int r = 1; r <= righe; ++r)
        if (prova(tab[static_cast<std::size_t>(r - 1)], r)) scelte.push_back(r);
    SelezionaRighe(Vista::Canali, RigheScelte::DaRighe(scelte));
}

// The carrying commands: the target cleared, then the rows related to each selected source row (from the last
// source row to the first) selected, then the target view shown with the keyboard on it, so that keys act on what
// was selected (a click to focus the list would select the clicked row instead).
void Porta(Vista sorgente, Vista destinazione, const std::function<std::vector<int>(int)>& correlate) {
    const int righe = V().NumeroRighe(destinazione);
    std::vector<char> scelte(static_cast<std::size_t>(righe), 0);
    for (int r : V().RigheSelezionate(sorgente))
        for (int t : correlate(r))
            if (t >= 1 && t <= righe) scelte[static_cast<std::size_t>(t - 1)] = 1;
    SelezionaRighe(destinazione, RigheScelte::DaSegni(scelte));
    auto& m = Lista();
    switch (destinazione) {
    case Vista::Canali:
        m.ListaCorrente = VIS_CANALI;
        break;
    case Vista::Transponder:
        m.ListaCorrente = VIS_TRANSPONDER;
        break;
    default:
        m.ListaCorrente = VIS_SATELLITI;
        break;
    }
    V().MostraVista(destinazione);
    V().FuocoVista(destinazione);
}

// Row numbers of the items whose test holds, in a table of n items.
template <class F> std::vector<int> Righe(int n, F prova) {
    std::vector<int> r;
    for (int i = 0; i < n; ++i)
        if (prova(i)) r.push_back(i + 1);
    return r;
}

// The satellite slot's row of a transponder; none for a terrestrial one (it has no row among the 64 slots).
std::vector<int> RigaSatellite(const DatiTransponder* t) {
    if (!t || t->IndiceSatellite >= NumSlotSatelliti) return {};
    return {t->IndiceSatellite + 1};
}

// For every transponder the channel rows on it, and for every slot the transponder rows on it: built once, so a
// carried selection costs one pass over the tables.
std::vector<std::vector<int>> CanaliPerTransponder() {
    const auto& m = Lista();
    std::vector<std::vector<int>> r(m.TabTransponder.size());
    for (std::size_t c = 0; c < m.TabCanali.size(); ++c) {
        auto t = m.TabCanali[c].IndiceTransponder;
        if (t >= 0 && static_cast<std::size_t>(t) < r.size())
            r[static_cast<std::size_t>(t)].push_back(static_cast<int>(c) + 1);
    }
    return r;
}

} // namespace

void SelezionaCanali(CriterioCanale criterio) {
    SelezionaCanaliDove([criterio](const DatiCanale& c, int r) { return Prova(c, r, criterio); });
}

void SelezionaCanaliPerCodifica(int indice) {
    const std::int32_t maschera = indice == 14 ? CodUnknown : (std::int32_t{1} << indice);
    SelezionaCanaliDove([maschera](const DatiCanale& c, int) { return (c.CAS & maschera) != 0; });
}

void SelezionaTransponder(CriterioTransponder criterio) {
    const auto& m = Lista();
    const int righe = std::min<int>(V().NumeroRighe(Vista::Transponder), m.NumTransponder());
    const auto conCanali = TransponderConCanali();
    std::vector<int> scelte;
    for (int r = 1; r <= righe; ++r) {
        const auto& t = m.TabTransponder[static_cast<std::size_t>(r - 1)];
        bool sel = false;
        switch (criterio) {
        case CriterioTransponder::ConCanali:
            sel = conCanali[static_cast<std::size_t>(r - 1)];
            break;
        case CriterioTransponder::SenzaCanali:
            sel = !conCanali[static_cast<std::size_t>(r - 1)];
            break;
        case CriterioTransponder::DTT:
            sel = t.Terrestre();
            break;
        case CriterioTransponder::HD:
            sel = t.DVBS2();
            break;
        }
        if (sel) scelte.push_back(r);
    }
    SelezionaRighe(Vista::Transponder, RigheScelte::DaRighe(scelte));
}

void Mnu_SelezionaChSatellite_Click() {
    const auto& m = Lista();
    Porta(Vista::Canali, Vista::Satelliti,
          [&](int r) { return RigaSatellite(TransponderDi(m.TabCanali[static_cast<std::size_t>(r - 1)])); });
}

void Mnu_SelezionaChTransponder_Click() {
    const auto& m = Lista();
    Porta(Vista::Canali, Vista::Transponder, [&](int r) -> std::vector<int> {
        const auto t = m.TabCanali[static_cast<std::size_t>(r - 1)].IndiceTransponder;
        return {t + 1};
    });
}

void Mnu_SelezionaTrCanali_Click() {
    if (Lista().NumCanali() == 0) return;
    const auto canali = CanaliPerTransponder();
    Porta(Vista::Transponder, Vista::Canali, [&](int r) { return canali[static_cast<std::size_t>(r - 1)]; });
}

void Mnu_SelezionaTrSatellite_Click() {
    const auto& m = Lista();
    Porta(Vista::Transponder, Vista::Satelliti,
          [&](int r) { return RigaSatellite(&m.TabTransponder[static_cast<std::size_t>(r - 1)]); });
}

void Mnu_SelezionaSaCanali_Click() {
    const auto& m = Lista();
    if (m.NumCanali() == 0) return;
    std::vector<std::vector<int>> perSlot(NumSlotSatelliti);
    for (std::size_t c = 0; c < m.TabCanali.size(); ++c) {
        const DatiTransponder* t = TransponderDi(m.TabCanali[c]);
        if (t && t->IndiceSatellite < NumSlotSatelliti) perSlot[t->IndiceSatellite].push_back(static_cast<int>(c) + 1);
    }
    Porta(Vista::Satelliti, Vista::Canali, [&](int r) { return perSlot[static_cast<std::size_t>(r - 1)]; });
}

void Mnu_SelezionaSaTransponder_Click() {
    const auto& m = Lista();
    if (m.NumTransponder() == 0) return;
    std::vector<std::vector<int>> perSlot(NumSlotSatelliti);
    for (std::size_t t = 0; t < m.TabTransponder.size(); ++t)
        if (m.TabTransponder[t].IndiceSatellite < NumSlotSatelliti)
            perSlot[m.TabTransponder[t].IndiceSatellite].push_back(static_cast<int>(t) + 1);
    Porta(Vista::Satelliti, Vista::Transponder, [&](int r) { return perSlot[static_cast<std::size_t>(r - 1)]; });
}

void Mnu_SelezionaPreCanali_Click() {
    const auto& m = Lista();
    const int g = GruppoDelleVociMostrate();
    if (g < 0) return;
    const auto& gruppo = m.TabPreferiti[static_cast<std::size_t>(g)];
    Porta(Vista::CanaliPre, Vista::Canali, [&](int r) -> std::vector<int> {
        if (r > gruppo.NumVoci || static_cast<std::size_t>(r) > gruppo.IndiciCanali.size()) return {};
        return {gruppo.IndiciCanali[static_cast<std::size_t>(r - 1)] + 1};
    });
}

namespace {

// Select all and Invert change the marks only: the keyboard stays on the user's row, or goes to the first selected
// one when there is none.
void SelezionaTenendoCorrente(Vista v, const RigheScelte& righe) {
    const int corrente = V().ElementoCorrente(v);
    ImpostaPosto(v, {corrente ? corrente : righe.Prima(), righe});
}

} // namespace

void Mnu_SelezionaTutti_Click() {
    const Vista v = VistaFocalizzata();
    SelezionaTenendoCorrente(v, RigheScelte::Intervallo(1, V().NumeroRighe(v)));
}

void Mnu_SelezionaInverti_Click() {
    const Vista v = VistaFocalizzata();
    std::vector<char> invertite(static_cast<std::size_t>(V().NumeroRighe(v)), 1);
    const auto selezionate = V().Selezione(v);
    for (const auto& t : selezionate.Tratti())
        std::fill(invertite.begin() + t.da - 1, invertite.begin() + t.a, 0);
    SelezionaTenendoCorrente(v, RigheScelte::DaSegni(invertite));
}
