// A window manager that takes away every state of a window (a maximised window brought back to its normal size) may
// delete the window's state property rather than empty it, as the desktop conventions allow. Qt reads the state again
// only when the property is given a new value, and so keeps a window restored that way maximised: the program would
// then take no move of the user's for the window's normal placement, and write it back maximised at exit. While it
// lasts, such a deletion reaches Qt as a change of the property, which Qt reads as no state at all.
#pragma once

#include <QAbstractNativeEventFilter>

class StatiTolti final : public QAbstractNativeEventFilter {
public:
    StatiTolti();
    ~StatiTolti() override;
    StatiTolti(const StatiTolti&) = delete;
    StatiTolti& operator=(const StatiTolti&) = delete;

    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr* risultato) override;
};
