// SPDX-License-Identifier: GPL-3.0-or-later
#include "mosaicos.h"

#include <functional>

#include "color.h"

namespace arte {
namespace {

constexpr double L = kLadoMosaico;

// Every colour function below is periodic in x and y with period L, so the
// sampled tile matches itself across opposite edges. 4 x 4 samples per pixel
// smooth the shapes' edges.
QImage Muestrear(const std::function<Color(double, double)>& colorEn) {
    constexpr int kSub = 4;
    QImage img(kLadoMosaico, kLadoMosaico, QImage::Format_RGB32);
    for (int y = 0; y < kLadoMosaico; ++y) {
        for (int x = 0; x < kLadoMosaico; ++x) {
            Color suma{0, 0, 0};
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const Color c = colorEn(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub);
                    suma = {suma.r + c.r, suma.g + c.g, suma.b + c.b};
                }
            constexpr double n = kSub * kSub;
            img.setPixel(x, y, ARgb({suma.r / n, suma.g / n, suma.b / n}));
        }
    }
    return img;
}

// Signed distance to a rounded square of half-side h and corner radius r,
// centred at (cx, cy) on the repeating plane and turned by `giro` radians.
double DistanciaFicha(double x, double y, double cx, double cy, double h, double r, double giro) {
    const double dx = DeltaPeriodica(x - cx, L), dy = DeltaPeriodica(y - cy, L);
    const double u = std::abs(dx * std::cos(giro) + dy * std::sin(giro)) - (h - r);
    const double v = std::abs(-dx * std::sin(giro) + dy * std::cos(giro)) - (h - r);
    const double fuera = std::hypot(std::max(u, 0.0), std::max(v, 0.0));
    return fuera + std::min(std::max(u, v), 0.0) - r;
}

} // namespace

QImage MosaicoLineal() {
    struct Ficha {
        double x, y, h, giro;
    };
    static constexpr Ficha kFichas[] = {
        {22, 26, 11, 0.25}, {86, 16, 8, -0.35}, {60, 72, 12, 0.55},
        {110, 92, 9, 0.1},  {20, 104, 7, -0.6}, {100, 50, 5, 0.8},
    };
    return Muestrear([](double x, double y) {
        const double banda = Suave(0.3, 0.7, 0.5 + 0.5 * Onda(3 * (x + y) / L));
        Color c = Mezcla({199, 224, 250}, {217, 236, 253}, banda);
        for (const Ficha& f : kFichas) {
            const double d = DistanciaFicha(x, y, f.x, f.y, f.h, 3, f.giro);
            const double alto = (DeltaPeriodica(y - f.y, L) + f.h) / (2 * f.h);
            if (d < -1.3) c = Mezcla({232, 244, 255}, {222, 238, 255}, alto);
            else if (d < 0) c = {172, 204, 242};
        }
        return c;
    });
}

QImage MosaicoDoblado() {
    return Muestrear([](double x, double y) {
        // Stripes bent into a zigzag twice per tile.
        const double zigzag = std::abs(Frac(2 * y / L) - 0.5) * 2;
        const double s = Frac(4 * (x / L + 0.16 * zigzag));
        const double brillo = 4 * Onda((x - 2 * y) / L);
        Color c = s < 0.5 ? Color{207, 239, 194} : Color{224, 247, 211};
        if (s < 0.035 || std::abs(s - 0.5) < 0.035) c = {186, 225, 172};
        // A row of small pale leaves down the middle of each wide stripe.
        const double hoja = Frac(s - 0.75);
        if (std::abs(Frac(4 * y / L) - 0.5) < 0.12 && std::min(hoja, 1 - hoja) < 0.06)
            c = {236, 251, 226};
        return Color{c.r + brillo, c.g + brillo, c.b + brillo};
    });
}

QImage MosaicoGusano() {
    return Muestrear([](double x, double y) {
        // Stripes that wave across the tile like a crawling worm.
        const double w = y / L + 0.05 * Onda(2 * x / L) + 0.02 * Onda(3 * x / L + 0.25);
        const double s = Frac(5 * w);
        Color c = Mezcla({255, 226, 203}, {255, 239, 222}, Suave(0.1, 0.4, s) - Suave(0.6, 0.9, s));
        if (std::abs(s - 0.5) < 0.045) c = {246, 203, 170};
        // Dots strung along the darker waves.
        const double cx = Frac(6 * x / L);
        const double dx = std::min(cx, 1 - cx) * L / 6, dy = std::min(s, 1 - s) * L / 5;
        if (std::hypot(dx, dy) < 2.6) c = {255, 247, 238};
        return c;
    });
}

} // namespace arte
