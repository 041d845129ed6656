// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/puntaje.h"

#include <gtest/gtest.h>

namespace {

struct CasoInicial {
    int modo, tamano, minimo;
    bool usaTmp;
    int limite, esperado;
};

TEST(Puntaje, TiempoInicial) {
    const CasoInicial casos[] = {
        {0, 12, 60, true, 120, 60},  // 2 x 12 = 24 is below the minimum
        {2, 20, 60, true, 120, 80},  // snake on 20 x 20
        {1, 20, 60, true, 120, 60},  // exactly the minimum
        {2, 20, 10, false, 120, 120}, // untimed: the whole limit
    };
    for (const auto& c : casos)
        EXPECT_EQ(core::TiempoInicial(c.modo, c.tamano, c.minimo, c.usaTmp, c.limite), c.esperado)
            << c.modo << " " << c.tamano;
}

struct CasoPalabra {
    std::int32_t tiempo, puntos;
    int modo, tamano;
    bool usaTmp;
    int limite;
    std::int32_t tiempoEsperado, puntosEsperados;
};

TEST(Puntaje, TiempoPorPalabraPagaLoQuePasaDelLimite) {
    const CasoPalabra casos[] = {
        {100, 0, 1, 12, true, 120, 120, 16 * 12 * 11}, // 136 capped: 2112 points
        {50, 7, 1, 12, true, 120, 86, 7},              // under the cap: only time
        {84, 0, 1, 12, true, 120, 120, 0},             // exactly the cap
        {100, 5, 1, 12, false, 120, 100, 5},           // untimed: nothing changes
    };
    for (const auto& c : casos) {
        const auto r = core::TiempoPorPalabra({c.tiempo, c.puntos}, c.modo, c.tamano, c.usaTmp, c.limite);
        EXPECT_EQ(r.Tiempo, c.tiempoEsperado) << c.tiempo;
        EXPECT_EQ(r.Puntos, c.puntosEsperados) << c.tiempo;
    }
}

TEST(Puntaje, PalabraYOculta) {
    EXPECT_EQ(core::PuntosPalabra(7, 12, 1), 3360); // CABALLO, bent, 12 x 12
    EXPECT_EQ(core::PuntosOculta(9, 2), 9 * 500 * 3);
}

TEST(Puntaje, ConversionDelTiempoEnPasosDeDos) {
    // 7 seconds on a 10 x 10 board: steps of 2, 2, 2 and 1 second, 110 points each.
    core::TTiempoYPuntos t{7, 0};
    std::vector<std::int32_t> tiempos;
    while (t.Tiempo > 0) {
        t = core::PasoConversion(t, 10);
        tiempos.push_back(t.Tiempo);
    }
    EXPECT_EQ(tiempos, (std::vector<std::int32_t>{5, 3, 1, 0}));
    EXPECT_EQ(t.Puntos, 440);
    EXPECT_EQ(core::PasoConversion({0, 9}, 10).Puntos, 9);
}

} // namespace
