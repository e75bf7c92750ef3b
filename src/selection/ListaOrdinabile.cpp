/*
 * Sorts a permutation of the rows and leaves the rows themselves in the order they were added.
 * righe_ and spunte_ are indexed by row, while ordine_ maps a position on view to a row, so a
 * position coming from the view goes through ordine_ before it reaches a text or a check mark. The
 * view gets its cells from Rendi, but holds selection, current row and check marks by position, so
 * Disponi puts these back after each refill. The three vectors must keep equal lengths.
 */
#include "selection/ListaOrdinabile.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

#include "model/AiutiTesto.h"
#include "platform/programma/ErroreRuntime.h"
#include "selection/AiutiDialogo.h"

namespace {

const std::string Vuoto;

// Column 1 is cell 0. Column 0 turns into a huge unsigned index, so it yields the empty text just
// as a column past the row's last cell does.
const std::string& Cella(const RigaElenco& r, int colonna) {
    const auto k = static_cast<std::size_t>(colonna - 1);
    return k < r.celle.size() ? r.celle[k] : Vuoto;
}

} // namespace

ListaOrdinabile::ListaOrdinabile(VistaLista* vista, bool conCaselle) : QObject(vista), vista_(vista) {
    vista_->ImpostaRenderer([this](int riga, RigaVista& uscita) { Rendi(riga, uscita); });
    vista_->MostraCaselle(conCaselle);
    if (auto* albero = qobject_cast<QTreeView*>(vista_->Vista())) {
        albero->header()->setSectionsClickable(true);
        // The header counts sections from 0, the columns here count from 1.
        connect(albero->header(), &QHeaderView::sectionClicked, this, [this](int s) { ClicColonna(s + 1); });
    }
    if (!conCaselle) return;
    SuEvento(vista_->Vista()->viewport(), [this](QEvent* e) {
        // Qt sends a double-click event in place of the second press of two quick clicks; without
        // it that second tick would be lost.
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        int riga = 0;
        if (m->button() != Qt::LeftButton || !ClicSuCasella(m->position().toPoint(), riga)) return false;
        CambiaSpuntaUtente(riga);
        return true;
    });
    SuEvento(vista_->Vista(), [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Space) return false;
        if (vista_->RigaValida(vista_->Corrente())) CambiaSpuntaUtente(vista_->Corrente());
        return true;
    });
}

void ListaOrdinabile::Svuota() {
    righe_.clear();
    ordine_.clear();
    spunte_.clear();
    vista_->Riempi(0);
}

void ListaOrdinabile::Aggiungi(RigaElenco riga) {
    righe_.push_back(std::move(riga));
    spunte_.push_back(0);
    // The row's index comes from the size of righe_, so the row has to be stored first; the view
    // is told last, when the three vectors agree.
    ordine_.push_back(static_cast<int>(righe_.size()) - 1);
    vista_->AggiungiRiga();
}

void ListaOrdinabile::Carica(std::vector<RigaElenco> righe) {
    righe_ = std::move(righe);
    spunte_.assign(righe_.size(), 0);
    ordine_.resize(righe_.size());
    // Starting again from the order given lets the stable sort keep that order among rows with
    // equal texts.
    for (std::size_t k = 0; k < ordine_.size(); ++k)
        ordine_[k] = static_cast<int>(k);
    Disponi({}, -1);
}

void ListaOrdinabile::Ordina() {
    const int n = NumeroRighe();
    // Selection and current row are noted by row, because positions change in the sort: with
    // ordine_ {2, 0, 1}, a selected position 1 marks row 2. This must be read before Disponi
    // refills the view.
    std::vector<char> selezionata(righe_.size(), 0);
    for (int r = 1; r <= n; ++r)
        if (vista_->Selezionata(r)) selezionata[static_cast<std::size_t>(ordine_[static_cast<std::size_t>(r - 1)])] = 1;
    const int corrente =
        vista_->RigaValida(vista_->Corrente()) ? ordine_[static_cast<std::size_t>(vista_->Corrente() - 1)] : -1;
    Disponi(selezionata, corrente);
}

