// SPDX-License-Identifier: GPL-3.0-or-later
#include "paletas.h"

#include <functional>

#include "color.h"

namespace arte {
namespace {

constexpr int kPrimerCiclico = 6;
constexpr int kCiclicos = 256 - kPrimerCiclico;

// Builds the picture from a field measured in turns of the palette cycle
// (only its fractional part matters) and the cycle's colour at each point of
// the turn. Indexes 0-5 never rotate; they hold plain black, white and greys.
QImage PinturaCiclica(int ancho, int alto, const std::function<double(double, double)>& vueltas,
                      const std::function<Color(double)>& colorDelCiclo) {
    QImage img(ancho, alto, QImage::Format_Indexed8);
    img.setColorCount(256);
    static constexpr QRgb kFijos[kPrimerCiclico] = {
        qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(64, 64, 64),    qRgb(255, 255, 0)};
    for (int i = 0; i < kPrimerCiclico; ++i) img.setColor(i, kFijos[i]);
    for (int i = 0; i < kCiclicos; ++i)
        img.setColor(kPrimerCiclico + i, ARgb(colorDelCiclo(double(i) / kCiclicos)));
    for (int y = 0; y < alto; ++y) {
        uchar* fila = img.scanLine(y);
        for (int x = 0; x < ancho; ++x) {
            const int paso = int(Frac(vueltas(x, y)) * kCiclicos);
            fila[x] = uchar(kPrimerCiclico + std::min(paso, kCiclicos - 1));
        }
    }
    return img;
}

// Colour of the hue circle at t (0..1), saturation s, value v.
Color Matiz(double t, double s, double v) {
    const QColor c = QColor::fromHsvF(float(Frac(t)), float(s), float(v));
    return {c.redF() * 255.0, c.greenF() * 255.0, c.blueF() * 255.0};
}

} // namespace

QImage FondoPresentacion() {
    constexpr int W = 320, H = 240;
    static constexpr Color kParadas[] = {
        {18, 28, 88}, {36, 78, 170}, {24, 128, 152}, {44, 62, 150}, {92, 44, 150}, {128, 42, 120}, {58, 30, 110}};
    return PinturaCiclica(
        W, H,
        [](double x, double y) {
            const double u = x / W, v = y / H;
            // Interfering waves, one bent by another: a slow organic plasma.
            return 0.3 * Onda(2 * u + 0.5 * Onda(v + 0.1)) + 0.28 * Onda(2 * v + u) +
                   0.22 * Onda(3 * u - 2 * v + 0.3) + 0.2 * Onda(u + 3 * v + 0.4 * Onda(2 * u));
        },
        [](double t) { return CicloDeColores(kParadas, t); });
}

QImage FondoPausa() {
    constexpr int W = 320, H = 240;
    return PinturaCiclica(
        W, H,
        [](double x, double y) {
            const double u = x / W, v = y / H;
            return 0.6 * Onda(u + 0.3 * Onda(2 * v)) + 0.5 * Onda(2 * v - u + 0.2) +
                   0.4 * Onda(3 * u + 2 * v);
        },
        [](double t) { return Matiz(t, 0.72, 1.0); });
}

QImage FondoGiro() {
    constexpr int W = 256, H = 256;
    static constexpr Color kParadas[] = {
        {40, 12, 72}, {104, 30, 136}, {196, 78, 170}, {120, 48, 168}, {52, 36, 130}, {24, 18, 80}};
    return PinturaCiclica(
        W, H,
        [](double x, double y) {
            // The angle around the zeros of (sin x, sin y): four pinwheels per
            // tile, turning in alternate directions, wound into spirals by the
            // radial term.
            const double sx = Onda(x / W), sy = Onda(y / H);
            const double angulo = std::atan2(sy, sx) / (2 * kPi);
            const double radio = std::cos(2 * kPi * x / W) + std::cos(2 * kPi * y / H);
            return 3 * angulo + 0.7 * radio;
        },
        [](double t) { return CicloDeColores(kParadas, t); });
}

} // namespace arte
