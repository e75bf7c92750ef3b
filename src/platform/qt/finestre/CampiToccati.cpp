#include "platform/qt/finestre/CampiToccati.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QScrollBar>

#include <functional>

namespace {

// What a widget is to the rule: a field with the value it shows, a field the rule cannot read, or neither.
struct Lettura {
    bool campo = false;
    std::optional<QString> valore; // none for a field the rule cannot read
};

Lettura Campo(QString valore) {
    return {true, std::move(valore)};
}

Lettura Illeggibile() {
    return {true, std::nullopt};
}

// The ticks and the edited texts of the rows a user can tick or edit, at every depth; the rows that only show
// something are not the user's values.
void ValoriDelleRighe(const QAbstractItemView& lista, const QModelIndex& padre, QString& valori) {
    const QAbstractItemModel* modello = lista.model();
    const bool modificabile = lista.editTriggers() != QAbstractItemView::NoEditTriggers;
    for (int r = 0; r < modello->rowCount(padre); ++r)
        for (int c = 0; c < modello->columnCount(padre); ++c) {
            const QModelIndex i = modello->index(r, c, padre);
            const Qt::ItemFlags f = modello->flags(i);
            if (f & Qt::ItemIsUserCheckable)
                valori += QString::number(r) + ',' + QString::number(c) + ':' +
                          QString::number(i.data(Qt::CheckStateRole).toInt()) + '\n';
            if (modificabile && (f & Qt::ItemIsEditable))
                valori += QString::number(r) + ',' + QString::number(c) + '=' + i.data(Qt::EditRole).toString() + '\n';
            if (c == 0 && modello->hasChildren(i)) ValoriDelleRighe(lista, i, valori);
        }
}

Lettura Leggi(const QWidget& w) {
    // A scroll bar is where a body or a list stands, not a value; a label shows, even one the keyboard can select in.
    if (qobject_cast<const QScrollBar*>(&w) || qobject_cast<const QLabel*>(&w)) return {};
    if (auto* c = qobject_cast<const QComboBox*>(&w))
        return Campo(QString::number(c->currentIndex()) + QLatin1Char('\n') + c->currentText());
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->isCheckable() ? Campo(QString::number(g->isChecked())) : Lettura{};
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->isCheckable() ? Campo(QString::number(b->isChecked())) : Lettura{};
    if (auto* d = qobject_cast<const QCalendarWidget*>(&w)) return Campo(d->selectedDate().toString(Qt::ISODate));
    if (auto* l = qobject_cast<const QAbstractItemView*>(&w)) {
        QString valori;
        if (l->model()) ValoriDelleRighe(*l, l->rootIndex(), valori);
        return Campo(valori);
    }
    // Any other field holds its value in the property the toolkit names as the user's: a text, a plain text, a
    // number of a spin box (whose text follows its value only once shown) or a slider, a date, a key sequence.
    const QMetaProperty utente = w.metaObject()->userProperty();
    if (utente.isValid() && utente.isReadable()) {
        const QVariant v = utente.read(&w);
        return v.canConvert<QString>() ? Campo(v.toString()) : Illeggibile();
    }
    // A widget of its own that takes the keyboard and holds no fields takes some value the rule does not know.
    const bool foglia = w.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
    if (foglia && w.focusPolicy() != Qt::NoFocus) return Illeggibile();
    return {};
}

// A widget is looked into unless it is a field, whose children belong to it (a group box with a tick is a field and
// a frame both); a scroll bar holds nothing.
bool Contenitore(const QWidget& w, const Lettura& lettura) {
    if (qobject_cast<const QGroupBox*>(&w)) return true;
    return !lettura.campo && !qobject_cast<const QScrollBar*>(&w);
}

void PerOgniCampo(const QWidget& contenitore,
                  const std::function<void(const QWidget&, const std::optional<QString>&)>& fai) {
    for (QObject* figlio : contenitore.children()) {
        auto* w = qobject_cast<QWidget*>(figlio);
        if (!w || w->isWindow()) continue;
        const Lettura lettura = Leggi(*w);
        if (lettura.campo) fai(*w, lettura.valore);
        if (Contenitore(*w, lettura)) PerOgniCampo(*w, fai);
    }
}

} // namespace

void CampiToccati::Ricorda(const QWidget& finestra) {
    valori_.clear();
    scelti_.clear();
    PerOgniCampo(finestra, [this](const QWidget& w, const std::optional<QString>& v) { valori_[&w] = v; });
    ricordati_ = true;
}

bool CampiToccati::Toccati(const QWidget& finestra) const {
    bool toccati = !ricordati_ || !scelti_.empty();
    PerOgniCampo(finestra, [&](const QWidget& w, const std::optional<QString>& v) {
        auto p = valori_.find(&w);
        if (p == valori_.end() || !v || !p->second || *p->second != *v) toccati = true;
    });
    return toccati;
}

bool CampiToccati::Toccato(const QWidget* campo) const {
    auto p = valori_.find(campo);
    if (!ricordati_ || p == valori_.end() || !p->second || scelti_.count(campo)) return true;
    const Lettura ora = Leggi(*campo);
    return !ora.valore || *ora.valore != *p->second;
}

void CampiToccati::Scelto(const QWidget* campo) {
    scelti_.insert(campo);
}
