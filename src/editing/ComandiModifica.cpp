#include "editing/ComandiModifica.h"

#include <algorithm>
#include <utility>

#include "editing/Dialoghi.h"
#include "editing/Selezioni.h"
#include "formatcore/AvvisiLettura.h"
#include "model/AiutiTesto.h"
#include "model/AvvisiDelComando.h"
#include "model/ElementiCorrenti.h"
#include "model/Formattatore.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "model/TestiViste.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/Messaggi.h"
#include "platform/programma/StatoProgramma.h"

std::vector<bool> GruppiNuovoCanale;

const char* const TestoTroppiPreferiti = "Non si possono avere più di 255 Preferiti!";

namespace {

const AzzeramentoStato azzera([] { GruppiNuovoCanale.clear(); });

IServiziVista& V() {
    return ServiziVista();
}

int Corrente(Vista v) {
    return V().ElementoCorrente(v);
}

Risposta Domanda(int messaggio) {
    return AvvisaMessaggio(Cp1252AUtf8(TestiMsg[static_cast<std::size_t>(messaggio)]), TipoMessaggio::Domanda,
                           PulsantiMessaggio::SiNo, Risposta::Si);
}

bool GruppoValido(int g) {
    return g >= 0 && g < Lista().NumPreferiti();
}

void RidisegnaTransponder() {
    for (std::int16_t i = 0; i < Lista().NumTransponder(); ++i)
        V().AggiornaRigaTransponder(i);
}

void RidisegnaCanali() {
    for (std::int16_t i = 0; i < Lista().NumCanali(); ++i)
        V().AggiornaRigaCanale(i);
}

void ColoraGruppi() {
    for (std::int16_t g = 0; g < Lista().NumPreferiti(); ++g)
        V().AggiornaRigaPreferito(g);
}

// What a delete leaves selected besides the rows it was told to keep selected: the row after the deleted ones,
// or, when the user deleted the rows not selected, nothing: the rows they chose to keep stay unselected, and a
// second Delete removes none of them.
enum class DopoCancellate { RigaSeguenteSelezionata, NessunaSelezionata };

// After rows of a view went, the keyboard goes on where they were: the row that now stands where the first of them
// stood (the new last row when none followed them) becomes the current one, selected when nothing else stays
// selected and the delete selects it.
void PostoDopoLeCancellate(Vista v, int primaTolta, DopoCancellate dopo, const RigheScelte& restanoSelezionate = {}) {
    const int riga = std::min(std::max(primaTolta, 1), V().NumeroRighe(v));
    const bool seleziona = dopo == DopoCancellate::RigaSeguenteSelezionata && restanoSelezionate.Vuota();
    ImpostaPosto(v, {riga, seleziona ? restanoSelezionate.Con(riga) : restanoSelezionate});
}

// Appends channel c as the last entry of each group ticked for it.
void AggiungiAiGruppiScelti(std::int16_t c) {
    auto& m = Lista();
    for (std::size_t g = 0; g < GruppiNuovoCanale.size() && g < m.TabPreferiti.size(); ++g) {
        if (!GruppiNuovoCanale[g]) continue;
        if (m.TabPreferiti[g].Pieno()) continue;
        m.TabPreferiti.Scrivi(g).AggiungiVoce(c, m.TabCanali[static_cast<std::size_t>(c)].IdCanale);
    }
}

// The number before a dash of a renamed label: digits with an optional sign and decimal point, blanks around.
bool PrefissoNumerico(const std::string& testo) {
    const std::string t = TogliBlank(testo);
    if (t.empty()) return false;
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool cifre = false, punto = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            cifre = true;
        else if (t[i] == '.' && !punto)
            punto = true;
        else
            return false;
    }
    return cifre;
}

std::string NomeDaEtichetta(std::string testo) {
    const auto trattino = testo.find('-');
    if (trattino == 0) {
        if (testo.size() > 1) testo.erase(0, 1);
    } else if (trattino != std::string::npos && PrefissoNumerico(testo.substr(0, trattino))) {
        testo = TogliBlankSinistra(testo.substr(trattino + 1));
    }
    if (testo.empty()) testo.assign(1, static_cast<char>(0xA0)); // a no-break space
    if (testo.size() > 255) testo.resize(255);
    return testo;
}

} // namespace