void ListaOrdinabile::Disponi(const std::vector<char>& selezionata, int corrente) {
    const int n = NumeroRighe();
    const int colonna = colonna_;
    const bool crescente = crescente_;
    std::stable_sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
        const int c = ConfrontaNomi(Cella(righe_[static_cast<std::size_t>(a)], colonna),
                                    Cella(righe_[static_cast<std::size_t>(b)], colonna));
        // Descending order flips the comparison instead of reversing the result, so equal texts
        // keep their relative order in both directions.
        return crescente ? c < 0 : c > 0;
    });

    vista_->Riempi(n);
    std::vector<char> spunte(static_cast<std::size_t>(n));
    int rigaCorrente = 0;
    for (int r = 1; r <= n; ++r) {
        const auto k = static_cast<std::size_t>(ordine_[static_cast<std::size_t>(r - 1)]);
        // spunte_ stays indexed by row and is untouched by sorting; the view needs a copy arranged
        // by position.
        spunte[static_cast<std::size_t>(r - 1)] = spunte_[k];
        if (!selezionata.empty() && selezionata[k]) vista_->Seleziona(r, true);
        if (static_cast<int>(k) == corrente) rigaCorrente = r;
    }
    vista_->ImpostaSpunte(std::move(spunte));
    // Positions start at 1, so 0 means that no row was current.
    if (rigaCorrente) vista_->ImpostaCorrente(rigaCorrente);
}

void ListaOrdinabile::ClicColonna(int colonna) {
    if (colonna == colonna_)
        crescente_ = !crescente_;
    else
        colonna_ = colonna;
    Ordina();
}

const RigaElenco& ListaOrdinabile::Riga(int riga) const {
    if (riga < 1 || riga > NumeroRighe()) throw ErroreRuntime::IndiceFuoriIntervallo();
    return righe_[static_cast<std::size_t>(ordine_[static_cast<std::size_t>(riga - 1)])];
}

RigaElenco& ListaOrdinabile::Riga(int riga) {
    // Shares the range check of the const overload; the cast is legitimate because this object is
    // not const here.
    return const_cast<RigaElenco&>(static_cast<const ListaOrdinabile*>(this)->Riga(riga));
}

void ListaOrdinabile::Ridisegna(int riga) {
    vista_->Ridisegna(riga);
}

const std::string& ListaOrdinabile::TestoCella(int riga, int colonna) const {
    return Cella(Riga(riga), colonna);
}

bool ListaOrdinabile::Spuntata(int riga) const {
    // Called just for its range check, which throws before ordine_ is indexed with a bad position.
    Riga(riga);
    return spunte_[static_cast<std::size_t>(ordine_[static_cast<std::size_t>(riga - 1)])] != 0;
}

void ListaOrdinabile::Spunta(int riga, bool spuntata) {
    Riga(riga);
    spunte_[static_cast<std::size_t>(ordine_[static_cast<std::size_t>(riga - 1)])] = spuntata ? 1 : 0;
    vista_->Spunta(riga, spuntata);
}

int ListaOrdinabile::ContaSpuntate() const {
    // Counting the value 1 is enough, since the marks are stored as 0 or 1.
    return static_cast<int>(std::count(spunte_.begin(), spunte_.end(), 1));
}

void ListaOrdinabile::Rendi(int riga, RigaVista& uscita) const {
    // A position out of range leaves the output as it was; Riga would throw here.
    if (riga < 1 || riga > NumeroRighe()) return;
    const auto& r = Riga(riga);
    const QColor colore = ColoreElementoQt(r.colore);
    uscita.celle.resize(r.celle.size());
    for (std::size_t k = 0; k < r.celle.size(); ++k)
        uscita.celle[k] = {TestoQt(r.celle[k]), colore, r.grassetto};
}

// Where the view's item delegate draws the check box of the row's first cell.
bool ListaOrdinabile::ClicSuCasella(const QPoint& punto, int& riga) const {
    QAbstractItemView* v = vista_->Vista();
    const QModelIndex i = v->indexAt(punto);
    if (!i.isValid() || i.column() != 0) return false;
    QStyleOptionViewItem opzione;
    opzione.initFrom(v);
    // visualRect uses viewport coordinates, and so does punto, because the mouse handler is
    // attached to the viewport.
    opzione.rect = v->visualRect(i);
    opzione.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect casella = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opzione, v);
    if (!casella.contains(punto)) return false;
    riga = i.row() + 1;
    return true;
}

void ListaOrdinabile::CambiaSpuntaUtente(int riga) {
    // Spunta itself emits nothing, so a dialog that sets marks from code does not trigger
    // SpuntaCambiata; that signal is sent just for the user's own changes.
    Spunta(riga, !Spuntata(riga));
    emit SpuntaCambiata(riga);
}
