// The desktop's clipboard, as plain text. The command states ask for the text after every selection change: the text
// is kept until the clipboard changes hands, once, as its bytes came (TestoInByte.h), and only what is asked of it is
// decoded: its head for the check that it is another copy's channels and for a field's paste, the whole for the
// command that reads it all. It goes, and its memory with it, as the clipboard changes hands. On an X11 desktop the
// text another program holds is asked of it without waiting (DomandaAppunti.h): until its answer comes the clipboard
// counts as holding no text, a paste can tell that the text is on its way (TestoInArrivo), and the windows are told
// when it comes. The text the program put there itself is known as it was put. Qt tells every change of holder through
// the X server's XFIXES; where the X server has none, whoever reads the text (a paste, a menu that offers Paste, the
// rules that enable it) asks the X server who holds the clipboard, and a text known of another holder is dropped and
// the present one asked: the text known is always the present holder's. A question that the end of the program's
// connection to the X server left unanswered is asked again, on the connection opened again; where it cannot be opened,
// Qt reads the text.
#pragma once

#include <QObject>

#include <memory>
#include <optional>

#include "platform/appunti/Appunti.h"

class DomandaAppunti;
class TestoInByte;
struct TestoAltrui;

// Tells the windows that what the program knows of the clipboard changed: it changed hands, or the text another
// program holds came.
class NotizieAppunti : public QObject {
    Q_OBJECT
signals:
    void Cambiate();
};

NotizieAppunti& NotizieDegliAppunti();

class AppuntiQt : public QObject, public IAppunti {
    Q_OBJECT
public:
    AppuntiQt();
    ~AppuntiQt() override;
    AppuntiQt(const AppuntiQt&) = delete;
    AppuntiQt& operator=(const AppuntiQt&) = delete;

    bool HaTesto() const override;
    std::string Testo() const override;
    std::string Inizio(std::size_t byte) const override;
    void ImpostaTesto(const std::string& testo) override;
    void Svuota() override;
    void NienteIncollato() override;
    bool TestoInArrivo() const override;

private:
    // What is known of the clipboard: its text, or none; and whether it held a text longer than the program takes.
    struct Noto {
        std::shared_ptr<const TestoInByte> testo; // none: no text
        bool oltreIlLimite = false;
    };

    void Cambiamento();
    void Risposta(TestoAltrui testo);
    // What the program put on the clipboard itself, known as it was put.
    void Posto(std::shared_ptr<const TestoInByte> testo);
    const TestoInByte* Leggi() const;

    // Empty while nothing is known.
    mutable std::optional<Noto> noto_;
    // The question to the program that holds the clipboard, on an X11 desktop; elsewhere Qt reads without waiting.
    std::unique_ptr<DomandaAppunti> domanda_;
    bool ponendo_ = false;          // the program itself is putting a text on the clipboard, or emptying it
    mutable bool avvisato_ = false; // the user was told why a paste found nothing, since the clipboard last changed
};
