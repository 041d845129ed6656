// SPDX-License-Identifier: GPL-3.0-or-later
// A tiny synthesiser: tracks of float samples and a few instruments that add
// notes into them. A looping track wraps what runs past its end back to its
// start, so the loop joins without a seam.
#pragma once

#include <cstddef>
#include <vector>

namespace arte {

class Pista {
public:
    Pista(double segundos, bool bucle);

    void Sumar(std::size_t i, double valor);
    std::size_t Muestras() const { return muestras_.size(); }
    static std::size_t Indice(double segundos);

    // Scales the track so its loudest sample reaches `pico`.
    void Normalizar(double pico);
    // Short fades at both ends so playback starts and stops without a click.
    void Desvanecer(double entrada, double salida);
    const std::vector<float>& Datos() const { return muestras_; }

private:
    std::vector<float> muestras_;
    bool bucle_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double Nota(int midi);

// White noise in -1..1 from the program's seeded random source.
double Ruido();

// A bell or glockenspiel: inharmonic partials, each fading at its own rate.
void Campana(Pista& p, double inicio, double frecuencia, double volumen, double duracion);
// A soft square-ish lead: odd harmonics, quick attack, gentle decay.
void Pulso(Pista& p, double inicio, double frecuencia, double volumen, double duracion);
// A round bass: a sine with a little second harmonic.
void Bajo(Pista& p, double inicio, double frecuencia, double volumen, double duracion);
// A brass-like tone: many harmonics that brighten after the attack.
void Metal(Pista& p, double inicio, double frecuencia, double volumen, double duracion);
// A warm sustained pad: three detuned sines with slow attack and release.
void Colchon(Pista& p, double inicio, double frecuencia, double volumen, double duracion);
// A soft kick drum: a falling sine.
void Bombo(Pista& p, double inicio, double volumen);
// A short hi-hat: differentiated noise with a fast decay.
void Platillo(Pista& p, double inicio, double volumen);

} // namespace arte
