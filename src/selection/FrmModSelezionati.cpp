/*
 * Lists the rows selected in the main window's current view and opens the matching editor on a
 * double click or Enter. The constructor fixes the kind of view in vista_, which then decides the
 * columns, the loader and the editor. Rows carry no separate index: the Apri methods read the
 * item's number back from a cell, so the cell contents are part of the logic. Control passes to an
 * editor through ModoEditor and comes back through an Ok flag in the shared list data. After an
 * accepted edit the row here and the affected rows of the main window are refreshed.
 */
#include "selection/FrmModSelezionati.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "selection/AiutiDialogo.h"
#include "selection/EditoriElementi.h"
#include "selection/ListaOrdinabile.h"
#include "selection/RigheElenco.h"
#include "selection/ServiziFinestra.h"
#include "selection/TestiSelezione.h"

namespace {

struct Colonna {
    const char* testo; // nullptr: the language label
    int etichetta;
    double larghezza;
    bool centrata;
    const char* campione; // the widest text the column shows, UTF-8; nullptr for names
};

// Channels and favourite entries differ in three widths: the second value is the favourite entries'.
struct ColonnaCanali {
    const char* testo;
    int etichetta;
    double canali, preferiti;
    bool centrata;
    const char* campione;
};
// The column order is tied to ApriCanale, which reads the channel's number from column 2. The
// fractions add up to 0.965 for channels and 0.99 for favourite entries, so widening one column
// uses up the little room left.
const ColonnaCanali ColonneCanali[] = {
    {"N.", -1, 0.055, 0.05, false, "0000"},
    {nullptr, 0, 0.07, 0.07, false, "0000"},
    {nullptr, 94, 0.14, 0.15, false, nullptr},
    {"SID", -1, 0.08, 0.08, true, "65535"},
    {"VPid", -1, 0.07, 0.07, true, "8191"},
    {"APid", -1, 0.07, 0.08, true, "16484 (3)"},
    {nullptr, 123, 0.06, 0.06, true, nullptr},
    {"N.", -1, 0.06, 0.06, true, "0000"},
    {"Transp.", -1, 0.085, 0.085, true, "11111 H"},
    {nullptr, 14, 0.085, 0.095, false, nullptr},
    {"N.", -1, 0.05, 0.05, true, "64"},
    {nullptr, 3, 0.14, 0.14, false, nullptr},
};
// ApriTransponder takes the transponder's number from column 2, so that column has to keep its
// place.
const Colonna ColonneTransponder[] = {
    {"N.", -1, 0.07, false, "0000"},   {"N.", 2, 0.15, true, nullptr},     {nullptr, 90, 0.13, true, "11111"},
    {"Pol.", -1, 0.06, true, nullptr}, {"S/R", -1, 0.09, true, "65535"},   {"Fec", -1, 0.07, true, "9/10"},
    {"N.", -1, 0.08, true, "64"},      {nullptr, 3, 0.34, false, nullptr},
};
const Colonna ColonneSatelliti[] = {
    {"N.", -1, 0.06, false, "0000"},        {nullptr, 94, 0.165, false, nullptr},
    {nullptr, 121, 0.1, true, "000.0°E"},   {"LNB", -1, 0.065, true, "Single"},
    {"Freq.L", -1, 0.08, true, "10600"},    {"Freq.H", -1, 0.08, true, "10600"},
    {nullptr, 122, 0.1, true, "On (Auto)"}, {"Switch", -1, 0.08, true, "1.0/1.1"},
    {"Port", -1, 0.055, true, "4/16"},      {"DiSEqC", -1, 0.085, true, "1.2/Usals"},
    {"ID", -1, 0.05, true, "255"},          {"Skew", -1, 0.07, true, nullptr},
};

// Joins the fixed text and the language label: "N." with label 2 gives both in a row, a null text
// gives the label alone, and -1 adds no label.
QString Intestazione(const char* testo, int etichetta) {
    QString t = testo ? QString::fromLatin1(testo) : QString();
    if (etichetta >= 0) t += Etichetta(etichetta);
    return t;
}

Qt::Alignment Allineamento(bool centrata) {
    return centrata ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A row's key: the number in one of its cells, minus 1, as a 16-bit index.
std::int16_t Chiave(const std::string& cella) {
    // "0012" gives index 11. A cell reading 0 gives -1, which the Apri methods refuse.
    return static_cast<std::int16_t>(static_cast<int>(NumeroIniziale(cella)) - 1);
}

} // namespace

FrmModSelezionati::FrmModSelezionati(QWidget* padre, int gruppo)
    : QDialog(padre), vista_(Lista().ListaCorrente), gruppo_(gruppo) {
    setObjectName("FrmModSelezionati");
    // The design's size in twips, at the window toolkit's font size.
    const double scala = std::max(1.0, fontMetrics().height() / 13.0) / 15.0;
    // At a font height of 13 pixels or less the scale is 1/15, so 10080 by 4425 twips become about
    // 672 by 295 pixels; a height of 26 doubles both.
    auto px = [scala](int twip) { return static_cast<int>(twip * scala); };
    setFixedSize(px(10080), px(4425));
    setWindowTitle(QStringLiteral("Lista Selezionati"));
    LabSelezionati = new QLabel(QStringLiteral("Selezionati"), this);
    LabSelezionati->setGeometry(px(120), px(120), px(9855), px(255));
    ListaSelezionati = new VistaLista(ModoVista::Dettagli, this);
    ListaSelezionati->setObjectName("ListaSelezionati");
    ListaSelezionati->setGeometry(px(120), px(360), px(9855), px(3495));
    BChiudi = new QPushButton(QStringLiteral("&Chiudi"), this);
    BChiudi->setObjectName("BChiudi");
    BChiudi->setGeometry(px(4440), px(3960), px(1215), px(375));
    // QDialog lets Enter press an auto-default button, which would close the window when the key
    // is meant to open a row.
    BChiudi->setAutoDefault(false);
    righe_ = new ListaOrdinabile(ListaSelezionati, false);
    connect(BChiudi, &QPushButton::clicked, this, &FrmModSelezionati::BChiudi_Click);
    connect(ListaSelezionati, &VistaLista::DoppioClic, this, [this](int) { ListaSelezionati_DblClick(); });
    SuEvento(ListaSelezionati->Vista(), [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true ends the
        // event here, while false lets the list handle other keys itself.
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter) return false;
        ListaSelezionati_DblClick();
        return true;
    });

