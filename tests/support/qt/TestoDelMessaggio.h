// What a message box of the program shows of its text, as a test reads it: the label that shows it, and where the
// lines of that label may break.
#pragma once

#include <QString>

class QLabel;
class QMessageBox;

// The shown label of the box that holds its text (Qt's own, or the one that breaks the lines at blanks); nullptr
// when the text is not shown in a label.
const QLabel* EtichettaMostrata(const QMessageBox& box);

// The places, counted in the characters of the text as it reads (without word joiners), where a line of mostrato
// may break, line ends excepted.
QList<qsizetype> PuntiDiRottura(const QString& mostrato);

// Whether a line of mostrato may break inside parte, wherever parte stands in it.
bool SiSpezzaDentro(const QString& mostrato, const QString& parte);
