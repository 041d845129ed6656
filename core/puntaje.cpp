// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/puntaje.h"

#include <algorithm>

namespace core {

// An untimed round gets the whole limit. A timed one gets (modo + 2) x tamano seconds, raised to
// tiempoMinimo: modo 1 and tamano 12 give 36 seconds.
std::int32_t TiempoInicial(int modo, int tamano, int tiempoMinimo, bool usaTmp, int tiempoLimite) {
    if (!usaTmp) return tiempoLimite;
    return std::max((modo + 2) * tamano, tiempoMinimo);
}

TTiempoYPuntos TiempoPorPalabra(TTiempoYPuntos actual, int modo, int tamano, bool usaTmp,
                                int tiempoLimite) {
    if (!usaTmp) return actual;
    actual.Tiempo += (modo + 2) * tamano;
    // Seconds past the limit become points: limit 300, time 290 + 36 = 326, so 26 seconds over at
    // tamano 12 pay 12 x 26 x 11 = 3432 points.
    if (actual.Tiempo > tiempoLimite) {
        actual.Puntos += tamano * (actual.Tiempo - tiempoLimite) * kPuntosPorSegundo;
        actual.Tiempo = tiempoLimite;
    }
    return actual;
}

std::int32_t PuntosPalabra(int longitud, int tamano, int modo) {
    return longitud * tamano * kPuntosPorLetra * (modo + 1);
}

std::int32_t PuntosOculta(int colocadas, int modo) { return colocadas * kPuntosOcultaPorPalabra * (modo + 1); }

TTiempoYPuntos PasoConversion(TTiempoYPuntos actual, int tamano) {
    // Time already at 0 or below is left as it is. The last step pays a full step even when one
    // second remains.
    if (actual.Tiempo <= 0) return actual;
    actual.Tiempo = std::max(actual.Tiempo - kSegundosPorPaso, 0);
    actual.Puntos += tamano * kPuntosPorSegundo;
    return actual;
}

} // namespace core
