// The name-length dialog of the name normalisation: a length from 1 to 254, into LunghezzaNomi (0 when
// cancelled).
#pragma once

#include "editing/DialogoEditor.h"

class QLineEdit;

class FrmLenNome : public DialogoEditor {
    Q_OBJECT
public:
    explicit FrmLenNome(QWidget* parent = nullptr);

protected:
    void Conferma() override;

private:
    QLineEdit* tLenNome_;
};
