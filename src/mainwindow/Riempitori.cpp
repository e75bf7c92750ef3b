// The fillers and row renderers of the five views, and the row state the model reads and writes through the view
// services. A filler sets the number of rows; each row is drawn from the tables when it is shown.
#include <QColor>
#include <QPushButton>
#include <utility>

#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/TestiViste.h"
#include "model/AiutiTesto.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Impostazioni.h"
#include "model/MembriPreferiti.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/TaglioInAttesa.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

// The model's texts are in code page 1252 and must pass through here before Qt sees them: byte
// 0xE8 becomes the two UTF-8 bytes 0xC3 0xA8. Plain digits and ASCII pass unchanged, so numbers
// may be joined on beforehand.
QString Testo(const std::string& cp1252) {
    return QString::fromStdString(Cp1252AUtf8(cp1252));
}

// The stored colour has red in its lowest byte, then green, then blue: 0xFF8000 gives red 0, green
// 128, blue 255. The top byte is ignored, and elemento must be a valid index of ColoreElemento.
QColor Colore(int elemento) {
    std::int32_t c = ColoreElemento[static_cast<std::size_t>(elemento)];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Returns null for a negative index or one past the end, so the renderers can leave a row blank
// when it no longer matches its table. The pointer is into the table itself and is meant for
// immediate use, not for keeping.
template <class Tabella> const typename Tabella::value_type* Elemento(const Tabella& tab, int indice) {
    return indice >= 0 && indice < static_cast<int>(tab.size()) ? &tab[static_cast<std::size_t>(indice)] : nullptr;
}

const QColor GrigioTaglio(128, 128, 128);

// The views whose rows can be cut, and whether their sub-items show the cut grey too (the channels and transponders
// show it in their names only).
struct VistaTagliabile {
    Vista vista;
    bool sottoElementi;
};
// Both CollegaRenderer and AzioneFinita go through this table, so a view listed here gets its cut
// colour and its redraw together.
constexpr VistaTagliabile VisteTagliabili[] = {
    {Vista::Canali, false}, {Vista::Transponder, false}, {Vista::Satelliti, true}, {Vista::CanaliPre, true}};

} // namespace

// Gives each view the callbacks that draw its rows. They run later, whenever a row is shown, and
// hold this window's pointer, so the window must outlive their use.
void FrmPrincipale::CollegaRenderer() {
    ListaVista(Vista::Canali)->ImpostaRenderer([this](int r, RigaVista& out) { RendiCanale(r, out); });
    ListaVista(Vista::Canali)->ImpostaFonteSpunte([](int r) {
        // View rows count from 1 and table entries from 0, so row 1 asks about channel 0; a row
        // below 1 must not get here.
        return CanaleNeiPreferiti(static_cast<std::size_t>(r - 1));
    });
    ListaVista(Vista::Transponder)->ImpostaRenderer([this](int r, RigaVista& out) { RendiTransponder(r, out); });
    ListaVista(Vista::Satelliti)->ImpostaRenderer([this](int r, RigaVista& out) { RendiSatellite(r, out); });
    ListaVista(Vista::Preferiti)->ImpostaRenderer([this](int r, RigaVista& out) { RendiPreferito(r, out); });
    ListaVista(Vista::CanaliPre)->ImpostaRenderer([this](int r, RigaVista& out) { RendiCanalePreferito(r, out); });
    for (const VistaTagliabile& t : VisteTagliabili)
        ListaVista(t.vista)->ImpostaFonteColore(
            [v = t.vista](int r) { return RigaTagliata(v, r) ? GrigioTaglio : QColor(); }, t.sottoElementi);
}

// ---- Renderers ----

void FrmPrincipale::RendiCanale(int riga, RigaVista& r) const {
    // A row outside the table returns before anything is written, leaving the cell as it was
    // handed in.
    const auto* c = Elemento(Lista().TabCanali, riga - 1);
    if (!c) return;
    bool grassetto = false;
    int colore = ColoreCanale(*c, false, grassetto);
    r.Cella(0) = {Testo(std::to_string(riga) + " - " + TogliBlankDestra(c->Nome)), Colore(colore), grassetto};
    r.icona = IconaCanale(*c);
}

void FrmPrincipale::RendiTransponder(int riga, RigaVista& r) const {
    const auto* t = Elemento(Lista().TabTransponder, riga - 1);
    if (!t) return;
    const auto indice = static_cast<std::int16_t>(riga - 1);
    const bool conCanali = TransponderHaCanali(indice);
    // Two independent facts pick one of four colours: whether the transponder is DVB-S2 and
    // whether any channel uses it.
    int colore = t->DVBS2() ? (conCanali ? COL_TP_S2_CON_CANALI : COL_TP_S2_SENZA_CANALI)
                            : (conCanali ? COL_TP_CON_CANALI : COL_TP_SENZA_CANALI);
    r.Cella(0) = {Testo(TestoTransponder(indice)), Colore(colore), false};
    r.icona = IconaTransponder(indice);
}

