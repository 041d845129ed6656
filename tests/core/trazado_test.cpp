// SPDX-License-Identifier: GPL-3.0-or-later
// A selection spells a word along a path of the round's shape, whichever
// copies of its first and last letter it starts and ends on.
#include "core/sopa.h"
#include "core/trazado.h"
#include "data/azar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::TCelda;
using core::TForma;

// A board given row by row, 5 wide.
struct Tablero {
    std::string letras;
    core::TTablero Ver() const { return {letras, 5, static_cast<std::uint8_t>(letras.size() / 5)}; }
};

TCelda C(int fila, int columna) { return static_cast<TCelda>(fila * 5 + columna); }

std::optional<std::vector<TCelda>> Trazar(const Tablero& t, TCelda a, TCelda b, const char* palabra, TForma forma,
                                          bool facilitado = false) {
    std::int64_t presupuesto = core::kPresupuestoTrazado;
    return core::Trazar(t.Ver(), a, b, palabra, forma, facilitado, presupuesto);
}

TEST(Trazar, EachShapeSpellsTheWordFromThePressToTheRelease) {
    const Tablero t{"GATOX"
                    "XXXAX"
                    "XXXGX"
                    "OTAGX"
                    "XXXXX"};
    struct Caso {
        TCelda desde, hasta;
        TForma forma;
        bool facilitado;
        std::vector<TCelda> camino; // empty: no word
    };
    const Caso casos[] = {
        // Straight, left to right; and right to left along row 3.
        {C(0, 0), C(0, 3), TForma::Recta, false, {C(0, 0), C(0, 1), C(0, 2), C(0, 3)}},
        {C(3, 3), C(3, 0), TForma::Recta, false, {C(3, 3), C(3, 2), C(3, 1), C(3, 0)}},
        // ... which the easy straight mode does not read.
        {C(3, 3), C(3, 0), TForma::Recta, true, {}},
        // Backwards is no word.
        {C(0, 3), C(0, 0), TForma::Recta, false, {}},
        // Bent: down column 3 from row 2, then left along row 3.
        {C(2, 3), C(3, 0), TForma::Doblada, false, {C(2, 3), C(3, 2), C(3, 1), C(3, 0)}},
        // Not two segments: no bent word.
        {C(0, 0), C(3, 0), TForma::Doblada, false, {}},
        // Snake: G(0,0) A(0,1) T(0,2) O(0,3) along row 0, or another way.
        {C(0, 0), C(0, 3), TForma::Gusano, false, {C(0, 0), C(0, 1), C(0, 2), C(0, 3)}},
        {C(3, 3), C(3, 0), TForma::Gusano, false, {C(3, 3), C(3, 2), C(3, 1), C(3, 0)}},
    };
    for (const Caso& c : casos) {
        const auto r = Trazar(t, c.desde, c.hasta, "GATO", c.forma, c.facilitado);
        EXPECT_EQ(r.value_or(std::vector<TCelda>{}), c.camino) << c.desde << " to " << c.hasta << " shape " << int(c.forma);
    }
    // A snake never goes over a cell twice: ANA needs two A's.
    const Tablero ana{"ANXXX"
                      "XXXXX"};
    EXPECT_FALSE(Trazar(ana, C(0, 0), C(0, 0), "ANA", TForma::Gusano));
    // Letter case does not matter; an accent does.
    const Tablero caso{"gAtOx"
                       "xxxxx"};
    EXPECT_TRUE(Trazar(caso, C(0, 0), C(0, 3), "GATO", TForma::Recta));
    EXPECT_FALSE(Trazar(caso, C(0, 0), C(0, 3), "G\xC1TO", TForma::Recta));
}

// One letter nearly everywhere and a long word whose last letter no snake of
// the others can reach: the search gives up within its budget instead of
// trying every snake.
TEST(Trazar, TheSearchStopsWithinItsBudget) {
    const Tablero t{std::string(19 * 5, 'A') + "XXXXX" + "XBXXX"};
    std::int64_t presupuesto = core::kPresupuestoTrazado;
    const auto r =
        core::Trazar(t.Ver(), C(0, 0), C(20, 1), std::string(40, 'A') + "B", TForma::Gusano, false, presupuesto);
    EXPECT_FALSE(r);
    EXPECT_LT(presupuesto, 0);
    EXPECT_GE(presupuesto, -8);
}

// Over generated snake boards, every listed word is found from any pair of
// its first and last letters that a snake of its letters joins: here, from
// the press on every copy of the first letter to the release on the last.
TEST(Verificar, ASnakeWordIsFoundBetweenOtherCopiesOfItsLetters) {
    int otrasCopias = 0;
    for (std::uint32_t semilla = 1; semilla <= 40; ++semilla) {
        data::RandSeed(semilla);
        core::TSopa s(12);
        s.Opciones.OcultarPal = false;
        for (const char* p : {"APUNTES", "CARTULINA", "CUADERNO", "LECCION", "PINCEL", "REGLA", "TIJERA", "GOMA"})
            s.Agregar(p);
        s.Modo = core::kGusano;
        s.Generar();
        for (std::size_t i = 0; i < s.Palabras().size(); ++i) {
            core::TPalab& p = *s.Palabras()[i].Palab;
            const std::vector<TCelda> colocada = p.Celdas;
            std::string letras;
            for (TCelda c : colocada) letras += s.Letra(c);
            // A pair of other cells a snake of the word joins.
            std::optional<std::vector<TCelda>> otro;
            for (TCelda a = 0; a < 144 && !otro; ++a)
                for (TCelda b = 0; b < 144 && !otro; ++b) {
                    if (a == colocada.front() && b == colocada.back()) continue;
                    std::int64_t presupuesto = core::kPresupuestoTrazado;
                    otro = core::Trazar({s.Tablero, 12, 12}, a, b, letras, TForma::Gusano, false, presupuesto);
                }
            if (!otro) continue;
            ++otrasCopias;
            ASSERT_EQ(s.Verificar(otro->front(), otro->back()), static_cast<int>(i)) << letras;
            EXPECT_TRUE(p.Encontrada);
            // The word's path is the one traced, spelling it.
            std::string trazadas;
            for (TCelda c : p.Celdas) trazadas += s.Letra(c);
            EXPECT_EQ(trazadas, letras);
            EXPECT_EQ(p.Celdas.front(), otro->front());
            EXPECT_EQ(p.Celdas.back(), otro->back());
        }
    }
    // The case is common, as players find.
    EXPECT_GT(otrasCopias, 20);
}

} // namespace
