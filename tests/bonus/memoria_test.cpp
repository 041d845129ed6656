// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of remember the list.
#include "bonus/recordar/memoria.h"
#include "data/azar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using bonus::TMemoria;

// Seeds the random source with 21 before each test so shuffles repeat, and records sounds and
// points through the game's notices.
class Memoria : public ::testing::Test {
protected:
    void SetUp() override { data::RandSeed(21); }

    TMemoria Nueva(std::uint16_t premio) {
        TMemoria::TLista palabras;
        // The words are W0, W1 and so on, one per position, so each is different; Ordenar relies
        // on that to find a word by its value.
        for (int i = 0; i < TMemoria::kPalabras; ++i) palabras[static_cast<std::size_t>(i)] = "W" + std::to_string(i);
        bonus::TAvisos avisos;
        avisos.Sonar = [this](int s, bool) { sonidos.push_back(s); };
        avisos.SumarPuntos = [this](std::int32_t p) { puntos += p; };
        // The notices capture this, so the fixture must outlive the game they are handed to.
        return TMemoria(palabras, premio, avisos);
    }
    // Starts, ends the memorising at once and moves the words so that
    // position i holds the word that belongs at orden[i].
    void Ordenar(TMemoria& juego, const std::array<int, TMemoria::kPalabras>& orden) {
        // Arrastrar swaps two positions, and since every word is distinct, the word wanted at i is
        // never in a position already filled, so earlier placements stay put.
        for (std::uint16_t i = 0; i < TMemoria::kPalabras; ++i) {
            const std::string& buscada = juego.Correcta()[static_cast<std::size_t>(orden[i])];
            const auto& lista = juego.Lista();
            // desde is a named uint16_t because Arrastrar takes the index by reference and writes
            // the target back into it.
            std::uint16_t desde = static_cast<std::uint16_t>(std::find(lista.begin(), lista.end(), buscada) - lista.begin());
            juego.Arrastrar(desde, i);
        }
    }
    static std::array<int, TMemoria::kPalabras> EnOrden() {
        std::array<int, TMemoria::kPalabras> orden;
        for (int i = 0; i < TMemoria::kPalabras; ++i) orden[static_cast<std::size_t>(i)] = i;
        return orden;
    }

    std::vector<int> sonidos;
    // This is 64-bit because a full round at the top stake pays 1575000.
    std::int64_t puntos = 0;
};

TEST_F(Memoria, FinishingEarlyRaisesTheStakeATenthPerSecondLeft) {
    struct Caso {
        std::uint16_t premio;
        int segundosGastados;
        std::uint16_t esperado;
    };
    // With fifteen seconds: 3000 with none spent gains 15 tenths, making 7500; with 14 spent it
    // gains one tenth, making 3300; 1500 with 5 spent gains 10 tenths, making 3000.
    for (const Caso& c : {Caso{3000, 0, 7500}, Caso{3000, 14, 3300}, Caso{1500, 5, 3000}, Caso{1000, 0, 2500}}) {
        TMemoria juego = Nueva(c.premio);
        juego.Accion();
        ASSERT_EQ(juego.Fase(), TMemoria::kMemorizando);
        for (int i = 0; i < c.segundosGastados; ++i) juego.PasoReloj();
        juego.Accion();
        EXPECT_EQ(juego.Premio(), c.esperado) << c.premio << " " << c.segundosGastados;
        EXPECT_EQ(juego.Fase(), TMemoria::kOrdenando);
        // The clock reads 0 once ordering starts, its remaining seconds having gone into the
        // stake.
        EXPECT_EQ(juego.Segundos(), 0);
    }
}