void FrmPrincipale::RendiSatellite(int riga, RigaVista& r) const {
    // The satellite view shows a fixed number of slots, so the row is checked against
    // NumSlotSatelliti. The same slot index then reads both TabSatelliti and TabLNB, which must
    // stay parallel.
    if (riga < 1 || riga > NumSlotSatelliti) return;
    const int s = riga - 1;
    const auto& sat = Lista().TabSatelliti[static_cast<std::size_t>(s)];
    const auto& lnb = Lista().TabLNB[static_cast<std::size_t>(s)];
    const bool conTp = SatelliteHaTransponder(static_cast<std::int16_t>(s));
    // The cells are indexed directly from here on, so all twelve must exist first. Cell 0 gets no
    // text in this view.
    r.celle.resize(12);
    r.celle[1].testo = Testo(sat.Nome);
    r.celle[2].testo = Testo(TestoPosizione(sat.Gradi));
    TestiLNB t = TestoLNB(lnb, true);
    // When TestoLNB reports nothing written, columns 3 to 5 stay empty.
    if (t.scritti) {
        r.celle[3].testo = Testo(t.tipo);
        r.celle[4].testo = Testo(t.freqL);
        r.celle[5].testo = Testo(t.freqH);
    }
    r.celle[6].testo = Testo(TestoAlimentazione(lnb.Alimentazione));
    r.celle[7].testo = Testo(TestoSwitch(lnb.Switch));
    r.celle[8].testo = Testo(TestoPortaSwitch(lnb.Switch, lnb.SwitchPort));
    r.celle[9].testo = Testo(TestoMotore(lnb.Switch, false));
    r.celle[10].testo = QString::number(sat.DiSEqCID);
    // Only bit 0x80 of the switch value decides this column.
    r.celle[11].testo = (lnb.Switch & 0x80) ? Testo(TestiLabel[12]) : QString();
    r.ColoraTutto(Colore(conTp ? COL_SAT_CON_TP : COL_SAT_SENZA_TP), false);
    // Icons for slots without transponders lie 64 after the others: slot index 3 takes icon 4 with
    // transponders and 68 without.
    r.icona = s + 1 + (conTp ? 0 : 64);
}

void FrmPrincipale::RendiPreferito(int riga, RigaVista& r) const {
    const auto* g = Elemento(Lista().TabPreferiti, riga - 1);
    if (!g) return;
    r.Cella(0) = {Testo(std::to_string(riga) + " - " + g->Nome),
                  Colore(g->NumVoci > 0 ? COL_PREFERITO_CON_VOCI : COL_PREFERITO_VUOTO), false};
}

// Follows the current row of the group view. The entry rows take their group from GruppoDelleVoci
// instead, both when counted and when drawn, and those two uses must agree.
int FrmPrincipale::GruppoCorrente() const {
    return GruppoDellaRiga(ListaVista(Vista::Preferiti)->Corrente());
}