// ---- Double clicks ----

void ModificaCanaleCorrente() {
    auto& m = Lista();
    const std::int16_t canale = CanaleCorrente();
    if (canale < 0) return;
    const auto tpPrima = m.TabCanali[static_cast<std::size_t>(canale)].IndiceTransponder;
    m.ModoEditor = MODO_MODIFICA;
    m.OkCanale = false;
    MostraDialogo(Dialogo::ModCanale, canale);
    if (!m.OkCanale) return;
    ClessidraAttiva clessidra;
    V().AggiornaRigaCanale(canale);
    V().AggiornaInfo();
    const auto tpDopo = m.TabCanali[static_cast<std::size_t>(canale)].IndiceTransponder;
    if (tpDopo != tpPrima) {
        V().AggiornaRigaTransponder(tpDopo);
        if (tpPrima >= 0 && tpPrima < m.NumTransponder()) V().AggiornaRigaTransponder(tpPrima);
    }
    V().RiempiListaPreferiti();
}

void ModificaVoceCorrente() {
    auto& m = Lista();
    const int g = GruppoDelleVociMostrate();
    const int e = Corrente(Vista::CanaliPre) - 1;
    if (V().NumeroRighe(Vista::CanaliPre) == 0 || e < 0 || !GruppoValido(g)) return;
    const auto& gruppo = m.TabPreferiti[static_cast<std::size_t>(g)];
    if (e >= gruppo.NumVoci) return;
    // The entry's channel, which need not be the channel view's current row.
    const std::int16_t canale = gruppo.IndiciCanali[static_cast<std::size_t>(e)];
    const auto tpPrima = m.TabCanali.at(static_cast<std::size_t>(canale)).IndiceTransponder;
    m.ModoEditor = MODO_MODIFICA;
    m.OkCanale = false;
    MostraDialogo(Dialogo::ModCanale, canale);
    if (!m.OkCanale) return;
    ClessidraAttiva clessidra;
    if (CanaleInPreferito(static_cast<std::int16_t>(g), canale)) {
        V().AggiornaRigaCanalePreferito(static_cast<std::int16_t>(e));
    } else {
        // The editor took the channel out of this group: the other entries keep their marks.
        V().RiempiCanaliPreferito();
    }
    V().AggiornaRigaCanale(canale);
    ColoraGruppi();
    if (CanaleCorrente() == canale) V().AggiornaInfo();
    const auto tpDopo = m.TabCanali[static_cast<std::size_t>(canale)].IndiceTransponder;
    if (tpDopo != tpPrima) {
        V().AggiornaRigaTransponder(tpDopo);
        if (tpPrima >= 0 && tpPrima < m.NumTransponder()) V().AggiornaRigaTransponder(tpPrima);
    }
}

void ModificaSatelliteCorrente() {
    auto& m = Lista();
    const std::int16_t slot = SatelliteCorrente();
    if (slot < 0) return;
    m.ModoEditor = MODO_MODIFICA;
    m.OkSatellite = false;
    MostraDialogo(Dialogo::ModSatellite, slot);
    if (!m.OkSatellite) return;
    ClessidraAttiva clessidra;
    V().AggiornaRigaSatellite(slot);
    V().AggiornaInfo();
    V().AggiornaCanaliPreferito();
    V().AggiornaContatori();
}

void ModificaTransponderCorrente() {
    auto& m = Lista();
    const std::int16_t tp = TransponderCorrente();
    if (tp < 0) return;
    const Byte satPrima = m.TabTransponder[static_cast<std::size_t>(tp)].IndiceSatellite;
    m.ModoEditor = MODO_MODIFICA;
    m.OkTransponder = false;
    MostraDialogo(Dialogo::ModTransponder, tp);
    if (!m.OkTransponder) return;
    ClessidraAttiva clessidra;
    V().AggiornaRigaTransponder(tp);
    V().AggiornaInfo();
    const Byte satDopo = m.TabTransponder[static_cast<std::size_t>(tp)].IndiceSatellite;
    if (satDopo != satPrima) {
        if (satDopo < NumSlotSatelliti) V().AggiornaRigaSatellite(satDopo);
        if (satPrima < NumSlotSatelliti) V().AggiornaRigaSatellite(satPrima);
        RidisegnaCanali();
    }
    V().AggiornaCanaliPreferito();
}

