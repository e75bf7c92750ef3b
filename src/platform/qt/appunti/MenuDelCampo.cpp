#include "platform/qt/appunti/MenuDelCampo.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSpinBox>
#include <QStyleHints>

#include <utility>

#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/appunti/CampoDiTesto.h"

namespace {

// The key of an item, after its text, where the desktop shows keys in context menus.
QString TastoDellaVoce(QKeySequence::StandardKey tasto) {
    if (tasto == QKeySequence::UnknownKey || QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return {};
    return u'\t' + QKeySequence(tasto).toString(QKeySequence::NativeText);
}

struct Voce {
    const char* testo;
    QKeySequence::StandardKey tasto;
    const char* nome; // the item's name, as Qt names it
    const char* icona;
};

// An item of the menu that acts on the field through its widget, as long as the widget lasts.
template <class Azione>
QAction* Aggiungi(QMenu& menu, const CampoDiTesto& campo, const Voce& voce, bool abilitata, Azione azione) {
    QAction* a =
        menu.addAction(QCoreApplication::translate(campo.ContestoTesti(), voce.testo) + TastoDellaVoce(voce.tasto));
    a->setEnabled(abilitata);
    a->setObjectName(QString::fromLatin1(voce.nome));
    if (const QIcon icona = QIcon::fromTheme(QString::fromLatin1(voce.icona)); !icona.isNull()) a->setIcon(icona);
    QWidget* widget = &campo.Widget();
    QObject::connect(a, &QAction::triggered, widget, [widget, azione] {
        if (auto c = CampoDiTesto::Di(*widget)) azione(*c);
    });
    return a;
}

// Whether a step up and a step down change the number, as the spin box decides (stepEnabled, which it keeps to
// itself): a spin box of another kind than a number's says both do, and bounds the step itself.
std::pair<bool, bool> Passi(const QAbstractSpinBox& casella) {
    if (casella.isReadOnly()) return {false, false};
    if (casella.wrapping()) return {true, true};
    if (const auto* intera = qobject_cast<const QSpinBox*>(&casella))
        return {intera->value() < intera->maximum(), intera->value() > intera->minimum()};
    if (const auto* decimale = qobject_cast<const QDoubleSpinBox*>(&casella))
        return {decimale->value() < decimale->maximum(), decimale->value() > decimale->minimum()};
    return {true, true};
}

} // namespace

QMenu* MenuDelCampo(CampoDiTesto& campo, const TestoDaIncollare& testo) {
    auto* menu = new QMenu(&campo.Widget());
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    Aggiungi(*menu, campo, {"&Undo", QKeySequence::Undo, "edit-undo", "edit-undo"}, campo.AnnullaPossibile(),
             [](CampoDiTesto& c) { c.Annulla(); });
    Aggiungi(*menu, campo, {"&Redo", QKeySequence::Redo, "edit-redo", "edit-redo"}, campo.RipristinaPossibile(),
             [](CampoDiTesto& c) { c.Ripristina(); });
    menu->addSeparator();
    Aggiungi(*menu, campo, {"Cu&t", QKeySequence::Cut, "edit-cut", "edit-cut"}, campo.CopiaPossibile(),
             [](CampoDiTesto& c) { c.Taglia(); });
    Aggiungi(*menu, campo, {"&Copy", QKeySequence::Copy, "edit-copy", "edit-copy"}, campo.CopiaPossibile(),
             [](CampoDiTesto& c) { c.Copia(); });
    QAction* incolla = Aggiungi(*menu, campo, {"&Paste", QKeySequence::Paste, "edit-paste", "edit-paste"},
                                !testo().isEmpty(), [testo](CampoDiTesto& c) { c.Incolla(testo()); });
    QObject::connect(&NotizieDegliAppunti(), &NotizieAppunti::Cambiate, incolla,
                     [incolla, testo] { incolla->setEnabled(!testo().isEmpty()); });
    Aggiungi(*menu, campo, {"Delete", QKeySequence::UnknownKey, "edit-delete", "edit-delete"},
             campo.CancellaPossibile(), [](CampoDiTesto& c) { c.Cancella(); });
    menu->addSeparator();
    Aggiungi(*menu, campo, {"Select All", QKeySequence::SelectAll, "select-all", "edit-select-all"},
             campo.SelezionaTuttoPossibile(), [](CampoDiTesto& c) { c.SelezionaTutto(); });
    return menu;
}

// The line's Select All gives way to the spin box's, which selects the number without its prefix and suffix.
QMenu* MenuDellaCasella(QAbstractSpinBox& casella, CampoDiTesto& riga, const TestoDaIncollare& testo) {
    QMenu* menu = MenuDelCampo(riga, testo);
    QAction* tuttoDellaRiga = menu->actions().constLast();
    auto* tutto = new QAction(QAbstractSpinBox::tr("&Select All"), menu);
    QObject::connect(tutto, &QAction::triggered, &casella, [&casella] { casella.selectAll(); });
    menu->insertAction(tuttoDellaRiga, tutto);
    menu->removeAction(tuttoDellaRiga);
    delete tuttoDellaRiga;
    menu->addSeparator();
    const auto [su, giu] = Passi(casella);
    QAction* passoSu = menu->addAction(QAbstractSpinBox::tr("&Step up"));
    passoSu->setEnabled(su);
    QObject::connect(passoSu, &QAction::triggered, &casella, [&casella] { casella.stepBy(1); });
    QAction* passoGiu = menu->addAction(QAbstractSpinBox::tr("Step &down"));
    passoGiu->setEnabled(giu);
    QObject::connect(passoGiu, &QAction::triggered, &casella, [&casella] { casella.stepBy(-1); });
    menu->addSeparator();
    return menu;
}