    // 1.
    PrendiIconaPrincipale(this, padre);
    BChiudi->setText(Etichetta(27));
    // 2.
    int etichetta = 0;
    switch (vista_) {
    case VIS_CANALI:
        etichetta = 128;
        break;
    case VIS_TRANSPONDER:
        etichetta = 129;
        break;
    case VIS_SATELLITI:
        etichetta = 130;
        break;
    case VIS_PREFERITI:
        etichetta = 131;
        break;
    default:
        // With another kind of view the window stays without columns and rows and keeps the fixed
        // title set above.
        return;
    }
    setWindowTitle(Etichetta(70) + ' ' + Etichetta(etichetta));
    LabSelezionati->setText(Etichetta(etichetta));
    // 3, 4.
    CreaColonne();
    switch (vista_) {
    case VIS_CANALI:
        CaricaListaCanali();
        break;
    case VIS_TRANSPONDER:
        CaricaListaTransponder();
        break;
    case VIS_SATELLITI:
        CaricaListaSatelliti();
        break;
    // Only VIS_PREFERITI gets here, as the first switch has already returned for unknown kinds.
    default:
        CaricaListaPreferiti();
        break;
    }
    ScegliPrimaRiga(*ListaSelezionati);
    // Comes after loading, because the missing width is measured on the texts in the list.
    AllargaPerITesti();
}

