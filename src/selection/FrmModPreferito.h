// The name of a favourite group: a new, empty group (MODO_INSERISCI) or the new name of group PreferitoCorrente
// (MODO_MODIFICA). The dialog stores the name itself, marks the list modified and reports through OkPreferito.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmModPreferito : public QDialog {
    Q_OBJECT
public:
    explicit FrmModPreferito(QWidget* padre = nullptr);

    void BOk_Click();
    void BAnnulla_Click();

    QLabel* Label1;
    QLineEdit* TNome;
    QPushButton* BOk;
    QPushButton* BAnnulla;
};
