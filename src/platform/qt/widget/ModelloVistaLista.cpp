/*
 * Serves a table to Qt's views from rows drawn on demand. The first request for a row's content
 * goes through Riga, which has renderer_ fill the cached copy; disegnata_ then marks it as good
 * until an invalidation or a new order lowers the mark. cache_, disegnata_ and spunte_ hold one
 * entry for each of the righe_ rows, so a change of the count must resize them together, between
 * Qt's begin and end calls. The model counts rows from 0 and renderer_ from 1, with RigaPropria
 * turning a view's row into the one the renderer is asked for.
 */
#include "platform/qt/widget/ModelloVistaLista.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QTextDocument>

#include <algorithm>

namespace {

// A tooltip takes text that looks like markup for markup: a name of the list is shown as it is written.
QString TestoSuggerimento(const QString& testo) {
    if (!Qt::mightBeRichText(testo)) return testo;
    // The paragraph makes Qt read the escaped text as rich text and turn the entities back into
    // the characters written; white-space:pre keeps runs of blanks.
    return QStringLiteral("<p style='white-space:pre'>") + testo.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

ModelloVistaLista::ModelloVistaLista(QObject* parent) : QAbstractTableModel(parent) {
    grassetto_.setBold(true);
}

int ModelloVistaLista::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : righe_;
}

int ModelloVistaLista::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // With no columns defined one is still reported, so that index(r, 0) is valid and the rows can
    // show their first cell.
    return colonne_.empty() ? 1 : static_cast<int>(colonne_.size());
}

// The row must lie between 0 and righe_ - 1: nothing checks it here. The reference holds until
// cache_ changes size, and its content until the row is drawn again.
const RigaVista& ModelloVistaLista::Riga(int riga) const {
    auto r = static_cast<std::size_t>(riga);
    if (!disegnata_[r]) {
        // Emptied first, so that nothing of an earlier drawing stays where the renderer writes
        // nothing.
        cache_[r] = RigaVista{};
        if (renderer_) renderer_(RigaPropria(riga) + 1, cache_[r]);
        disegnata_[r] = 1;
    }
    return cache_[r];
}

// Passes by both the cache and the order: riga is the renderer's own row counted from 0, and the
// result is a fresh copy, empty without a renderer.
RigaVista ModelloVistaLista::RigaDelRenderer(int riga) const {
    RigaVista r;
    if (renderer_) renderer_(riga + 1, r);
    return r;
}

void ModelloVistaLista::ImpostaOrdine(std::vector<int> ordine) {
    beginResetModel();
    ordine_ = std::move(ordine);
    // The cached rows were drawn for the old order, so each must be drawn again at its new place.
    std::fill(disegnata_.begin(), disegnata_.end(), 0);
    endResetModel();
}

void ModelloVistaLista::ImpostaRigaRilascio(int riga) {
    if (riga == rigaRilascio_) return;
    const int prima = rigaRilascio_;
    rigaRilascio_ = riga;
    // The old row must lose the tint and the new one gain it; a row outside the table, such as the
    // -1 that stands for none, sends no signal.
    for (int r : {prima, riga})
        if (r >= 0 && r < righe_) emit dataChanged(index(r, 0), index(r, columnCount() - 1), {Qt::BackgroundRole});
}

bool ModelloVistaLista::setData(const QModelIndex& indice, const QVariant& valore, int ruolo) {
    if (ruolo == Qt::EditRole && modificabile_ && indice.isValid() && etichettaConfermata)
        etichettaConfermata(indice.row(), valore.toString());
    return false; // the table behind the view is the handler's to change
}