// The design's width cuts long names and satellites short: the window grows, as far as the screen allows, until the
// list shows every text whole.
void FrmModSelezionati::AllargaPerITesti() {
    QAbstractItemView* v = ListaSelezionati->Vista();
    const int bordi = 2 * v->frameWidth() + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // If a 657 pixel list needs 800 with its borders, 143 are missing. A screen 1280 wide allows
    // 1280 - 672 - 40 = 568 more, so the window grows by the full 143; one 800 wide allows only
    // 88. A result of 0 or less leaves the window alone, so it never shrinks.
    int manca = ListaSelezionati->LarghezzaTestiInteri() + bordi - ListaSelezionati->width();
    if (const QScreen* schermo = screen()) manca = std::min(manca, schermo->availableGeometry().width() - width() - 40);
    if (manca <= 0) return;
    setFixedSize(width() + manca, height());
    ListaSelezionati->resize(ListaSelezionati->width() + manca, ListaSelezionati->height());
    LabSelezionati->resize(LabSelezionati->width() + manca, LabSelezionati->height());
    // Half of the growth keeps the button in the middle.
    BChiudi->move(BChiudi->x() + manca / 2, BChiudi->y());
}

void FrmModSelezionati::CreaColonne() {
    auto aggiungi = [this](const QString& testo, double larghezza, bool centrata, const char* campione) {
        ListaSelezionati->AggiungiColonna(testo, larghezza, Allineamento(centrata),
                                          campione ? QString::fromUtf8(campione) : QString());
    };
    if (vista_ == VIS_CANALI || vista_ == VIS_PREFERITI) {
        for (const auto& c : ColonneCanali)
            aggiungi(Intestazione(c.testo, c.etichetta), vista_ == VIS_CANALI ? c.canali : c.preferiti, c.centrata,
                     c.campione);
    } else if (vista_ == VIS_TRANSPONDER) {
        for (const auto& c : ColonneTransponder)
            aggiungi(Intestazione(c.testo, c.etichetta), c.larghezza, c.centrata, c.campione);
    } else {
        for (const auto& c : ColonneSatelliti)
            aggiungi(Intestazione(c.testo, c.etichetta), c.larghezza, c.centrata, c.campione);
    }
}

void FrmModSelezionati::CaricaListaCanali() {
    const std::vector<int> selezionate = ServiziVista().RigheSelezionate(Vista::Canali);
    std::vector<RigaElenco> righe;
    righe.reserve(selezionate.size());
    for (int r : selezionate) {
        // Rows count from 1 and indexes from 0, so row r is channel r - 1. Stopping at the first
        // row past the end relies on the rows coming in ascending order.
        if (r > Lista().NumCanali()) break;
        RigaElenco riga;
        CelleCanale(r - 1, riga, TipoRigaCanale::Selezionati);
        // Column 1 is the place in this list, not the channel: selected rows 3 and 7 show 0001 and
        // 0002. The channel's own number stays in column 2, where ApriCanale looks for it.
        riga.celle[0] = NumeroConZeri(static_cast<int>(righe.size()) + 1, 4);
        righe.push_back(std::move(riga));
    }
    righe_->Carica(std::move(righe));
}

void FrmModSelezionati::CaricaListaTransponder() {
    // Worked out once for all transponders, with one flag per index, rather than asked again for
    // each row.
    const std::vector<char> usati = TransponderConCanali();
    std::vector<RigaElenco> righe;
    for (int r : ServiziVista().RigheSelezionate(Vista::Transponder)) {
        if (r > Lista().NumTransponder()) break;
        RigaElenco riga;
        CelleTransponder(r - 1, usati[static_cast<std::size_t>(r - 1)] != 0, riga);
        riga.celle[0] = NumeroConZeri(static_cast<int>(righe.size()) + 1, 4);
        righe.push_back(std::move(riga));
    }
    righe_->Carica(std::move(righe));
}

void FrmModSelezionati::CaricaListaSatelliti() {
    for (int r : ServiziVista().RigheSelezionate(Vista::Satelliti)) {
        if (r > NumSlotSatelliti) break;
        RigaElenco riga;
        // The first cell is not renumbered as in the other lists, because ApriSatellite reads the
        // slot from column 1.
        CelleSatellite(r - 1, riga);
        righe_->Aggiungi(std::move(riga));
    }
    righe_->Ordina();
}

