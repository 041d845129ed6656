// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of a round's time and points, apart from the round so that
// every rule can be checked on its own. Plain C++, no Qt.
#pragma once

#include <cstdint>

namespace core {

// Points of a listed word per letter, per cell of the board's side and per
// step of difficulty (the mode + 1).
inline constexpr std::int32_t kPuntosPorLetra = 20;
// Points of the hidden word per listed word and per step of difficulty.
inline constexpr std::int32_t kPuntosOcultaPorPalabra = 500;
// Points for a word found while the list is masked, on top of its own.
inline constexpr std::int32_t kPremioListaOculta = 3000;
// Points per second of time that a found word would push past the limit, and
// per second left at the end, per cell of the board's side.
inline constexpr std::int32_t kPuntosPorSegundo = 11;
// Seconds the end-of-round count turns into points at each step.
inline constexpr std::int32_t kSegundosPorPaso = 2;
// A word's points also carry a random 0 to this - 1.
inline constexpr int kAzarPorPalabra = 5;

// Seconds a round starts with: (mode + 2) x board size, at least the minimum;
// the whole limit when the round is not timed.
std::int32_t TiempoInicial(int modo, int tamano, int tiempoMinimo, bool usaTmp, int tiempoLimite);

// Time and score after a listed word is found, before the word's own points.
// A timed round gains (mode + 2) x board size seconds; what passes the limit
// is paid as board size x 11 points a second.
struct TTiempoYPuntos {
    std::int32_t Tiempo;
    std::int32_t Puntos;
};
TTiempoYPuntos TiempoPorPalabra(TTiempoYPuntos actual, int modo, int tamano, bool usaTmp,
                                int tiempoLimite);

// The points of a listed word, without its random 0 to 4.
std::int32_t PuntosPalabra(int longitud, int tamano, int modo);
// The points of the hidden word.
std::int32_t PuntosOculta(int colocadas, int modo);
// One step of turning left-over time into points: two seconds (or the last
// one) for board size x 11 points.
TTiempoYPuntos PasoConversion(TTiempoYPuntos actual, int tamano);

} // namespace core
