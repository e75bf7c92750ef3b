#include "support/qt/TestoDelMessaggio.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "platform/qt/ACapoAgliSpazi.h"

namespace {

bool Aggiunto(QChar c) {
    return c == GiuntaParole || c == SpazioNullo;
}

} // namespace

QString SenzaAggiunte(QString mostrato) {
    mostrato.removeIf(Aggiunto);
    return mostrato;
}

const QLabel* EtichettaMostrata(const QMessageBox& box) {
    for (const auto* etichetta : box.findChildren<QLabel*>())
        if (etichetta->isVisible() && SenzaAggiunte(etichetta->text()) == SenzaAggiunte(box.text())) return etichetta;
    return nullptr;
}

QList<qsizetype> PuntiDiRottura(const QString& mostrato) {
    QList<qsizetype> punti;
    QTextBoundaryFinder rottura(QTextBoundaryFinder::Line, mostrato);
    qsizetype aggiunti = 0, contati = 0;
    for (qsizetype p = rottura.toNextBoundary(); p > 0 && p < mostrato.size(); p = rottura.toNextBoundary()) {
        for (; contati < p; ++contati)
            aggiunti += Aggiunto(mostrato[contati]) ? 1 : 0;
        if (!rottura.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak)) punti.push_back(p - aggiunti);
    }
    return punti;
}

bool SiSpezzaDentro(const QString& mostrato, const QString& parte) {
    const QString testo = SenzaAggiunte(mostrato);
    const QList<qsizetype> punti = PuntiDiRottura(mostrato);
    for (qsizetype inizio = testo.indexOf(parte); inizio >= 0; inizio = testo.indexOf(parte, inizio + 1)) {
        const auto dopo = std::upper_bound(punti.begin(), punti.end(), inizio);
        if (dopo != punti.end() && *dopo < inizio + parte.size()) return true;
    }
    return false;
}

::testing::AssertionResult TuttoInVista(const QLabel& etichetta) {
    // A label's smallest size holds the widest part it cannot break (the whole of each line, when it does not wrap).
    const int larghezza = etichetta.minimumSizeHint().width();
    if (etichetta.width() < larghezza)
        return ::testing::AssertionFailure()
               << "the text is cut at the label's side: " << etichetta.width() << " of " << larghezza << " pixels";
    const int altezza =
        etichetta.wordWrap() ? etichetta.heightForWidth(etichetta.width()) : etichetta.sizeHint().height();
    if (etichetta.height() < altezza)
        return ::testing::AssertionFailure() << "the text is cut: " << etichetta.height() << " of " << altezza;
    return ::testing::AssertionSuccess();
}