void FrmPrincipale::RendiCanalePreferito(int riga, RigaVista& r) const {
    const auto& m = Lista();
    const auto* g = Elemento(m.TabPreferiti, GruppoDelleVoci());
    // NumVoci and the length of IndiciCanali can differ, so the row must lie within both before
    // the index is read. RiempiVoci applies the same two limits when it counts the rows.
    if (!g || riga < 1 || riga > g->NumVoci || riga > static_cast<int>(g->IndiciCanali.size())) return;
    const auto* c = Elemento(m.TabCanali, g->IndiciCanali[static_cast<std::size_t>(riga - 1)]);
    if (!c) return;
    const auto& t = TransponderDellaRiga(*c);
    const bool terrestre = CanaleTerrestreTp(t);
    r.celle.resize(12);
    r.celle[0].testo = QString::number(riga);
    // The entry stores a zero-based channel index; adding 1 gives the number shown in the channel
    // view, so a stored 41 reads 42.
    r.celle[1].testo = QString::number(g->IndiciCanali[static_cast<std::size_t>(riga - 1)] + 1);
    r.celle[2].testo = Testo(c->Nome);
    r.celle[3].testo = Testo(NumeroSenzaSegno(c->SID));
    // Both the count and the list are checked, because a positive count alone does not prove there
    // is a first element to read.
    if (c->NumVPid > 0 && !c->VPid.empty()) r.celle[4].testo = QString::number(c->VPid[0]);
    if (c->NumAPid > 0 && !c->APid.empty()) {
        r.celle[5].testo = QString::number(c->APid[0]);
        // The first audio PID is followed by the count when there are several: 512 with three
        // reads "512 (3)".
        if (c->NumAPid > 1) r.celle[5].testo += QStringLiteral(" (%1)").arg(c->NumAPid);
    }
    if (CodificatoPerColore(*c)) r.celle[6].testo = Testo(TestiLabel[12]);
    r.celle[7].testo = QString::number(c->IndiceTransponder + 1);
    // The transponder's fields are read according to its kind: a terrestrial one gets its MHz
    // figure from SymbolRate, a satellite one its polarisation letter from PolModFec.
    r.celle[8].testo = QString::number(t.Frequenza) + ' ' +
                       (terrestre ? QStringLiteral("(%1 MHz)").arg(BandaTerrestre(t.SymbolRate))
                                  : Testo(LetteraPolarizzazione(t.PolModFec)));
    if (const auto* p = Elemento(m.TabProvider, c->IndiceProvider)) r.celle[9].testo = Testo(p->Nome);
    if (terrestre) {
        r.celle[11].testo = QStringLiteral("Terrestrial");
    } else if (t.IndiceSatellite < NumSlotSatelliti) {
        const auto& sat = m.TabSatelliti[t.IndiceSatellite];
        r.celle[10].testo = QString::number(t.IndiceSatellite + 1);
        r.celle[11].testo = Testo(TestoPosizione(sat.Gradi) + " - " + sat.Nome);
    }
    bool grassetto = false;
    int colore = ColoreCanale(*c, true, grassetto);
    r.ColoraTutto(Colore(colore), grassetto);
}

// ---- Fillers ----

void FrmPrincipale::RiempiRigheCanali() {
    auto* v = ListaVista(Vista::Canali);
    std::size_t piuLungo = 0;
    // Measures names without trailing blanks: "ABC  " gives 2 + 1 = 3. For an empty or all-blank
    // name the search returns npos, and adding 1 wraps it to 0, so such names never widen the
    // column.
    for (const auto& c : Lista().TabCanali)
        piuLungo = std::max(piuLungo, c.Nome.find_last_not_of(' ') + 1);
    AdattaLarghezzaCanali(piuLungo);
    v->Riempi(Lista().NumCanali());
}

void FrmPrincipale::RiempiRigheTransponder() {
    ListaVista(Vista::Transponder)->Riempi(Lista().NumTransponder());
}

void FrmPrincipale::RiempiRigheSatelliti() {
    ListaVista(Vista::Satelliti)->Riempi(NumSlotSatelliti);
}

void FrmPrincipale::RiempiRigheGruppi() {
    const int gruppi = Lista().NumPreferiti();
    ListaVista(Vista::Preferiti)->Riempi(gruppi);
    AbilitaVista(Vista::CanaliPre, gruppi > 0);
    // A button needs both a group to act on and a handler registered under its name; without the
    // handler it stays disabled however many groups there are.
    bPreferitiMod_->setEnabled(gruppi > 0 && gestori_.count("BPreferitiMod"));
    bPreferitiCanc_->setEnabled(gruppi > 0 && gestori_.count("BPreferitiCanc"));
}

void FrmPrincipale::RiempiVoci() {
    const auto& tab = Lista().TabPreferiti;
    auto* gruppi = ListaVista(Vista::Preferiti);
    const auto* g = Elemento(tab, GruppoDelleVoci());
    // RendiPreferito picks the group's colour by whether it has entries, so adding the first or
    // removing the last must redraw its row too. With no current row there is nothing to redraw.
    if (!tab.empty() && gruppi->Corrente() > 0) gruppi->Ridisegna(gruppi->Corrente()); // its colour follows the entries
    // Takes the smaller of the declared count and the stored indices, and never less than 0: 5
    // declared with 3 stored gives 3 rows. No group gives an empty view.
    const int voci = g ? std::max(0, std::min<int>(g->NumVoci, static_cast<int>(g->IndiciCanali.size()))) : 0;
    ListaVista(Vista::CanaliPre)->Riempi(voci);
}

void FrmPrincipale::DisegnaVoci() {
    if (ListaVista(Vista::Preferiti)->ContaSelezionati() == 0) return;
    ListaVista(Vista::CanaliPre)->RidisegnaTutto();
}

void FrmPrincipale::ColoraListaPreferiti() {
    ListaVista(Vista::Preferiti)->RidisegnaTutto();
}

// The DisegnaRiga methods take zero-based table indices and add 1 for the view's rows.
void FrmPrincipale::DisegnaRigaCanale(std::int16_t i) {
    ListaVista(Vista::Canali)->Ridisegna(i + 1);
}

