#include "platform/qt/ACapoAgliSpazi.h"

#include <QTextBoundaryFinder>

QString ACapoSoloAgliSpazi(const QString& testo) {
    QString unito;
    unito.reserve(testo.size() + testo.size() / 8);
    QTextBoundaryFinder rottura(QTextBoundaryFinder::Line, testo);
    qsizetype copiato = 0;
    for (qsizetype p = rottura.toNextBoundary(); p > 0 && p < testo.size(); p = rottura.toNextBoundary()) {
        if (testo[p - 1].isSpace() || rottura.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak)) continue;
        unito += QStringView(testo).sliced(copiato, p - copiato);
        unito += GiuntaParole;
        copiato = p;
    }
    unito += QStringView(testo).sliced(copiato);
    return unito;
}
