/*
 * Shows a modal message box and turns the user's choice into the program's own answer. Mostra
 * translates the requested kind, buttons and default answer into Qt's values, sets up the box, and
 * blocks in exec until it is closed; DaPulsante then maps Qt's result back, using the button set
 * to settle a result that names no button.
 */
#include "platform/qt/MessaggiQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/FinestraMessaggio.h"
#include "platform/qt/PuntatoreNormale.h"
#include "platform/qt/TitoliFinestre.h"

namespace {

QMessageBox::Icon Icona(TipoMessaggio tipo) {
    switch (tipo) {
    case TipoMessaggio::Informazione:
        return QMessageBox::Information;
    case TipoMessaggio::Esclamazione:
        return QMessageBox::Warning;
    case TipoMessaggio::Critico:
        return QMessageBox::Critical;
    case TipoMessaggio::Domanda:
        return QMessageBox::Question;
    }
    // Reached only by a value none of the cases names: the box then shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons Pulsanti(PulsantiMessaggio p) {
    switch (p) {
    case PulsantiMessaggio::Ok:
        return QMessageBox::Ok;
    case PulsantiMessaggio::OkAnnulla:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PulsantiMessaggio::SiNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PulsantiMessaggio::SiNoAnnulla:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton Pulsante(Risposta r) {
    switch (r) {
    case Risposta::Ok:
        return QMessageBox::Ok;
    case Risposta::Annulla:
        return QMessageBox::Cancel;
    case Risposta::Si:
        return QMessageBox::Yes;
    case Risposta::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Only a code outside the four buttons needs p: with SiNo it gives No, with Ok it gives Ok.
Risposta DaPulsante(int pulsante, PulsantiMessaggio p) {
    switch (pulsante) {
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    case QMessageBox::Cancel:
        return Risposta::Annulla;
    case QMessageBox::Ok:
        return Risposta::Ok;
    default:
        // The close box: a cancel where there is one, else the box's only way out.
        if (p == PulsantiMessaggio::SiNoAnnulla || p == PulsantiMessaggio::OkAnnulla) return Risposta::Annulla;
        return p == PulsantiMessaggio::SiNo ? Risposta::No : Risposta::Ok;
    }
}

} // namespace

void MessaggiQt::Beep() {
    QApplication::beep();
}

Risposta MessaggiQt::Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti,
                            Risposta predefinita, const std::string& titolo) {
    QString caption = titolo.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(titolo);
    FinestraMessaggio box(Icona(tipo), caption, QString::fromStdString(testo), Pulsanti(pulsanti),
                          QApplication::activeWindow());
    // Without this Qt guesses the format, and a text that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    // A box sizes itself to its text, and a short text would make it too narrow for its title.
    AllargaPerIlTitolo(box);
    // The button is null when the box lacks it, as with Si asked of an OkAnnulla box; Qt then
    // picks the default itself.
    if (auto* b = box.button(Pulsante(predefinita))) box.setDefaultButton(qobject_cast<QPushButton*>(b));
    // Esc and the close box now count as No.
    if (pulsanti == PulsantiMessaggio::SiNo) box.setEscapeButton(QMessageBox::No);
    // Lives until the return, so it spans the whole of exec.
    const PuntatoreNormale freccia;
    return DaPulsante(box.exec(), pulsanti);
}
