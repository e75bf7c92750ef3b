// A paste into a text field reads no other program's clipboard on the program's thread. Qt's own paste waits, on an
// X11 desktop, up to five seconds for each question to the program that holds the clipboard, every window of the
// program frozen meanwhile: at Ctrl+V and Shift+Insert in a field, at a right click in it (Qt reads the clipboard
// only to enable its menu's Paste), and at the middle click that pastes the text last selected on the desktop (the
// primary selection). A holder that never answers (a program hung, a remote desktop's or a virtual machine's
// clipboard bridge stalled) would cost every such paste that wait. Where the program's windows are on an X11 desktop,
// in a field the user can type in (CampoDiTesto.h):
// - the paste keys paste the clipboard's text the program knows (AppuntiQt.h); while the answer of the holder, which
//   the program asked as it took the clipboard (or, where the X server tells nobody of that, as the keys read it), is
//   still awaited, the paste waits for it without asking again, the field untouched meanwhile. A text that did not
//   come when it was asked is asked again by the keys first. A clipboard that holds no text the program takes pastes
//   as Qt pastes an empty one; where the holder's text is longer than the program takes (DomandaAppunti.h), the user
//   is told once for that text; where it did not come, the field stays as it is and the user is told why;
// - the right click (or the keyboard's Menu key) opens the field's standard menu with Paste enabled by the text the
//   program knows (MenuDelCampo.h), which waits for nothing; a text that did not come is asked again, and enables
//   Paste as it comes;
// - the middle click (and Ctrl+Shift+Insert, its key) asks the selection's holder for its text without waiting
//   (DomandaAppunti.h), or takes it from Qt when it is the program's own. No text (the holder has none) pastes as Qt
//   pastes an empty one; a text longer than the program takes is told instead, once for the program that holds the
//   selection; a question the end of the program's connection to the X server left unanswered is asked again on the
//   connection opened again, and a text that does not come at all (the holder stopped, the X server did not answer,
//   the question could not go) leaves the field as it is and is told.
// A paste that waits for its text, from either, puts it into the field when it comes, if the field is as the user
// left it, the user has done nothing since and its window takes input (AttesaSenzaComandi.h): a text that comes late
// never lands where the user no longer expects it, and a holder that never answers leaves the paste waiting until the
// user does anything else. Each pastes as Qt's paste does, of the text only as much as the field takes
// (CampoDiTesto::Capienza), decoded from the text's head: a line keeps 32,767 characters at most of a text of tens of
// megabytes. Elsewhere Qt reads without waiting, and pastes by itself.
// A command of a window that pastes the clipboard's text (the main window's "Incolla da Clipboard") waits the same way
// when its key finds that text on its way (AttendiComando).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/appunti/AvvisoNienteIncollato.h"
#include "platform/qt/appunti/CampoDiTesto.h"

class DomandaAppunti;
struct TestoAltrui;
class QContextMenuEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;

class IncollaNeiCampi {
public:
    IncollaNeiCampi();
    ~IncollaNeiCampi();
    IncollaNeiCampi(const IncollaNeiCampi&) = delete;
    IncollaNeiCampi& operator=(const IncollaNeiCampi&) = delete;

    // The user's input Qt hands to destinatario: a paste into a field is done here, and then the event is done with
    // (true); any other input drops a paste still waiting for its text.
    bool Notifica(QObject& destinatario, QEvent& evento);

    // The key of a command of the window that pastes the clipboard's text found it on its way: the command waits for
    // it as a field's paste does, dropped by the user's next input (the key's own press and release aside), and
    // `comando` runs when the text comes, or its question ends without it, if the window takes input then. Where no
    // application hands the user's input to a paste (IncollaNeiCampi), nothing waits.
    static void AttendiComando(const QKeyEvent& tasto, QWidget& finestra, std::function<void()> comando);

private:
    bool Tasto(QWidget& widget, QKeyEvent& tasto);
    bool Clic(QWidget& widget, QMouseEvent& clic);
    bool Menu(QWidget& widget, QContextMenuEvent& richiesta);
    // Whether the program asks the selection's holder itself (on an X11 desktop, on its own connection to the X
    // server); else Qt reads the selection and pastes by itself.
    bool PuoChiedere();
    // The selection's text, into the field as it stands now: at once when it is the program's own, else when its
    // holder answers.
    void IncollaSelezione(CampoDiTesto& campo);
    // The clipboard's text, into the field as it stands now: at once when the program knows it, else when its holder
    // answers.
    void IncollaAppunti(CampoDiTesto& campo);
    // The paste waits for the text from da, for the field as it stands now.
    void Attendi(CampoDiTesto& campo, TestoDa da);
    // The field the paste waiting for its text is for, if it is as the user left it and takes input; the paste waits
    // no more.
    std::unique_ptr<CampoDiTesto> CampoAtteso();
    void Risposta(TestoAltrui testo);
    void AppuntiCambiati();
    void Lascia();
    // Whether the input is the user's next one, after that of the command waiting (its key's press and release).
    bool DopoIlComando(const QEvent& evento) const;

    std::unique_ptr<DomandaAppunti> selezione_; // the question to the selection's holder, once one was asked
    // The field a paste waits for its text for, as the user left it, and where the text comes from.
    QPointer<QWidget> campoInAttesa_;
    StatoCampo statoInAttesa_;
    TestoDa attesoDa_ = TestoDa::Appunti;
    QMetaObject::Connection notizie_; // the news of the clipboard's text
    // The program whose selection's text the user was told was too long.
    std::optional<std::uint32_t> avvisatoPer_;
    // The command waiting for the clipboard's text, for its window, and the key that asked for it.
    std::function<void()> comandoInAttesa_;
    QPointer<QWidget> finestraDelComando_;
    struct TastoDelComando {
        int tasto = 0;
        Qt::KeyboardModifiers modificatori;
        quint32 codice = 0; // the keyboard's own code, where the window system tells it
        quint64 ora = 0;    // when the window system says it was pressed
    } tastoDelComando_;
};
