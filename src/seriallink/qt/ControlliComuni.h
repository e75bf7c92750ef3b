// The controls both decoder transfer windows have: the port list, the port's picture, the progress bar with its
// percentage and the Start, Stop and Exit buttons, made and laid out once. A window derives from it, so that the
// controls keep their names in the window's code.
#pragma once

#include <QString>

#include "platform/qt/widget/Nominato.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

// A language label as the window toolkit's text.
QString TestoFinestra(int etichetta);

class ControlliComuniTrasferimento {
protected:
    // Makes the controls (no parent yet: the window's layout takes them) and their two rows.
    void CreaControlliComuni();
    // The texts of Start, Stop and Exit.
    void TestiPulsanti();
    // The picture of an open or closed port.
    void MostraImmaginePorta(bool aperta);
    // The bar at percentuale and the label with the value the bar took.
    void MostraPercentuale(int percentuale);

    QComboBox* CComm = nullptr;
    QLabel* Image1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LabPercentuale = nullptr;
    QPushButton* BInizia = nullptr;
    QPushButton* BFerma = nullptr;
    QPushButton* BEsci = nullptr;
    QHBoxLayout* rigaProgresso_ = nullptr; // the bar and its percentage; a window may add to its end
    QHBoxLayout* rigaPulsanti_ = nullptr;  // Start, Stop and Exit on the right
    bool immagineAperta_ = false;
};
