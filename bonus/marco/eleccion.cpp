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

} // namespace bonus
