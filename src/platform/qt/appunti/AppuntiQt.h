// The desktop's clipboard, as plain text. The command states ask for the text after every selection change: the text
// is kept until the clipboard changes hands, once, and only what is asked of it is converted: its head for the check
// that it is another copy's channels and for a field's paste, the whole for the command that reads it all. Another
// program's text is kept as its bytes came (TestoInByte.h), and goes, its memory with it, as the clipboard changes
// hands; a text of the program's own, put there through Qt, is kept as Qt holds it, shared with Qt, so that a change
// of the clipboard costs nothing that grows with the text. On an X11 desktop the text another program holds is asked
// of it without waiting (DomandaAppunti.h): until its answer comes the clipboard counts as holding no text, a paste
// can tell that the text is on its way (TestoInArrivo), and the windows are told when it comes. Qt tells every change
// of holder through the X server's XFIXES; where the X server has none, whoever reads the text (a paste, a menu that
// offers Paste, the rules that enable it) asks the X server who holds the clipboard, and a text known of another
// holder is dropped and the present one asked: the text known is always the present holder's.
// A question that ends without the holder's answer leaves the text not known, never taken for no text: one the end of
// the program's connection to the X server left unanswered is asked again at once, on the connection opened again;
// one that could not go (the connection could not be opened, the X server did not tell the names it needs) is made
// again at the next reading of the text; one that the holder or the X server left unanswered is asked again by the
// user's next paste (PrimaDiIncollare), and a paste that finds it so tells the user why (NienteIncollato). Reading the
// text does not ask a holder again: the command states read it at every key and selection, and a holder that fails
// every question would be asked at each of them.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "platform/appunti/Appunti.h"

class DomandaAppunti;
class TestoInByte;
struct TestoAltrui;
enum class Mancanza;

// Tells the windows that what the program knows of the clipboard changed: it changed hands, or the text another
// program holds came, or its question ended without it.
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
    bool TestoInArrivo() const override;
    void PrimaDiIncollare() override;
    bool TestoMancato() const override;
    void NienteIncollato() override;

private:
    // What is known of the clipboard: its text (another program's as its bytes came, or Qt's), or none; whether it
    // held a text longer than the program takes; or why the holder's text did not come.
    struct Noto {
        std::shared_ptr<const TestoInByte> altrui;
        std::optional<QString> diQt;
        bool oltreIlLimite = false;
        std::optional<Mancanza> mancanza;
        bool nonPartita = false; // the question could not go: no holder was asked

        bool HaTesto() const { return altrui || diQt; }
    };

    void Cambiamento();
    void Risposta(TestoAltrui testo);
    // What the program put on the clipboard itself, known as it was put.
    void Posto(std::optional<QString> testo);
    // What became known of the clipboard now: the user has not been told of it yet.
    void Sapere(Noto noto) const;
    // Asks the holder; a question that cannot go leaves the text not known, for the X server's reason.
    void Chiedi() const;
    const Noto& Leggi() const;

    // Empty while nothing is known.
    mutable std::optional<Noto> noto_;
    // The question to the program that holds the clipboard, on an X11 desktop; elsewhere Qt reads without waiting.
    std::unique_ptr<DomandaAppunti> domanda_;
    bool ponendo_ = false;          // the program itself is putting a text on the clipboard, or emptying it
    mutable bool avvisato_ = false; // the user was told why a paste found nothing, since this became known
};