namespace {

// Where an insert puts its record: before the current row, which must be selected, or at 0 in an empty view;
// -1 when there is no such row.
int PostoDelNuovo(Vista v) {
    if (V().NumeroRighe(v) == 0) return 0;
    if (V().ContaSelezionati(v) == 0 || Corrente(v) == 0) return -1;
    return Corrente(v) - 1;
}

// A table that holds as many records as it can refuses one more, and says so with its limit.
bool RifiutaSePiena(std::size_t record, int messaggio) {
    if (record < static_cast<std::size_t>(MaxRecord16)) return false;
    AvvisaTabellaPiena(messaggio, MaxRecord16);
    return true;
}

} // namespace

// ---- Keys ----

void TastoInsCanali() {
    if (Lista().NumTransponder() != 0) {
        InserisciCanale();
        return;
    }
    AvvisaMessaggio(Cp1252AUtf8(TestiMsg[1]), TipoMessaggio::Esclamazione);
}

namespace {

void CancellaCanaliSelezionati(DopoCancellate dopo);
void TogliTransponderSelezionati(DopoCancellate dopo);
void TogliVoci(DopoCancellate dopo);

void TastoCanc(Vista v, DopoCancellate dopo) {
    if (V().ContaSelezionati(v) == 0) return;
    ClessidraAttiva clessidra;
    if (v == Vista::Canali)
        CancellaCanaliSelezionati(dopo);
    else
        TogliTransponderSelezionati(dopo);
}

} // namespace

void TastoCancCanali() {
    TastoCanc(Vista::Canali, DopoCancellate::RigaSeguenteSelezionata);
}

void TastoCancTransponder() {
    TastoCanc(Vista::Transponder, DopoCancellate::RigaSeguenteSelezionata);
}

void SvuotaSatellitiSelezionati() {
    auto& m = Lista();
    if (V().ContaSelezionati(Vista::Satelliti) == 0) return;
    ClessidraAttiva clessidra;
    for (int riga : V().RigheSelezionate(Vista::Satelliti)) {
        const auto s = static_cast<std::size_t>(riga - 1);
        if (s >= static_cast<std::size_t>(NumSlotSatelliti)) continue;
        auto& sat = m.TabSatelliti[s];
        sat.Nome.clear();
        sat.LenNome = 0;
        sat.Gradi = 0;
        sat.DiSEqCID = 0;
        m.TabLNB[s] = DatiLNB{0, 3, 0, 0x41, 0, 0};
        V().AggiornaRigaSatellite(static_cast<std::int16_t>(s));
    }
    V().AggiornaInfo();
    V().AggiornaCanaliPreferito();
    V().AggiornaContatori();
    ListaModificata();
}

void TogliVociSelezionate() {
    TogliVoci(DopoCancellate::RigaSeguenteSelezionata);
}

