#include "mainwindow/IconeViste.h"

#include <QPainter>

#include <array>

namespace {

// A 3 by 5 pixel font for the digits and the "T": each row is three bits, the leftmost the highest. Drawn
// pixel by pixel it stays sharp at 16 by 16, whatever fonts the system has.
constexpr std::array<std::array<int, 5>, 11> Glifi = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
    {7, 2, 2, 2, 2},
}};
constexpr int GlifoT = 10;
constexpr int Scala = 2; // each font pixel is a 2 by 2 square

void DisegnaGlifo(QPainter& p, int glifo, int x, int y, const QColor& colore) {
    for (int riga = 0; riga < 5; ++riga)
        for (int col = 0; col < 3; ++col)
            if (Glifi[glifo][riga] & (4 >> col)) p.fillRect(x + col * Scala, y + riga * Scala, Scala, Scala, colore);
}

QPixmap Distintivo(const QColor& fondo, const QColor& testo, const std::vector<int>& glifi) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Outline with the four corner pixels left transparent.
    p.drawRect(1, 0, 14, 16);
    p.drawRect(0, 1, 16, 14);
    p.setBrush(fondo);
    p.drawRect(1, 1, 14, 14);
    const int larghezza = static_cast<int>(glifi.size()) * 3 * Scala + (static_cast<int>(glifi.size()) - 1);
    int x = (16 - larghezza) / 2;
    const int y = (16 - 5 * Scala) / 2;
    for (int g : glifi) {
        DisegnaGlifo(p, g, x, y, testo);
        x += 3 * Scala + 1;
    }
    return pm;
}

std::vector<int> Cifre(int n) {
    return n < 10 ? std::vector<int>{n} : std::vector<int>{n / 10, n % 10};
}

} // namespace

const std::vector<QPixmap>& IconeSatelliti() {
    static const std::vector<QPixmap> icone = [] {
        struct Gruppo {
            QColor fondo, testo;
        };
        const Gruppo gruppi[] = {
            {QColor(0, 224, 0), Qt::black},
            {QColor(255, 0, 0), Qt::white},
            {QColor(0, 224, 224), Qt::black},
            {QColor(224, 0, 224), Qt::white},
        };
        std::vector<QPixmap> v;
        v.reserve(NumIconeSatelliti);
        for (const auto& g : gruppi)
            for (int n = 1; n <= 64; ++n)
                v.push_back(Distintivo(g.fondo, g.testo, Cifre(n)));
        v.push_back(Distintivo(QColor(0, 0, 255), Qt::white, {GlifoT}));
        v.push_back(Distintivo(QColor(128, 0, 0), Qt::white, {GlifoT}));
        return v;
    }();
    return icone;
}
