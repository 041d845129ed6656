// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/cp1252.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

TEST(Cp1252, RoundTripsEveryDefinedByte) {
    std::string todos;
    for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
    const std::string utf8 = data::Cp1252ToUtf8(todos);
    EXPECT_EQ(data::Utf8ToCp1252(utf8), todos);
}

TEST(Cp1252, ConvertsSpanishLettersAndSymbols) {
    EXPECT_EQ(data::Cp1252ToUtf8("PI\xD1" "A \x80"), "PIÑA €");
    EXPECT_EQ(data::Utf8ToCp1252("ÑANDÚ “sí”"), "\xD1" "AND\xDA \x93s\xED\x94");
    EXPECT_EQ(data::Utf8ToCp1252("日本"), "??"); // no Windows-1252 form
}

TEST(Cp1252, TakesStrayBytesAsTheyAre) {
    // A Windows-1252 file handed to the UTF-8 reader comes through unchanged.
    EXPECT_EQ(data::Utf8ToCp1252("CAMI\xD3N"), "CAMI\xD3N");
    EXPECT_FALSE(data::PareceUtf8("CAMI\xD3N"));
    EXPECT_TRUE(data::PareceUtf8("CAMIÓN"));
    EXPECT_FALSE(data::PareceUtf8("CAMION"));
}

} // namespace

namespace {

// What a file holds, as the program reads it: Windows-1252 stays, UTF-8 (as a
// Linux text editor writes it) is converted, and what Windows-1252 cannot
// hold is listed.
TEST(TextoDeArchivo, ConvertsUtf8FilesAndListsWhatItCannotKeep) {
    struct Caso {
        const char* archivo;
        const char* texto;
        std::vector<std::string> faltantes;
    };
    const Caso casos[] = {
        {"[FRUTAS]\r\nPERA\r\n", "[FRUTAS]\r\nPERA\r\n", {}},
        {"LIM\xD3N\r\nPI\xD1" "A\r\n", "LIM\xD3N\r\nPI\xD1" "A\r\n", {}},          // Windows-1252 already
        {"LIMÓN\nPIÑA\n", "LIM\xD3N\nPI\xD1" "A\n", {}},                               // UTF-8, LF ends
        {"\xEF\xBB\xBF[A]\r\nx\r\n", "[A]\r\nx\r\n", {}},                              // a byte-order mark alone
        {"\xEF\xBB\xBF" "CAF\xC9", "CAF\xC9", {}},                                      // a mark before stray bytes
        {"Ω OMEGA Ω, 日本 €", "? OMEGA ?, ?? \x80", {"Ω", "日", "本"}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> faltantes;
        EXPECT_EQ(data::TextoDeArchivo(c.archivo, &faltantes), c.texto) << c.archivo;
        EXPECT_EQ(faltantes, c.faltantes) << c.archivo;
    }
}

// A message names the first ten and counts the rest.
TEST(TextoDeArchivo, AMessageNamesAFewAndCountsTheRest) {
    const std::vector<std::string> letras = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    const auto primeras = [&](std::size_t n) { return std::vector<std::string>(letras.begin(), letras.begin() + n); };
    EXPECT_EQ(data::ResumirFaltantes(primeras(3)), "a b c");
    EXPECT_EQ(data::ResumirFaltantes(primeras(10)), "a b c d e f g h i j");
    EXPECT_EQ(data::ResumirFaltantes(letras), "a b c d e f g h i j … y 2 más");
    EXPECT_EQ(data::ResumirFaltantes(std::vector<std::string>(200000, "x")),
              "x x x x x x x x x x … y 199\xC2\xA0" "990 más");
}

// Numbers in messages: thousands apart by a no-break space, never a sign.
TEST(Agrupado, ThousandsApartByNoBreakSpaces) {
    const std::string nb = "\xC2\xA0";
    const std::pair<std::int64_t, std::string> casos[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1" + nb + "000"},
        {82000, "82" + nb + "000"},
        {150000, "150" + nb + "000"},
        {1234567, "1" + nb + "234" + nb + "567"},
        {-500, "-500"},
        {-1500, "-1" + nb + "500"},
        {-150000, "-150" + nb + "000"},
    };
    for (const auto& [numero, texto] : casos) EXPECT_EQ(data::Agrupado(numero), texto) << numero;
}

// 200 000 different characters a Windows-1252 file cannot hold are each
// listed once, in the order they first appear.
TEST(TextoDeArchivo, ManyDifferentMissingCharactersAreListedOnce) {
    std::string archivo;
    auto utf8 = [](char32_t cp) {
        std::string s;
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
        return s;
    };
    for (char32_t cp = 0x20000; cp < 0x20000 + 200000; ++cp) archivo += utf8(cp);
    archivo += utf8(0x20000) + utf8(0x20001);
    std::vector<std::string> faltantes;
    EXPECT_EQ(data::TextoDeArchivo(archivo, &faltantes), std::string(200002, '?'));
    ASSERT_EQ(faltantes.size(), 200000u);
    EXPECT_EQ(faltantes.front(), utf8(0x20000));
    EXPECT_EQ(faltantes.back(), utf8(0x20000 + 199999));
}

} // namespace
