#include <QApplication>

#include "mainwindow/FrmPrincipale.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FrmPrincipale finestra;
    finestra.show();
    return app.exec();
}
