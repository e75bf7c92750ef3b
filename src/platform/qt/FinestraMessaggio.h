// The program's message box: Qt's own, made to fit the screen it appears on, with its lines broken at blanks only.
// A text taller than the screen's room would push the buttons off the screen, out of a mouse user's reach; such a
// text is shown whole in a read-only scrolling field where Qt placed it, above the buttons, and the box takes the
// screen's height. A text that Qt wraps is shown by a label of the box's own that breaks its lines at blanks only,
// so that an address or a path stays on one line (ACapoAgliSpazi.h), and what the user copies of it is the text as
// given: the box keeps the width Qt gave it, or takes the width its widest word needs, as far as the screen's room
// allows its frame; a word wider than that breaks within the box. A box whose text needs neither is left just as Qt
// lays it out.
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
    // Qt sizes the box to its text as it shows it; the breaks at blanks and the fit to the screen follow.
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* TestoMostrato() const;
    void ACapoAgliSpazi();
    int RigaDelTesto(const QLabel& etichetta) const;
    void EntraNelloSchermo();
    void MettiInScorrimento(QLabel& etichetta, QSize misura);
    bool Sostituisci(QWidget& parte, QWidget& nuova);
    void Posiziona();

    QLabel* righe_ = nullptr;
    QPlainTextEdit* scorrimento_ = nullptr;
};
