/*
 * Chooses the view services in use and, when none has been installed, keeps the row state of the
 * five list views in memory. The base-class functions build selections, cut marks and row changes
 * on virtual calls, which the in-memory class answers from one vector of rows per view. Rows count
 * from 1 in the interface and from 0 in the vectors. The in-memory selection is held twice: a flag
 * on each row, which is authoritative, and cached runs, used only while selezioneValida is true. A
 * change to the rows must therefore update the runs or mark them stale.
 */
#include "model/ServiziVista.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "model/CatalogoTipi.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/MembriPreferiti.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/TaglioInAttesa.h"
#include "model/Testi.h"
#include "platform/programma/ErroreRuntime.h"
#include "platform/programma/StatoProgramma.h"

const char* const TitoloApplicazione = "Vestrelle";

namespace {

VisteInMemoria predefinite;
IServiziVista* attuali = &predefinite;
// Stands after the two variables its function writes, so both are initialised first. Resetting
// also drops views installed through ImpostaServiziVista.
const AzzeramentoStato azzeraViste([] {
    predefinite = VisteInMemoria{};
    attuali = &predefinite;
});

// A type the table does not know is shown as the program's first list type.
TipoListaNoto ParteDelTipo(std::int16_t tipo) {
    if (const auto* t = TipoListaNotoDi(tipo)) return *t;
    return {LISTA_RECZ47, ".z47", "REC-Z47"};
}

// Cuts after the last slash of either kind: "liste\casa.z47" gives "casa.z47", and a path without
// a separator comes back whole.
std::string NomeDaPercorso(const std::string& percorso) {
    auto p = percorso.find_last_of("/\\");
    return p == std::string::npos ? percorso : percorso.substr(p + 1);
}

} // namespace

IServiziVista& ServiziVista() {
    return *attuali;
}
// Keeps the bare pointer without owning it, so the object must outlive its use here; null brings
// back the in-memory views.
void ImpostaServiziVista(IServiziVista* servizi) {
    attuali = servizi ? servizi : &predefinite;
}

std::string TitoloFinestra(const std::string& nomeFileLista) {
    const auto& m = Lista();
    auto parte = ParteDelTipo(m.TipoListaAperta);
    // For a modified list of the fallback type at "liste/casa.z47" the caption is "*casa.z47 -
    // [REC-Z47] - Vestrelle"; without a file name, TestiLabel[18] followed by the type's extension
    // takes the name's place.
    std::string titolo = m.FlagModificata ? "*" : "";
    std::string modello = std::string(" - [") + parte.modello + "] - ";
    if (!nomeFileLista.empty())
        titolo += NomeDaPercorso(nomeFileLista) + modello;
    else
        titolo += TestiLabel[18] + parte.estensione + modello;
    return titolo + TitoloApplicazione;
}

void RiempiTutteLeViste() {
    auto& v = ServiziVista();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
    // Comes last, so the info panels are refreshed from views that are already filled.
    v.AggiornaInfo();
}

void IServiziVista::ImpostaSelezione(Vista v, const RigheScelte& righe) {
    // Read before the selection changes, because SelezionaRiga may make each row it selects the
    // current one.
    const int corrente = ElementoCorrente(v);
    DeselezionaTutto(v);
    for (int r : righe.Righe())
        SelezionaRiga(v, r, true);
    ImpostaCorrente(v, corrente, Ancora(v));
}

void IServiziVista::CambiaRighe(Vista v, const CambioRighe& cambio) {
    if (cambio.Nullo()) return;
    CambiaRigheVista(v, cambio);
    // The entries view also keeps a channel key per row, so the same change must reach those keys
    // or they would no longer line up with the rows.
    if (v == Vista::CanaliPre) ChiaviVociNuove(cambio);
}

bool IServiziVista::RigaSegnataTaglio(Vista v, int riga) const {
    if (riga < 1 || riga > NumeroRighe(v)) throw ErroreRuntime::IndiceFuoriIntervallo();
    return RigaTagliata(v, riga);
}

