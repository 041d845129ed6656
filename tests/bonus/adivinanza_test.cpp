// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of guess the word.
#include "bonus/adivinar/adivinanza.h"
#include "data/cifrado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using bonus::TAdivinanza;

// Sounds and points reported by the game are gathered here so the tests can check them.
class Adivinanza : public ::testing::Test {
protected:
    void SetUp() override { data::IniciarClavePrograma(); }
    TAdivinanza Nueva(const std::string& palabra, std::int32_t premio = 20000) {
        bonus::TAvisos avisos;
        // Looping sounds are recorded as 100 plus the sound number, so a test can tell a loop from
        // a single play.
        avisos.Sonar = [this](int s, bool bucle) { sonidos.push_back(bucle ? 100 + s : s); };
        avisos.SumarPuntos = [this](std::int32_t p) { puntos += p; };
        // The category is fixed, and the stake is 20000 unless given.
        return TAdivinanza(palabra, "CATEGORIA", premio, avisos);
    }
    int Veces(int sonido) const { return static_cast<int>(std::count(sonidos.begin(), sonidos.end(), sonido)); }

    std::vector<int> sonidos;
    std::int64_t puntos = 0;
};

TEST_F(Adivinanza, TheKeyboardHoldsEveryLetterAndThreeBlanks) {
    const TAdivinanza juego = Nueva("GALLETA");
    const std::string& teclas = juego.Teclas();
    // 27 letter keys come first, then three blanks at positions 27 to 29.
    ASSERT_EQ(teclas.size(), 30u);
    EXPECT_EQ(teclas.substr(27), "   ");
    const std::set<char> letras(teclas.begin(), teclas.begin() + 27);
    const std::string esperadas = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xD1";
    EXPECT_EQ(letras, std::set<char>(esperadas.begin(), esperadas.end()));
    // The first letter shows from the start and every other letter is a dash.
    EXPECT_EQ(juego.Mascara(), "G------");
}

TEST_F(Adivinanza, OneLetterRevealsEveryPlaceAfterTheFirstWithOneSoundEach) {
    TAdivinanza juego = Nueva("Pampas");
    juego.Teclear('p'); // the first P is shown already; the second is found
    EXPECT_EQ(juego.Mascara(), "P--p--");
    EXPECT_EQ(juego.Errores(), 0);
    juego.Teclear('A');
    EXPECT_EQ(juego.Mascara(), "Pa-pa-");
    // "Pampas" gives one click for the second P and two for the two A's: one click for each place
    // revealed.
    EXPECT_EQ(Veces(bonus::kSonidoClic), 3);
    // A played letter is taken off the keyboard string.
    EXPECT_EQ(juego.Teclas().find('A'), std::string::npos);
    // A played key plays nothing again.
    juego.Teclear('a');
    EXPECT_EQ(Veces(bonus::kSonidoClic), 3);
    EXPECT_EQ(juego.Errores(), 0);
}

TEST_F(Adivinanza, ALetterOnlyAtTheFrontIsAMiss) {
    TAdivinanza juego = Nueva("BANANA");
    juego.Teclear('b');
    EXPECT_EQ(juego.Errores(), 1);
    EXPECT_EQ(Veces(bonus::kSonidoFallo), 1);
    EXPECT_EQ(juego.Mascara(), "B-----");
    // It shows crossed out on the keyboard.
    const std::size_t tecla = juego.Teclas().find('*');
    ASSERT_NE(tecla, std::string::npos);
    juego.Jugar(static_cast<int>(tecla) + 1);
    EXPECT_EQ(juego.Errores(), 1);
}

TEST_F(Adivinanza, KeysOffTheKeyboardAndPositionsOutOfRangePlayNothing) {
    TAdivinanza juego = Nueva("BANANA");
    for (char c : {'1', ' ', '*', '-', '\xE1'}) juego.Teclear(c);
    // Position 0, negative positions and positions past the letters (28 and up) do nothing.
    for (int p : {0, 28, 29, 30, 31, -5}) juego.Jugar(p);
    EXPECT_EQ(juego.Errores(), 0);
    EXPECT_TRUE(sonidos.empty());
    // Ñ is on the keyboard, and in no word.
    juego.Teclear('\xF1');
    EXPECT_EQ(juego.Errores(), 1);
}

// Seven misses lose, so six misses leave one try. The win then pays the stake once: 10101.
TEST_F(Adivinanza, SixMissesStillWinOneTryAndTheSeventhLoses) {
    TAdivinanza gana = Nueva("BANANA", 10101);
    for (char c : std::string("QWERTY")) gana.Teclear(c);
    EXPECT_EQ(gana.Errores(), 6);
    EXPECT_EQ(gana.PremioActual(), 10101);
    gana.Teclear('A');
    gana.Teclear('N');
    EXPECT_EQ(gana.Resultado(), TAdivinanza::kGanado);
    EXPECT_TRUE(gana.Terminado());
    EXPECT_EQ(puntos, 10101);
    EXPECT_EQ(sonidos.back(), 100 + bonus::kSonidoFanfarria); // looping
    // Nothing plays once the game is over.
    gana.Teclear('Z');
    EXPECT_EQ(gana.Errores(), 6);

    puntos = 0;
    TAdivinanza pierde = Nueva("BANANA");
    for (char c : std::string("QWERTYU")) pierde.Teclear(c);
    EXPECT_EQ(pierde.Resultado(), TAdivinanza::kPerdido);
    // A lost game still reports not finished, and later keys reveal nothing.
    EXPECT_FALSE(pierde.Terminado()); // leaving still asks
    EXPECT_EQ(puntos, 0);
    pierde.Teclear('A');
    EXPECT_EQ(pierde.Mascara(), "B-----");
}

TEST_F(Adivinanza, AWinPaysTheStakeForEveryTryLeft) {
    TAdivinanza juego = Nueva("Tomate");
    juego.Teclear('x');
    juego.Teclear('Z');
    for (char c : std::string("OMAte")) juego.Teclear(c);
    EXPECT_EQ(juego.Mascara(), "Tomate"); // in the word's own case
    EXPECT_EQ(juego.Resultado(), TAdivinanza::kGanado);
    // Two misses leave five tries, so the win pays 5 × 20000.
    EXPECT_EQ(puntos, 5 * 20000);
}

TEST_F(Adivinanza, TheCategoryShowsFromTheFifthMiss) {
    TAdivinanza juego = Nueva("BANANA");
    for (char c : std::string("QWER")) juego.Teclear(c);
    // After four misses the category is still hidden.
    EXPECT_FALSE(juego.MostrarCategoria());
    juego.Teclear('T');
    EXPECT_TRUE(juego.MostrarCategoria());
}

} // namespace
