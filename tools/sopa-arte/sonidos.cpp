// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonidos.h"

#include <cmath>

#include "color.h"
#include "data/azar.h"
#include "formatos.h"
#include "sintesis.h"

namespace arte {
namespace {

constexpr double kFs = kFrecuenciaMuestreo;
// Peaks for Normalizar: one-shot effects reach 0.85 of full scale and the looping music 0.8.
constexpr double kPicoEfecto = 0.85;
constexpr double kPicoMusica = 0.8;

// One-shot effects end here: normalised first, then faded in over 2 ms and out over 15 ms, so both
// ends reach silence whatever the peak. The looping music skips this, because a fade would leave a
// dip where the loop joins.
std::vector<float> Terminar(Pista& p, double pico) {
    p.Normalizar(pico);
    p.Desvanecer(0.002, 0.015);
    return p.Datos();
}

// A state-variable band-pass filter whose centre can move sample by sample.
class PasaBanda {
public:
    // The damping is the inverse of q. The 2.5 used below gives 0.4, a narrower band than q = 1
    // would give.
    explicit PasaBanda(double q) : amortiguacion_(1 / q) {}
    // One step per sample, and the calls must come in sample order because bajo_ and banda_ carry
    // the filter's memory. The tuning coefficient is recomputed from this call's centre. The
    // low-pass state moves using the previous band-pass state, then the high-pass value updates
    // the band-pass state, which is returned.
    double Filtrar(double entrada, double centro) {
        const double f = 2 * std::sin(kPi * centro / kFs);
        bajo_ += f * banda_;
        const double alto = entrada - bajo_ - amortiguacion_ * banda_;
        banda_ += f * alto;
        return banda_;
    }

private:
    double amortiguacion_;
    // The filter memory starts at zero, so the first output grows from silence.
    double bajo_ = 0, banda_ = 0;
};

} // namespace

std::vector<float> SonidoFallo() {
    Pista p(0.42, false);
    double fase = 0;
    for (std::size_t i = 0; i < p.Muestras(); ++i) {
        const double t = i / kFs;
        // The pitch glides down from 355 Hz at t = 0 towards 95 Hz with a 0.12 s time constant: at
        // t = 0.12 s it is 95 + 260·e⁻¹ ≈ 191 Hz.
        const double f = 95 + 260 * std::exp(-t / 0.12);
        // The phase is accumulated because the frequency changes; sin(2π·f·t) with a moving f
        // would jump in phase.
        fase += 2 * kPi * f / kFs;
        // Odd harmonics 1, 3 and 5 at 1/n², with alternating signs, make a rounded triangle-like
        // wave.
        const double onda = std::sin(fase) - std::sin(3 * fase) / 9 + std::sin(5 * fase) / 25;
        // A linear 4 ms attack capped at 1, times an exponential decay with a 0.11 s time
        // constant.
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.11);
        p.Sumar(i, onda * env);
    }
    Bombo(p, 0, 0.5);
    return Terminar(p, kPicoEfecto);
}

std::vector<float> SonidoPalabra() {
    Pista p(0.75, false);
    // A rising four-note arpeggio, each note 60 ms after the last and 0.1 louder (0.6 to 0.9),
    // with a Pulso an octave lower under each.
    static constexpr int kNotas[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        Campana(p, i * 0.06, Nota(kNotas[i]), 0.6 + 0.1 * i, 0.55);
        Pulso(p, i * 0.06, Nota(kNotas[i] - 12), 0.12, 0.2);
    }
    return Terminar(p, kPicoEfecto);
}

