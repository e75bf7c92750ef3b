/*
 * Joins the process id and a running count with a colon: in process 412 the first key reads 412:1.
 */
#include "platform/qt/widget/ChiaveTrascinamento.h"

#include <QCoreApplication>

QByteArray NuovaChiaveTrascinamento() {
    static int chiavi = 0;
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(++chiavi);
}