namespace {

void TogliVoci(DopoCancellate dopo) {
    auto& m = Lista();
    if (V().ContaSelezionati(Vista::CanaliPre) == 0) return;
    const int g = GruppoDelleVociMostrate();
    if (!GruppoValido(g)) return;
    ClessidraAttiva clessidra;
    auto& gruppo = m.TabPreferiti.Scrivi(static_cast<std::size_t>(g));
    const int righe = std::min<int>(gruppo.NumVoci, V().NumeroRighe(Vista::CanaliPre));
    std::vector<std::int16_t> tolti;
    int primaTolta = 0;
    for (int k = righe; k >= 1; --k) {
        if (!V().RigaSelezionata(Vista::CanaliPre, k)) continue;
        primaTolta = k;
        const auto i = static_cast<std::size_t>(k - 1);
        tolti.push_back(gruppo.IndiciCanali[i]);
        // The entry of this row itself: a group may list a channel twice.
        gruppo.IndiciCanali.erase(gruppo.IndiciCanali.begin() + static_cast<std::ptrdiff_t>(i));
        gruppo.IdCanali.erase(gruppo.IdCanali.begin() + static_cast<std::ptrdiff_t>(i));
        --gruppo.NumVoci;
    }
    for (auto c : tolti)
        if (c >= 0 && c < m.NumCanali() && !CanaleInPreferiti(c)) V().AggiornaRigaCanale(c);
    V().RiempiCanaliPreferito();
    PostoDopoLeCancellate(Vista::CanaliPre, primaTolta, dopo);
    if (gruppo.NumVoci == 0) {
        V().AggiornaRigaPreferito(static_cast<std::int16_t>(g));
        V().FuocoVista(Vista::Preferiti);
    }
    ListaModificata();
    V().AbilitaComandi();
    V().AggiornaContatori();
}

} // namespace

void AggiungiVociAlGruppo() {
    const int g = GruppoDelleVociMostrate();
    if (!GruppoValido(g)) return;
    MostraDialogo(Dialogo::InsPreferiti, g);
    V().AggiornaRigaPreferito(static_cast<std::int16_t>(g));
}

void RinominaCanale(int riga, const std::string* testo) {
    auto& m = Lista();
    if (riga < 1 || riga > m.NumCanali()) return;
    const auto i = static_cast<std::int16_t>(riga - 1);
    if (testo) {
        auto& c = m.TabCanali.Scrivi(static_cast<std::size_t>(i));
        c.Nome = NomeDaEtichetta(*testo);
        c.LenNome = static_cast<Byte>(c.Nome.size());
        ListaModificata();
    }
    V().AggiornaRigaCanale(i);
    if (!testo) return;
    // The renamed row is the current one, whose item the info panel shows: the panel must not keep the old name; nor
    // must the entries of the groups it is in.
    V().AggiornaInfo();
    V().AggiornaCanaliPreferito();
}

// ---- Insert ----

void InserisciCanale() {
    auto& m = Lista();
    const int posto = PostoDelNuovo(Vista::Canali);
    if (posto < 0) return;
    const auto indice = static_cast<std::int16_t>(posto);
    if (RifiutaSePiena(m.TabCanali.size(), MsgTroppiCanali)) return;
    m.ModoEditor = MODO_INSERISCI;
    m.OkCanale = false;
    GruppiNuovoCanale.clear();
    MostraDialogo(Dialogo::ModCanale, indice);
    if (!m.OkCanale) return;
    DatiCanale nuovo = m.TmpCanale;
    nuovo.IdCanale = m.NuovoIdCanale();
    // The table puts the new row into the view; the marks there stay on their channels.
    m.InserisciCanale(indice, nuovo);
    RicollegaPreferiti();
    AggiungiAiGruppiScelti(indice);
    ListaModificata();
    const int riga = indice + 1;
    for (int r = m.NumCanali(); r >= riga + 1; --r)
        V().AggiornaRigaCanale(static_cast<std::int16_t>(r - 1));
    ImpostaPosto(Vista::Canali, {riga, V().Selezione(Vista::Canali).Con(riga)});
    V().AggiornaRigaCanale(indice);
    const auto tp = nuovo.IndiceTransponder;
    if (tp >= 0 && tp < m.NumTransponder()) V().AggiornaRigaTransponder(tp);
    V().RiempiListaPreferiti();
    V().AggiornaContatori();
}

