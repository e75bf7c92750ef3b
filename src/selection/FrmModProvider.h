// The name of a provider, asked by the provider manager for a new provider (MODO_INSERISCI) or a rename
// (MODO_MODIFICA). It edits the working record TmpProvider only and reports through OkProvider; the manager
// decides what becomes of the name.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmModProvider : public QDialog {
    Q_OBJECT
public:
    explicit FrmModProvider(QWidget* padre = nullptr);

    void BOk_Click();
    void BAnnulla_Click();

    QLabel* Label1;
    QLineEdit* TNome;
    QPushButton* BOk;
    QPushButton* BAnnulla;
};
