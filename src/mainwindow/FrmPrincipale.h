// The main window.
#pragma once

#include <QMainWindow>

class FrmPrincipale : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmPrincipale(QWidget* parent = nullptr);
};
