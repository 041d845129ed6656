// SPDX-License-Identifier: GPL-3.0-or-later
// The pacer of timed steps, on a clock moved by hand: time under a question,
// a dialog, the pause or the help does not count.
#include "data/marcapasos.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using data::TMarcapasos;

class Marcapasos : public ::testing::Test {
protected:
    std::uint32_t ahora = 5000;
    TMarcapasos tiempo{[this] { return ahora; }};
};

TEST_F(Marcapasos, CountsStepsOfPlayOnceEach) {
    EXPECT_EQ(tiempo.Vencidos(), 0); // stopped
    tiempo.Arrancar(1000);
    EXPECT_EQ(tiempo.HastaElProximo(), 1000u);
    ahora += 999;
    EXPECT_EQ(tiempo.Vencidos(), 0);
    EXPECT_EQ(tiempo.HastaElProximo(), 1u);
    ahora += 1;
    EXPECT_EQ(tiempo.HastaElProximo(), 0u);
    EXPECT_EQ(tiempo.Vencidos(), 1);
    EXPECT_EQ(tiempo.Vencidos(), 0);
    ahora += 2500; // a slow machine: two steps at once, the half kept
    EXPECT_EQ(tiempo.Vencidos(), 2);
    EXPECT_EQ(tiempo.HastaElProximo(), 500u);
    tiempo.Detener();
    ahora += 5000;
    EXPECT_EQ(tiempo.Vencidos(), 0);
}

TEST_F(Marcapasos, TimeUnderACoverDoesNotCountAndGoesOnFromWhereItStood) {
    tiempo.Arrancar(1000);
    ahora += 700;
    tiempo.Tapar(); // the question, with 300 ms of the first second left
    EXPECT_TRUE(tiempo.Tapado());
    ahora += 60000;
    EXPECT_EQ(tiempo.Vencidos(), 0);
    EXPECT_EQ(tiempo.HastaElProximo(), 300u);
    tiempo.Destapar();
    EXPECT_FALSE(tiempo.Tapado());
    EXPECT_EQ(tiempo.Vencidos(), 0);
    ahora += 299;
    EXPECT_EQ(tiempo.Vencidos(), 0);
    ahora += 1;
    EXPECT_EQ(tiempo.Vencidos(), 1);
}

TEST_F(Marcapasos, CoversNestAndAStrayUncoverDoesNothing) {
    tiempo.Arrancar(1000);
    tiempo.Destapar(); // nothing covered: nothing to undo
    EXPECT_FALSE(tiempo.Tapado());
    tiempo.Tapar(); // the help
    tiempo.Tapar(); // and a question over it
    ahora += 10000;
    tiempo.Destapar(); // the question answered: the help still covers
    EXPECT_TRUE(tiempo.Tapado());
    ahora += 10000;
    EXPECT_EQ(tiempo.Vencidos(), 0);
    tiempo.Destapar();
    ahora += 1000;
    EXPECT_EQ(tiempo.Vencidos(), 1);
}

TEST_F(Marcapasos, StartingCoveredWaitsForTheCoverToGo) {
    tiempo.Tapar();
    tiempo.Arrancar(1000);
    ahora += 5000;
    EXPECT_EQ(tiempo.Vencidos(), 0);
    tiempo.Destapar();
    ahora += 1000;
    EXPECT_EQ(tiempo.Vencidos(), 1);
}

TEST_F(Marcapasos, TheTickCounterWrappingCostsNothing) {
    ahora = 0xFFFFFF00u;
    tiempo.Arrancar(1000);
    ahora += 1500; // past zero
    EXPECT_EQ(tiempo.Vencidos(), 1);
    tiempo.Tapar();
    ahora += 100000;
    tiempo.Destapar();
    ahora += 500;
    EXPECT_EQ(tiempo.Vencidos(), 1);
}

} // namespace
