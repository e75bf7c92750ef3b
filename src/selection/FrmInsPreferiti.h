// Adding channels to the favourite group selected in the main window: the channels not yet in the group, narrowed
// to a satellite and a transponder if wished; the ticked ones join the end of the group, in the list's order.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class ListaOrdinabile;
class VistaLista;

class FrmInsPreferiti : public QDialog {
    Q_OBJECT
public:
    // gruppo: the index of the group in TabPreferiti.
    explicit FrmInsPreferiti(int gruppo, QWidget* padre = nullptr);

    void AbilitaOk();
    void CSatellite_Click();
    void CTransponder_Click();
    void ListaInsPreferiti_DblClick();
    // Enter in the list: every selected row changes its tick.
    void ListaInsPreferiti_Invio();
    void BOk_Click();
    void BAnnulla_Click();

    ListaOrdinabile& Righe() const { return *righe_; }

    QLabel* Label1;
    VistaLista* ListaInsPreferiti;
    QPushButton* BOk;
    QPushButton* BAnnulla;
    QLabel* Label2;
    QComboBox* CSatellite;
    QLabel* Label3;
    QComboBox* CTransponder;

private:
    void CreaControlli();
    void CreaColonne();

    int gruppo_;
    ListaOrdinabile* righe_ = nullptr;
};