void FrmModSelezionati::CaricaListaPreferiti() {
    // ApriCanale calls this method again after an edit, so the old rows have to go first.
    righe_->Svuota();
    const auto& m = Lista();
    // The selected rows are that group's entries while the entries view shows it.
    if (VociMostrate()) {
        const auto& gruppo = m.TabPreferiti[static_cast<std::size_t>(gruppo_)];
        for (int r : ServiziVista().RigheSelezionate(Vista::CanaliPre)) {
            // Both limits matter: NumVoci says how many entries the group has, and the size of
            // IndiciCanali how many can be read.
            if (r > gruppo.NumVoci || r > static_cast<int>(gruppo.IndiciCanali.size())) break;
            const int canale = gruppo.IndiciCanali[static_cast<std::size_t>(r - 1)];
            // An entry that points to no existing channel is skipped, and the rows after it are
            // still listed.
            if (canale < 0 || canale >= m.NumCanali()) continue;
            RigaElenco riga;
            CelleCanale(canale, riga, TipoRigaCanale::Selezionati);
            // Here the number is the entry's position in the group, so selected entries 2 and 5
            // show 0002 and 0005.
            riga.celle[0] = NumeroConZeri(r, 4);
            righe_->Aggiungi(std::move(riga));
        }
    }
    righe_->Ordina();
}

// Also guards the use of gruppo_ as an index into TabPreferiti, so it must be asked before the
// group is read. It is evaluated afresh at each call.
bool FrmModSelezionati::VociMostrate() const {
    return gruppo_ >= 0 && gruppo_ < Lista().NumPreferiti() && ServiziVista().MostraLeVociDi(gruppo_);
}

// Returns a row counted from 1, or 0 for none. The current row wins only if it is also selected,
// since a row can be current without being selected; otherwise the first selected row is taken.
int FrmModSelezionati::RigaScelta() const {
    if (ListaSelezionati->ContaSelezionati() == 0) return 0;
    const int corrente = ListaSelezionati->Corrente();
    if (ListaSelezionati->RigaValida(corrente) && ListaSelezionati->Selezionata(corrente)) return corrente;
    for (int r = 1; r <= ListaSelezionati->NumeroRighe(); ++r)
        if (ListaSelezionati->Selezionata(r)) return r;
    return 0;
}

void FrmModSelezionati::ListaSelezionati_DblClick() {
    // An empty list, or one without a selected row, has no item to open.
    const int riga = RigaScelta();
    if (riga == 0) return;
    switch (vista_) {
    case VIS_CANALI:
    case VIS_PREFERITI:
        ApriCanale(riga);
        break;
    case VIS_TRANSPONDER:
        ApriTransponder(riga);
        break;
    case VIS_SATELLITI:
        ApriSatellite(riga);
        break;
    default:
        break;
    }
}

