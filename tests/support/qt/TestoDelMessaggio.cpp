/*
 * Reads texts back from the program's widgets and compares them by line, by word and by size. The
 * string checks need no widget, so they work on lines taken from any of the readers. The size
 * check asks the label's own layout for what it needs and reports the shortfall in pixels.
 */
#include "support/qt/TestoDelMessaggio.h"

#include <QLabel>
#include <QProgressDialog>
#include <QTextBlock>

#include <algorithm>

#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/finestre/TestoMessaggio.h"
#include "platform/qt/widget/EtichettaACapo.h"

QStringList RigheMostrate(const FinestraMessaggio& box) {
    QStringList righe;
    // A block is a paragraph of the document, so a line the view wraps by itself still counts as
    // one.
    for (QTextBlock riga = box.Campo().document()->firstBlock(); riga.isValid(); riga = riga.next())
        righe.push_back(riga.text());
    return righe;
}

bool ParolaIntera(const QString& riga, const QString& parte) {
    // In "catalog cat", "cat" at 0 fails because an "a" follows; the search resumes at 1 and finds
    // it at 8, ending the line.
    for (qsizetype p = riga.indexOf(parte); p >= 0; p = riga.indexOf(parte, p + 1)) {
        const qsizetype fine = p + parte.size();
        if ((p == 0 || riga[p - 1].isSpace()) && (fine == riga.size() || riga[fine].isSpace())) return true;
    }
    return false;
}

QString TestoDellEtichetta(const QProgressDialog& progresso) {
    const auto* etichetta = dynamic_cast<const EtichettaACapo*>(progresso.findChild<QLabel*>());
    return etichetta ? etichetta->Testo() : progresso.labelText();
}

bool SiSpezzaDentro(const QString& mostrato, const QString& parte) {
    const QStringList righe = mostrato.split(u'\n');
    // Joining with a blank makes "one two\nthree" contain "two three", which neither line holds.
    if (!righe.join(u' ').contains(parte)) return false;
    return !std::any_of(righe.begin(), righe.end(), [&](const QString& riga) { return riga.contains(parte); });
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