std::vector<float> SonidoClic() {
    data::RandSeed(2002);
    Pista p(0.03, false);
    for (std::size_t i = 0; i < p.Muestras(); ++i) {
        const double t = i / kFs;
        // A 1900 Hz ping dying in about 4 ms plus a noise tick dying faster, both ramped in over
        // the first 0.5 ms.
        const double tono = std::sin(2 * kPi * 1900 * t) * std::exp(-t / 0.004);
        const double golpe = 0.35 * Ruido() * std::exp(-t / 0.0015);
        p.Sumar(i, (tono + golpe) * std::min(1.0, t / 0.0005));
    }
    // Quieter than the other effects. No fade-in is needed, since the attack ramp already starts
    // at zero.
    p.Normalizar(0.6);
    p.Desvanecer(0, 0.005);
    return p.Datos();
}

std::vector<float> MusicaRecords() {
    // 120 beats a minute, two bars: C, A minor, F, G, two beats each.
    data::RandSeed(3003);
    constexpr double kPulso = 0.5;
    // Eight beats make 4 s. Being a loop, anything that runs past the end, like the last chord's
    // pads, continues at the start.
    Pista p(8 * kPulso, true);
    static constexpr int kRaices[] = {48, 45, 41, 43};
    static constexpr int kAcordes[][4] = {{72, 76, 79, 84}, {69, 72, 76, 81}, {65, 69, 72, 77}, {67, 71, 74, 79}};
    for (int a = 0; a < 4; ++a) {
        const double t = a * 2 * kPulso;
        Bajo(p, t, Nota(kRaices[a]), 0.5, 2 * kPulso);
        // Each pad is 0.12 s longer than its chord, so it overlaps the next chord's start.
        for (int n = 0; n < 3; ++n) Colchon(p, t, Nota(kAcordes[a][n] - 12), 0.18, 2 * kPulso + 0.12);
        for (int k = 0; k < 4; ++k)
            Campana(p, t + k * kPulso / 2, Nota(kAcordes[a][k]), k == 0 ? 0.32 : 0.24, 0.9);
        Bombo(p, t, 0.35);
        Platillo(p, t + kPulso, 0.12);
        Platillo(p, t + 1.5 * kPulso, 0.08);
    }
    p.Normalizar(kPicoMusica);
    return p.Datos();
}

std::vector<float> MusicaPresentacion() {
    // 150 beats a minute, two bars: C for a bar, then F and G.
    data::RandSeed(4004);
    constexpr double kPulso = 0.4, kCorchea = kPulso / 2;
    Pista p(8 * kPulso, true);
    // Sixteen eighth notes of 0.2 s fill the track exactly: 16 × 0.2 = 3.2 s = 8 × kPulso.
    static constexpr int kMelodia[16] = {79, 76, 79, 84, 88, 86, 84, 79, 81, 84, 89, 84, 83, 86, 91, 86};
    static constexpr int kAcordes[][3] = {{60, 64, 67}, {60, 65, 69}, {59, 62, 67}};
    for (int i = 0; i < 16; ++i) Pulso(p, i * kCorchea, Nota(kMelodia[i]), 0.28, kCorchea * 0.95);
    Campana(p, 0, Nota(96), 0.18, 0.6);
    Campana(p, 4 * kPulso, Nota(93), 0.15, 0.5);
    Campana(p, 6 * kPulso, Nota(95), 0.15, 0.5);
    for (int pulso = 0; pulso < 8; ++pulso) {
        // Beats 0–3 take the first chord, 4–5 the second and 6–7 the third; raiz is that chord's
        // bass root.
        const int acorde = pulso < 4 ? 0 : pulso < 6 ? 1 : 2;
        const int raiz = acorde == 0 ? 48 : acorde == 1 ? 41 : 43;
        const double t = pulso * kPulso;
        Bajo(p, t, Nota(raiz), 0.55, kCorchea * 0.9);
        // The root sounds on the beat and its octave on the off-beat, where the chord stab and
        // hi-hat also fall.
        Bajo(p, t + kCorchea, Nota(raiz + 12), 0.4, kCorchea * 0.9);
        for (int n : kAcordes[acorde]) Pulso(p, t + kCorchea, Nota(n), 0.09, kCorchea * 0.7);
        Bombo(p, t, 0.5);
        Platillo(p, t + kCorchea, 0.18);
    }
    p.Normalizar(kPicoMusica);
    return p.Datos();
}

