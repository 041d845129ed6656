// SPDX-License-Identifier: GPL-3.0-or-later
// Small colour and shape arithmetic shared by the picture generators.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace arte {

constexpr double kPi = 3.14159265358979323846;

struct Color {
    double r, g, b;
};

inline Color Mezcla(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline QRgb ARgb(Color c) {
    auto canal = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(canal(c.r), canal(c.g), canal(c.b));
}

// 0 below e0, 1 above e1, a smooth S between.
inline double Suave(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Fractional part, always in [0, 1).
inline double Frac(double x) { return x - std::floor(x); }

// A wave of period 1: sin(2 pi x).
inline double Onda(double x) { return std::sin(2 * kPi * x); }

// The shortest signed difference between two coordinates on a plane that
// repeats every `periodo` units.
inline double DeltaPeriodica(double d, double periodo) {
    d = std::fmod(d, periodo);
    if (d > periodo / 2) d -= periodo;
    if (d < -periodo / 2) d += periodo;
    return d;
}

// A closed cycle through equally spaced colour stops, eased between stops:
// t and t + 1 give the same colour, so the cycle has no seam.
template <std::size_t N>
Color CicloDeColores(const Color (&paradas)[N], double t) {
    const double pos = Frac(t) * N;
    const std::size_t i = std::size_t(pos) % N;
    const double f = (1 - std::cos(kPi * (pos - std::floor(pos)))) / 2;
    return Mezcla(paradas[i], paradas[(i + 1) % N], f);
}

} // namespace arte
