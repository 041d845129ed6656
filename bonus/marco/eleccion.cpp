// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/marco/eleccion.h"

#include "data/azar.h"

#include <bit>

namespace bonus {

int ElegirSubjuego(int bonus, int& ultimo) {
    const unsigned habilitados = static_cast<unsigned>(bonus & 0x1F);
    if (habilitados == 0) return -1;
    if (std::has_single_bit(habilitados)) return std::countr_zero(habilitados);
    // Two games or more: one of them always differs from the last.
    int juego;
    do {
        juego = data::Random(5);
    } while (juego == ultimo || !(habilitados & (1u << juego)));
    ultimo = juego;
    return juego;
}

int ElegirSubjuego(int bonus, int& ultimo, const std::function<bool(int juego)>& alimentar) {
    int quedan = bonus & 0x1F;
    while (quedan != 0) {
        // A game that cannot open must not count as the last one played:
        // the next draw would then allow the real last one again.
        int prueba = ultimo;
        const int juego = ElegirSubjuego(quedan, prueba);
        if (alimentar(juego)) {
            ultimo = prueba;
            return juego;
        }
        quedan &= ~(1 << juego);
    }
    return -1;
}

} // namespace bonus
