// Alt with a key that types a character is an access key or nothing, never text: Qt gives a field the character of
// an Alt the dialog's labels do not carry (Alt+U would type "u" over a name the user only looked at, and a list would
// pick its entry starting with "u"), and the Ok would write it. A menu open takes Alt with a letter as its items'
// access keys, and AltGr types what the layout gives it (Ctrl+Alt where the system reports AltGr so).
#pragma once

class QEvent;
class QObject;

// Whether the event is such a key, which no widget should get.
bool AltCheScriverebbe(const QObject& destinatario, const QEvent& evento);
