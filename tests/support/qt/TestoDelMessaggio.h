// What a label of the program shows of its text, a message box's or the download's progress window's, as a test
// reads it: the label that shows it, where its lines may break, and whether all of it is in view.
#pragma once

#include <gtest/gtest.h>

#include <QString>

class QLabel;
class QMessageBox;

// The shown text without what the program's line breaker put in (word joiners, zero width spaces), for a text that
// holds none of its own.
QString SenzaAggiunte(QString mostrato);

// The shown label of the box that holds its text (Qt's own, or the one that breaks the lines at blanks); nullptr
// when the text is not shown in a label.
const QLabel* EtichettaMostrata(const QMessageBox& box);

// The places, counted in the characters of the text as it reads (without what the line breaker put in), where a
// line of mostrato may break, line ends excepted.
QList<qsizetype> PuntiDiRottura(const QString& mostrato);

// Whether a line of mostrato may break inside parte, wherever parte stands in it.
bool SiSpezzaDentro(const QString& mostrato, const QString& parte);

// Success when the label shows all of its text: it is as tall as its lines need at its width, and as wide as the
// widest part of its text that it cannot break (nothing cut off, nothing shortened to an ellipsis).
::testing::AssertionResult TuttoInVista(const QLabel& etichetta);
