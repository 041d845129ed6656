// SPDX-License-Identifier: GPL-3.0-or-later
#include "sintesis.h"

#include <algorithm>
#include <cmath>

#include "color.h"
#include "data/azar.h"
#include "formatos.h"

namespace arte {
namespace {

// The sample rate as a double, so that index-to-time conversions such as i / kFs divide in
// floating point.
constexpr double kFs = kFrecuenciaMuestreo;

// Rise over `ataque` seconds, then exponential fall with time constant `caida`,
// closed by a short release at `duracion` so every note ends at silence.
double Envolvente(double t, double ataque, double caida, double duracion) {
    // Length in seconds of the final linear release. For example, with duracion 0.22 and t 0.21,
    // the envelope is multiplied by 0.01 / 0.02 = 0.5.
    constexpr double kCierre = 0.02;
    if (t < 0 || t >= duracion) return 0;
    double e = t < ataque ? t / ataque : std::exp(-(t - ataque) / caida);
    if (t > duracion - kCierre) e *= (duracion - t) / kCierre;
    return e;
}

// Converts the start and the length to sample indexes by rounding. Each sample gets its time since
// the note began (i / kFs) and is added into the track, so overlapping notes mix. The samples are
// evaluated in order from the first, which the stateful sounds below depend on.
template <typename F>
void Escribir(Pista& p, double inicio, double duracion, F muestra) {
    const std::size_t primero = Pista::Indice(inicio);
    const std::size_t n = Pista::Indice(duracion);
    for (std::size_t i = 0; i < n; ++i) p.Sumar(primero + i, muestra(i / kFs));
}

} // namespace

// A track of rounded length in samples, all silent.
Pista::Pista(double segundos, bool bucle) : muestras_(Indice(segundos), 0.0f), bucle_(bucle) {}

std::size_t Pista::Indice(double segundos) { return std::size_t(std::lround(segundos * kFs)); }

// A looping track wraps an index past its end back to the start, so a note that runs over the loop
// point continues at the beginning. A one-shot track drops such samples.
void Pista::Sumar(std::size_t i, double valor) {
    if (bucle_) i %= muestras_.size();
    else if (i >= muestras_.size()) return;
    muestras_[i] += float(valor);
}

// Scales every sample so that the largest absolute value becomes pico. An all-silent track is left
// as it is, which also avoids dividing by zero.
void Pista::Normalizar(double pico) {
    float mayor = 0;
    for (float m : muestras_) mayor = std::max(mayor, std::abs(m));
    if (mayor == 0) return;
    const float factor = float(pico / mayor);
    for (float& m : muestras_) m *= factor;
}

// Linear fade in over the first a samples and fade out over the last b, both clamped to the
// track's length. Each ramp starts at factor 0: with a = 4 the first samples are scaled by 0,
// 0.25, 0.5 and 0.75.
void Pista::Desvanecer(double entrada, double salida) {
    const std::size_t n = muestras_.size();
    const std::size_t a = std::min(n, Indice(entrada)), b = std::min(n, Indice(salida));
    for (std::size_t i = 0; i < a; ++i) muestras_[i] *= float(i) / float(a);
    for (std::size_t i = 0; i < b; ++i) muestras_[n - 1 - i] *= float(i) / float(b);
}

// MIDI note number to hertz in equal temperament: 69 gives 440, 81 gives 880 and 57 gives 220.
double Nota(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Maps data::Random(65536) around zero: 0 gives -1 and 32768 gives 0.
double Ruido() { return data::Random(65536) / 32768.0 - 1.0; }

void Campana(Pista& p, double inicio, double f, double vol, double dur) {
    static constexpr double kParciales[][3] = {
        // ratio, amplitude, decay time as a share of the note
        {1.0, 1.0, 0.35}, {2.0, 0.45, 0.2}, {3.01, 0.22, 0.12}, {4.17, 0.12, 0.07}, {5.43, 0.06, 0.05}};
    Escribir(p, inicio, dur, [&](double t) {
        double s = 0;
        for (const auto& k : kParciales) {
            // Partials above kFs / 2.2 are skipped, keeping every sine below the Nyquist limit
            // with some margin.
            if (f * k[0] > kFs / 2.2) continue;
            s += k[1] * std::sin(2 * kPi * f * k[0] * t) * Envolvente(t, 0.002, k[2] * dur + 0.02, dur);
        }
        return vol * s;
    });
}

void Pulso(Pista& p, double inicio, double f, double vol, double dur) {
    Escribir(p, inicio, dur, [&](double t) {
        double s = 0;
        // Only the odd harmonics 1 to 9 are summed, each weighted 1 / (h (1 + 0.15 h)); for
        // example, h = 3 gets 1 / 4.35.
        for (int h = 1; h <= 9; h += 2)
            if (f * h < kFs / 2.2) s += std::sin(2 * kPi * f * h * t) / (h * (1 + 0.15 * h));
        return vol * s * Envolvente(t, 0.006, dur * 0.6, dur);
    });
}

void Bajo(Pista& p, double inicio, double f, double vol, double dur) {
    Escribir(p, inicio, dur, [&](double t) {
        // The fundamental plus its octave at a quarter of the level.
        const double s = std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t);
        return vol * s * Envolvente(t, 0.008, dur * 0.8, dur);
    });
}

void Metal(Pista& p, double inicio, double f, double vol, double dur) {
    Escribir(p, inicio, dur, [&](double t) {
        // Over the first 50 ms the harmonic ratio rises from 0.55 to 0.8, so higher harmonics
        // swell in.
        const double brillo = std::min(1.0, t / 0.05);
        double s = 0;
        for (int h = 1; h <= 10; ++h)
            if (f * h < kFs / 2.2) s += std::sin(2 * kPi * f * h * t) * std::pow(0.55 + 0.25 * brillo, h);
        // A 4 % vibrato at 5.5 Hz that fades in over the first 0.2 s.
        const double vibrato = 1 + 0.04 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.2);
        return vol * vibrato * s * Envolvente(t, 0.02, dur * 1.5, dur);
    });
}

