// Driving the editors' dialogs in tests: the fields by name and focus moves as the user makes them (a modal
// dialog opened by a command is driven with support/qt/AttesaDialogo.h).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

template <class W> W* Campo(QWidget& dialogo, const char* nome) {
    W* w = dialogo.findChild<W*>(nome);
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Shows a dialog as the active window, so that focus moves behave as on screen.
inline void Mostra(QWidget& dialogo) {
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Moves the focus from one field to another and lets the deferred checks run.
inline void Sposta(QWidget* da, QWidget* a) {
    da->setFocus();
    QApplication::processEvents();
    a->setFocus();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Picks the entry shown again with the keyboard, as a user does who looks at the others: away from it and back.
inline void ScegliDiNuovo(QComboBox* campo) {
    campo->setFocus();
    const bool ultimo = campo->currentIndex() == campo->count() - 1;
    QTest::keyClick(campo, ultimo ? Qt::Key_Up : Qt::Key_Down);
    QTest::keyClick(campo, ultimo ? Qt::Key_Down : Qt::Key_Up);
}