// A channel row's check box reads group membership where it is drawn, and every row its cut grey the waiting cut:
// once an action of the user changed the groups, or the cuts, the rows in view are drawn again.
void FrmPrincipale::AzioneFinita() {
    // Either a new version of the groups or a changed number of channels makes the drawn check
    // boxes stale, so the two are remembered and compared as a pair.
    const std::pair<std::uint64_t, std::size_t> gruppi{Lista().TabPreferiti.Versione(), Lista().TabCanali.size()};
    if (gruppi != spunteDisegnate_) {
        spunteDisegnate_ = gruppi;
        ListaVista(Vista::Canali)->RidisegnaInVista();
    }
    const StatoTagli tagli = StatoDeiTagli();
    // Leaves early when the cuts are unchanged, so the check box test has to stay above this line,
    // as would any other redraw that does not depend on cuts.
    if (tagli == tagliDisegnati_) return;
    tagliDisegnati_ = tagli;
    for (const auto& [v, sottoElementi] : VisteTagliabili)
        ListaVista(v)->RidisegnaInVista();
}

void FrmPrincipale::DisegnaRigaTransponder(std::int16_t i) {
    ListaVista(Vista::Transponder)->Ridisegna(i + 1);
}
void FrmPrincipale::DisegnaRigaSatellite(std::int16_t s) {
    ListaVista(Vista::Satelliti)->Ridisegna(s + 1);
}
void FrmPrincipale::DisegnaRigaPreferito(std::int16_t g) {
    ListaVista(Vista::Preferiti)->Ridisegna(g + 1);
}
void FrmPrincipale::DisegnaRigaVoce(std::int16_t r) {
    ListaVista(Vista::CanaliPre)->Ridisegna(r + 1);
}

// ---- Row state ----

int FrmPrincipale::NumeroRighe(Vista v) const {
    // This and the methods that follow hand the call to the list of the given view. Row numbers
    // pass through unchanged, so callers use the view's own numbering from 1, not table indices.
    return ListaVista(v)->NumeroRighe();
}
void FrmPrincipale::CambiaRigheVista(Vista v, const CambioRighe& cambio) {
    ListaVista(v)->CambiaRighe(cambio);
}
void FrmPrincipale::SelezionaRiga(Vista v, int riga, bool selezionata) {
    ListaVista(v)->Seleziona(riga, selezionata);
}
bool FrmPrincipale::RigaSelezionata(Vista v, int riga) const {
    return ListaVista(v)->Selezionata(riga);
}
void FrmPrincipale::DeselezionaTutto(Vista v) {
    ListaVista(v)->DeselezionaTutto();
}
int FrmPrincipale::ElementoCorrente(Vista v) const {
    return ListaVista(v)->Corrente();
}
void FrmPrincipale::ImpostaCorrente(Vista v, int riga, int ancora) {
    ListaVista(v)->ImpostaCorrente(riga, ancora);
}
int FrmPrincipale::Ancora(Vista v) const {
    return ListaVista(v)->Ancora();
}
void FrmPrincipale::ImpostaSelezione(Vista v, const RigheScelte& righe) {
    ListaVista(v)->ImpostaSelezione(righe);
}
RigheScelte FrmPrincipale::Selezione(Vista v) const {
    return ListaVista(v)->Selezione();
}
int FrmPrincipale::ContaSelezionati(Vista v) const {
    return ListaVista(v)->ContaSelezionati();
}
bool FrmPrincipale::RigaSpuntata(Vista v, int riga) const {
    return ListaVista(v)->Spuntata(riga);
}
void FrmPrincipale::RendiVisibile(Vista v, int riga) {
    ListaVista(v)->RendiVisibile(riga);
}
void FrmPrincipale::AbilitaVista(Vista v, bool abilitata) {
    ListaVista(v)->setEnabled(abilitata);
}
bool FrmPrincipale::VistaAbilitata(Vista v) const {
    return ListaVista(v)->isEnabled();
}
void FrmPrincipale::FuocoVista(Vista v) {
    ListaVista(v)->setFocus();
}

namespace {

bool HaIlFuoco(const QWidget* finestra, const QWidget* vista) {
    // Asks the window for its own focus widget, which Qt remembers even while another window is
    // active. A child of the view holding the focus counts as the view; no focus widget gives
    // false.
    const QWidget* f = finestra->focusWidget();
    return f && (f == vista || vista->isAncestorOf(f));
}

} // namespace

bool FrmPrincipale::FuocoSuGruppi() const {
    return HaIlFuoco(this, ListaVista(Vista::Preferiti));
}
bool FrmPrincipale::FuocoSuVoci() const {
    return HaIlFuoco(this, ListaVista(Vista::CanaliPre));
}
