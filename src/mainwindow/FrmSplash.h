// The splash window: shown once, modally, when the main window is first activated. It presents the program and
// closes by itself 1200 ms after it is shown, or earlier at a key that types a character or a click anywhere but on
// the credit line.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

class FrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget* parent = nullptr);

    QTimer* Timer1() const { return timer1_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void Form_Load();
    QLabel* NuovaEtichetta(const char* nome);

    QTimer* timer1_ = nullptr;
    QLabel* crediti_ = nullptr;
};
