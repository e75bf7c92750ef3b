// The fixture of the tests that open every dialog as the user opens it, over the small list: a decoder window finds
// no decoder behind its port, the web import offers one page of its own (which cannot be fetched). The openers say
// what the user does in the main window.
#pragma once

#include <functional>
#include <vector>

#include "FinestraDiProva.h"

// What the user does to open a dialog.
using Apertura = std::function<void()>;

class DialoghiDiProva : public FinestraDiProva {
protected:
    void SetUp() override;

    // The view shown with the rows selected (the last one current) and the keyboard, in the main window in front.
    void InVista(Vista v, const std::vector<int>& righe);

    // A key in a view with the rows selected.
    Apertura ConTasto(Vista v, std::vector<int> righe, int tasto);
    // A command of the menus with the rows of a view selected.
    Apertura ConComando(Vista v, std::vector<int> righe, const char* nome);
    // A key of the window.
    Apertura ConTastoFinestra(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
};
