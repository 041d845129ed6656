// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/textos.h"

#include <gtest/gtest.h>

namespace {

// Windows-1252 letters used below.
const std::string kAa = "\xC1", kAaMin = "\xE1"; // Á á
const std::string kEnie = "\xD1", kEnieMin = "\xF1"; // Ñ ñ

// Pairs an input text with the exact text the call must return.
struct CasoNombre {
    std::string entrada, esperado;
};

// A capital starts each word, including after an apostrophe, hyphen or dot. "Y" and "DE" stay
// lower case only when a blank follows them. "LA" is capitalised, and a final or joined "DE"
// starts a word.
TEST(NombrePropio, CapitalisesEachWordButSpanishLinkWords) {
    const CasoNombre casos[] = {
        {"JUAN Y PEDRO DE LA MANCHA", "Juan y Pedro de La Mancha"},
        {"O'HIGGINS-LOPEZ", "O'Higgins-Lopez"},
        {"ANA-MARIA", "Ana-Maria"},
        {"", ""},
        {"VILLA DE", "Villa De"},          // a final DE has no blank after it
        {"ST.LOUIS", "St.Louis"},
        {"YO Y TU", "Yo y Tu"},
        {"DEDO", "Dedo"},                  // "de" without a blank is a word start
        {kAa + "NGEL", kAa + "ngel"},      // accented capitals lower and rise too
        {"ESPA" + kEnie + "A", "Espa" + kEnieMin + "a"},
        {kEnie + "AND" + "\xDA", kEnie + "and" + "\xFA"},
    };
    for (const auto& c : casos) EXPECT_EQ(data::NombrePropio(c.entrada), c.esperado) << c.entrada;
}

// Only some accented capitals are lowered: Á and Ü are, while Ñ and À come back unchanged.
// Lower-case letters and digits pass through as they are.
TEST(Minuscula, LowersPlainAndAccentedCapitalsOnly) {
    EXPECT_EQ(data::Minuscula('Z'), 'z');
    EXPECT_EQ(data::Minuscula('A'), 'a');
    EXPECT_EQ(data::Minuscula('\xC1'), '\xE1');
    EXPECT_EQ(data::Minuscula('\xDC'), '\xFC');
    EXPECT_EQ(data::Minuscula('\xD1'), '\xD1'); // Ñ stays
    EXPECT_EQ(data::Minuscula('\xC0'), '\xC0'); // À is not among them
    EXPECT_EQ(data::Minuscula('a'), 'a');
    EXPECT_EQ(data::Minuscula('1'), '1');
}

// With no "=" the whole text is returned. Only the first "=" splits the text.
TEST(TrasIgual, TextAfterFirstEquals) {
    EXPECT_EQ(data::TrasIgual("a=b=c"), "b=c");
    EXPECT_EQ(data::TrasIgual("abc"), "abc");
    EXPECT_EQ(data::TrasIgual("abc="), "");
}

// Both the start and the result count from 1, and 0 means not found. A start of 0 acts as 1.
TEST(PosDesde, FindsFromOneBasedStart) {
    EXPECT_EQ(data::PosDesde(1, "b", "abcb"), 2);
    EXPECT_EQ(data::PosDesde(3, "b", "abcb"), 4);
    EXPECT_EQ(data::PosDesde(0, "a", "abc"), 1);
    EXPECT_EQ(data::PosDesde(5, "b", "abcb"), 0); // past the end
    EXPECT_EQ(data::PosDesde(1, "x", "abc"), 0);
}

// The scan resumes after each inserted text. So "aaa" gets only one replacement and ends up as
// "aa".
TEST(Reemplazar, ReplacesLeftToRightAndCounts) {
    std::string t = "ARCO IRIS DE  COLORES";
    EXPECT_EQ(data::Reemplazar(" ", "_", t), 4);
    EXPECT_EQ(t, "ARCO_IRIS_DE__COLORES");
    std::string u = "aaa";
    EXPECT_EQ(data::Reemplazar("aa", "a", u), 1); // no rescan of what was put in
    EXPECT_EQ(u, "aa");
}

// A missing argument becomes empty text and extra arguments are ignored. A lone "%" at the end is
// copied as it is.
TEST(Formato, ReplacesEachPercentSInTurnAndNothingElse) {
    EXPECT_EQ(data::Formato("falta el valor de %s", "--size"), "falta el valor de --size");
    EXPECT_EQ(data::Formato("%s: \"%s\" (%s a %s)", "--mode", "9", "0", "2"), "--mode: \"9\" (0 a 2)");
    // A translated format may hold anything: only %s and %% are read.
    EXPECT_EQ(data::Formato("100%% %d %n %s", "x"), "100% %d %n x");
    EXPECT_EQ(data::Formato("%s y %s", "uno"), "uno y ");
    EXPECT_EQ(data::Formato("sin valores", "de sobra"), "sin valores");
    EXPECT_EQ(data::Formato("al final %", "x"), "al final %");
}

// The match is case-sensitive and returns the first index that matches.
TEST(IndiceDe, ExactMatchOrMinusOne) {
    EXPECT_EQ(data::IndiceDe("b", {"a", "b", "b"}), 1);
    EXPECT_EQ(data::IndiceDe("B", {"a", "b"}), -1);
    EXPECT_EQ(data::IndiceDe("a", {}), -1);
}

// Letter case is ignored, and a blank sorts before any letter, so "ARCO IRIS" precedes "arcos". Ñ
// falls between N and O.
TEST(AnsiCompararTexto, DictionaryOrderForSpanish) {
    // Each text sorts before the next.
    const std::string orden[] = {
        "ARCO IRIS", "arcos",   "CAMA",  "cami" + std::string("\xF3") + "n", "CAMPO",
        "NUBE",      "NUEZ",    "\xD1U", "OSO",                                 "ZORRO",
    };
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i) {
        EXPECT_LT(data::AnsiCompararTexto(orden[i], orden[i + 1]), 0) << orden[i] << " < " << orden[i + 1];
        EXPECT_GT(data::AnsiCompararTexto(orden[i + 1], orden[i]), 0);
    }
    EXPECT_EQ(data::AnsiCompararTexto("Casa", "CASA"), 0);
    EXPECT_NE(data::AnsiCompararTexto("CAMION", "CAMI\xD3N"), 0); // the accent breaks the tie
}