void Colchon(Pista& p, double inicio, double f, double vol, double dur) {
    Escribir(p, inicio, dur, [&](double t) {
        // Two copies detuned by 0.4 % either way beat slowly against the fundamental. Dividing by
        // 2.5 keeps the peak of the summed amplitudes (2.55) near 1.
        const double s = std::sin(2 * kPi * f * t) + 0.7 * std::sin(2 * kPi * f * 1.004 * t) +
                         0.7 * std::sin(2 * kPi * f * 0.996 * t) + 0.15 * std::sin(4 * kPi * f * t);
        const double ataque = std::min(1.0, t / 0.15);
        const double cierre = std::min(1.0, (dur - t) / 0.2);
        // Uses its own 0.15 s attack and 0.2 s linear close instead of Envolvente; the max stops
        // the close from going negative.
        return vol * s * ataque * std::max(0.0, cierre) / 2.5;
    });
}

void Bombo(Pista& p, double inicio, double vol) {
    // The phase is accumulated sample by sample because the frequency sweeps from 140 Hz down
    // toward 50 Hz. Writing sin(2π f(t) t) instead would distort the sweep.
    double fase = 0;
    Escribir(p, inicio, 0.22, [&](double t) {
        const double f = 50 + 90 * std::exp(-t / 0.03);
        fase += 2 * kPi * f / kFs;
        return vol * std::sin(fase) * Envolvente(t, 0.002, 0.07, 0.22);
    });
}

void Platillo(Pista& p, double inicio, double vol) {
    double anterior = 0;
    Escribir(p, inicio, 0.06, [&](double t) {
        const double r = Ruido();
        // The difference between successive noise samples boosts the high frequencies. The
        // previous sample is kept between calls, which relies on Escribir calling in order.
        const double agudo = r - anterior;
        anterior = r;
        return vol * 0.5 * agudo * Envolvente(t, 0.001, 0.015, 0.06);
    });
}

} // namespace arte