std::vector<float> SonidoLetras() {
    data::RandSeed(5005);
    constexpr double kLargo = 1.1;
    Pista p(kLargo, false);
    PasaBanda filtro(2.5);
    for (std::size_t i = 0; i < p.Muestras(); ++i) {
        const double t = i / kFs;
        // The centre rises exponentially from 350 Hz at t = 0 to 350·8 = 2800 Hz at the end;
        // halfway it is 350·√8 ≈ 990 Hz.
        const double centro = 350 * std::pow(8.0, t / kLargo);
        // Half a sine period over the whole sound, zero at both ends, sharpened by the 1.5 power.
        const double env = std::pow(std::sin(kPi * t / kLargo), 1.5);
        p.Sumar(i, 0.5 * filtro.Filtrar(Ruido(), centro) * env);
    }
    static constexpr int kEscala[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    // An eleven-note rising run, one note every 80 ms from 40 ms, each a little louder than the
    // last.
    for (int i = 0; i < 11; ++i) Campana(p, 0.04 + i * 0.08, Nota(kEscala[i]), 0.14 + 0.012 * i, 0.3);
    return Terminar(p, kPicoEfecto);
}

std::vector<float> SonidoFanfarria() {
    data::RandSeed(6006);
    Pista p(1.05, false);
    // Three short repeated notes at 0, 0.13 and 0.26 s; then the chord lands at 0.39 s together
    // with the kick, hat and bell.
    for (int i = 0; i < 3; ++i) Metal(p, i * 0.13, Nota(67), 0.5, 0.11);
    // The chord's root is louder than its other two notes.
    for (int n : {72, 76, 79}) Metal(p, 0.39, Nota(n), n == 72 ? 0.5 : 0.32, 0.62);
    Bombo(p, 0.39, 0.5);
    Platillo(p, 0.39, 0.3);
    Campana(p, 0.39, Nota(96), 0.12, 0.6);
    return Terminar(p, kPicoEfecto);
}

std::vector<float> SonidoRotura() {
    data::RandSeed(7007);
    Pista p(1.3, false);
    double anterior = 0, suave = 0;
    for (std::size_t i = 0; i < p.Muestras(); ++i) {
        const double t = i / kFs;
        const double r = Ruido();
        // The difference of successive noise samples, a crude high-pass for the bright crack.
        const double agudo = r - anterior;
        anterior = r;
        // A one-pole low-pass of the same noise gives the duller body. The crack decays faster
        // (0.07 s) than the body (0.25 s).
        suave += 0.3 * (r - suave);
        p.Sumar(i, 0.6 * agudo * std::exp(-t / 0.07) + 0.35 * suave * std::exp(-t / 0.25));
    }
    Bombo(p, 0, 0.6);
    // Shards of glass tinkling down, most of them early.
    for (int k = 0; k < 45; ++k) {
        // Raising a 0..1 fraction to the power 1.6 pulls start times towards 0: a fraction of 0.5
        // gives 0.7 × 0.5^1.6 ≈ 0.23 s instead of 0.35 s.
        const double inicio = 0.7 * std::pow(data::Random(1000) / 1000.0, 1.6);
        const double f = 2500 + data::Random(4500);
        const double caida = 0.02 + data::Random(60) / 1000.0;
        // Later shards are quieter, scaled by 1 − inicio.
        const double vol = (0.15 + data::Random(35) / 100.0) * (1 - inicio);
        const std::size_t primero = Pista::Indice(inicio);
        // Each shard lasts six decay time constants; by then exp(−6) ≈ 0.0025 of its start
        // remains.
        const std::size_t n = Pista::Indice(caida * 6);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = i / kFs;
            p.Sumar(primero + i, vol * std::sin(2 * kPi * f * t) * std::exp(-t / caida) * std::min(1.0, t / 0.0008));
        }
    }
    return Terminar(p, kPicoEfecto);
}

} // namespace arte