TEST(AnsiMismoTexto, IgnoresCaseOfAccentedLetters) {
    EXPECT_TRUE(data::AnsiMismoTexto("ANIMALES", "animales"));
    EXPECT_TRUE(data::AnsiMismoTexto("PA\xCDSES", "pa\xEDses"));
    EXPECT_TRUE(data::AnsiMismoTexto("\xD1" "AND\xDA", "\xF1" "and\xFA"));
    EXPECT_FALSE(data::AnsiMismoTexto("PAISES", "PA\xCDSES"));
}

TEST(Cronometro, FirstCallIsZeroThenMeasuresFromTheLastReset) {
    // The start lies 16 ticks before the 32-bit counter wraps. After adding 25, the unsigned
    // subtraction still gives 25.
    std::uint32_t ahora = 0xFFFFFFF0u; // across the counter's wrap
    data::TCronometro cronometro([&] { return ahora; });
    // The first call returns 0 and starts the count. Medir(true) returns the time elapsed and then
    // restarts from now, so the 30 is followed by 7.
    EXPECT_EQ(cronometro.Medir(false), 0u);
    EXPECT_EQ(cronometro.Medir(true), 0u);
    ahora += 25;
    EXPECT_EQ(cronometro.Medir(false), 25u);
    ahora += 5;
    EXPECT_EQ(cronometro.Medir(true), 30u);
    ahora += 7;
    EXPECT_EQ(cronometro.Medir(false), 7u);
}

} // namespace
