// What the program shows of a text, as a test reads it: the lines of a message box, and the label of the download's
// progress window, whether a part of it is whole on one line and whether all of it is in view.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class FinestraMessaggio;
class QLabel;
class QProgressDialog;

// The lines a message box shows its text on, in order.
QStringList RigheMostrate(const FinestraMessaggio& box);

// Whether the line holds the part whole, between blanks or its ends.
bool ParolaIntera(const QString& riga, const QString& parte);

// The text the progress window's label shows, as it was given.
QString TestoDellEtichetta(const QProgressDialog& progresso);

// Whether the lines of mostrato, a label's text, break inside parte: the text holds it, but no line holds it whole.
bool SiSpezzaDentro(const QString& mostrato, const QString& parte);

// Success when the label shows all of its text: it is as tall as its lines need at its width, and as wide as the
// widest part of its text that it cannot break (nothing cut off, nothing shortened to an ellipsis).
::testing::AssertionResult TuttoInVista(const QLabel& etichetta);
