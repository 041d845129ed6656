// SPDX-License-Identifier: GPL-3.0-or-later
#include "despedida.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <iterator>

#include "color.h"

namespace arte {
namespace {

// The picture's size comes from the header, so the caller and the drawing agree on it.
constexpr int W = kAnchoDespedida, H = kAltoDespedida;

// The sheet's letters: GRACIAS across the fifth row, ADIOS down the last
// column, the two sharing their S.
constexpr const char* kFilas[] = {
    "SOLTEMA", "LUNAPED", "MARPOLI", "TIERRAO", "GRACIAS", "VELANUS",
};
// These must match kFilas: six strings of seven letters each, since Hoja reads kFilas[f][c] within
// these bounds.
constexpr int kColumnas = 7, kFilasHoja = 6;
// With 26-pixel cells the grid is 182 by 156 pixels.
constexpr double kCelda = 26;

// The image is RGB32 with no transparency to fall back on, so the gradient first covers every
// pixel, and the sun and stars are painted over it.
void Cielo(QPainter& p) {
    QLinearGradient cielo(0, 0, 0, H);
    cielo.setColorAt(0, QColor(255, 196, 140));
    cielo.setColorAt(0.5, QColor(250, 170, 170));
    cielo.setColorAt(1, QColor(170, 150, 220));
    p.fillRect(QRect(0, 0, W, H), cielo);
    // A low sun glowing behind the sheet.
    QRadialGradient sol(QPointF(W * 0.72, H * 0.2), 120);
    sol.setColorAt(0, QColor(255, 245, 200, 230));
    sol.setColorAt(0.35, QColor(255, 225, 170, 120));
    sol.setColorAt(1, QColor(255, 225, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sol);
    p.drawEllipse(QPointF(W * 0.72, H * 0.2), 120, 120);
    // Little stars of confetti.
    const QPointF puntos[] = {{28, 30},  {70, 62},   {300, 40}, {320, 120},
                              {36, 250}, {310, 290}, {60, 170}};
    const QColor colores[] = {{255, 255, 255}, {255, 240, 120}, {255, 255, 255}, {255, 240, 120},
                              {255, 255, 255}, {255, 240, 120}, {255, 255, 255}};
    // puntos and colores pair by index; both hold seven entries.
    for (std::size_t i = 0; i < std::size(puntos); ++i) {
        p.setBrush(colores[i]);
        QPainterPath estrella;
        // Eight vertices at 45-degree steps alternate between radius 7 and 2.2. The long ones at
        // 0, 90, 180 and 270 degrees make a four-pointed star.
        for (int k = 0; k < 8; ++k) {
            const double r = k % 2 == 0 ? 7 : 2.2;
            const double a = kPi / 4 * k;
            const QPointF q = puntos[i] + QPointF(r * std::cos(a), r * std::sin(a));
            if (k == 0)
                estrella.moveTo(q);
            else
                estrella.lineTo(q);
        }
        estrella.closeSubpath();
        p.drawPath(estrella);
    }
}

// Centre of a cell in sheet coordinates; for example, column 6 and row 4 give (169, 117).
QPointF Centro(int columna, int fila) {
    return {(columna + 0.5) * kCelda, (fila + 0.5) * kCelda};
}

void Marca(QPainter& p, QPointF desde, QPointF hasta, const QColor& color) {
    // The round cap reaches past both centres, so the mark, 0.72 of a cell (about 18.7 pixels)
    // thick, covers the end letters whole.
    p.setPen(QPen(color, kCelda * 0.72, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(desde, hasta);
}

// The sheet in its own coordinates: the grid at the origin.
void Hoja(QPainter& p) {
    // The paper extends 18 units past the grid on each side: a rectangle of 218 by 192 starting at
    // (-18, -18).
    const double ancho = kColumnas * kCelda, alto = kFilasHoja * kCelda;
    const QRectF papel(-18, -18, ancho + 36, alto + 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 60, 70));
    // The shadow is drawn first, offset by (6, 7), so the paper then covers all of it but its
    // lower right edge.
    p.drawRoundedRect(papel.translated(6, 7), 4, 4);
    p.setBrush(QColor(255, 253, 245));
    p.drawRoundedRect(papel, 4, 4);
    p.setPen(QPen(QColor(40, 40, 60), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-6, -6, ancho + 12, alto + 12));

    // Row 4 spells GRACIAS and column 6, read downwards over rows 0 to 4, spells ADIOS. The marks
    // go down before the letters, so the translucent strokes lie under the text, and cell (6, 4)
    // gets both colours.
    Marca(p, Centro(0, 4), Centro(6, 4), QColor(230, 40, 40, 120));
    Marca(p, Centro(6, 0), Centro(6, 4), QColor(255, 200, 0, 150));

    QFont fuente(QStringLiteral("Arial"));
    // int(26 * 0.7) gives an 18-pixel font.
    fuente.setPixelSize(int(kCelda * 0.7));
    fuente.setBold(true);
    p.setFont(fuente);
    p.setPen(QColor(35, 35, 55));
    for (int f = 0; f < kFilasHoja; ++f)
        for (int c = 0; c < kColumnas; ++c)
            p.drawText(QRectF(c * kCelda, f * kCelda, kCelda, kCelda), Qt::AlignCenter,
                       QString(QLatin1Char(kFilas[f][c])));
}

// A yellow pencil with its point towards the lower left.
void Lapiz(QPainter& p) {
    // In its own coordinates the body runs from x = 0 to 170, the point reaches x = -28, and the
    // ferrule and eraser add 30 past the body.
    const double largo = 170, grueso = 16;
    p.setPen(QPen(QColor(90, 60, 20), 1.2));
    QLinearGradient cuerpo(0, -grueso / 2, 0, grueso / 2);
    cuerpo.setColorAt(0, QColor(255, 220, 90));
    cuerpo.setColorAt(0.5, QColor(250, 190, 40));
    cuerpo.setColorAt(1, QColor(210, 140, 20));
    p.setBrush(cuerpo);
    p.drawRect(QRectF(0, -grueso / 2, largo, grueso));
    // The wood and the lead.
    QPainterPath punta;
    punta.moveTo(0, -grueso / 2);
    punta.lineTo(-28, 0);
    punta.lineTo(0, grueso / 2);
    punta.closeSubpath();
    p.setBrush(QColor(240, 205, 160));
    p.drawPath(punta);
    QPainterPath mina;
    mina.moveTo(-19, -grueso * 0.17);
    mina.lineTo(-28, 0);
    mina.lineTo(-19, grueso * 0.17);
    mina.closeSubpath();
    p.setBrush(QColor(50, 50, 60));
    p.drawPath(mina);
    // The ferrule and the eraser.
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(largo, -grueso / 2, 14, grueso));
    p.setBrush(QColor(240, 130, 150));
    p.drawRoundedRect(QRectF(largo + 14, -grueso / 2, 16, grueso), 4, 4);
}

} // namespace

// Layers are painted back to front. save and restore around each translate and rotate keep one
// object's placement from affecting the next.
QImage Despedida() {
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Cielo(p);

    p.save();
    p.translate(92, 70);
    p.rotate(-5);
    Hoja(p);
    p.restore();

    p.save();
    p.translate(150, 286);
    p.rotate(-18);
    Lapiz(p);
    p.restore();
    return img;
}

} // namespace arte
