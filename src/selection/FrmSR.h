// The symbol-rate list: every distinct symbol rate of the satellite transponders, in order of first appearance.
// Rows are chosen by hand or by a search for one value or a range; its context menu, a double click or Enter
// select in the main window every transponder that uses the chosen rates. The window never changes the list.
#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class VistaLista;

class FrmSR : public QDialog {
    Q_OBJECT
public:
    explicit FrmSR(QWidget* padre = nullptr);

    void TRicercaDa_Change();
    void BRicercaSR_Click();
    void Mnu_SelezionaTransponderSR_Click();
    void ListaSR_MouseDown(const QPoint& punto);
    void Mnu_File_Click();
    void BChiudi_Click();

    const std::vector<std::int16_t>& TabSR() const { return tabSR_; }

    QLabel* Label1;
    VistaLista* ListaSR;
    QLabel* LabNumSR;
    QLabel* LabRicercaSR;
    QLineEdit* TRicercaDa;
    QLineEdit* TRicercaA;
    QPushButton* BRicercaSR;
    QPushButton* BChiudi;
    QMenu* Mnu_File;
    QAction* Mnu_SelezionaTransponderSR;

private:
    void CreaControlli();
    std::vector<int> RigheScelte() const;

    std::vector<std::int16_t> tabSR_;
};