void InserisciTransponder() {
    auto& m = Lista();
    const int posto = PostoDelNuovo(Vista::Transponder);
    if (posto < 0) return;
    const auto indice = static_cast<std::int16_t>(posto);
    if (RifiutaSePiena(m.TabTransponder.size(), MsgTroppiTransponder)) return;
    m.ModoEditor = MODO_INSERISCI;
    m.OkTransponder = false;
    MostraDialogo(Dialogo::ModTransponder, indice);
    if (!m.OkTransponder) return;
    DatiTransponder nuovo = m.TmpTransponder;
    nuovo.IdTransponder = m.NuovoIdTransponder();
    // The table puts the new row into the view; the marks there stay on their transponders.
    m.InserisciTransponder(indice, nuovo);
    RicollegaCanaliTransponder();
    ListaModificata();
    const int riga = indice + 1;
    for (int r = m.NumTransponder(); r >= riga + 1; --r)
        V().AggiornaRigaTransponder(static_cast<std::int16_t>(r - 1));
    ImpostaPosto(Vista::Transponder, {riga, V().Selezione(Vista::Transponder).Con(riga)});
    V().AggiornaRigaTransponder(indice);
    if (nuovo.IndiceSatellite < NumSlotSatelliti) V().AggiornaRigaSatellite(nuovo.IndiceSatellite);
    // The entries show their channels' transponder numbers, which moved.
    V().AggiornaCanaliPreferito();
    V().AggiornaContatori();
}

// ---- Delete ----

void CancellaCanali() {
    CancellaCanaliSelezionati(DopoCancellate::RigaSeguenteSelezionata);
}

namespace {

void CancellaCanaliSelezionati(DopoCancellate dopo) {
    auto& m = Lista();
    if (V().NumeroRighe(Vista::Canali) == 0 || V().ContaSelezionati(Vista::Canali) == 0) return;
    const auto selezionata = [](std::size_t i) { return V().RigaSelezionata(Vista::Canali, static_cast<int>(i) + 1); };
    const int primaTolta = static_cast<int>(m.TabCanali.TogliPosizioni(selezionata)) + 1;
    // Every row left was unselected, so a refill shows exactly what the rows would show.
    V().RiempiListaCanali();
    RicollegaPreferiti();
    V().SvuotaInfoCanale();
    PostoDopoLeCancellate(Vista::Canali, primaTolta, dopo);
    RidisegnaTransponder();
    V().RiempiListaPreferiti();
    V().AbilitaComandi();
    V().AggiornaContatori();
    ListaModificata();
}

// The selected transponders without channels leave the list; the others stay, each told.
void TogliTransponderSenzaCanali(DopoCancellate dopo) {
    auto& m = Lista();
    const int righe = V().NumeroRighe(Vista::Transponder);
    if (righe == 0) return;
    const auto conCanali = TransponderConCanali();
    std::vector<char> daCancellare(m.TabTransponder.size(), 0);
    int marcati = 0;
    for (int r = 1; r <= righe && r <= m.NumTransponder(); ++r) {
        if (!V().RigaSelezionata(Vista::Transponder, r)) continue;
        const auto i = static_cast<std::size_t>(r - 1);
        if (conCanali[i]) {
            AvvisaNelComando(Cp1252AUtf8(sPrintF(TestiMsg[8], {TestoTransponder(static_cast<std::int16_t>(i))})));
            continue;
        }
        daCancellare[i] = 1;
        ++marcati;
    }
    if (marcati == 0) return;
    // The kept rows that were selected (those refused) stay selected beside the row that follows the deleted ones.
    std::vector<int> selezionate;
    int riga = 0;
    for (std::size_t i = 0; i < m.TabTransponder.size(); ++i) {
        if (daCancellare[i]) continue;
        ++riga;
        if (static_cast<int>(i) < righe && V().RigaSelezionata(Vista::Transponder, static_cast<int>(i) + 1))
            selezionate.push_back(riga);
    }
    const int primaTolta =
        static_cast<int>(m.TabTransponder.TogliPosizioni([&](std::size_t i) { return daCancellare[i] != 0; })) + 1;
    RicollegaCanaliTransponder();
    V().RiempiListaTransponder();
    V().SvuotaInfoTransponder();
    PostoDopoLeCancellate(Vista::Transponder, primaTolta, dopo, RigheScelte::DaRighe(selezionate));
    for (std::int16_t s = 0; s < NumSlotSatelliti; ++s)
        V().AggiornaRigaSatellite(s);
    V().RiempiListaPreferiti();
    ListaModificata();
    V().AbilitaComandi();
    V().AggiornaContatori();
}

// Every transponder that keeps its channels is told in one message, in row order, once the others are gone.
void TogliTransponderSelezionati(DopoCancellate dopo) {
    const AvvisiDelComando rifiutati;
    TogliTransponderSenzaCanali(dopo);
    rifiutati.Dici();
}

} // namespace

