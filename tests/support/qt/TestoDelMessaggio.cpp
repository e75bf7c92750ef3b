#include "support/qt/TestoDelMessaggio.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>

#include "platform/qt/ACapoAgliSpazi.h"

const QLabel* EtichettaMostrata(const QMessageBox& box) {
    for (const auto* etichetta : box.findChildren<QLabel*>())
        if (etichetta->isVisible() && SenzaGiunture(etichetta->text()) == box.text()) return etichetta;
    return nullptr;
}

QList<qsizetype> PuntiDiRottura(const QString& mostrato) {
    QList<qsizetype> punti;
    QTextBoundaryFinder rottura(QTextBoundaryFinder::Line, mostrato);
    for (qsizetype p = rottura.toNextBoundary(); p > 0 && p < mostrato.size(); p = rottura.toNextBoundary())
        if (!rottura.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak))
            punti.push_back(p - mostrato.first(p).count(GiuntaParole));
    return punti;
}

bool SiSpezzaDentro(const QString& mostrato, const QString& parte) {
    const QString testo = SenzaGiunture(mostrato);
    const QList<qsizetype> punti = PuntiDiRottura(mostrato);
    for (qsizetype inizio = testo.indexOf(parte); inizio >= 0; inizio = testo.indexOf(parte, inizio + 1))
        for (qsizetype p : punti)
            if (p > inizio && p < inizio + parte.size()) return true;
    return false;
}
