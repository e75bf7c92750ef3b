// The desktop's clipboard, as plain text. The command states ask for the text after every selection change, and on
// X11 each question is a round trip to the program that owns the clipboard: the text is kept until the clipboard
// reports a change, as Qt's text, whose characters are shared rather than copied; only what is asked of it is
// converted.
#pragma once

#include <QMetaObject>
#include <QString>

#include <optional>

#include "platform/Appunti.h"

class AppuntiQt : public IAppunti {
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
    // Empty while nothing is known; otherwise the text, or no text.
    mutable std::optional<std::optional<QString>> noto_;
    QMetaObject::Connection cambiamento_;

    const std::optional<QString>& Leggi() const;
};
