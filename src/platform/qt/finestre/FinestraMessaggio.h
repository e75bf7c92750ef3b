// The program's message box, a dialog it lays out itself: the icon of its kind, its text and its buttons. The text
// keeps the lines it writes where they read comfortably (the box at most half as wide as the screen's room and 500
// pixels); a longer line wraps there, breaking at blanks only (RigheAgliSpazi.h), or as wide as its widest word
// needs, an address or a path, so that each word is whole on one line, as far as the screen's room allows the box
// with its frame; a word wider than that breaks inside, within the box. A text taller than the screen's room
// scrolls in its field above the buttons, which so stay in reach. The box is laid out once, before it shows, for the
// screen it appears on; the application places it there.
#pragma once

#include <QDialog>

#include "platform/finestre/Messaggi.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class TestoMessaggio;

class FinestraMessaggio : public QDialog {
    Q_OBJECT
public:
    FinestraMessaggio(const QString& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti, Risposta predefinita,
                      const QString& titolo, QWidget* padre);

    const QString& Testo() const;
    // The field that shows the text.
    TestoMessaggio& Campo() const { return *campo_; }
    // The button that gives the answer; nullptr when the box has none.
    QPushButton* Pulsante(Risposta risposta) const;
    // The answer the user gave: the button pressed, or the one that cancels for Escape and the close box. A question
    // of Yes and No cannot be cancelled: it has no close box, Escape and the window manager's close leave it open, and
    // only its buttons answer it (Return the default one); closed by the program, it gives the default answer.
    Risposta Esito() const { return esito_; }

public slots:
    void reject() override;

protected:
    // Ctrl+C wherever the keyboard is in the box copies its text (TestoMessaggio.h).
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Rispondi(Risposta risposta);
    void Disponi();

    QLabel* icona_ = nullptr;
    TestoMessaggio* campo_ = nullptr;
    QDialogButtonBox* pulsanti_ = nullptr;
    PulsantiMessaggio tipoPulsanti_;
    Risposta esito_;
};
