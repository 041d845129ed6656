// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

#include "color.h"

namespace arte {
namespace {

constexpr int kEscala = 4;

// Draws at four times the size with antialiasing, then averages down. A pixel
// less than half covered becomes the transparent key; a partly covered one is
// completed with `borde`, the outline colour, so no reddish fringe remains.
QImage DibujarSprite(int ancho, int alto, QRgb borde, const std::function<void(QPainter&)>& dibujar) {
    QImage grande(ancho * kEscala, alto * kEscala, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::transparent);
    {
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kEscala, kEscala);
        dibujar(p);
    }
    QImage img(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            double a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kEscala; ++sy)
                for (int sx = 0; sx < kEscala; ++sx) {
                    const QRgb c = grande.pixel(x * kEscala + sx, y * kEscala + sy);
                    a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c);
                }
            constexpr double n = kEscala * kEscala;
            a /= n * 255, r /= n, g /= n, b /= n;
            if (a < 0.5) {
                img.setPixel(x, y, kColorTransparente);
                continue;
            }
            const double falta = 1 - a;
            QRgb c = ARgb({r + falta * qRed(borde), g + falta * qGreen(borde), b + falta * qBlue(borde)});
            if (c == kColorTransparente) c = qRgb(254, 0, 0);
            img.setPixel(x, y, c);
        }
    return img;
}

struct Estilo {
    QColor claro, oscuro, borde;
};

Estilo EstiloDe(Icono cual) {
    switch (cual) {
    case Icono::Nuevo: return {{120, 225, 95}, {30, 150, 45}, {15, 80, 25}};
    case Icono::Opciones: return {{110, 180, 255}, {30, 95, 215}, {15, 45, 120}};
    case Icono::Pausa: return {{255, 205, 80}, {240, 125, 15}, {130, 60, 5}};
    case Icono::Ayuda: return {{200, 140, 255}, {120, 55, 205}, {65, 25, 115}};
    case Icono::Imprimir: return {{95, 220, 215}, {20, 140, 150}, {10, 75, 85}};
    }
    return {};
}

// A glossy rounded badge filling the button.
void Insignia(QPainter& p, const Estilo& e) {
    const QRectF caja(0.5, 0.5, kAnchoIcono - 1, kAltoIcono - 1);
    QLinearGradient relleno(0, 0, 0, kAltoIcono);
    relleno.setColorAt(0, e.claro);
    relleno.setColorAt(1, e.oscuro);
    p.setPen(QPen(e.borde, 1));
    p.setBrush(relleno);
    p.drawRoundedRect(caja, 5.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawRoundedRect(QRectF(3, 2, kAnchoIcono - 6, 8), 4, 4);
}

// The white symbol of a button, with a soft dark shadow under it so it reads
// on the badge's lighter top too.
void Simbolo(QPainter& p, const QColor& sombra, const QPainterPath& figura) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(sombra.red(), sombra.green(), sombra.blue(), 150));
    p.drawPath(figura.translated(0.7, 0.9));
    p.setBrush(Qt::white);
    p.drawPath(figura);
}

QPainterPath Trazo(const QPainterPath& linea, double grosor) {
    QPainterPathStroker s;
    s.setWidth(grosor);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(linea);
}

QPainterPath FiguraNuevo() {
    // A "play" triangle with softened corners.
    QPainterPath t;
    t.moveTo(8.5, 6.5);
    t.lineTo(8.5, 18.5);
    t.lineTo(18.0, 12.5);
    t.closeSubpath();
    return t.united(Trazo(t, 1.6));
}

QPainterPath FiguraOpciones() {
    // A cog: a ring with eight teeth around a hole.
    const QPointF centro(12, 12.5);
    QPainterPath rueda;
    rueda.addEllipse(centro, 6.2, 6.2);
    for (int i = 0; i < 8; ++i) {
        QPainterPath diente;
        diente.addRoundedRect(QRectF(-1.7, -8.6, 3.4, 4.5), 0.8, 0.8);
        QTransform t;
        t.translate(centro.x(), centro.y());
        t.rotate(i * 45.0);
        rueda = rueda.united(t.map(diente));
    }
    QPainterPath hueco;
    hueco.addEllipse(centro, 2.6, 2.6);
    return rueda.subtracted(hueco);
}

QPainterPath FiguraPausa() {
    QPainterPath barras;
    barras.addRoundedRect(QRectF(7, 6.5, 3.8, 12), 1.2, 1.2);
    barras.addRoundedRect(QRectF(13.2, 6.5, 3.8, 12), 1.2, 1.2);
    return barras;
}

