// A button's access key (Alt with its underlined letter) focuses and clicks the button at once. Qt clicks it only
// after showing it pressed for 100 ms: a key typed right after it would find its work undone, the Ok a tick enables
// still disabled, a dialog still open.
#pragma once

class QEvent;
class QObject;

// Clicks the button the event is the access key of; false when the event is no such key (another shortcut, or one
// that more than one widget of the window carries, which Qt answers by moving the keyboard among them).
bool MnemonicoSubito(QObject& destinatario, QEvent& evento);
