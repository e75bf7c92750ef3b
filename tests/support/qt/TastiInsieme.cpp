#include "support/qt/TastiInsieme.h"

#include <QMimeData>
#include <QWindow>
#include <private/qtx11extras_p.h>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// On X11 the X server stamps a key with its own time as the key is typed, and the program reads a key's age against
// that time: a key queued here is stamped as the X server would stamp it. Elsewhere Qt stamps it as it takes it.
void Metti(QWindow* finestra, QEvent::Type tipo, const Battuta& b) {
    using Interfaccia = QWindowSystemInterface;
    if (QX11Info::isPlatformX11())
        Interfaccia::handleKeyEvent<Interfaccia::AsynchronousDelivery>(finestra, QX11Info::getTimestamp(), tipo,
                                                                       b.tasto, b.modificatori, b.testo);
    else
        Interfaccia::handleKeyEvent<Interfaccia::AsynchronousDelivery>(finestra, tipo, b.tasto, b.modificatori,
                                                                       b.testo);
}

void MouseInCoda(QWindow* finestra, const QPoint& punto, QEvent::Type tipo, ulong tempo = 0) {
    using Interfaccia = QWindowSystemInterface;
    const QPoint globale = finestra->mapToGlobal(punto);
    const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    if (tempo)
        Interfaccia::handleMouseEvent<Interfaccia::AsynchronousDelivery>(finestra, tempo, punto, globale, premuti,
                                                                         Qt::LeftButton, tipo);
    else
        Interfaccia::handleMouseEvent<Interfaccia::AsynchronousDelivery>(finestra, punto, globale, premuti,
                                                                         Qt::LeftButton, tipo);
}

} // namespace

void DigitaInsieme(QWindow* finestra, std::initializer_list<Battuta> battute) {
    for (const Battuta& b : battute) {
        PremiSoltanto(finestra, b);
        RilasciaSoltanto(finestra, b);
    }
}

void PremiSoltanto(QWindow* finestra, const Battuta& battuta) {
    Metti(finestra, QEvent::KeyPress, battuta);
}

void RilasciaSoltanto(QWindow* finestra, const Battuta& battuta) {
    Metti(finestra, QEvent::KeyRelease, battuta);
}

void MenuDaTastiera(QWindow* finestra) {
    const QPoint punto(1, 1);
    QWindowSystemInterface::handleContextMenuEvent(finestra, false, punto, finestra->mapToGlobal(punto),
                                                   Qt::NoModifier);
    DigitaInsieme(finestra, {{Qt::Key_Menu}});
}

void ClicInCoda(QWindow* finestra, const QPoint& punto) {
    PremiInCoda(finestra, punto);
    RilasciaInCoda(finestra, punto);
}

void PremiInCoda(QWindow* finestra, const QPoint& punto) {
    MouseInCoda(finestra, punto, QEvent::MouseButtonPress);
}

void RilasciaInCoda(QWindow* finestra, const QPoint& punto) {
    MouseInCoda(finestra, punto, QEvent::MouseButtonRelease);
}

// The clicks carry their own times, a millisecond apart, so that however long the machine takes between queuing them
// they make a double click.
void DoppioClicInCoda(QWindow* finestra, const QPoint& punto) {
    static ulong tempo = 1'000'000;
    tempo += 10'000; // far from the last, so the first click is no double click with one before it
    for (int clic = 0; clic < 2; ++clic) {
        MouseInCoda(finestra, punto, QEvent::MouseButtonPress, ++tempo);
        MouseInCoda(finestra, punto, QEvent::MouseButtonRelease, ++tempo);
    }
}

void TrascinaERilascia(QWindow* finestra, const QPoint& punto, const QString& testo) {
    QMimeData dati;
    dati.setText(testo);
    QWindowSystemInterface::handleDrag(finestra, &dati, punto, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
    QWindowSystemInterface::handleDrop(finestra, &dati, punto, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
}

void ChiusuraInCoda(QWindow* finestra) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(finestra);
}

void ConsegnaInCoda() {
    QWindowSystemInterface::flushWindowSystemEvents();
}

void ProgrammaAttivoPerLUtente(bool attiva) {
    QWindowSystemInterface::handleApplicationStateChanged(attiva ? Qt::ApplicationActive : Qt::ApplicationInactive);
    ConsegnaInCoda();
}

// The window system is told first that the window has the keyboard: Qt's offscreen side leaves no window with it once
// a menu has closed, though Qt still counts the window active.
void TastieraViaUnMomento(QWindow* finestra) {
    for (QWindow* attiva : {finestra, static_cast<QWindow*>(nullptr), finestra}) {
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(attiva);
        ConsegnaInCoda();
    }
}

void TastieraSuNessunaFinestra() {
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(nullptr);
    QWindowSystemInterface::handleApplicationStateChanged<QWindowSystemInterface::AsynchronousDelivery>(
        Qt::ApplicationActive);
    ConsegnaInCoda();
}