TEST_F(Memoria, TheClockShufflesTheListWhenTheTimeIsUp) {
    TMemoria juego = Nueva(3000);
    juego.PasoReloj(); // no clock before "Empezar"
    // Still the full kSegundos, since the tick before starting was ignored.
    EXPECT_EQ(juego.Segundos(), TMemoria::kSegundos);
    juego.Accion();
    // One tick short of the time keeps memorising with the list untouched; the last tick switches
    // to ordering, shuffles the list and adds no bonus.
    for (int i = 0; i < TMemoria::kSegundos - 1; ++i) juego.PasoReloj();
    EXPECT_EQ(juego.Fase(), TMemoria::kMemorizando);
    EXPECT_EQ(juego.Lista(), juego.Correcta());
    juego.PasoReloj();
    EXPECT_EQ(juego.Fase(), TMemoria::kOrdenando);
    EXPECT_EQ(juego.Premio(), 3000);
    // With seed 21, the shuffle does not leave the list in order.
    EXPECT_NE(juego.Lista(), juego.Correcta());
    TMemoria::TLista a = juego.Lista(), b = juego.Correcta();
    // The sorted copies are equal, so the shuffle only permutes the words.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST_F(Memoria, TheKthWordInPlacePaysKStakes) {
    struct Caso {
        const char* nombre;
        std::array<int, TMemoria::kPalabras> orden;
        // The k-th word in place pays k stakes, so n words in place pay 1 + ... + n: 20 give 210,
        // 5 give 15, 1 gives 1.
        std::int32_t pasos; // stakes paid
    };
    std::array<int, TMemoria::kPalabras> soloLaUltima, primerasCinco;
    // The first nineteen words move one place left in a cycle, so none is in place, while the last
    // one stays.
    for (int i = 0; i < 19; ++i) soloLaUltima[static_cast<std::size_t>(i)] = (i + 1) % 19;
    soloLaUltima[19] = 19;
    primerasCinco = EnOrden();
    // Moves the word at position 5 to the end, so only positions 0 to 4 stay in place.
    std::rotate(primerasCinco.begin() + 5, primerasCinco.begin() + 6, primerasCinco.end());
    const Caso casos[] = {
        {"all", EnOrden(), 210},
        {"last only", soloLaUltima, 1},
        {"first five", primerasCinco, 15},
    };
    for (const Caso& c : casos) {
        puntos = 0;
        TMemoria juego = Nueva(3000);
        juego.Accion();
        // Ending the memorising at once raises the stake to 7500, and Total is checked against
        // that stake.
        juego.Accion();
        Ordenar(juego, c.orden);
        juego.Accion(); // "Listo"
        EXPECT_EQ(juego.Fase(), TMemoria::kResultado) << c.nombre;
        EXPECT_EQ(juego.Total(), c.pasos * juego.Premio()) << c.nombre;
        // Handing in pays the whole total through SumarPuntos at once.
        EXPECT_EQ(puntos, juego.Total()) << c.nombre;
        // Words in place show their running points, the others the right word.
        std::int32_t racha = 0;
        for (int i = 0; i < TMemoria::kPalabras; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (c.orden[k] == i) {
                racha += juego.Premio();
                EXPECT_TRUE(juego.EsEtiqueta(i));
                // The k-th word in place shows k stakes, the points that word alone paid.
                EXPECT_EQ(juego.Lista()[k], std::to_string(racha) + " Pts.") << c.nombre << i;
            } else {
                EXPECT_FALSE(juego.EsEtiqueta(i));
                EXPECT_EQ(juego.Lista()[k], juego.Correcta()[k]) << c.nombre << i;
            }
        }
    }
}

TEST_F(Memoria, TwentyWordsAtTheHighestStakeOutgrowSixteenBits) {
    TMemoria juego = Nueva(3000);
    juego.Accion();
    juego.Accion(); // 15 seconds left: 7500
    Ordenar(juego, EnOrden());
    juego.Accion();
    // 210 stakes of 7500 make 1575000, beyond sixteen bits, so Total has to be wider than the
    // stake.
    EXPECT_EQ(juego.Total(), 210 * 7500);
    EXPECT_EQ(puntos, 1575000);
}

TEST_F(Memoria, MoreThanTenThousandPointsIsExcellent) {
    for (const auto& [premio, excelente] : {std::pair<std::uint16_t, bool>{1000, false}, {1001, true}}) {
        TMemoria juego = Nueva(premio);
        juego.Accion();
        // Letting the clock run out keeps the stake as given.
        for (int i = 0; i < TMemoria::kSegundos; ++i) juego.PasoReloj();
        auto orden = EnOrden();
        std::rotate(orden.begin() + 4, orden.begin() + 5, orden.end()); // the first four in place
        Ordenar(juego, orden);
        juego.Accion();
        // Four words in place pay 1 + 2 + 3 + 4 = 10 stakes: 10000 at 1000 is not excellent, while
        // 10010 at 1001 is.
        EXPECT_EQ(juego.Total(), 10 * premio);
        EXPECT_EQ(juego.Excelente(), excelente) << premio;
    }
}

TEST_F(Memoria, WordsMoveOnlyWhileOrdering) {
    TMemoria juego = Nueva(3000);
    std::uint16_t primera = 0;
    // Before starting, a drag changes nothing.
    juego.Arrastrar(primera, 5);
    EXPECT_EQ(juego.Lista(), juego.Correcta());
    juego.Accion();
    juego.Accion();
    const TMemoria::TLista antes = juego.Lista();
    primera = 3;
    juego.Arrastrar(primera, 7);
    // Arrastrar swaps the two words and writes the target index back into its first argument.
    EXPECT_EQ(primera, 7);
    EXPECT_EQ(juego.Lista()[7], antes[3]);
    EXPECT_EQ(juego.Lista()[3], antes[7]);
    EXPECT_EQ(sonidos.back(), bonus::kSonidoClic);
    // Index 20 is one past the list, and the drag leaves the list alone.
    std::uint16_t fuera = 20;
    juego.Arrastrar(fuera, 2);
    EXPECT_EQ(juego.Lista()[2], antes[2]);
}

TEST_F(Memoria, LeavingBeforeHandingInPaysNothing) {
    TMemoria juego = Nueva(3000);
    juego.Accion();
    juego.Accion();
    Ordenar(juego, EnOrden());
    // Ordering without handing in with Listo finishes nothing and pays nothing.
    EXPECT_FALSE(juego.Terminado());
    EXPECT_EQ(puntos, 0);
}

} // namespace
