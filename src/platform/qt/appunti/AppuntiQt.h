// The desktop's clipboard, as plain text. The command states ask for the text after every selection change: the text
// is kept until the clipboard changes hands, as Qt's text, whose characters are shared rather than copied; only what is
// asked of it is converted. On an X11 desktop the text another program holds is asked of it without waiting
// (DomandaAppunti.h): until its answer comes the clipboard counts as holding no text, and the windows are told when it
// comes. The text the program put there itself is known as it was put.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "platform/Appunti.h"

class DomandaAppunti;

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

private:
    void Cambiamento();
    void Risposta(std::optional<QString> testo);
    // What the program put on the clipboard itself, known as it was put.
    void Posto(std::optional<QString> testo);
    const std::optional<QString>& Leggi() const;

    // Empty while nothing is known; otherwise the text, or no text.
    mutable std::optional<std::optional<QString>> noto_;
    // The question to the program that holds the clipboard, on an X11 desktop; elsewhere Qt reads without waiting.
    std::unique_ptr<DomandaAppunti> domanda_;
    bool ponendo_ = false; // the program itself is putting a text on the clipboard, or emptying it
};
