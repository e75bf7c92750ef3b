// The program's message box: Qt's own, made to fit the screen it appears on. A text taller than the screen's room
// would push the buttons off the screen, out of a mouse user's reach; such a text is shown whole in a read-only
// scrolling field where Qt placed it, above the buttons, and the box takes the screen's height. A box that fits is
// left just as Qt lays it out.
#pragma once

#include <QMessageBox>

class QLabel;
class QPlainTextEdit;

class FinestraMessaggio : public QMessageBox {
    Q_OBJECT
public:
    FinestraMessaggio(Icon icona, const QString& titolo, const QString& testo, StandardButtons pulsanti,
                      QWidget* padre);

protected:
    // Qt sizes the box to its text as it shows it; the fit to the screen follows.
    void showEvent(QShowEvent* evento) override;

private:
    void EntraNelloSchermo();
    void MettiInScorrimento(QLabel& etichetta, QSize misura);
    void Posiziona();

    QPlainTextEdit* scorrimento_ = nullptr;
};
