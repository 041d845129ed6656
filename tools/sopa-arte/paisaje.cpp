// SPDX-License-Identifier: GPL-3.0-or-later
#include "paisaje.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "color.h"

namespace arte {
namespace {

constexpr int W = 800, H = 600;

// A line of hills: a sum of waves with whole numbers of periods across the
// picture, so its two ends meet.
QPainterPath Colinas(double base, double alto, int f1, int f2, double fase) {
    QPainterPath p;
    p.moveTo(0, H);
    for (int x = 0; x <= W; x += 4) {
        const double u = double(x) / W;
        const double y = base - alto * (0.6 * Onda(f1 * u + fase) + 0.4 * Onda(f2 * u + 2 * fase));
        p.lineTo(x, y);
    }
    p.lineTo(W, H);
    p.closeSubpath();
    return p;
}

// A cloud made of overlapping puffs, drawn again one width to either side so
// a cloud crossing an edge shows its other half on the opposite one.
void Nube(QPainter& p, double x, double y, double tam) {
    static constexpr double kBolas[][3] = {
        {0, 0, 1.0}, {0.9, 0.15, 0.8}, {-0.9, 0.2, 0.75}, {0.4, -0.45, 0.75}, {-0.35, -0.35, 0.65}};
    for (double corrido : {-double(W), 0.0, double(W)})
        for (const auto& b : kBolas) {
            const QPointF c(x + corrido + b[0] * tam, y + b[1] * tam);
            QRadialGradient g(c, b[2] * tam);
            g.setColorAt(0, QColor(255, 255, 255, 230));
            g.setColorAt(0.7, QColor(255, 255, 255, 150));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(g);
            p.drawEllipse(c, b[2] * tam, b[2] * tam);
        }
}

} // namespace

QImage Paisaje() {
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QLinearGradient cielo(0, 0, 0, H);
    cielo.setColorAt(0, QColor(150, 200, 245));
    cielo.setColorAt(0.55, QColor(205, 228, 248));
    cielo.setColorAt(1, QColor(250, 236, 210));
    p.fillRect(img.rect(), cielo);

    // A soft sun glow that fades out well before the edges.
    QRadialGradient sol(QPointF(W * 0.5, H * 0.3), 230);
    sol.setColorAt(0, QColor(255, 248, 215, 255));
    sol.setColorAt(0.25, QColor(255, 240, 200, 160));
    sol.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(sol);
    p.drawEllipse(QPointF(W * 0.5, H * 0.3), 230, 230);

    Nube(p, 130, 110, 42);
    Nube(p, 560, 70, 34);
    Nube(p, 760, 190, 28);
    Nube(p, 350, 210, 24);

    struct Capa {
        double base, alto;
        int f1, f2;
        double fase;
        QColor arriba, abajo;
    };
    const Capa kCapas[] = {
        {380, 40, 2, 5, 0.1, QColor(176, 212, 200), QColor(196, 224, 206)},
        {440, 36, 3, 4, 0.6, QColor(150, 204, 150), QColor(180, 222, 168)},
        {510, 30, 2, 7, 0.35, QColor(128, 192, 112), QColor(170, 214, 140)},
    };
    for (const Capa& c : kCapas) {
        QLinearGradient g(0, c.base - c.alto, 0, H);
        g.setColorAt(0, c.arriba);
        g.setColorAt(1, c.abajo);
        p.setBrush(g);
        p.drawPath(Colinas(c.base, c.alto, c.f1, c.f2, c.fase));
    }
    return img;
}

} // namespace arte