RigheScelte IServiziVista::RigheSegnateTaglio(Vista v) const {
    // Element r stands for row r + 1; an empty view gives no marks.
    std::vector<char> segni(static_cast<std::size_t>(NumeroRighe(v)));
    for (std::size_t r = 0; r < segni.size(); ++r)
        segni[r] = RigaTagliata(v, static_cast<int>(r) + 1) ? 1 : 0;
    return RigheScelte::DaSegni(segni);
}

namespace {
bool verificaRighe = false;
} // namespace

void ImpostaVerificaRighe(bool verifica) {
    verificaRighe = verifica;
}

// Costs one test while the checks are off. The caller passes the record count from before its
// write, since the view has not yet been told of the change.
void IServiziVista::VerificaRigheDellaTabella(Vista v, std::size_t righe) const {
    if (verificaRighe && static_cast<std::size_t>(NumeroRighe(v)) != righe)
        throw std::logic_error("view " + std::to_string(static_cast<int>(v)) + " shows its table with " +
                               std::to_string(NumeroRighe(v)) + " rows, the table had " + std::to_string(righe) +
                               " records: a write went past the view");
}

// Asks the view row by row, which works for any implementation; VisteInMemoria replaces it with
// its cached runs.
RigheScelte IServiziVista::Selezione(Vista v) const {
    std::vector<char> segni(static_cast<std::size_t>(NumeroRighe(v)));
    for (std::size_t r = 0; r < segni.size(); ++r)
        segni[r] = RigaSelezionata(v, static_cast<int>(r) + 1) ? 1 : 0;
    return RigheScelte::DaSegni(segni);
}

void VisteInMemoria::AbilitaSalvataggio() {
    bool aperta = Lista().ListaAperta;
    AbilitaPulsante("SalvaLista", aperta);
    AbilitaPulsante("UploadDecoder", aperta);
}

void VisteInMemoria::AggiornaTitolo(const std::string& nomeFileLista) {
    titolo_ = TitoloFinestra(nomeFileLista);
}

void VisteInMemoria::AbilitaComandi() {
    const auto& m = Lista();
    for (const char* k : {"Taglia", "Copia", "Incolla", "Elimina", "Trova", "DataLista"})
        AbilitaPulsante(k, m.ListaAperta);
    AbilitaSalvataggio();
}

// The first call for a key adds it and later calls overwrite its state, so each key appears once.
// PulsanteAbilitato reads a key never set as disabled.
void VisteInMemoria::AbilitaPulsante(const std::string& chiave, bool abilitato) {
    for (auto& p : pulsanti_)
        if (p.first == chiave) {
            p.second = abilitato;
            return;
        }
    pulsanti_.emplace_back(chiave, abilitato);
}

bool VisteInMemoria::PulsanteAbilitato(const std::string& chiave) const {
    for (const auto& p : pulsanti_)
        if (p.first == chiave) return p.second;
    return false;
}

// Drops every mark along with the old rows, but keeps whether the view is enabled and adds to its
// refill count.
void VisteInMemoria::Reimposta(Vista v, int righe) {
    auto& s = Stato(v);
    s.righe.assign(static_cast<std::size_t>(righe), Riga{});
    s.corrente = 0;
    s.ancora = 0;
    s.inVista = 0;
    s.selezione = {};
    s.selezioneValida = true;
    ++s.riempimenti;
}

