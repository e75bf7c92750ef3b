// Small helpers shared by the selection dialogs: texts between the code page and the window toolkit, element
// colours, the main window's icon, event hooks on controls, and the check of a numeric field that rewrites its
// text and refuses a value out of range with the range message.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QEvent;
class QLineEdit;
class QWidget;
class VistaLista;

QString TestoQt(const std::string& cp1252);
std::string TestoCp(const QString& testo);
// A language label by index.
QString Etichetta(int indice);
// The colour of an element (ColoreElemento index).
QColor ColoreElementoQt(int elemento);
// Gives the dialog the icon of the window it belongs to.
void PrendiIconaPrincipale(QWidget* dialogo, QWidget* padre);

// Makes the first row of a list that has rows current and selected: Return in the list acts on the selected rows,
// so the row the user sees chosen is the one it acts on.
void ScegliPrimaRiga(VistaLista& lista);

// Calls gestore for every event that oggetto receives; when it returns true the event goes no further.
void SuEvento(QObject* oggetto, std::function<bool(QEvent*)> gestore);

// The check of a numeric field: its text is rewritten as a whole decimal number, then a value outside
// [minimo, massimo] gives a beep and the range message, and the focus goes back to the field.
bool ControllaCampo(QLineEdit* campo, std::int64_t minimo, std::int64_t massimo);
// Runs ControllaCampo whenever the field loses the focus to another control of its window, and selects the whole
// text whenever it gets the focus.
void ControllaAllUscita(QLineEdit* campo, std::int64_t minimo, std::int64_t massimo);
// Selects the whole text of a field whenever it gets the focus.
void SelezionaAllIngresso(QLineEdit* campo);
