#include "data/cp1252.h"

#include <gtest/gtest.h>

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
