/*
 * Paints two antialiased lamps on a transparent pixmap through one shared routine, so the open and
 * closed pictures differ only in which lamp gets its colour.
 */
#include "seriallink/qt/ImmaginiPorta.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int Larghezza = 36;
constexpr int Altezza = 16;

void Lampada(QPainter& p, QPointF centro, QColor colore) {
    // The gradient starts 2 pixels left of and above the centre, which puts the highlight there.
    QRadialGradient g(centro - QPointF(2, 2), 8);
    g.setColorAt(0, colore.lighter(170));
    g.setColorAt(1, colore);
    p.setBrush(g);
    p.setPen(QPen(colore.darker(180), 1));
    p.drawEllipse(centro, 6.5, 6.5);
}

QPixmap Immagine(bool aperta) {
    QPixmap pixmap(Larghezza, Altezza);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grigio(150, 150, 150);
    Lampada(p, QPointF(9, 8), aperta ? QColor(30, 170, 40) : grigio);
    Lampada(p, QPointF(27, 8), aperta ? grigio : QColor(200, 30, 30));
    return pixmap;
}

} // namespace

QPixmap ImmaginePortaAperta() {
    return Immagine(true);
}

QPixmap ImmaginePortaChiusa() {
    return Immagine(false);
}
