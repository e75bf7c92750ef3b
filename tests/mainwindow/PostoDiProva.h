// The fixture of the tests of the user's place: the small list open in a real window, keys pressed on the widget
// that has the keyboard as a user's are, and the place of each view read as the user sees it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

#include "DialogoModale.h"
#include "FinestraDiProva.h"

class PostoDiProva : public FinestraDiProva {
protected:
    using Righe = std::vector<int>;

    void SetUp() override;
    // A key pressed and released on the widget that has the keyboard.
    static void Tasto(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // The view shown and given the keyboard, in the main window in front again (a dialog may have had it).
    void Fuoco(Vista v);
    // Whether the row is on screen in its view.
    bool InVista(Vista v, int riga);
    // The fixture's list with n channels named "Ch 1" to "Ch n" in place of its own, as an opened list.
    void ListaLunga(int n);
    // A third favourite group, "Terzo", with the first six channels as its entries, in the views and the undo base.
    void GruppoTerzo();
    // The fixture's list opened again with "Terzo", current, its second entry current: the user starts in a group, so
    // that the places a command does not touch are checked too.
    void ListaConTerzoGruppo();
    // Row riga alone selected and current, in view, as a click on it leaves it, and the keyboard on its view.
    void Clic(Vista v, int riga);
    // The place of a view: its current row and its selected rows.
    std::pair<int, Righe> Posto(Vista v);
    // A click of the mouse on row riga of a view, with the keys held, through the application as the user's.
    void ClicMouse(Vista v, int riga, Qt::KeyboardModifiers modificatori = Qt::NoModifier);

    // The selected rows of the view dragged over it and dropped on row riga, as the mouse drags them.
    void Trascina(Vista v, int riga);

    // A click of the mouse on a widget, through the application.
    static void Clicca(QWidget* w, QPoint punto = {});
    // The next dialog of its class is acted on by azione, which closes it.
    template <class T = QDialog> static void NelDialogo(std::function<void(T&)> azione) {
        QuandoAppare<T>([azione](T& d) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&d] { return QApplication::focusWidget() && d.isAncestorOf(QApplication::focusWidget()); }));
            azione(d);
        });
    }
    // The name field of an editor takes a new name, and its Ok is clicked.
    static void NuovoNomeEOk(QDialog& d);
};
