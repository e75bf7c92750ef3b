/*
 * Gives the program's messages their Qt form: a beep, or a modal box that blocks until it is
 * answered.
 */
#include "platform/qt/finestre/MessaggiQt.h"

#include <QApplication>

#include "platform/qt/finestre/FinestraDavanti.h"
#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/finestre/PuntatoreNormale.h"

void MessaggiQt::Beep() {
    QApplication::beep();
}

Risposta MessaggiQt::Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti,
                            Risposta predefinita, const std::string& titolo) {
    // An empty title falls back to the application's display name.
    const QString caption = titolo.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(titolo);
    FinestraMessaggio box(QString::fromStdString(testo), tipo, pulsanti, predefinita, caption, FinestraDavanti());
    const PuntatoreNormale freccia;
    box.exec();
    // Yes and No both accept the dialog, so exec's result cannot tell them apart; the box keeps
    // the answer.
    return box.Esito();
}
