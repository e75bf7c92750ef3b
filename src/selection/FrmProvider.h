// The provider manager: adds, renames, deletes and reorders (by dragging) the providers of the open list in a
// working copy that reaches the list only on Ok, when every channel finds its provider again by key. Its context
// menu selects in the main window the channels of the chosen providers.
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "selection/CopiaProvider.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TrascinaRighe;
class VistaLista;

class FrmProvider : public QDialog {
    Q_OBJECT
public:
    explicit FrmProvider(QWidget* padre = nullptr);

    void ListaProvider_Click();
    void BAggiungi_Click();
    void BModifica_Click();
    void BCancella_Click();
    // The right button at a point of the list: the row under it becomes the selection when it was not part of it.
    void ListaProvider_MouseDown(const QPoint& punto);
    void Mnu_File_Click();
    void ListaProvider_OLEDragDrop(int bersaglio);
    void Mnu_SelezionaCanaliPr_Click();
    void BOk_Click();
    void BAnnulla_Click();

    const CopiaProvider& Copia() const { return copia_; }

    QLabel* Label1;
    VistaLista* ListaProvider;
    QLabel* LabNumProvider;
    QPushButton* BAggiungi;
    QPushButton* BModifica;
    QPushButton* BCancella;
    QPushButton* BOk;
    QPushButton* BAnnulla;
    QMenu* Mnu_File;
    QAction* Mnu_SelezionaCanaliPr;

    // Shows the name dialog for TmpProvider; tests put a scripted one in its place.
    std::function<void(QWidget* padre)> MostraNome;

private:
    void CreaControlli();
    void Ridisegna();
    // The list's current row: its selected item, or the first selected row; 0 without a selection.
    int RigaCorrente() const;

    CopiaProvider copia_;
    TrascinaRighe* trascina_ = nullptr;
};
