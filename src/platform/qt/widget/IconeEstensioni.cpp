/*
 * Paints the icons with QPainter on a grid of 16 units scaled to the side asked for, so one set of
 * proportions serves every size. IconaEstensione lays down the page first, then the coloured band
 * over its foot, and above 16 pixels the dish and the lettering. PngIconaEstensione runs the same
 * drawing and encodes it in memory.
 */
#include "platform/qt/widget/IconeEstensioni.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Compares with lower case names, so the caller lowers the extension first; one not listed gets
// grey.
QColor ColoreEstensione(const QString& e) {
    if (e == "z47") return QColor(0, 140, 60);
    if (e == "qvs") return QColor(30, 90, 200);
    if (e == "wdb") return QColor(0, 130, 140);
    if (e == "qvp") return QColor(215, 110, 0);
    if (e == "ndp") return QColor(130, 50, 170);
    return QColor(90, 90, 90);
}

void DisegnaPagina(QPainter& p, const QRectF& pagina, qreal piega, qreal tratto) {
    QPainterPath bordo;
    bordo.moveTo(pagina.topLeft());
    bordo.lineTo(pagina.right() - piega, pagina.top());
    bordo.lineTo(pagina.right(), pagina.top() + piega);
    bordo.lineTo(pagina.bottomRight());
    bordo.lineTo(pagina.bottomLeft());
    bordo.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), tratto));
    p.setBrush(Qt::white);
    p.drawPath(bordo);

    // The flap lies on the inner side of the diagonal cut, and keeps the pen set for the outline.
    QPainterPath angolo;
    angolo.moveTo(pagina.right() - piega, pagina.top());
    angolo.lineTo(pagina.right() - piega, pagina.top() + piega);
    angolo.lineTo(pagina.right(), pagina.top() + piega);
    angolo.closeSubpath();
    p.setBrush(QColor(210, 210, 210));
    p.drawPath(angolo);
}

// A dish seen from the side with its feed arm, pointing up and to the right.
void DisegnaParabola(QPainter& p, const QRectF& zona, const QColor& colore) {
    const qreal l = std::min(zona.width(), zona.height());
    const QPointF c = zona.center();
    p.save();
    p.translate(c);
    p.rotate(-35);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: 180
    // degrees from 180 give the lower half of the ellipse. Its flat side falls at y = l * 0.1,
    // where the arm starts.
    p.drawChord(QRectF(-l * 0.45, -l * 0.2, l * 0.9, l * 0.6), 180 * 16, 180 * 16);
    p.setPen(QPen(colore, std::max<qreal>(1, l * 0.06)));
    p.drawLine(QPointF(0, l * 0.1), QPointF(0, -l * 0.32));
    p.drawEllipse(QPointF(0, -l * 0.36), l * 0.05, l * 0.05);
    p.restore();
}

} // namespace

const std::vector<int>& LatiIconeEstensioni() {
    static const std::vector<int> lati{16, 32, 48, 64, 128};
    return lati;
}

QImage IconaEstensione(const std::string& estensione, int lato) {
    const QString e = QString::fromStdString(estensione).toLower();
    QImage img(lato, lato, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, lato > 16);
    // One grid unit in pixels: at 32 pixels s is 2, and the page is 22 by 30 with its corner at
    // (5, 1).
    const qreal s = lato / 16.0;
    const qreal tratto = std::max<qreal>(1, s * 0.6);
    const QRectF pagina(2.5 * s, 0.5 * s, 11 * s, 15 * s);
    DisegnaPagina(p, pagina, 3.5 * s, tratto);

    const QColor colore = ColoreEstensione(e);
    const QRectF banda(pagina.left(), pagina.bottom() - (lato > 16 ? 5.5 : 5) * s, pagina.width(),
                       (lato > 16 ? 5.5 : 5) * s);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    // The outline's stroke is centred on the page's edge, so half of it lies inside; the band
    // stops short by that half and leaves it visible.
    p.drawRect(banda.adjusted(tratto / 2, 0, -tratto / 2, -tratto / 2));
    if (lato <= 16) return img;

    // The zone ends at 9.5 units from the top and the band starts at 10, which leaves half a unit
    // between them.
    DisegnaParabola(p, QRectF(pagina.left() + s, pagina.top() + 3 * s, pagina.width() - 3 * s, 6 * s),
                    QColor(110, 110, 120));
    QFont font;
    font.setBold(true);
    font.setPixelSize(static_cast<int>(4.2 * s));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(banda, Qt::AlignCenter, e.toUpper());
    return img;
}

std::vector<std::uint8_t> PngIconaEstensione(const std::string& estensione, int lato) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !IconaEstensione(estensione, lato).save(&buffer, "PNG")) return {};
    return std::vector<std::uint8_t>(png.begin(), png.end());
}
