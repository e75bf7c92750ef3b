// The name of a provider, asked by the provider manager for a new provider (MODO_INSERISCI) or a rename
// (MODO_MODIFICA). It edits the working record TmpProvider only and reports through OkProvider; the manager
// decides what becomes of the name.
#pragma once

#include "selection/DialogoNome.h"

class FrmModProvider : public DialogoNome {
    Q_OBJECT
public:
    explicit FrmModProvider(QWidget* padre = nullptr);

protected:
    bool Accetta(const std::string& nome) override;
};
