#include "mainwindow/FrmPrincipale.h"

#include "model/ServiziVista.h"

FrmPrincipale::FrmPrincipale(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(TitoloApplicazione));
    resize(900, 600);
}