QVariant ModelloVistaLista::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= righe_) return {};
    const int colonna = indice.column();
    // These roles are answered before Riga is called, so a view that asks for sizes, alignment or
    // checks does not make the renderer draw the row.
    switch (ruolo) {
    case Qt::SizeHintRole:
        if (dimensioneElementi_.isValid()) return dimensioneElementi_;
        return {};
    case Qt::TextAlignmentRole:
        if (colonna < static_cast<int>(colonne_.size()))
            return QVariant::fromValue(colonne_[colonna].allineamento | Qt::AlignVCenter);
        return {};
    case Qt::CheckStateRole:
        if (caselle_ && colonna == 0) return Spuntata(indice.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        if (indice.row() == rigaRilascio_) {
            QColor c = QApplication::palette().color(QPalette::Highlight);
            c.setAlpha(110);
            return QBrush(c);
        }
        return {};
    default:
        break;
    }
    const RigaVista& r = Riga(indice.row());
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (colonna < static_cast<int>(r.celle.size())) return r.celle[colonna].testo;
        return {};
    case Qt::ToolTipRole:
        if (colonna < static_cast<int>(r.celle.size())) return TestoSuggerimento(r.celle[colonna].testo);
        return {};
    case Qt::ForegroundRole:
        // The colour from fonteColore_ wins over the cell's own, but reaches columns after the
        // first only with coloreSottoElementi_; an invalid colour falls through to the cell's.
        if (fonteColore_ && (colonna == 0 || coloreSottoElementi_))
            if (const QColor c = fonteColore_(RigaPropria(indice.row())); c.isValid()) return QBrush(c);
        if (colonna < static_cast<int>(r.celle.size()) && r.celle[colonna].colore.isValid())
            return QBrush(r.celle[colonna].colore);
        return {};
    case Qt::FontRole:
        if (colonna < static_cast<int>(r.celle.size()) && r.celle[colonna].grassetto) return grassetto_;
        return {};
    case Qt::DecorationRole:
        // Icons count from 1: icona 1 is the first of the set, while 0 or a number past the end
        // shows none.
        if (colonna == 0 && icone_ && r.icona >= 1 && r.icona <= static_cast<int>(icone_->size()))
            return (*icone_)[static_cast<std::size_t>(r.icona - 1)];
        return {};
    default:
        return {};
    }
}

QVariant ModelloVistaLista::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= static_cast<int>(colonne_.size())) return {};
    if (ruolo == Qt::DisplayRole) return colonne_[sezione].intestazione;
    if (ruolo == Qt::TextAlignmentRole) return QVariant::fromValue(colonne_[sezione].allineamento | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ModelloVistaLista::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    // Not user-checkable: the check boxes only show what the program sets.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (modificabile_ && indice.column() == 0) f |= Qt::ItemIsEditable;
    if (trascinabile_) f |= Qt::ItemIsDragEnabled;
    return f;
}

void ModelloVistaLista::AggiungiColonna(const Colonna& colonna) {
    beginInsertColumns({}, static_cast<int>(colonne_.size()), static_cast<int>(colonne_.size()));
    colonne_.push_back(colonna);
    endInsertColumns();
}

void ModelloVistaLista::ImpostaIntestazione(int colonna, const QString& testo) {
    if (colonna < 0 || colonna >= static_cast<int>(colonne_.size())) return;
    colonne_[static_cast<std::size_t>(colonna)].intestazione = testo;
    emit headerDataChanged(Qt::Horizontal, colonna, colonna);
}

// Starts afresh with undrawn, unchecked rows in their own order; righe must not be negative, since
// it becomes a vector's size.
void ModelloVistaLista::Riempi(int righe) {
    beginResetModel();
    righe_ = righe;
    ordine_.clear();
    rigaRilascio_ = -1;
    cache_.clear();
    cache_.resize(static_cast<std::size_t>(righe));
    disegnata_.assign(static_cast<std::size_t>(righe), 0);
    spunte_.assign(static_cast<std::size_t>(righe), 0);
    endResetModel();
}

void ModelloVistaLista::AggiungiRiga() {
    beginInsertRows({}, righe_, righe_);
    // An empty ordine_ means no order is set and stays empty. Otherwise the new row goes last: an
    // order of 2, 0, 1 becomes 2, 0, 1, 3.
    if (!ordine_.empty()) ordine_.push_back(righe_);
    ++righe_;
    cache_.emplace_back();
    disegnata_.push_back(0);
    spunte_.push_back(0);
    endInsertRows();
}

