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

} // namespace
