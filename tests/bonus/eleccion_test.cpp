// SPDX-License-Identifier: GPL-3.0-or-later
// Which bonus game the launcher opens.
#include "bonus/marco/eleccion.h"
#include "data/azar.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using bonus::ElegirSubjuego;

constexpr int kTodos = 31;

TEST(ElegirSubjuego, OneGameOrNoneByTheEnabledBits) {
    struct Caso {
        int bonus, esperado;
    };
    const Caso casos[] = {
        {0, -1},
        {2, 1}, // one game, every time
        {4, 2},
        {8, 3},
        {16, 4},
        {32, -1},       // a sixth game does not exist: only five bits count
        {33, 0},        // 32 + guess the word: guess the word alone
        {-1 & ~30, 0},  // a negative value: its five low bits say guess the word
    };
    data::RandSeed(3);
    for (const Caso& c : casos) {
        for (int i = 0; i < 3; ++i) {
            int ultimo = 2;
            EXPECT_EQ(ElegirSubjuego(c.bonus, ultimo), c.esperado) << c.bonus;
            // A game chosen without a draw is not remembered.
            EXPECT_EQ(ultimo, 2) << c.bonus;
        }
    }
}

TEST(ElegirSubjuego, NeverTheSameGameTwiceInARowWhenSeveralAreEnabled) {
    data::RandSeed(11);
    for (int bonus : {3, 5, 7, 24, 31}) {
        int ultimo = 0;
        int anterior = -1;
        std::set<int> vistos;
        for (int i = 0; i < 300; ++i) {
            const int juego = ElegirSubjuego(bonus, ultimo);
            ASSERT_GE(juego, 0);
            EXPECT_TRUE(bonus & (1 << juego)) << bonus << " " << juego;
            EXPECT_NE(juego, anterior) << bonus;
            EXPECT_EQ(ultimo, juego);
            anterior = juego;
            vistos.insert(juego);
        }
        EXPECT_EQ(static_cast<int>(vistos.size()), __builtin_popcount(bonus)) << bonus;
    }
}

TEST(ElegirSubjuego, TheFirstRandomChoiceIsNeverGuessTheWord) {
    for (std::uint32_t semilla = 1; semilla <= 200; ++semilla) {
        data::RandSeed(semilla);
        int ultimo = 0; // as the main window starts
        EXPECT_NE(ElegirSubjuego(kTodos, ultimo), bonus::kAdivinar) << semilla;
    }
}

// The draw among the games the topic set can feed: alimentables is what the
// set feeds, a bit per game as in the enabled set.
TEST(ElegirSubjuego, OnlyGamesTheTopicSetCanFeedOpen) {
    struct Caso {
        int bonus, alimentables;
    };
    const Caso casos[] = {
        {kTodos, 8 | 16},     // a small set: remember the list and others cannot open
        {4 | 8, 8},           // one of two: the other opens every time, twice in a row too
        {4 | 8 | 16, 4 | 16}, // the one left out sits between the two that alternate
        {kTodos, 1 | 2},      // guess the word may open once another was played
        {kTodos, 0},          // none: no game, every enabled one tried once
        {2 | 4, 0},
        {4, 0},
        {0, kTodos},
    };
    data::RandSeed(5);
    for (const Caso& c : casos) {
        const int posibles = c.bonus & c.alimentables & 0x1F;
        int ultimo = 0;
        int anterior = -1;
        std::set<int> abiertos;
        for (int i = 0; i < 60; ++i) {
            std::multiset<int> probados;
            const int antes = ultimo;
            const int juego = ElegirSubjuego(c.bonus, ultimo, [&](int j) {
                probados.insert(j);
                return (c.alimentables & (1 << j)) != 0;
            });
            for (int j : probados) {
                EXPECT_TRUE(c.bonus & (1 << j)) << c.bonus << " tried " << j;
                EXPECT_EQ(probados.count(j), 1u) << c.bonus << " tried twice " << j;
            }
            if (posibles == 0) {
                EXPECT_EQ(juego, -1) << c.bonus;
                EXPECT_EQ(ultimo, antes) << c.bonus;
                EXPECT_EQ(static_cast<int>(probados.size()), __builtin_popcount(c.bonus & 0x1F)) << c.bonus;
                continue;
            }
            ASSERT_GE(juego, 0) << c.bonus;
            EXPECT_TRUE(posibles & (1 << juego)) << c.bonus << " opened " << juego;
            if (__builtin_popcount(posibles) > 1) {
                EXPECT_NE(juego, anterior) << c.bonus;
                EXPECT_EQ(ultimo, juego) << c.bonus;
            }
            anterior = juego;
            abiertos.insert(juego);
        }
        if (posibles != 0) {
            EXPECT_EQ(static_cast<int>(abiertos.size()), __builtin_popcount(posibles)) << c.bonus;
        }
    }
}

} // namespace