void ModelloVistaLista::CambiaRighe(const CambioRighe& cambio) {
    if (cambio.Nullo()) return;
    if (cambio.Inserite() > 0) {
        // Prima counts from 1, the model from 0. Two rows inserted at 3 are announced as 2 to 3; a
        // place past the end becomes the end.
        const int prima = std::min(cambio.Prima() - 1, righe_);
        beginInsertRows({}, prima, prima + cambio.Inserite() - 1);
        SeguiCambio(cambio);
        endInsertRows();
        return;
    }
    // A few runs go one at a time, from the last, so that the views keep their scroll; many would cost the views a
    // pass over every row each.
    constexpr std::size_t TrattiUnoAllaVolta = 16;
    const auto& tratti = cambio.Tolte().FinoA(righe_).Tratti();
    if (tratti.size() > TrattiUnoAllaVolta) {
        beginResetModel();
        SeguiCambio(cambio);
        endResetModel();
        return;
    }
    // Going backwards also keeps the numbers of the runs still to remove right: with 2 to 3 and 7
    // to 8, taking 7 to 8 first leaves 2 to 3 where they were.
    for (auto t = tratti.rbegin(); t != tratti.rend(); ++t) {
        beginRemoveRows({}, t->da - 1, t->a - 1);
        SeguiCambio(CambioRighe::Tolte(RigheScelte::Intervallo(t->da, t->a)));
        endRemoveRows();
    }
}

// Call it only between a begin and its matching end, as it changes the count and the vectors the
// views rely on. It also drops the order, so one that is still wanted must be set again.
void ModelloVistaLista::SeguiCambio(const CambioRighe& cambio) {
    righe_ = cambio.NumeroDopo(righe_);
    cambio.Applica(cache_, RigaVista{});
    cambio.Applica(disegnata_, char{0});
    cambio.Applica(spunte_, char{0});
    rigaRilascio_ = cambio.Riga(rigaRilascio_ + 1) - 1;
    ordine_.clear();
}

void ModelloVistaLista::Invalida(int riga) {
    auto& disegnata = disegnata_[static_cast<std::size_t>(riga)];
    // A row the renderer never drew is one the view never showed: nothing of it is on screen to refresh, and a
    // command that redraws every row of a full list would otherwise send the view tens of thousands of signals.
    if (!disegnata) return;
    // Lowered before the signal, so that a view reading the row at once has it drawn anew.
    disegnata = 0;
    emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
}

void ModelloVistaLista::InvalidaTutto() {
    // Without rows there is no valid index to put in the signal.
    if (righe_ == 0) return;
    std::fill(disegnata_.begin(), disegnata_.end(), 0);
    emit dataChanged(index(0, 0), index(righe_ - 1, columnCount() - 1));
}

bool ModelloVistaLista::Spuntata(int riga) const {
    // When fonteSpunte_ is set it decides alone and spunte_ is not read. It is asked by the
    // renderer's row, while spunte_ goes by the view's.
    if (fonteSpunte_) return fonteSpunte_(RigaPropria(riga));
    return spunte_[static_cast<std::size_t>(riga)] != 0;
}

void ModelloVistaLista::Spunta(int riga, bool spuntata) {
    auto r = static_cast<std::size_t>(riga);
    if ((spunte_[r] != 0) == spuntata) return;
    spunte_[r] = spuntata ? 1 : 0;
    QModelIndex i = index(riga, 0);
    emit dataChanged(i, i, {Qt::CheckStateRole});
}

void ModelloVistaLista::ImpostaSpunte(std::vector<char> spunte) {
    // A shorter list leaves the remaining rows unchecked, and a longer one is cut to the table.
    spunte.resize(static_cast<std::size_t>(righe_), 0);
    // Only a row the view has drawn can show a mark that changed: one signal over the span of those rows, where one
    // over every row would make the view measure every row of a full list.
    int prima = -1, ultima = -1;
    // If drawn rows 4 and 9 change, the span is 4 to 9, whatever lies between; a change in an
    // undrawn row 12 does not widen it.
    for (std::size_t r = 0; r < spunte.size(); ++r)
        if (disegnata_[r] && (r >= spunte_.size() || (spunte[r] != 0) != (spunte_[r] != 0))) {
            if (prima < 0) prima = static_cast<int>(r);
            ultima = static_cast<int>(r);
        }
    // Replaced before the signal, because views answer it by reading the marks back through
    // data().
    spunte_ = std::move(spunte);
    if (prima >= 0) emit dataChanged(index(prima, 0), index(ultima, 0), {Qt::CheckStateRole});
}
