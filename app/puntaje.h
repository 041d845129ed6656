// The arithmetic of a round's time and points, apart from the window so that
// every rule can be checked on its own.
#pragma once

#include <cstdint>

namespace app {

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

} // namespace app
