/*
 * Makes titles out of menu texts, and keeps a grid window wide enough for its title with a spacer
 * measured in the window's font.
 */
#include "platform/qt/finestre/TitoliFinestre.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

QString TitoloDaVoceMenu(const QString& testo) {
    QString titolo = testo.trimmed();
    while (titolo.endsWith('.'))
        titolo.chop(1);
    // Trimmed again for a blank before the dots: "Apri ..." gives "Apri".
    return titolo.trimmed();
}

int LarghezzaDelTitolo(const QWidget& finestra) {
    QFont grassetto = finestra.font();
    grassetto.setBold(true);
    constexpr int BarraDelTitolo = 160;
    // A bold title 200 pixels wide asks for 250 + 160 = 410.
    return QFontMetrics(grassetto).horizontalAdvance(finestra.windowTitle()) * 5 / 4 + BarraDelTitolo;
}

void AllargaPerIlTitolo(QWidget& finestra) {
    auto* griglia = qobject_cast<QGridLayout*>(finestra.layout());
    if (!griglia) return;
    griglia->addItem(new QSpacerItem(LarghezzaDelTitolo(finestra), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                     griglia->rowCount(), 0, 1, griglia->columnCount());
}
