// The colour dialog: Qt's own (never the desktop's native one, so every desktop shows the same dialog and tests
// can drive it), opened at a given colour, with the custom colours shown.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

// The colour chosen, or nullopt when the dialog was cancelled.
std::optional<QColor> ScegliColore(QWidget* padre, const QString& titolo, const QColor& iniziale);