void CancellaTransponder() {
    TogliTransponderSelezionati(DopoCancellate::RigaSeguenteSelezionata);
}

// ---- Menu items ----

void Mnu_Inserisci_Click(FuocoPreferiti fuoco) {
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        TastoInsCanali();
        break;
    case VIS_TRANSPONDER:
        InserisciTransponder();
        break;
    case VIS_PREFERITI:
        if (fuoco == FuocoPreferiti::Gruppi)
            BPreferitiAdd_Click();
        else if (fuoco == FuocoPreferiti::Voci)
            AggiungiVociAlGruppo();
        break;
    default:
        break;
    }
}

namespace {

void EliminaSelezionati(FuocoPreferiti fuoco, DopoCancellate dopo) {
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        TastoCanc(Vista::Canali, dopo);
        break;
    case VIS_TRANSPONDER:
        TastoCanc(Vista::Transponder, dopo);
        break;
    case VIS_PREFERITI:
        if (fuoco == FuocoPreferiti::Voci)
            TogliVoci(dopo);
        else if (fuoco == FuocoPreferiti::Gruppi)
            BPreferitiCanc_Click();
        break;
    default:
        break;
    }
}

} // namespace

void Mnu_EliminaSelezionati_Click(FuocoPreferiti fuoco) {
    EliminaSelezionati(fuoco, DopoCancellate::RigaSeguenteSelezionata);
}

// The rows not selected become the selection and go as a selection does; in the favourites view they are always
// the group's entries, wherever the focus is. The rows kept stay unselected.
void Mnu_EliminaNonSelezionati_Click(FuocoPreferiti) {
    Mnu_SelezionaInverti_Click();
    EliminaSelezionati(FuocoPreferiti::Voci, DopoCancellate::NessunaSelezionata);
}

namespace {

void EliminaTuttiCanali() {
    auto& m = Lista();
    if (m.NumCanali() == 0 || Domanda(2) != Risposta::Si) return;
    ClessidraAttiva clessidra;
    m.TabCanali.clear();
    V().RiempiListaCanali();
    RicollegaPreferiti();
    V().RiempiListaPreferiti();
    // As deleting a selection does: the place, the panel, the transponders' colours, the counters and the command
    // states.
    V().SvuotaInfoCanale();
    ImpostaPosto(Vista::Canali, {});
    RidisegnaTransponder();
    ListaModificata();
    V().AbilitaComandi();
    V().AggiornaContatori();
}

void EliminaTuttiTransponder() {
    auto& m = Lista();
    if (m.NumTransponder() < 1 || Domanda(3) != Risposta::Si) return;
    ClessidraAttiva clessidra;
    const auto conCanali = TransponderConCanali();
    const int righe = std::min<int>(V().NumeroRighe(Vista::Transponder), m.NumTransponder());
    std::vector<int> senzaCanali;
    for (int r = 1; r <= righe; ++r)
        if (!conCanali[static_cast<std::size_t>(r - 1)]) senzaCanali.push_back(r);
    ImpostaPosto(Vista::Transponder, {V().ElementoCorrente(Vista::Transponder), RigheScelte::DaRighe(senzaCanali)});
    TogliTransponderSelezionati(DopoCancellate::RigaSeguenteSelezionata);
}

void EliminaTutteVoci() {
    auto& m = Lista();
    const int g = GruppoDelleVociMostrate();
    if (!GruppoValido(g) || m.TabPreferiti[static_cast<std::size_t>(g)].NumVoci == 0) return;
    if (Domanda(2) != Risposta::Si) return;
    ClessidraAttiva clessidra;
    auto& gruppo = m.TabPreferiti.Scrivi(static_cast<std::size_t>(g));
    const std::vector<std::int16_t> canali(
        gruppo.IndiciCanali.begin(),
        gruppo.IndiciCanali.begin() +
            std::min<std::size_t>(gruppo.IndiciCanali.size(), static_cast<std::size_t>(gruppo.NumVoci)));
    gruppo.NumVoci = 0;
    gruppo.IndiciCanali.clear();
    gruppo.IdCanali.clear();
    V().RiempiCanaliPreferito();
    for (auto c : canali)
        if (c >= 0 && c < m.NumCanali()) V().AggiornaRigaCanale(c);
    V().AggiornaRigaPreferito(static_cast<std::int16_t>(g));
    ListaModificata();
}

} // namespace