void VisteInMemoria::RiempiRigheCanali() {
    Reimposta(Vista::Canali, Lista().NumCanali());
}
void VisteInMemoria::RiempiRigheTransponder() {
    Reimposta(Vista::Transponder, Lista().NumTransponder());
}
void VisteInMemoria::RiempiRigheSatelliti() {
    // One row per slot, used or empty, so row s + 1 is always slot s.
    Reimposta(Vista::Satelliti, NumSlotSatelliti);
}
void VisteInMemoria::RiempiRigheGruppi() {
    Reimposta(Vista::Preferiti, Lista().NumPreferiti());
}
void VisteInMemoria::RiempiVoci() {
    // Uses the group the view stands for, not the group view's current row; with no group (-1) the
    // view has no rows.
    const int gruppo = GruppoDelleVoci();
    Reimposta(Vista::CanaliPre, gruppo >= 0 ? Lista().TabPreferiti[gruppo].NumVoci : 0);
}

// A row drawn afresh: nothing of its drawing is kept in memory, only that the row exists.
void VisteInMemoria::DisegnaRigaCanale(std::int16_t i) {
    Ridisegna(Vista::Canali, i + 1);
}
void VisteInMemoria::DisegnaRigaTransponder(std::int16_t i) {
    Ridisegna(Vista::Transponder, i + 1);
}
void VisteInMemoria::DisegnaRigaSatellite(std::int16_t s) {
    Ridisegna(Vista::Satelliti, s + 1);
}
void VisteInMemoria::DisegnaRigaPreferito(std::int16_t i) {
    Ridisegna(Vista::Preferiti, i + 1);
}
void VisteInMemoria::DisegnaRigaVoce(std::int16_t i) {
    Ridisegna(Vista::CanaliPre, i + 1);
}
void VisteInMemoria::DisegnaVoci() {}

void VisteInMemoria::Ridisegna(Vista v, int riga) {
    VerificaRiga(v, riga);
}

void VisteInMemoria::VerificaRiga(Vista v, int riga) const {
    if (riga < 1 || riga > NumeroRighe(v)) throw ErroreRuntime::IndiceFuoriIntervallo();
}

int VisteInMemoria::NumeroRighe(Vista v) const {
    return static_cast<int>(Stato(v).righe.size());
}
void VisteInMemoria::CambiaRigheVista(Vista v, const CambioRighe& cambio) {
    auto& s = Stato(v);
    const int righe = NumeroRighe(v);
    // Worked out before the rows change, as Selezione may have to rebuild the runs from the old
    // flags. An anchor equal to the current row goes in as 0 and comes back as the new current
    // row, so the two stay together: 5 and 5 go in as 5 and 0, and if the current row becomes 7
    // the anchor is 7 too.
    const PostoVista posto =
        PostoVista{s.corrente, Selezione(v), s.ancora == s.corrente ? 0 : s.ancora}.Dopo(cambio, righe);
    cambio.Applica(s.righe, Riga{});
    s.corrente = posto.corrente;
    s.ancora = posto.ancora != 0 ? posto.ancora : posto.corrente;
    // 0 means no row was scrolled to and stays 0; otherwise the row is carried over using the row
    // count from before the change.
    s.inVista = s.inVista == 0 ? 0 : cambio.RigaVicina(s.inVista, righe);
    s.selezione = posto.selezione;
    s.selezioneValida = true;
}

// A row selected as a click selects it: it becomes the current one, in view. A selection of few runs follows the
// change; a larger one is read again when it is asked for.
void VisteInMemoria::SelezionaRiga(Vista v, int riga, bool selezionata) {
    VerificaRiga(v, riga);
    auto& s = Stato(v);
    // A row already in the wanted state leaves the runs alone, and stale runs stay stale until
    // Selezione rebuilds them from the flags.
    if (s.righe[riga - 1].selezionata != selezionata && s.selezioneValida) {
        constexpr std::size_t PochiTratti = 16;
        if (s.selezione.Tratti().size() <= PochiTratti)
            s.selezione = selezionata ? s.selezione.Con(riga) : s.selezione.Senza(riga);
        else
            s.selezioneValida = false;
    }
    s.righe[riga - 1].selezionata = selezionata;
    // Deselecting stops here: the current row, the anchor and the row in view stay where they
    // were.
    if (!selezionata) return;
    s.corrente = riga;
    s.ancora = riga;
    s.inVista = riga;
}