void FrmModSelezionati::ApriCanale(int riga) {
    auto& m = Lista();
    auto& editore = EditoriElementi().FrmModCanale;
    const std::int16_t canale = Chiave(righe_->TestoCella(riga, 2));
    if (!editore || canale < 0 || canale >= m.NumCanali()) return;
    // Kept from before the edit, because the editor may move the channel to another transponder
    // and the old one's row must then be refreshed too.
    const std::int16_t tpPrima = m.TabCanali[static_cast<std::size_t>(canale)].IndiceTransponder;
    const auto voci = [this, &m] {
        return VociMostrate() ? m.TabPreferiti[static_cast<std::size_t>(gruppo_)].NumVoci : 0;
    };
    const int vociPrima = voci();
    m.ModoEditor = MODO_MODIFICA;
    // Lowered before the editor runs, so that a true value afterwards can only come from this edit
    // and not from an earlier one.
    m.OkCanale = false;
    editore(this, canale);
    // The channel count is tested again because the index was checked before the editor ran.
    if (!m.OkCanale || canale >= m.NumCanali()) return;

    auto& v = ServiziVista();
    auto& f = ServiziSelezione();
    CelleCanale(canale, righe_->Riga(riga), TipoRigaCanale::Selezionati);
    righe_->Ridisegna(riga);
    v.AggiornaRigaCanale(canale);
    v.AggiornaInfo();
    const std::int16_t tpDopo = m.TabCanali[static_cast<std::size_t>(canale)].IndiceTransponder;
    if (tpDopo != tpPrima) {
        if (tpDopo >= 0 && tpDopo < m.NumTransponder()) v.AggiornaRigaTransponder(tpDopo);
        if (tpPrima >= 0 && tpPrima < m.NumTransponder()) v.AggiornaRigaTransponder(tpPrima);
    }
    if (vista_ == VIS_CANALI) {
        if (f.ColoraListaPreferiti) f.ColoraListaPreferiti();
        v.RiempiCanaliPreferito();
        return;
    }
    // The entries are drawn again, the marks on their entries; when the editor took the channel out of the group,
    // this list is built again from what stays selected.
    v.RiempiCanaliPreferito();
    // A changed count means the edit altered the group's entries, so the row numbers held here no
    // longer fit. If the entries view no longer shows the group, voci gives 0 and a group that had
    // entries also triggers the rebuild.
    if (voci() != vociPrima) CaricaListaPreferiti();
    if (f.ColoraListaPreferiti) f.ColoraListaPreferiti();
}

void FrmModSelezionati::ApriTransponder(int riga) {
    auto& m = Lista();
    auto& editore = EditoriElementi().FrmModTransponder;
    const std::int16_t tp = Chiave(righe_->TestoCella(riga, 2));
    if (!editore || tp < 0 || tp >= m.NumTransponder()) return;
    const Byte satPrima = m.TabTransponder[static_cast<std::size_t>(tp)].IndiceSatellite;
    m.ModoEditor = MODO_MODIFICA;
    m.OkTransponder = false;
    editore(this, tp);
    if (!m.OkTransponder || tp >= m.NumTransponder()) return;

    auto& v = ServiziVista();
    CelleTransponder(tp, TransponderHaCanali(tp), righe_->Riga(riga));
    righe_->Ridisegna(riga);
    v.AggiornaRigaTransponder(tp);
    v.AggiornaInfo();
    const Byte satDopo = m.TabTransponder[static_cast<std::size_t>(tp)].IndiceSatellite;
    // A move to another satellite touches the rows of both satellites and the channel rows, which
    // show a satellite column as well.
    if (satDopo != satPrima) {
        // A Byte cannot be negative, so the upper bound is the only test needed before using it as
        // a slot.
        if (satDopo < NumSlotSatelliti) v.AggiornaRigaSatellite(satDopo);
        if (satPrima < NumSlotSatelliti) v.AggiornaRigaSatellite(satPrima);
        AggiornaTutteLeRigheCanali();
    }
    v.RiempiCanaliPreferito();
}

void FrmModSelezionati::ApriSatellite(int riga) {
    auto& m = Lista();
    auto& editore = EditoriElementi().FrmModSatellite;
    const std::int16_t slot = Chiave(righe_->TestoCella(riga, 1));
    if (!editore || slot < 0 || slot >= NumSlotSatelliti) return;
    m.ModoEditor = MODO_MODIFICA;
    m.OkSatellite = false;
    editore(this, slot);
    // The number of slots is fixed, so the index needs no second range test after the edit.
    if (!m.OkSatellite) return;

    auto& v = ServiziVista();
    CelleSatellite(slot, righe_->Riga(riga));
    righe_->Ridisegna(riga);
    v.AggiornaRigaSatellite(slot);
    v.AggiornaInfo();
    v.RiempiCanaliPreferito();
}

// Rejecting undoes nothing: edits accepted in the editors are already in the shared list data.
void FrmModSelezionati::BChiudi_Click() {
    reject();
}