void Mnu_EliminaTutto_Click() {
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        EliminaTuttiCanali();
        break;
    case VIS_TRANSPONDER:
        EliminaTuttiTransponder();
        break;
    case VIS_PREFERITI:
        EliminaTutteVoci();
        break;
    default:
        break;
    }
}

void Mnu_ModificaSelezionati_Click(FuocoPreferiti fuoco) {
    Vista vista;
    void (*doppioClic)() = nullptr;
    int gruppo = -1; // the group whose entries the list of the selected ones shows
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        vista = Vista::Canali, doppioClic = ModificaCanaleCorrente;
        break;
    case VIS_TRANSPONDER:
        vista = Vista::Transponder, doppioClic = ModificaTransponderCorrente;
        break;
    case VIS_SATELLITI:
        vista = Vista::Satelliti, doppioClic = ModificaSatelliteCorrente;
        break;
    default:
        if (fuoco == FuocoPreferiti::Gruppi) {
            BPreferitiMod_Click();
            return;
        }
        vista = Vista::CanaliPre, doppioClic = ModificaVoceCorrente;
        gruppo = GruppoDelleVociMostrate();
        if (!GruppoValido(gruppo)) return;
        break;
    }
    if (V().NumeroRighe(vista) == 0) return;
    if (V().ContaSelezionati(vista) < 2)
        doppioClic();
    else
        MostraDialogo(Dialogo::ModSelezionati, gruppo);
}

void Mnu_ModificaData_Click() {
    MostraDialogo(Dialogo::ModificaData);
}

// ---- Favourite groups ----

void BPreferitiAdd_Click() {
    auto& m = Lista();
    // The group count is one byte.
    if (m.NumPreferiti() >= MaxPreferiti) {
        AvvisaMessaggio(TestoTroppiPreferiti, TipoMessaggio::Esclamazione);
        return;
    }
    m.ModoEditor = MODO_INSERISCI;
    m.OkPreferito = false;
    MostraDialogo(Dialogo::ModPreferito, m.NumPreferiti());
    if (!m.OkPreferito) return;
    V().RiempiListaPreferiti();
    const int ultima = m.NumPreferiti();
    if (ultima == 0) return;
    ImpostaPosto(Vista::Preferiti, PostoVista::SuRiga(ultima));
}

void BPreferitiCanc_Click() {
    auto& m = Lista();
    if (V().NumeroRighe(Vista::Preferiti) == 0 || V().ContaSelezionati(Vista::Preferiti) == 0) return;
    if (Domanda(15) != Risposta::Si) return;
    const auto selezionata = [](std::size_t g) {
        return V().RigaSelezionata(Vista::Preferiti, static_cast<int>(g) + 1);
    };
    const int primaTolta = static_cast<int>(m.TabPreferiti.TogliPosizioni(selezionata)) + 1;
    V().RiempiListaPreferiti();
    // The refill kept the user's place; the group now at the first deleted one's row becomes current and selected.
    PostoDopoLeCancellate(Vista::Preferiti, primaTolta, DopoCancellate::RigaSeguenteSelezionata);
    V().AbilitaComandi();
    V().AggiornaContatori();
    ListaModificata();
}

void BPreferitiMod_Click() {
    auto& m = Lista();
    const std::int16_t gruppo = PreferitoCorrente();
    if (gruppo < 0) return;
    m.ModoEditor = MODO_MODIFICA;
    m.OkPreferito = false;
    MostraDialogo(Dialogo::ModPreferito, gruppo);
    if (m.OkPreferito) V().AggiornaRigaPreferito(gruppo);
}