void VisteInMemoria::ImpostaSelezione(Vista v, const RigheScelte& righe) {
    DeselezionaTutto(v);
    auto& s = Stato(v);
    for (const auto& t : righe.Tratti()) {
        // Checking both ends of a run covers every row between them, so the loop can index without
        // further checks.
        VerificaRiga(v, t.da);
        VerificaRiga(v, t.a);
        for (int r = t.da; r <= t.a; ++r)
            s.righe[static_cast<std::size_t>(r - 1)].selezionata = true;
    }
    // DeselezionaTutto has already marked the runs valid, so storing them is enough.
    s.selezione = righe;
}

void VisteInMemoria::ImpostaCorrente(Vista v, int riga, int ancora) {
    // Both rows are checked before either is stored, so a failed check leaves the old marks. Row 4
    // with anchor 0 makes 4 the anchor as well.
    if (riga != 0) VerificaRiga(v, riga);
    if (ancora != 0) VerificaRiga(v, ancora);
    Stato(v).corrente = riga;
    Stato(v).ancora = ancora != 0 ? ancora : riga;
}

int VisteInMemoria::Ancora(Vista v) const {
    return Stato(v).ancora;
}

RigheScelte VisteInMemoria::Selezione(Vista v) const {
    const auto& s = Stato(v);
    // Rebuilds the runs once after changes that left them stale; the cache is mutable so that this
    // const read can store it.
    if (!s.selezioneValida) {
        std::vector<char> segni(s.righe.size());
        for (std::size_t r = 0; r < segni.size(); ++r)
            segni[r] = s.righe[r].selezionata ? 1 : 0;
        s.selezione = RigheScelte::DaSegni(segni);
        s.selezioneValida = true;
    }
    return s.selezione;
}

bool VisteInMemoria::RigaSelezionata(Vista v, int riga) const {
    VerificaRiga(v, riga);
    return Stato(v).righe[riga - 1].selezionata;
}

// A view that knows its selection clears the rows selected, not every row.
void VisteInMemoria::DeselezionaTutto(Vista v) {
    auto& s = Stato(v);
    // Valid runs name exactly the flagged rows, so clearing those is enough; with stale runs only
    // the flags can be relied on, and all are cleared.
    if (s.selezioneValida) {
        for (const auto& t : s.selezione.Tratti())
            for (int r = t.da; r <= t.a; ++r)
                s.righe[static_cast<std::size_t>(r - 1)].selezionata = false;
    } else {
        for (auto& r : s.righe)
            r.selezionata = false;
    }
    s.selezione = {};
    s.selezioneValida = true;
}

int VisteInMemoria::ElementoCorrente(Vista v) const {
    return Stato(v).corrente;
}

int VisteInMemoria::ContaSelezionati(Vista v) const {
    const auto& r = Stato(v).righe;
    // Counts the flags, so the result is right even while the runs are stale.
    return static_cast<int>(std::count_if(r.begin(), r.end(), [](const Riga& x) { return x.selezionata; }));
}

bool VisteInMemoria::RigaSpuntata(Vista v, int riga) const {
    VerificaRiga(v, riga);
    // Only the channel view has ticks; row n is looked up as channel index n - 1.
    return v == Vista::Canali && CanaleNeiPreferiti(riga - 1);
}

void VisteInMemoria::RendiVisibile(Vista v, int riga) {
    // Row 0 is refused here, unlike in ImpostaCorrente. Selection and current row are not touched.
    VerificaRiga(v, riga);
    Stato(v).inVista = riga;
}
void VisteInMemoria::AbilitaVista(Vista v, bool abilitata) {
    Stato(v).abilitata = abilitata;
}
bool VisteInMemoria::VistaAbilitata(Vista v) const {
    return Stato(v).abilitata;
}
