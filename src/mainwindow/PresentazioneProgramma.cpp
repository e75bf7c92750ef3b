/*
 * Builds the program's version and credit lines and paints its picture in code, with no image
 * file. The overloads without arguments supply the version macros or today's year and pass them to
 * the ones that take values. The macros fall back to 1 and 0 when the build defines none.
 */
#include "mainwindow/PresentazioneProgramma.h"

#include <QDate>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

#ifndef VESTRELLE_VERSIONE_MAGGIORE
#define VESTRELLE_VERSIONE_MAGGIORE 1
#endif
#ifndef VESTRELLE_VERSIONE_MINORE
#define VESTRELLE_VERSIONE_MINORE 0
#endif

const char* const IndirizzoAssente = "non disponibile";

std::string TestoVersione(int maggiore, int minore) {
    std::string m = std::to_string(minore);
    // Pads on the left only when short: 2 becomes "02", while 12 and 123 stay as they are.
    if (m.size() < 2) m.insert(0, 2 - m.size(), '0');
    return std::to_string(maggiore) + "." + m;
}

std::string TestoVersione() {
    return TestoVersione(VESTRELLE_VERSIONE_MAGGIORE, VESTRELLE_VERSIONE_MINORE);
}

std::string RigaVersione() {
    return Cp1252AUtf8(TestiLabel[13]) + " " + TestoVersione();
}

std::string RigaCrediti(int annoCorrente) {
    constexpr int PrimoAnno = 2026;
    std::string anni = std::to_string(PrimoAnno);
    // A clock set before or in the first year gives that year alone; 2028 gives "2026-2028".
    if (annoCorrente > PrimoAnno) anni += "-" + std::to_string(annoCorrente);
    return "Editor di liste canali, " + anni;
}

std::string RigaCrediti() {
    return RigaCrediti(QDate::currentDate().year());
}

QPixmap ImmagineProdotto(int lato) {
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes are laid out on a 100 by 100 grid and scaled by s, so their proportions hold at any
    // size.
    const qreal s = lato / 100.0;

    QLinearGradient cielo(0, 0, 0, lato);
    cielo.setColorAt(0, QColor(20, 50, 120));
    cielo.setColorAt(1, QColor(60, 130, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(cielo);
    p.drawRoundedRect(QRectF(0, 0, lato, lato), 14 * s, 14 * s);

    // Waves from the satellite, upper right.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 200 - 50 * i), 4 * s, Qt::SolidLine, Qt::RoundCap));
        const qreal r = (14 + 11 * i) * s;
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
        // the lower left quarter, with radii 14, 25 and 36 and falling opacity.
        p.drawArc(QRectF(82 * s - r, 18 * s - r, 2 * r, 2 * r), 180 * 16, 90 * 16);
    }

    // The dish on its stand, turned towards the waves.
    p.save();
    p.translate(42 * s, 60 * s);
    p.rotate(-40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 238, 245));
    p.drawChord(QRectF(-32 * s, -14 * s, 64 * s, 40 * s), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(235, 238, 245), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 6 * s), QPointF(0, -24 * s));
    p.setBrush(QColor(255, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, -26 * s), 5 * s, 5 * s);
    // Drops the shift and rotation, so the stand below is drawn upright in picture coordinates.
    p.restore();
    p.setPen(QPen(QColor(235, 238, 245), 6 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44 * s, 66 * s), QPointF(44 * s, 88 * s));
    p.drawLine(QPointF(30 * s, 88 * s), QPointF(58 * s, 88 * s));
    return pm;
}
