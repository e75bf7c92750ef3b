#include "platform/qt/CampiToccati.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QScrollArea>

#include <functional>
#include <optional>

namespace {

// The value a field shows, as text; none for a widget that takes no value from the user.
std::optional<QString> Valore(const QWidget& w) {
    if (auto* t = qobject_cast<const QLineEdit*>(&w)) return t->text();
    if (auto* c = qobject_cast<const QComboBox*>(&w))
        return QString::number(c->currentIndex()) + QLatin1Char('\n') + c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(&w); g && g->isCheckable()) return QString::number(g->isChecked());
    if (auto* b = qobject_cast<const QAbstractButton*>(&w); b && b->isCheckable())
        return QString::number(b->isChecked());
    // A spin box's text follows its value only once shown: its value is read by the property that holds it.
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(&w)) return s->metaObject()->userProperty().read(s).toString();
    if (auto* d = qobject_cast<const QCalendarWidget*>(&w)) return d->selectedDate().toString(Qt::ISODate);
    if (auto* l = qobject_cast<const QListWidget*>(&w)) {
        QString spunte;
        for (int i = 0; i < l->count(); ++i)
            spunte += QString::number(l->item(i)->checkState());
        return spunte;
    }
    return std::nullopt;
}

// Only a plain container is looked into: the children of a control belong to the control, whose value says it all.
bool Contenitore(const QWidget& w) {
    const QMetaObject* tipo = w.metaObject();
    return tipo == &QWidget::staticMetaObject || tipo == &QGroupBox::staticMetaObject ||
           tipo == &QFrame::staticMetaObject;
}

void PerOgniCampo(const QWidget& contenitore, const std::function<void(const QWidget&, const QString&)>& fai) {
    for (QObject* figlio : contenitore.children()) {
        auto* w = qobject_cast<QWidget*>(figlio);
        if (!w || w->isWindow()) continue;
        if (auto v = Valore(*w)) fai(*w, *v);
        if (Contenitore(*w)) PerOgniCampo(*w, fai);
        // A body that scrolls holds fields as any container does.
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget()) PerOgniCampo(*area->widget(), fai);
    }
}

} // namespace

void CampiToccati::Ricorda(const QWidget& finestra) {
    valori_.clear();
    PerOgniCampo(finestra, [this](const QWidget& w, const QString& v) { valori_[&w] = v; });
    ricordati_ = true;
}

bool CampiToccati::Toccati(const QWidget& finestra) const {
    bool toccati = !ricordati_;
    PerOgniCampo(finestra, [&](const QWidget& w, const QString& v) {
        auto p = valori_.find(&w);
        if (p == valori_.end() || p->second != v) toccati = true;
    });
    return toccati;
}

bool CampiToccati::Toccato(const QWidget* campo) const {
    auto p = valori_.find(campo);
    if (!ricordati_ || p == valori_.end()) return true;
    const auto v = Valore(*campo);
    return !v || *v != p->second;
}
