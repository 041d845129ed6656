// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/palab.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

#include "data/azar.h"

namespace {

using core::Paso;
using core::SinCelda;
using core::TCelda;

// Directions run clockwise from 0 up: 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6
// left, 7 up-left; on 12 x 12, cell 0 with direction 3 gives 13 (row 1, column 1), and 11 with 2
// gives SinCelda rather than wrapping to the next row.
TEST(Paso, StaysInsideATwelveByTwelveGrid) {
    struct Caso {
        TCelda c;
        std::uint8_t d;
        TCelda esperado;
    };
    // Direction 10 moves right like 2, so directions past 7 are expected to wrap modulo 8.
    const Caso casos[] = {
        {0, 0, SinCelda},   {0, 6, SinCelda},   {11, 2, SinCelda},  {132, 4, SinCelda},
        {132, 3, SinCelda}, {132, 5, SinCelda}, {143, 3, SinCelda}, {131, 4, 143},
        {13, 7, 0},         {0, 3, 13},         {0, 10, 1},         {12, 1, 1},
        {11, 5, 22},        {11, 1, SinCelda},  {12, 7, SinCelda},  {143, 7, 130},
        {143, 0, 131},      {143, 2, SinCelda}, {50, 6, 49},        {50, 5, 61},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Paso(c.c, c.d, 12, 12), c.esperado) << c.c << " dir " << int(c.d);
}

TEST(YaUsada, FindsAValueAmongCells) {
    EXPECT_TRUE(core::YaUsada({3, 7, 9}, 7));
    EXPECT_FALSE(core::YaUsada({3, 7, 9}, 8));
    // An empty list holds no value, not even 0.
    EXPECT_FALSE(core::YaUsada({}, 0));
}

// A grid of empty cells, to lay words on by hand.
struct Rejilla {
    explicit Rejilla(int lado, bool facil = false) : Rejilla(lado, lado, facil) {}
    // celdas is declared before r, so it is built first and is ready when r is given it; the tests
    // read placed letters back from celdas.
    Rejilla(int ancho, int alto, bool facil)
        : celdas(ancho * alto, core::kCeldaVacia),
          r{celdas, static_cast<std::uint8_t>(ancho), static_cast<std::uint8_t>(alto), facil} {}
    std::string celdas;
    core::TRejilla r;
};

// Cells are numbered row by row: c = row x lado + column.
int Fila(TCelda c, int lado) { return c / lado; }
int Columna(TCelda c, int lado) { return c % lado; }

bool Vecinas(TCelda a, TCelda b, int lado) {
    const int df = std::abs(Fila(a, lado) - Fila(b, lado));
    const int dc = std::abs(Columna(a, lado) - Columna(b, lado));
    // Neighbours differ by at most one row and one column; on side 8, cells 7 and 8 are not
    // neighbours since they lie at opposite ends of two rows.
    return a != b && df <= 1 && dc <= 1;
}

// The direction from a to its neighbour b.
int Direccion(TCelda a, TCelda b, int lado) {
    // Tries all eight directions; -1 when b is not next to a.
    for (int d = 0; d < 8; ++d)
        if (Paso(a, static_cast<std::uint8_t>(d), lado, lado) == b) return d;
    return -1;
}

void EsperaEscrita(const Rejilla& g, const core::TPalab& p, const std::string& palabra) {
    // ASSERT failures here leave only this helper, not the calling test, which goes on checking.
    ASSERT_TRUE(p.Colocada);
    ASSERT_EQ(p.Celdas.size(), palabra.size());
    for (std::size_t i = 0; i < palabra.size(); ++i) EXPECT_EQ(g.celdas[p.Celdas[i]], palabra[i]);
    EXPECT_FALSE(p.Encontrada);
}

TEST(TPalabLin, LaysAStraightRun) {
    for (std::uint32_t semilla = 1; semilla <= 50; ++semilla) {
        data::RandSeed(semilla);
        Rejilla g(10);
        core::TPalabLin p(g.r, "CABALLO");
        EsperaEscrita(g, p, "CABALLO");
        // The first two cells fix the direction; every later cell must be one more step the same
        // way.
        const int d = Direccion(p.Celdas[0], p.Celdas[1], 10);
        ASSERT_GE(d, 0);
        for (std::size_t i = 1; i < p.Celdas.size(); ++i)
            EXPECT_EQ(Paso(p.Celdas[i - 1], static_cast<std::uint8_t>(d), 10, 10), p.Celdas[i]);
    }
}

TEST(TPalabLin, EasedModeOnlyRunsRightDownOrDownRight) {
    std::set<int> vistas;
    for (std::uint32_t semilla = 1; semilla <= 200; ++semilla) {
        data::RandSeed(semilla);
        Rejilla g(12, true);
        core::TPalabLin p(g.r, "PERRO");
        ASSERT_TRUE(p.Colocada);
        vistas.insert(Direccion(p.Celdas[0], p.Celdas[1], 12));
    }
    // Seeds 1 to 200 must show all three eased directions 2, 3 and 4 (right, down-right, down) and
    // no other.
    EXPECT_EQ(vistas, (std::set<int>{2, 3, 4}));
}

TEST(TPalabLin, AWordLongerThanTheSideNeverFits) {
    data::RandSeed(4);
    Rejilla g(6);
    const std::string antes = g.celdas;
    // Eight letters cannot fit in a line of six cells in any direction.
    core::TPalabLin p(g.r, "MARIPOSA");
    EXPECT_FALSE(p.Colocada);
    EXPECT_EQ(g.celdas, antes); // untouched
}

TEST(TPalabLin, FirstAndLastLettersNeedEmptyCellsMiddleOnesMayShare) {
    // Only the corners of this 3 x 3 grid are empty and its centre holds 'A':
    // "BAB" can only run corner to corner through the shared 'A'.
    for (std::uint32_t semilla = 1; semilla <= 40; ++semilla) {
        data::RandSeed(semilla);
        Rejilla g(3);
        for (int c : {1, 3, 5, 7}) g.celdas[c] = 'X';
        g.celdas[4] = 'A';
        core::TPalabLin p(g.r, "BAB");
        ASSERT_TRUE(p.Colocada);
        EXPECT_EQ(p.Celdas[1], 4);
        EXPECT_TRUE(std::set<TCelda>({0, 2, 6, 8}).count(p.Celdas[0]));
    }
    // A word that would have to start on an occupied cell goes elsewhere, even
    // when the letter matches.
    data::RandSeed(9);
    Rejilla g(3);
    // Every cell holds 'A', so no empty cell is left for the first or last letter.
    for (int c = 0; c < 9; ++c) g.celdas[c] = 'A';
    core::TPalabLin p(g.r, "AAA");
    EXPECT_FALSE(p.Colocada);
}

TEST(TPalabLin, OneLetterTakesAnyEmptyCell) {
    data::RandSeed(2);
    Rejilla g(2);
    // Only cell 3 is empty; the other cells hold Q yet are not taken.
    g.celdas = std::string("QQQ") + core::kCeldaVacia;
    core::TPalabLin p(g.r, "Q");
    ASSERT_TRUE(p.Colocada);
    EXPECT_EQ(p.Celdas, std::vector<TCelda>{3});
}

TEST(TPalabDob, BendsOnceAtAnAngle) {
    for (std::uint32_t semilla = 1; semilla <= 100; ++semilla) {
        data::RandSeed(semilla);
        Rejilla g(12);
        core::TPalabDob p(g.r, "MARIPOSA"); // 5 + 3 letters
        EsperaEscrita(g, p, "MARIPOSA");
        const int f = Direccion(p.Celdas[0], p.Celdas[1], 12);
        for (int i = 1; i < 5; ++i) EXPECT_EQ(Direccion(p.Celdas[i - 1], p.Celdas[i], 12), f);
        const int g2 = Direccion(p.Celdas[4], p.Celdas[5], 12);
        for (int i = 6; i < 8; ++i) EXPECT_EQ(Direccion(p.Celdas[i - 1], p.Celdas[i], 12), g2);
        // The bend must change direction and may not turn straight back, which (f + 4) % 8 would
        // be.
        EXPECT_NE(g2, f);
        EXPECT_NE(g2, (f + 4) % 8);
    }
}

TEST(TPalabDob, SegmentsSplitAsDocumented) {
    struct Caso {
        std::string palabra;
        std::size_t primera;
    };
    // The first segment holds size / 2 + 1 letters: 7 gives 4, 6 gives 4, 3 gives 2, and 2 gives
    // both letters with no bend.
    for (const auto& c : {Caso{"ABCDEFG", 4}, Caso{"ABCDEF", 4}, Caso{"ABC", 2}, Caso{"AB", 2}}) {
        data::RandSeed(5);
        Rejilla g(12);
        core::TPalabDob p(g.r, c.palabra);
        ASSERT_TRUE(p.Colocada);
        const int f = Direccion(p.Celdas[0], p.Celdas[1], 12);
        for (std::size_t i = 1; i < c.primera; ++i)
            EXPECT_EQ(Direccion(p.Celdas[i - 1], p.Celdas[i], 12), f) << c.palabra;
        // Only words longer than their first segment have a bend to check.
        if (c.primera < c.palabra.size()) {
            EXPECT_NE(Direccion(p.Celdas[c.primera - 1], p.Celdas[c.primera], 12), f) << c.palabra;
        }
    }
}

TEST(TPalabDob, ALongWordFitsWhenEachSegmentDoes) {
    // 11 letters on a 6 x 6 grid: 6 + 5, each segment fits a side.
    int colocadas = 0;
    for (std::uint32_t semilla = 1; semilla <= 20; ++semilla) {
        data::RandSeed(semilla);
        Rejilla g(6);
        core::TPalabDob p(g.r, "MURCIELAGOS");
        colocadas += p.Colocada;
    }
    EXPECT_EQ(colocadas, 20);
    // Not reseeded: the seed left by the loop is used, and the result holds for any seed since
    // eight letters never fit a side of six.
    Rejilla g(6);
    core::TPalabDob p(g.r, "ABCDEFGHIJKLMN"); // 8 + 6: the first segment cannot fit
    EXPECT_FALSE(p.Colocada);
}

TEST(TPalabGus, SnakesThroughNeighboursWithoutReusingCells) {
    for (std::uint32_t semilla = 1; semilla <= 100; ++semilla) {
        data::RandSeed(semilla);
        Rejilla g(8);
        core::TPalabGus p(g.r, "SERPIENTES");
        EsperaEscrita(g, p, "SERPIENTES");
        // A snake could turn back onto its own cells, so distinctness is checked apart from
        // adjacency.
        std::set<TCelda> distintas(p.Celdas.begin(), p.Celdas.end());
        EXPECT_EQ(distintas.size(), p.Celdas.size());
        for (std::size_t i = 1; i < p.Celdas.size(); ++i)
            EXPECT_TRUE(Vecinas(p.Celdas[i - 1], p.Celdas[i], 8));
    }
}

TEST(TPalabGus, FailsWhenNoEmptyCellIsLeftForItsEnds) {
    data::RandSeed(1);
    Rejilla g(4);
    for (char& c : g.celdas) c = 'Z';
    g.celdas[5] = core::kCeldaVacia; // one empty cell: first and last letters cannot both be empty
    const std::string antes = g.celdas;
    core::TPalabGus p(g.r, "ZZZ");
    EXPECT_FALSE(p.Colocada);
    EXPECT_EQ(g.celdas, antes);
    // The one empty cell at 5 is all a single letter needs.
    core::TPalabGus uno(g.r, "Q");
    ASSERT_TRUE(uno.Colocada); // a one-letter snake lands beside its anchor
    EXPECT_EQ(uno.Celdas, std::vector<TCelda>{5});
}

// Rows longer or shorter than the columns: every shape keeps to the grid, each
// letter beside the one before, no cell twice.
TEST(Formas, StayOnGridsThatAreNotSquare) {
    const struct {
        int ancho, alto;
    } rejillas[] = {{7, 3}, {3, 9}, {16, 5}};
    for (const auto& t : rejillas) {
        for (int forma = 0; forma < 3; ++forma) {
            for (std::uint32_t semilla = 1; semilla <= 40; ++semilla) {
                SCOPED_TRACE(std::to_string(t.ancho) + " x " + std::to_string(t.alto) + " forma " +
                             std::to_string(forma) + " semilla " + std::to_string(semilla));
                data::RandSeed(semilla);
                Rejilla g(t.ancho, t.alto, false);
                // Some letters first, so words cross and go round them.
                for (int i = 0; i < 5; ++i) g.celdas[static_cast<std::size_t>(data::Random(t.ancho * t.alto))] = 'X';
                const std::string palabra = "ABXC";
                // All three shapes are held as TPalab so the same checks run on each.
                std::unique_ptr<core::TPalab> p;
                if (forma == 0) p = std::make_unique<core::TPalabLin>(g.r, palabra);
                else if (forma == 1) p = std::make_unique<core::TPalabDob>(g.r, palabra);
                else p = std::make_unique<core::TPalabGus>(g.r, palabra);
                EsperaEscrita(g, *p, palabra);
                EXPECT_EQ(std::set<TCelda>(p->Celdas.begin(), p->Celdas.end()).size(), p->Celdas.size());
                // No cell may fall past the last one, ancho x alto - 1.
                for (TCelda c : p->Celdas) EXPECT_LT(c, t.ancho * t.alto);
                for (std::size_t i = 1; i < p->Celdas.size(); ++i)
                    EXPECT_TRUE(Vecinas(p->Celdas[i - 1], p->Celdas[i], t.ancho));
            }
        }
    }
}

} // namespace
