// The body of a dialog, all but its row of buttons, in an area that scrolls when the screen is too small for it, so
// that the buttons stay in view below it. Where there is room the area is as large as the body, without frame or
// scroll bar: the dialog looks just as it would without it.
#pragma once

#include <QScrollArea>

class CorpoScorrevole : public QScrollArea {
    Q_OBJECT
public:
    // The area takes the body, which keeps its own layout; the body's margins are the dialog's to give.
    explicit CorpoScorrevole(QWidget* corpo, QWidget* padre = nullptr);

    // The body's own size, never below its minimum.
    QSize sizeHint() const override;
    // As low as a scrolling area may be, as wide as the body at its narrowest.
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* corpo_;
};
