#include "platform/qt/finestre/CorpoScorrevole.h"

CorpoScorrevole::CorpoScorrevole(QWidget* corpo, QWidget* padre) : QScrollArea(padre), corpo_(corpo) {
    setObjectName(QStringLiteral("CorpoScorrevole"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The keyboard goes from field to field of the body, never to the area; the field it reaches is scrolled into
    // view.
    setFocusPolicy(Qt::NoFocus);
    // The body enters the scrolling part as the dialog shows: the area would take the body's sizes at once, before
    // the dialog gives the body's parts their texts, and the dialog would size itself by those.
    corpo_->setParent(this);
}

void CorpoScorrevole::showEvent(QShowEvent* evento) {
    if (!widget()) setWidget(corpo_);
    QScrollArea::showEvent(evento);
}

QSize CorpoScorrevole::sizeHint() const {
    const int bordo = 2 * frameWidth();
    return corpo_->sizeHint().expandedTo(corpo_->minimumSize()) + QSize(bordo, bordo);
}

QSize CorpoScorrevole::minimumSizeHint() const {
    const int bordo = 2 * frameWidth();
    return {corpo_->minimumSizeHint().expandedTo(corpo_->minimumSize()).width() + bordo,
            QScrollArea::minimumSizeHint().height()};
}
