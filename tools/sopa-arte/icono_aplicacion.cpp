// SPDX-License-Identifier: GPL-3.0-or-later
#include "icono_aplicacion.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>

namespace arte {
namespace {

// Drawn on a 256-unit square whatever the size.
constexpr double kUnidades = 256;

void Hoja(QPainter& p) {
    // A soft shadow, then the sheet with rounded corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(18, 22, 228, 228), 30, 30);
    QLinearGradient papel(0, 12, 0, 240);
    papel.setColorAt(0, QColor(255, 251, 236));
    papel.setColorAt(1, QColor(238, 226, 196));
    p.setBrush(papel);
    p.setPen(QPen(QColor(120, 90, 50), 6));
    p.drawRoundedRect(QRectF(12, 12, 228, 228), 28, 28);
}

// A word traced as the board traces it: a round start, a stroke that thins
// towards the last letter. One shape, filled once, so a translucent colour
// shows no seams.
void Trazo(QPainter& p, QPointF desde, QPointF hasta, double grueso, QColor color) {
    const double r0 = grueso * 0.62, r1 = grueso * 0.22;
    const QPointF eje = hasta - desde;
    const double largo = std::hypot(eje.x(), eje.y());
    const QPointF normal(-eje.y() / largo, eje.x() / largo);
    QPainterPath forma;
    forma.addEllipse(desde, r0, r0);
    QPainterPath fin;
    fin.addEllipse(hasta, r1, r1);
    QPainterPath cuerpo;
    cuerpo.addPolygon(QPolygonF({desde + normal * r0 * 0.8, hasta + normal * r1, hasta - normal * r1,
                                 desde - normal * r0 * 0.8}));
    cuerpo.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(forma.united(cuerpo).united(fin));
}

// Each letter as its outline, centred in its cell as drawText centres it:
// the bitmaps and the SVG file then hold the same shapes.
void Letras(QPainter& p, int n, const char* letras) {
    const double paso = 200.0 / n;
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setBold(true);
    fuente.setPixelSize(int(paso * 0.72));
    const QFontMetricsF medidas(fuente);
    QPainterPath contornos;
    for (int f = 0; f < n; ++f)
        for (int c = 0; c < n; ++c) {
            const QString letra(QChar::fromLatin1(letras[f * n + c]));
            const QPointF centro(26 + (c + 0.5) * paso, 26 + (f + 0.5) * paso);
            const QPointF base(centro.x() - medidas.horizontalAdvance(letra) / 2,
                               centro.y() + (medidas.ascent() - medidas.descent()) / 2);
            contornos.addText(base, fuente, letra);
        }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 38, 28));
    p.drawPath(contornos);
}

// Cells as dots where letters would not read.
void Puntos(QPainter& p, int n) {
    const double paso = 200.0 / n;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 55, 40));
    for (int f = 0; f < n; ++f)
        for (int c = 0; c < n; ++c)
            p.drawEllipse(QPointF(26 + (c + 0.5) * paso, 26 + (f + 0.5) * paso), paso * 0.16, paso * 0.16);
}

// On the 256-unit square. Detailed: letters and a word along the top row
// and one down the diagonal; otherwise dots and two bold strokes.
void Dibujar(QPainter& p, bool detallado) {
    p.setRenderHint(QPainter::Antialiasing);
    Hoja(p);
    if (detallado) {
        const int n = 4;
        const double paso = 200.0 / n;
        auto centro = [&](int f, int c) { return QPointF(26 + (c + 0.5) * paso, 26 + (f + 0.5) * paso); };
        Trazo(p, centro(0, 0), centro(0, 3), paso * 0.78, QColor(230, 40, 40, 170));
        Trazo(p, centro(1, 0), centro(3, 2), paso * 0.78, QColor(40, 90, 230, 150));
        Letras(p, n, "SOPA" "LETR" "UAEZ" "NIMO");
    } else {
        const int n = 3;
        const double paso = 200.0 / n;
        auto centro = [&](int f, int c) { return QPointF(26 + (c + 0.5) * paso, 26 + (f + 0.5) * paso); };
        Puntos(p, n);
        Trazo(p, centro(0, 0), centro(0, 2), paso * 0.8, QColor(220, 30, 30, 220));
        Trazo(p, centro(1, 0), centro(2, 1), paso * 0.8, QColor(30, 80, 220, 200));
    }
}

} // namespace

QImage IconoAplicacion(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(lado / kUnidades, lado / kUnidades);
    Dibujar(p, lado >= 48);
    return img;
}

QByteArray IconoAplicacionSvg() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // 256 CSS pixels (at 96 per inch) for viewers that honour the size.
    svg.setResolution(96);
    svg.setSize(QSize(int(kUnidades), int(kUnidades)));
    svg.setViewBox(QRectF(0, 0, kUnidades, kUnidades));
    svg.setTitle(QStringLiteral("Sopa"));
    svg.setDescription(QStringLiteral("A sheet of letters with two found words traced over it"));
    QPainter p;
    if (!p.begin(&svg)) throw std::runtime_error("no se pudo dibujar el icono SVG");
    Dibujar(p, true);
    p.end();
    return bytes;
}

QByteArray ImagenPng(const QImage& imagen) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!imagen.save(&buffer, "PNG")) throw std::runtime_error("no se pudo codificar un PNG");
    return bytes;
}

} // namespace arte
