// The name of a favourite group: a new, empty group (MODO_INSERISCI) or the new name of group gruppo
// (MODO_MODIFICA). The dialog stores the name itself, marks the list modified and reports through OkPreferito.
#pragma once

#include "selection/DialogoNome.h"

class FrmModPreferito : public DialogoNome {
    Q_OBJECT
public:
    explicit FrmModPreferito(int gruppo, QWidget* padre = nullptr);

protected:
    bool Accetta(const std::string& nome) override;

private:
    const int gruppo_;
};