QPainterPath FiguraAyuda() {
    // A question mark: a hook, its stem and the dot.
    QPainterPath gancho;
    gancho.arcMoveTo(QRectF(8, 4.6, 8, 7.6), 165);
    gancho.arcTo(QRectF(8, 4.6, 8, 7.6), 165, -235);
    gancho.quadTo(12, 12.5, 12, 15);
    QPainterPath figura = Trazo(gancho, 2.8);
    figura.addEllipse(QPointF(12, 19.2), 1.8, 1.8);
    return figura.simplified();
}

QPainterPath FiguraImprimir() {
    // A printer: the sheet going in over the body.
    QPainterPath hoja;
    hoja.addRect(QRectF(7, 3.5, 10, 6));
    QPainterPath cuerpo;
    cuerpo.addRoundedRect(QRectF(3.5, 8.5, 17, 8.5), 2, 2);
    return hoja.united(cuerpo);
}

// The printed sheet coming out, outlined and lined in the badge's dark colour
// so it stands apart from the white body.
void HojaImpresa(QPainter& p, const QColor& tinta) {
    p.setPen(QPen(tinta, 0.9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 13, 10, 8.5));
    p.setPen(QPen(tinta, 1.0));
    for (double y : {15.6, 17.6, 19.6}) p.drawLine(QPointF(9, y), QPointF(15, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 220, 90));
    p.drawEllipse(QPointF(17.8, 11), 1.1, 1.1);
}

QPainterPath FiguraDe(Icono cual) {
    switch (cual) {
    case Icono::Nuevo: return FiguraNuevo();
    case Icono::Opciones: return FiguraOpciones();
    case Icono::Pausa: return FiguraPausa();
    case Icono::Ayuda: return FiguraAyuda();
    case Icono::Imprimir: return FiguraImprimir();
    }
    return {};
}

// The key cap of the guess-the-word keyboard: a square face with a bevel,
// opaque to its edges so it looks right drawn as a sprite or as a plain picture.
void Tecla(QPainter& p, const QColor& cara, const QColor& luz, const QColor& sombra, const QColor& borde) {
    const int n = kLadoTecla;
    p.setPen(Qt::NoPen);
    p.setBrush(borde);
    p.drawRect(0, 0, n, n);
    p.setBrush(sombra);
    p.drawRoundedRect(QRectF(1, 1, n - 2, n - 2), 2, 2);
    p.setBrush(luz);
    p.drawRoundedRect(QRectF(1, 1, n - 3.5, n - 3.5), 2, 2);
    QLinearGradient g(0, 3, 0, n - 4);
    g.setColorAt(0, cara.lighter(106));
    g.setColorAt(1, cara.darker(104));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 2.5, n - 6, n - 6), 2.5, 2.5);
}

} // namespace

QImage IconoBoton(Icono cual) {
    const Estilo e = EstiloDe(cual);
    return DibujarSprite(kAnchoIcono, kAltoIcono, e.borde.rgb(), [&](QPainter& p) {
        Insignia(p, e);
        Simbolo(p, e.borde, FiguraDe(cual));
        if (cual == Icono::Imprimir) HojaImpresa(p, e.borde);
    });
}

QImage MarcaDificultad() {
    const QColor borde(150, 70, 0);
    return DibujarSprite(kLadoMarca, kLadoMarca, borde.rgb(), [&](QPainter& p) {
        QPainterPath estrella;
        const QPointF c(8, 8.9);
        for (int i = 0; i < 10; ++i) {
            const double radio = i % 2 == 0 ? 7.9 : 3.5;
            const double ang = -kPi / 2 + i * kPi / 5;
            const QPointF q(c.x() + radio * std::cos(ang), c.y() + radio * std::sin(ang));
            if (i == 0) estrella.moveTo(q);
            else estrella.lineTo(q);
        }
        estrella.closeSubpath();
        QRadialGradient oro(QPointF(6.5, 6), 8);
        oro.setColorAt(0, QColor(255, 250, 190));
        oro.setColorAt(0.45, QColor(255, 215, 40));
        oro.setColorAt(1, QColor(235, 145, 0));
        p.setPen(QPen(borde, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(oro);
        p.drawPath(estrella);
    });
}

QImage TeclaLibre() {
    QImage img(kLadoTecla, kLadoTecla, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Tecla(p, QColor(255, 248, 226), QColor(255, 255, 250), QColor(196, 170, 120), QColor(120, 95, 60));
    return img;
}

QImage TeclaUsada() {
    QImage img(kLadoTecla, kLadoTecla, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Tecla(p, QColor(196, 190, 182), QColor(222, 218, 212), QColor(140, 132, 122), QColor(90, 84, 78));
    // A bold cross, dark-edged so it reads on the grey face.
    QPainterPath cruz;
    cruz.moveTo(7, 7);
    cruz.lineTo(18, 18);
    cruz.moveTo(18, 7);
    cruz.lineTo(7, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cruz);
    p.setPen(QPen(QColor(215, 45, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cruz);
    return img;
}

} // namespace arte
